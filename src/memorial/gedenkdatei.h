#pragma once
// The open set of memorial days: the index in memory, the entries (".INH") and the
// announcement references (".VRS") as record chains, one current entry, moves in calendar
// order (month 1..13, day 1..31, chain order), insertion and deletion with the references.
//
// Unless opened `direkt`, the set is opened for changes: its writer's lock is taken (a second
// writer is refused, see satzsperre.h) and it works on working copies of its ".INH" and ".VRS"
// files, private to this process, beside them in the set's own directory; closing replaces the
// set's three files by the new versions as one group (see dos/dateischreiben.h), so that a
// crash or a full disk never leaves a half-written or mixed set, removes the working copies and
// gives the lock back. A set whose own files met a run-time error (I/O error or damage) is not
// committed on closing: its files stay as they were when it was opened.
//
// Opened `direkt`, the set is only read: nothing of it is created, written or completed.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/jahrestage.h"
#include "dos/dateien.h"
#include "memorial/eintrag.h"
#include "memorial/gedenktag.h"
#include "memorial/index.h"
#include "memorial/nexus.h"
#include "memorial/rueckfrage.h"
#include "memorial/satzsperre.h"
#include "memorial/satzstand.h"

// Names reserved for working copies: such a file can be neither read in nor opened as a set.
inline constexpr std::string_view arbeitskopieInhalt = "ZKR_TMP.INH";
inline constexpr std::string_view arbeitskopieVerweise = "ZKR_TMP.VRS";
// The working copy of a set's file F is named F + this + six random characters.
inline constexpr std::string_view arbeitskopieZusatz = ".zkr_tmp.";
// The names of a set's files are cut to this many characters.
inline constexpr std::size_t maxNamenslaenge = kLaengsterPfad;

// What closing committed.
enum class ty_Abschluss : uint8_t {
    nichts,                // nothing written: read only, discarded, unchanged or faulted
    vollstaendig,          // the new files are in place
    beimNaechstenOeffnen,  // committed, but an error after the commit point left the last renames
                           // to the next opening, which completes them
};

class ty_Gedenkdatei {
public:
    // Opens a set. The names are cut to the longest path. A missing index with a non-empty ".INH"
    // file leads to the rebuild question; declining gives nullptr. A damaged set raises a
    // run-time error (ty_Datenfehler with a German description where the damage is one of
    // structure) and changes none of its files. A set that another process changes is refused
    // with ty_Sperrfehler (not `direkt`). Working copies that a dead process left beside the
    // set are removed.
    static std::unique_ptr<ty_Gedenkdatei> oeffne(std::string_view idxName, std::string_view inhName,
                                                  std::string_view vrsName, bool direkt, ty_Rueckfrage& rueckfrage);
    // Closes without raising: an error while committing is swallowed here, so callers that
    // want to know call schliesse() first.
    ~ty_Gedenkdatei();
    ty_Gedenkdatei(const ty_Gedenkdatei&) = delete;
    ty_Gedenkdatei& operator=(const ty_Gedenkdatei&) = delete;

    // Commits (or discards, with `verwerfen`) and closes; a second call does nothing. A commit
    // that fails before its commit point raises a run-time error and leaves the set's files as
    // they were; once committed, an error is no failure (beimNaechstenOeffnen).
    ty_Abschluss schliesse();
    // Commits what changed since the last commit as one group and keeps the set open (its lock
    // and working copies stay), so that a reader in another process sees it at once and an end
    // without closing loses nothing; nothing when nothing changed, when read only, discarded or
    // faulted. Errors as for schliesse(); a commit that failed is tried again by the next one.
    ty_Abschluss uebernimm();

    // Moves; `zaehler` is the 1-based place of the current entry in calendar order (anzahl + 1:
    // the blank record after the last entry).
    void geheZumAnfang(int32_t* zaehler = nullptr);
    void naechster(int32_t* zaehler = nullptr);
    void vorheriger(int32_t& zaehler);
    // Inserts the entry of the data record in the first 283 bytes of `daten` (at least 287
    // bytes; the operation writes `nummer` and the link there) and leaves in its first 283
    // bytes the record the caller is to display.
    void fuegeEin(std::span<uint8_t> daten, int32_t* zaehler = nullptr);
    void loescheAktuellen(int32_t* zaehler = nullptr);
    // Runs the changes of a bulk insert with the writes to the working copies collected and
    // written at the end, in runs of records; a failure on the way marks the set faulted.
    void aendereGesammelt(const std::function<void()>& aenderungen);
    void ladeAktuellen();
    // Writes `aktuell` back into its ".INH" record; nothing when no stored entry is current.
    void speichereAktuellen();
    void stelleEin(bool ohneSuche);
    void springeVor();
    void springeZurueck();
    bool baueNeuAuf(std::string_view basis, ty_Rueckfrage& rueckfrage);

    // Selects the entry chain and the announcement chain of a day (empty chains for a day
    // without a cell), for the template lists.
    void waehleTag(int32_t tag, int32_t monat);

    ty_Nexus& inhalte() { return *inhalte_; }
    ty_Nexus& verweise() { return *verweise_; }
    const ty_Index& index() const { return index_; }
    int32_t anzahl() const { return index_.anzahl; }
    ty_Gedenktag& aktuell() { return aktuell_; }
    // The current entry's data record (the stored bytes behind the description kept).
    ty_Eintragsdaten gibAktuellenSatz();

    // The set's rule for the days on which its memorial days are kept in years that lack or
    // move their day (calendar/jahrestage.h); a set that was never given one keeps them as
    // celebrated (feiern). Setting it changes the set: it is committed with the set's files, in
    // the state behind the index. uebersteuereJahrestagsregel only changes what this object
    // looks up (a rule given on the command line), never the set.
    ty_Jahrestagsregel jahrestagsregel() const { return jahrestagsregel_; }
    void setzeJahrestagsregel(ty_Jahrestagsregel regel);
    void uebersteuereJahrestagsregel(ty_Jahrestagsregel regel) { jahrestagsregel_ = regel; }

    const std::string& idxName() const { return idxName_; }
    const std::string& inhName() const { return inhName_; }
    const std::string& vrsName() const { return vrsName_; }
    bool direkt() const { return direkt_; }
    // True: closing discards every change.
    bool verwerfen = false;
    // True once an operation on the set's files failed; closing then keeps the old files.
    bool gestoert() const;

private:
    ty_Gedenkdatei() = default;
    ty_Zelle& zelleVon(int32_t tag, int32_t monat);
    ty_Zelle& aktuelleZelle() { return zelleVon(aktuell_.tag, aktuell_.monat); }
    void setzeAktuell(int32_t tag, int32_t monat);
    bool liesIndex();
    void liesGruppe();
    void liesGruppeBestaendig();
    std::unique_ptr<ty_Nexus> oeffneLesend(const std::filesystem::path& pfad, const std::string& name,
                                           uint16_t satzLaenge, int32_t* kopf, int32_t* freiKopf) const;
    // True when the group has a state and it is that of the files read.
    bool standPasst() const;
    void pruefeStand();
    void pruefeAufbau();
    void trageVerweiseEin(ty_Gedenktag& neu, int32_t r, uint8_t eigenerMonat);
    void entferneVerweise(ty_Gedenktag& alt, int32_t r, uint8_t eigenerMonat);
    template <typename F>
    void aendere(F&& schritt);
    void schliesseOhneAbschluss();
    std::vector<uint8_t> gibIndexMitStand() const;
    void vollendeWechsel() const;
    void entferneReste() const;
    std::unique_ptr<ty_Nexus> oeffneArbeitskopie(const std::filesystem::path& datei, const std::string& name,
                                                 bool mitInhalt, uint16_t satzLaenge, int32_t* kopf, int32_t* freiKopf,
                                                 std::filesystem::path& kopie);
    void gibArbeitskopienFrei();

    std::unique_ptr<ty_Satzsperre> sperre_;
    std::unique_ptr<ty_Nexus> verweise_;
    std::unique_ptr<ty_Nexus> inhalte_;
    std::filesystem::path inhKopie_;
    std::filesystem::path vrsKopie_;
    std::string inhName_;
    std::string vrsName_;
    std::string idxName_;
    std::filesystem::path idxPfad_;
    std::filesystem::path inhPfad_;
    std::filesystem::path vrsPfad_;
    // What a reader reads: the set's files, or the newer files of a commit that is not finished.
    std::filesystem::path idxLese_;
    std::filesystem::path inhLese_;
    std::filesystem::path vrsLese_;
    ty_Index index_;
    std::optional<ty_Satzstand> stand_;
    bool indexGelesen_ = false;
    ty_Jahrestagsregel jahrestagsregel_ = ty_Jahrestagsregel::feiern;
    bool regelGeaendert_ = false;
    ty_Gedenktag aktuell_;
    ty_Eintragsdaten aktuellSatz_{};
    bool direkt_ = false;
    bool offen_ = false;
    bool gestoert_ = false;
    int32_t leererKopf_ = -1;
};

// The marker file of the set's group replacement on closing.
std::filesystem::path gibWechselmarke(const std::filesystem::path& idxPfad);
