#pragma once
// Chains of fixed-size records in one file, each chain known only by its head (a record number
// kept by the owner, -1 = empty), with one more chain, the free list, of deleted records. The
// last 4 bytes of every record are the link to the next record of its chain (-1 = end).
//
// The file's records are mirrored in memory so that walking a chain costs no system call; every
// write goes through to the file at once, one whole record at a time, except while the owner
// collects writes for a bulk change (sammle ... schreibeAus). Every walk is bounded by
// the number of records: a chain that loops is reported as damage, never followed forever.
// An I/O error or damage raises a run-time error and marks the object as faulted (`gestoert`),
// after which its file must not be trusted.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <sys/types.h>

#include "behaelter/folge.h"
#include "dos/dateihandle.h"

enum class ty_Nexuszugang : uint8_t {
    schreibend,  // read and written; a missing file is created empty
    lesend,      // only read; a missing file is an empty one and is not created
};

class ty_Nexus : public ty_Folge {
public:
    // Opens the file, which must be an ordinary file (a pipe or a device is a read error), and
    // selects the chain whose head `kopf` points to. `kopf` and `freiKopf` live with the owner.
    ty_Nexus(std::string_view dateiName, uint16_t satzLaenge, int32_t* kopf, int32_t* freiKopf,
             ty_Nexuszugang zugang = ty_Nexuszugang::schreibend);
    // Works on a file that is already open for reading and writing; the object closes it.
    // `dateiName` names the file in messages.
    ty_Nexus(int fd, std::string dateiName, uint16_t satzLaenge, int32_t* kopf, int32_t* freiKopf);
    ~ty_Nexus() override;
    ty_Nexus(const ty_Nexus&) = delete;
    ty_Nexus& operator=(const ty_Nexus&) = delete;

    void naechster() override;
    void vorheriger() override;
    void leere(bool) override {}
    // n := current; naechster; entferne(n); gibFrei(n).
    void loescheAktuellen() override;
    void geheZumErsten() override { geheZu(erster()); }
    bool amEnde() const override { return aktuell_ == -1; }
    bool istLeer() const override { return *anker_ == -1; }

    int32_t erster() const { return *anker_; }
    // The last record of the selected chain; known without a walk once the chain was walked.
    int32_t letzter() { return kettenende().letzter; }
    // Takes a record from the free list (oldest first) or appends one; writes the whole buffer
    // there with its link set to -1. The buffer must be a whole record.
    int32_t belege(std::span<uint8_t> puffer);
    // Appends the buffer at the end of the selected chain; the new record becomes current.
    void haengeAn(std::span<uint8_t> puffer);
    // A programming error for this container.
    [[noreturn]] void gibInhalt();
    // The content buffer; empty when the cursor is at the end.
    std::span<uint8_t> aktuellerInhalt();
    // The first record of the chain whose payload equals the key byte for byte; -1 if none.
    int32_t suche(std::span<const uint8_t> schluessel);

    void setzeAnker(int32_t* kopf);
    void geheZu(int32_t n);
    void lies(int32_t n);
    void schreibe(int32_t n);
    void entferne(int32_t n);
    void gibFrei(int32_t n);
    // Unlinks and frees the first record whose first `schluessel.size()` payload bytes equal the
    // key; the cursor does not move.
    void entferneWert(std::span<const uint8_t> schluessel);
    // The number of records of the selected chain, known like its end.
    int32_t anzahl() { return kettenende().anzahl; }

    // Calls tue(n) for every record number of the chain. The walk follows the link in the
    // content buffer, so `tue` reads record n with `lies` before it returns.
    template <typename F>
    void fuerJedenSatz(F&& tue) {
        aktuell_ = *anker_;
        for (int32_t schritte = 0; aktuell_ != -1; ++schritte) {
            if (schritte > satzAnzahl()) meldeSchleife();
            tue(aktuell_);
            naechster();
        }
    }

    // From sammle to schreibeAus the writes change only the records in memory and the file lags
    // behind; schreibeAus writes every changed record, runs of neighbours in one write.
    // gibSammlungAuf drops what was collected and marks the object faulted (a bulk change that
    // failed half-way).
    void sammle() { sammelnd_ = true; }
    void schreibeAus();
    void gibSammlungAuf();

    // Calls tue(n, satz) for every record of the chain, read where it lies in memory; the cursor
    // and the content buffer stay as they are.
    template <typename F>
    void fuerJedenSatzAmOrt(F&& tue) {
        int32_t k = *anker_;
        for (int32_t schritte = 0; k != -1; ++schritte) {
            if (schritte > satzAnzahl()) meldeSchleife();
            pruefeSatz(k, "ty_Nexus.kette");
            const auto s = satz(k);
            tue(k, s);
            k = gibVerweis(s);
        }
    }

    int32_t aktuell() const { return aktuell_; }
    // The content buffer itself (whole record), also when the cursor is at the end.
    std::span<uint8_t> inhalt() { return inhalt_; }
    bool geaendert() const { return geaendert_; }
    // The owner has saved what was changed so far.
    void vergissAenderungen() { geaendert_ = false; }
    bool gestoert() const { return gestoert_; }
    int32_t satzAnzahl() const { return int32_t(abbild_.size() / satzLaenge_); }
    uint16_t satzLaenge() const { return satzLaenge_; }
    const std::string& dateiName() const { return name_; }
    // The link field of a record in memory, and a record of the mirror (n must exist).
    static int32_t gibVerweis(std::span<const uint8_t> satz);
    static void setzeVerweis(std::span<uint8_t> satz, int32_t verweis);
    std::span<const uint8_t> satz(int32_t n) const;
    int32_t verweisVon(int32_t n) const;

    // Reports damage (German message) and marks the object faulted; used by owners that check
    // the file's structure.
    [[noreturn]] void meldeDefekt(std::string_view grund);

    // The records in memory (whole records only), as the file holds them.
    std::span<const uint8_t> abbild() const { return abbild_; }

private:
    void liesAbbild();
    [[noreturn]] void meldeSchleife();
    [[noreturn]] void meldeIoFehler(uint16_t nummer, std::string_view ort);
    void pruefeSatz(int32_t n, std::string_view ort);
    void schreibeSatz(int32_t n, std::span<const uint8_t> daten, bool frei = false);
    void schreibeDurch(std::span<const uint8_t> daten, off_t stelle);
    void liesInPuffer(int32_t n, std::vector<uint8_t>& puffer);
    int32_t vorgaengerVon(int32_t n);
    struct ty_Kettenende {
        int32_t letzter = -1;
        int32_t anzahl = 0;
    };
    ty_Kettenende kettenende();
    ty_Kettenende vermesse();
    void merkeEnde(int32_t kopf, ty_Kettenende ende);
    void beachteVerweis(int32_t n, int32_t alt, int32_t neu);

    int32_t* anker_;
    int32_t aktuell_ = -1;
    std::vector<uint8_t> puffer_;
    std::vector<uint8_t> inhalt_;
    ty_Dateihandle datei_;
    uint16_t satzLaenge_;
    uint16_t verweisStelle_;
    int32_t* freiKopf_;
    // The last record of the free list, once known; -2 = not known.
    int32_t freiEnde_ = -2;
    // The last record and the length of chains walked before, by their first record, and the
    // first record by the last. Only the links decide where a chain ends, so the entries hold
    // until a link changes; an append moves the end of its chain, every other change of a link
    // forgets them all.
    std::unordered_map<int32_t, ty_Kettenende> endeVon_;
    std::unordered_map<int32_t, int32_t> kopfVon_;
    bool geaendert_ = false;
    bool gestoert_ = false;
    bool sammelnd_ = false;
    // While collecting: the records changed in memory only.
    std::vector<bool> ungeschrieben_;
    std::string name_;
    std::vector<uint8_t> abbild_;
};
