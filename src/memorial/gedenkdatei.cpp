#include "memorial/gedenkdatei.h"

#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/dateihandle.h"
#include "dos/dateischreiben.h"
#include "dos/laufzeitfehler.h"
#include "memorial/brichab.h"
#include "memorial/dateioperationen.h"
#include "memorial/datenfehler.h"
#include "memorial/kleinendian.h"
#include "memorial/satzstand.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t verweisSatzLaenge = 8;

std::string gekuerzt(std::string_view name) { return std::string(name.substr(0, maxNamenslaenge)); }

[[noreturn]] void leseFehler(const std::string& datei, std::string_view ort) {
    loeseLaufzeitfehlerAus(rfLesefehler, ort, datei);
}

// An announcement reference: the ".INH" record number and room for the link.
std::array<uint8_t, verweisSatzLaenge> verweisSatz(int32_t r) {
    std::array<uint8_t, verweisSatzLaenge> satz{};
    setze32(satz, 0, r);
    return satz;
}

// In leap years the days before Nisan belong to WeAdar: a reference on a day of Adar is also
// given to the same day of month 13, unless the entry itself lies in Adar or WeAdar.
bool auchWeAdar(const ty_Gedenktag& tag, uint8_t eigenerMonat) {
    return tag.bereich == brJuedisch && tag.monat == 6 && eigenerMonat != 6 && eigenerMonat != 13 && tag.tag != 30;
}

void entferne(const fs::path& datei) {
    if (!datei.empty()) ::unlink(datei.c_str());
}

// Copies the set's file into the working copy; a missing file gives an empty copy. Errors name
// the set's file: the working copy is private and means nothing to the user.
void kopiereInArbeitskopie(const fs::path& datei, const ty_Dateihandle& ziel) {
    const ty_Dateihandle quelle(::open(datei.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!quelle.offen()) {
        if (errno == ENOENT) return;
        loeseDateifehlerAus(datei, errno, rfLesefehler, "ty_Gedenkdatei.kopie");
    }
    if (!quelle.gewoehnlicheGroesse()) loeseDateifehlerAus(datei, EIO, rfLesefehler, "ty_Gedenkdatei.kopie");
    std::vector<uint8_t> block(65536);
    const ty_Kopierfehler fehler = quelle.kopiereNach(ziel, block);
    if (fehler.seite == ty_Kopierfehler::ty_Seite::lesen)
        loeseDateifehlerAus(datei, fehler.fehler, rfLesefehler, "ty_Gedenkdatei.kopie");
    if (fehler.seite == ty_Kopierfehler::ty_Seite::schreiben)
        loeseDateifehlerAus(datei, fehler.fehler != 0 ? fehler.fehler : ENOSPC, rfSchreibfehler,
                            "ty_Gedenkdatei.kopie");
}

}  // namespace

fs::path gibWechselmarke(const fs::path& idxPfad) {
    fs::path marke = idxPfad;
    marke += ".wechsel";
    return marke;
}

std::unique_ptr<ty_Gedenkdatei> ty_Gedenkdatei::oeffne(std::string_view idxName, std::string_view inhName,
                                                       std::string_view vrsName, bool direkt,
                                                       ty_Rueckfrage& rueckfrage) {
    std::unique_ptr<ty_Gedenkdatei> datei(new ty_Gedenkdatei());
    ty_Gedenkdatei& d = *datei;
    d.idxName_ = gekuerzt(idxName);
    d.inhName_ = gekuerzt(inhName);
    d.vrsName_ = gekuerzt(vrsName);
    d.direkt_ = direkt;
    d.verwerfen = false;
    d.idxPfad_ = loeseDateiname(d.idxName_);
    d.inhPfad_ = loeseDateiname(d.inhName_);
    d.vrsPfad_ = loeseDateiname(d.vrsName_);
    d.idxLese_ = d.idxPfad_;
    d.inhLese_ = d.inhPfad_;
    d.vrsLese_ = d.vrsPfad_;
    d.offen_ = true;
    try {
        if (!direkt) {
            d.sperre_ = std::make_unique<ty_Satzsperre>(d.idxPfad_, ohneErweiterung(d.idxName_));
            // A closing that was interrupted is finished (or dropped) before the set is read.
            d.vollendeWechsel();
            d.entferneReste();
        }
        if (direkt) d.liesGruppeBestaendig();
        else d.liesGruppe();
        const bool indexGelesen = d.indexGelesen_;
        if (!direkt && !indexGelesen && !d.baueNeuAuf(ohneErweiterung(d.inhName_), rueckfrage)) {
            d.schliesseOhneAbschluss();
            return nullptr;
        }
        d.geheZumAnfang();
    } catch (...) {
        // An opening that fails commits nothing of what it began.
        d.schliesseOhneAbschluss();
        throw;
    }
    return datei;
}

bool ty_Gedenkdatei::liesIndex() {
    stand_.reset();
    jahrestagsregel_ = ty_Jahrestagsregel::feiern;
    ty_Dateihandle idx(::open(idxLese_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!idx.offen() && errno != ENOENT)
        loeseLaufzeitfehlerAus(laufzeitfehlerVonErrno(errno, rfLesefehler), "ty_Gedenkdatei.liesIndex", idxName_);
    if (!idx.offen()) {
        index_.leere();
        return false;
    }
    // A pipe or a directory in place of the index is read as a damaged file.
    if (!idx.gewoehnlicheGroesse()) leseFehler(idxName_, "ty_Gedenkdatei.liesIndex");
    // The index with its state, and one byte more to see a state that is too long.
    std::array<uint8_t, indexGroesse + standGroesseMitRegel + 1> bytes{};
    const std::size_t gelesen = idx.liesVoll(bytes).anzahl;
    idx.schliesse();
    if (gelesen < indexGroesse) leseFehler(idxName_, "ty_Gedenkdatei.liesIndex");
    index_.liesAus(std::span(bytes).first<indexGroesse>());
    ty_Satzstand stand;
    switch (liesStand(std::span(bytes).subspan(indexGroesse, gelesen - indexGroesse), stand)) {
        case ty_Standbefund::gelesen:
            stand_ = stand;
            jahrestagsregel_ = gibJahrestagsregelVonWert(stand.jahrestagsregel);
            break;
        case ty_Standbefund::beschaedigt:
            gestoert_ = true;
            meldeBeschaedigt(idxName_, "der Stand am Ende der Datei ist unvollständig."_cp, "ty_Gedenkdatei.liesIndex");
        case ty_Standbefund::keiner: break;
    }
    return true;
}

void ty_Gedenkdatei::liesGruppe() {
    inhalte_.reset();
    verweise_.reset();
    indexGelesen_ = liesIndex();
    if (direkt_) {
        inhalte_ = oeffneLesend(inhLese_, inhName_, inhaltSatzLaenge, &index_.zelle[0].inhaltKopf, &index_.inhaltFrei);
        verweise_ =
            oeffneLesend(vrsLese_, vrsName_, verweisSatzLaenge, &index_.zelle[0].verweisKopf, &index_.verweisFrei);
    } else {
        // Without an index the set's files are not taken over: the set starts empty (or is
        // rebuilt from the old ".INH" file).
        inhalte_ = oeffneArbeitskopie(inhPfad_, inhName_, indexGelesen_, inhaltSatzLaenge, &index_.zelle[0].inhaltKopf,
                                      &index_.inhaltFrei, inhKopie_);
        verweise_ = oeffneArbeitskopie(vrsPfad_, vrsName_, indexGelesen_, verweisSatzLaenge,
                                       &index_.zelle[0].verweisKopf, &index_.verweisFrei, vrsKopie_);
    }
    // A reader trusts a state that fits the files read: the commit that wrote it wrote a set whose
    // chains were whole. Without a state, or with one that does not fit, the chains are walked.
    if (direkt_ && standPasst()) return;
    // The structure first: its reasons are the more precise; a record beyond the end of a file
    // is explained by the state, where it shows files of two states.
    try {
        pruefeAufbau();
    } catch (const ty_Datenfehler&) {
        throw;
    } catch (const ty_Laufzeitfehler&) {
        pruefeStand();
        throw;
    }
    pruefeStand();
}

// A file of the group read only; a missing file is an empty one. Messages name the set's file.
std::unique_ptr<ty_Nexus> ty_Gedenkdatei::oeffneLesend(const fs::path& pfad, const std::string& name,
                                                       uint16_t satzLaenge, int32_t* kopf, int32_t* freiKopf) const {
    ty_Dateihandle datei(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!datei.offen() && errno != ENOENT)
        loeseLaufzeitfehlerAus(laufzeitfehlerVonErrno(errno, rfZugriffVerweigert), "ty_Nexus.oeffne", name);
    return std::make_unique<ty_Nexus>(datei.gibFrei(), name, satzLaenge, kopf, freiKopf);
}

namespace {

struct ty_Dateikennung {
    dev_t geraet = 0;
    ino_t knoten = 0;
    off_t groesse = 0;
    int64_t zeit = 0;
    bool operator==(const ty_Dateikennung&) const = default;
};

ty_Dateikennung gibKennung(const fs::path& datei) {
    struct stat info {};
    if (::lstat(datei.c_str(), &info) != 0) return {};
    return {info.st_dev, info.st_ino, info.st_size, int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// The group's files, their prepared files and the marker as seen at one moment: a commit that
// ran meanwhile changes at least one of them.
std::vector<ty_Dateikennung> gibGruppenkennung(const fs::path& marke, std::span<const fs::path> ziele) {
    std::vector<ty_Dateikennung> kennung{gibKennung(marke)};
    for (const fs::path& ziel : ziele) {
        kennung.push_back(gibKennung(ziel));
        kennung.push_back(gibKennung(gibNeuname(ziel)));
    }
    return kennung;
}

constexpr int maxLeseversuche = 40;
constexpr long lesepauseNs = 25'000'000;

}  // namespace

// A reader takes no lock and writes nothing: a commit that renames the group's files while they
// are read shows as a change of one of the group's names or a state that does not fit; the group
// is then read again, a little later. A commit whose last renames are still to be done (its
// marker is there) is read from the files it committed. What stays wrong is the set's own fault.
void ty_Gedenkdatei::liesGruppeBestaendig() {
    const fs::path marke = gibWechselmarke(idxPfad_);
    const std::array<fs::path, 3> ziele = {idxPfad_, inhPfad_, vrsPfad_};
    for (int versuch = 1;; ++versuch) {
        try {
            const auto vorher = gibGruppenkennung(marke, ziele);
            const std::vector<fs::path> fassungen = gibLesefassungen(marke, ziele);
            idxLese_ = fassungen[0];
            inhLese_ = fassungen[1];
            vrsLese_ = fassungen[2];
            liesGruppe();
            if (gibGruppenkennung(marke, ziele) == vorher || versuch == maxLeseversuche) return;
        } catch (const ty_Laufzeitfehler&) {
            if (versuch == maxLeseversuche) throw;
            gestoert_ = false;
        }
        const timespec pause{0, lesepauseNs};
        ::nanosleep(&pause, nullptr);
    }
}

bool ty_Gedenkdatei::standPasst() const {
    if (!stand_) return false;
    ty_Satzstand gelesen = berechneStand(index_.gibBytes(), inhalte_->abbild(), verweise_->abbild());
    gelesen.jahrestagsregel = stand_->jahrestagsregel;  // the rule is no part of the sums
    return gelesen == *stand_;
}

// The group's state, where it has one, must be that of the files read.
void ty_Gedenkdatei::pruefeStand() {
    if (!stand_) return;
    const auto indexBytes = index_.gibBytes();
    const ty_Satzstand gelesen = berechneStand(indexBytes, inhalte_->abbild(), verweise_->abbild());
    if (gelesen.idxSumme != stand_->idxSumme) {
        gestoert_ = true;
        meldeBeschaedigt(idxName_, "ihre Prüfsumme stimmt nicht, ein Teil der Datei ist verändert."_cp,
                         "ty_Gedenkdatei.pruefeStand");
    }
    auto pruefe = [&](uint32_t groesse, uint32_t summe, uint32_t sollGroesse, uint32_t sollSumme,
                      const std::string& name, const fs::path& pfad) {
        if (groesse == sollGroesse && summe == sollSumme) return;
        gestoert_ = true;
        std::error_code f;
        if (!fs::exists(pfad, f))
            throw ty_Datenfehler("Die Datei " + name + " fehlt.", "ty_Gedenkdatei.pruefeStand", name,
                                 rfDateiNichtGefunden);
        throw ty_Datenfehler("Die Dateien "_cp + idxName_ + " und " + name + " passen nicht zusammen: " + name +
                                 " ist verändert oder stammt aus einem anderen Stand des Satzes."_cp,
                             "ty_Gedenkdatei.pruefeStand", name);
    };
    pruefe(gelesen.inhGroesse, gelesen.inhSumme, stand_->inhGroesse, stand_->inhSumme, inhName_, inhPfad_);
    pruefe(gelesen.vrsGroesse, gelesen.vrsSumme, stand_->vrsGroesse, stand_->vrsSumme, vrsName_, vrsPfad_);
}

// Every head and link must lie in its file, every record may be in one chain only, and the
// entries of a cell must be that day's, numbered 1, 2, 3 ...; the count must match. Nothing is
// changed: a damaged set is refused before it is used.
void ty_Gedenkdatei::pruefeAufbau() {
    const int32_t inhSaetze = inhalte_->satzAnzahl();
    const int32_t vrsSaetze = verweise_->satzAnzahl();
    std::vector<uint8_t> inhBesucht(static_cast<std::size_t>(inhSaetze));
    std::vector<uint8_t> vrsBesucht(static_cast<std::size_t>(vrsSaetze));
    auto schadenInh = [&](std::string_view grund) {
        gestoert_ = true;
        meldeBeschaedigt(inhName_, grund, "ty_Gedenkdatei.pruefe");
    };
    auto schadenVrs = [&](std::string_view grund) {
        gestoert_ = true;
        meldeBeschaedigt(vrsName_, grund, "ty_Gedenkdatei.pruefe");
    };
    auto gehe = [&](ty_Nexus& nexus, std::vector<uint8_t>& besucht, const std::string& name, int32_t kopf,
                    auto&& schaden, auto&& pruefeSatz) {
        int32_t stelle = 0;
        for (int32_t k = kopf; k != -1; k = nexus.verweisVon(k)) {
            if (k < 0 || k >= nexus.satzAnzahl()) {
                gestoert_ = true;
                // A head beyond the file is the index's fault, unless the group's state can tell
                // that the file is of another state.
                if (k == kopf && !stand_)
                    meldeBeschaedigt(idxName_, "ein Verweis zeigt hinter das Ende von "_cp + name + ".",
                                     "ty_Gedenkdatei.pruefe");
                leseFehler(name, "ty_Gedenkdatei.pruefe");
            }
            if (besucht[std::size_t(k)])
                schaden("eine Kette von Sätzen läuft im Kreis oder zwei Ketten teilen sich einen Satz."_cp);
            besucht[std::size_t(k)] = 1;
            pruefeSatz(k, ++stelle);
        }
    };
    int32_t eintraege = 0;
    for (int32_t tag = 1; tag <= anzahlTage; ++tag) {
        for (int32_t monat = 1; monat <= anzahlMonate; ++monat) {
            const ty_Zelle& zelle = index_.zelleVon(tag, monat);
            gehe(*inhalte_, inhBesucht, inhName_, zelle.inhaltKopf, schadenInh, [&](int32_t k, int32_t stelle) {
                const auto satz = inhalte_->satz(k);
                if (lies32(satz, 0) != tag || lies32(satz, 4) != monat)
                    schadenInh("ein Eintrag steht unter einem anderen Tag als seinem eigenen."_cp);
                if (satz[8] != uint8_t(stelle))
                    schadenInh("die laufenden Nummern der Einträge eines Tages sind nicht in Ordnung."_cp);
                ++eintraege;
            });
            gehe(*verweise_, vrsBesucht, vrsName_, zelle.verweisKopf, schadenVrs, [&](int32_t k, int32_t) {
                const int32_t r = lies32(verweise_->satz(k), 0);
                if (r < 0 || r >= inhSaetze) {
                    gestoert_ = true;
                    leseFehler(inhName_, "ty_Gedenkdatei.pruefe");
                }
            });
        }
    }
    gehe(*inhalte_, inhBesucht, inhName_, index_.inhaltFrei, schadenInh, [](int32_t, int32_t) {});
    gehe(*verweise_, vrsBesucht, vrsName_, index_.verweisFrei, schadenVrs, [](int32_t, int32_t) {});
    if (eintraege != index_.anzahl) {
        gestoert_ = true;
        meldeBeschaedigt(idxName_, "die Zahl der Einträge stimmt nicht mit den Ketten überein."_cp,
                         "ty_Gedenkdatei.pruefe");
    }
}

ty_Gedenkdatei::~ty_Gedenkdatei() {
    try {
        schliesse();
    } catch (...) {
        // The files are old or new as a whole; the error cannot be reported from here.
    }
}

bool ty_Gedenkdatei::gestoert() const {
    return gestoert_ || (inhalte_ && inhalte_->gestoert()) || (verweise_ && verweise_->gestoert());
}

void ty_Gedenkdatei::gibArbeitskopienFrei() {
    entferne(inhKopie_);
    entferne(vrsKopie_);
    inhKopie_.clear();
    vrsKopie_.clear();
    sperre_.reset();
}

void ty_Gedenkdatei::schliesseOhneAbschluss() {
    offen_ = false;
    inhalte_.reset();
    verweise_.reset();
    gibArbeitskopienFrei();
}

void ty_Gedenkdatei::setzeJahrestagsregel(ty_Jahrestagsregel regel) {
    if (regel == jahrestagsregel_) return;
    jahrestagsregel_ = regel;
    regelGeaendert_ = true;
}

std::vector<uint8_t> ty_Gedenkdatei::gibIndexMitStand() const {
    const auto bild = index_.gibBytes();
    ty_Satzstand stand = berechneStand(bild, inhalte_->abbild(), verweise_->abbild());
    stand.jahrestagsregel = uint8_t(jahrestagsregel_);
    const auto standBytes = gibStandBytes(stand);
    std::vector<uint8_t> bytes(bild.size() + standBytes.size());
    std::copy(bild.begin(), bild.end(), bytes.begin());
    std::copy(standBytes.begin(), standBytes.end(), bytes.begin() + std::ptrdiff_t(bild.size()));
    return bytes;
}

ty_Abschluss ty_Gedenkdatei::uebernimm() {
    if (!offen_ || direkt_ || verwerfen || gestoert()) return ty_Abschluss::nichts;
    if (!inhalte_->geaendert() && !verweise_->geaendert() && !regelGeaendert_) return ty_Abschluss::nichts;
    // A marker of a commit whose last renames failed must not stand while new files are prepared
    // under the same names: an interruption would then complete half-written ones.
    vollendeWechsel();
    const std::vector<uint8_t> indexBytes = gibIndexMitStand();
    ty_Dateiwechsel wechsel(gibWechselmarke(idxPfad_), modusPrivat);
    wechsel.legeBereit(idxPfad_, indexBytes);
    wechsel.legeBereit(inhPfad_, inhalte_->abbild());
    wechsel.legeBereit(vrsPfad_, verweise_->abbild());
    const bool vollstaendig = wechsel.vollziehe();
    inhalte_->vergissAenderungen();
    verweise_->vergissAenderungen();
    regelGeaendert_ = false;
    indexGelesen_ = true;
    return vollstaendig ? ty_Abschluss::vollstaendig : ty_Abschluss::beimNaechstenOeffnen;
}

ty_Abschluss ty_Gedenkdatei::schliesse() {
    if (!offen_) return ty_Abschluss::nichts;
    const bool geaendert = inhalte_->geaendert() || verweise_->geaendert() || regelGeaendert_;
    const bool fehlerhaft = gestoert();
    const bool mitIndex = geaendert || !indexGelesen_;
    std::vector<uint8_t> indexBytes;
    if (geaendert) indexBytes = gibIndexMitStand();
    offen_ = false;
    inhalte_.reset();
    verweise_.reset();
    struct Freigabe {
        ty_Gedenkdatei& d;
        ~Freigabe() { d.gibArbeitskopienFrei(); }
    } freigabe{*this};
    // An unchanged set that was read is as it was: nothing to commit.
    if (direkt_ || fehlerhaft || verwerfen || !mitIndex) return ty_Abschluss::nichts;
    // A changed set is committed as a whole group; a new set that stayed empty gets its empty
    // ".INH" and ".VRS" files and no index.
    vollendeWechsel();
    ty_Dateiwechsel wechsel(gibWechselmarke(idxPfad_), modusPrivat);
    if (geaendert) wechsel.legeBereit(idxPfad_, indexBytes);
    wechsel.legeBereitAusDatei(inhPfad_, inhKopie_);
    wechsel.legeBereitAusDatei(vrsPfad_, vrsKopie_);
    return wechsel.vollziehe() ? ty_Abschluss::vollstaendig : ty_Abschluss::beimNaechstenOeffnen;
}

// The group's interrupted commit, if any, finished or dropped (the caller holds the lock).
void ty_Gedenkdatei::vollendeWechsel() const {
    const std::array<fs::path, 3> ziele = {idxPfad_, inhPfad_, vrsPfad_};
    vollendeDateiwechsel(gibWechselmarke(idxPfad_), ziele);
}

// Working copies whose names say they belong to this set's files are left by a process that
// died: the holder of the lock removes them, listing each directory once.
void ty_Gedenkdatei::entferneReste() const {
    struct ty_Ort {
        fs::path verzeichnis;
        std::vector<std::string> anfaenge;
    };
    std::vector<ty_Ort> orte;
    for (const fs::path* datei : {&inhPfad_, &vrsPfad_}) {
        const fs::path verzeichnis = datei->parent_path().empty() ? fs::path(".") : datei->parent_path();
        auto ort =
            std::find_if(orte.begin(), orte.end(), [&](const ty_Ort& o) { return o.verzeichnis == verzeichnis; });
        if (ort == orte.end()) ort = orte.insert(orte.end(), ty_Ort{verzeichnis, {}});
        ort->anfaenge.push_back(vonDateisystemname(datei->filename()) + std::string(arbeitskopieZusatz));
    }
    for (const ty_Ort& ort : orte) {
        std::error_code fehler;
        for (fs::directory_iterator it(ort.verzeichnis, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
            const std::string name = vonDateisystemname(it->path().filename());
            for (const std::string& anfang : ort.anfaenge) {
                if (name.size() > anfang.size() && gleichOhneFall(name.substr(0, anfang.size()), anfang)) {
                    ::unlink(it->path().c_str());
                    break;
                }
            }
        }
    }
}

// A working copy private to this process: created anew beside the set's file with a unique name
// (never through a link), filled with the set's file when `mitInhalt`.
std::unique_ptr<ty_Nexus> ty_Gedenkdatei::oeffneArbeitskopie(const fs::path& datei, const std::string& name,
                                                             bool mitInhalt, uint16_t satzLaenge, int32_t* kopf,
                                                             int32_t* freiKopf, fs::path& kopie) {
    std::string muster = datei.string() + std::string(arbeitskopieZusatz) + "XXXXXX";
    ty_Dateihandle kopieDatei(::mkostemp(muster.data(), O_CLOEXEC));
    if (!kopieDatei.offen()) loeseDateifehlerAus(datei, errno, rfZugriffVerweigert, "ty_Gedenkdatei.kopie");
    kopie = muster;
    if (mitInhalt) kopiereInArbeitskopie(datei, kopieDatei);
    // The set's own name in messages about the copy's records.
    return std::make_unique<ty_Nexus>(kopieDatei.gibFrei(), name, satzLaenge, kopf, freiKopf);
}

// A change that fails half-way may have left the working copies inconsistent: the set is then
// marked so that closing keeps the old files.
template <typename F>
void ty_Gedenkdatei::aendere(F&& schritt) {
    try {
        schritt();
    } catch (...) {
        gestoert_ = true;
        throw;
    }
}

void ty_Gedenkdatei::aendereGesammelt(const std::function<void()>& aenderungen) {
    aendere([&] {
        inhalte_->sammle();
        verweise_->sammle();
        try {
            aenderungen();
            inhalte_->schreibeAus();
            verweise_->schreibeAus();
        } catch (...) {
            inhalte_->gibSammlungAuf();
            verweise_->gibSammlungAuf();
            throw;
        }
    });
}

ty_Zelle& ty_Gedenkdatei::zelleVon(int32_t tag, int32_t monat) {
    if (!ty_Index::istZelle(tag, monat)) brichAb("ty_Gedenkdatei.zelle");
    return index_.zelleVon(tag, monat);
}

void ty_Gedenkdatei::setzeAktuell(int32_t tag, int32_t monat) {
    aktuell_ = ty_Gedenktag(tag, monat, 0);
    aktuellSatz_.fill(0);
}

ty_Eintragsdaten ty_Gedenkdatei::gibAktuellenSatz() {
    ty_Eintragsdaten satz = aktuellSatz_;
    schreibeDatensatz(aktuell_, satz);
    return satz;
}

void ty_Gedenkdatei::waehleTag(int32_t tag, int32_t monat) {
    leererKopf_ = -1;
    if (!ty_Index::istZelle(tag, monat)) {
        inhalte_->setzeAnker(&leererKopf_);
        verweise_->setzeAnker(&leererKopf_);
        return;
    }
    ty_Zelle& zelle = index_.zelleVon(tag, monat);
    inhalte_->setzeAnker(&zelle.inhaltKopf);
    verweise_->setzeAnker(&zelle.verweisKopf);
}

void ty_Gedenkdatei::stelleEin(bool ohneSuche) {
    aktuell_.normalisiere();
    ty_Zelle& zelle = aktuelleZelle();
    verweise_->setzeAnker(&zelle.verweisKopf);
    inhalte_->setzeAnker(&zelle.inhaltKopf);
    if (ohneSuche) return;
    const ty_Eintragsdaten schluessel = gibAktuellenSatz();
    const int32_t r = inhalte_->suche(schluessel);
    if (r != -1) inhalte_->geheZu(r);
}

void ty_Gedenkdatei::springeVor() {
    while (aktuelleZelle().inhaltKopf == -1) {
        if (aktuell_.tag < anzahlTage) {
            ++aktuell_.tag;
        } else if (aktuell_.monat < anzahlMonate) {
            ++aktuell_.monat;
            aktuell_.tag = 1;
        } else {
            break;
        }
    }
    stelleEin(true);
}

void ty_Gedenkdatei::springeZurueck() {
    while (aktuelleZelle().inhaltKopf == -1) {
        if (aktuell_.tag > 1) {
            --aktuell_.tag;
        } else if (aktuell_.monat > 1) {
            --aktuell_.monat;
            aktuell_.tag = anzahlTage;
        } else {
            break;
        }
    }
    stelleEin(true);
}

void ty_Gedenkdatei::ladeAktuellen() {
    const auto inhalt = inhalte_->inhalt();
    std::copy_n(inhalt.begin(), datensatzLaenge, aktuellSatz_.begin());
    uebernimmDatensatz(aktuell_, aktuellSatz_);
    aktuell_.normalisiere();
    verweise_->setzeAnker(&aktuelleZelle().verweisKopf);
}

void ty_Gedenkdatei::speichereAktuellen() {
    if (inhalte_->amEnde()) return;  // no stored entry is current (the blank record)
    aendere([&] {
        schreibeDatensatz(aktuell_, aktuellSatz_);
        std::copy(aktuellSatz_.begin(), aktuellSatz_.end(), inhalte_->inhalt().begin());
        inhalte_->schreibe(inhalte_->aktuell());
    });
}

void ty_Gedenkdatei::geheZumAnfang(int32_t* zaehler) {
    setzeAktuell(1, 1);
    springeVor();
    if (inhalte_->istLeer()) return;
    if (zaehler) *zaehler = 1;
    ladeAktuellen();
}

void ty_Gedenkdatei::naechster(int32_t* zaehler) {
    inhalte_->naechster();
    if (inhalte_->amEnde()) {
        const bool letzte = aktuell_.tag == anzahlTage && aktuell_.monat == anzahlMonate;
        if (!letzte) {
            if (aktuell_.tag < anzahlTage) {
                ++aktuell_.tag;
            } else {
                aktuell_.tag = 1;
                ++aktuell_.monat;
            }
            springeVor();
        }
        if (aktuelleZelle().inhaltKopf == -1 || letzte) {
            setzeAktuell(0, 1);
            return;
        }
    }
    if (zaehler) ++*zaehler;
    ladeAktuellen();
}

void ty_Gedenkdatei::vorheriger(int32_t& zaehler) {
    if (zaehler > index_.anzahl || inhalte_->aktuell() == inhalte_->erster()) {
        // From the blank record the way always leads to the set's last entry, also when the
        // entry the set stands on lies on 1 January.
        const bool erste = zaehler <= index_.anzahl && aktuell_.tag == 1 && aktuell_.monat == 1;
        if (!erste) {
            if (zaehler > index_.anzahl) {
                aktuell_.tag = anzahlTage;
                aktuell_.monat = anzahlMonate;
            } else if (aktuell_.tag > 1) {
                --aktuell_.tag;
            } else {
                aktuell_.tag = anzahlTage;
                --aktuell_.monat;
            }
            springeZurueck();
        }
        if (aktuelleZelle().inhaltKopf == -1 || erste) {
            setzeAktuell(0, 1);
            return;
        }
        inhalte_->geheZu(inhalte_->letzter());
    } else {
        inhalte_->vorheriger();
    }
    ladeAktuellen();
    --zaehler;
}

void ty_Gedenkdatei::trageVerweiseEin(ty_Gedenktag& neu, int32_t r, uint8_t eigenerMonat) {
    auto satz = verweisSatz(r);
    for (uint16_t k = uint16_t(neu.vorausTage); k > 0;) {
        if (!neu.vorherigerTag()) --k;
        verweise_->setzeAnker(&zelleVon(neu.tag, neu.monat).verweisKopf);
        verweise_->haengeAn(satz);
        if (auchWeAdar(neu, eigenerMonat)) {
            verweise_->setzeAnker(&zelleVon(neu.tag, 13).verweisKopf);
            verweise_->haengeAn(satz);
        }
    }
}

void ty_Gedenkdatei::entferneVerweise(ty_Gedenktag& alt, int32_t r, uint8_t eigenerMonat) {
    const auto satz = verweisSatz(r);
    const auto schluessel = std::span(satz).first(4);
    for (uint16_t k = uint16_t(alt.vorausTage); k > 0;) {
        if (!alt.vorherigerTag()) --k;
        verweise_->setzeAnker(&zelleVon(alt.tag, alt.monat).verweisKopf);
        verweise_->entferneWert(schluessel);
        if (auchWeAdar(alt, eigenerMonat)) {
            verweise_->setzeAnker(&zelleVon(alt.tag, 13).verweisKopf);
            verweise_->entferneWert(schluessel);
        }
    }
}

void ty_Gedenkdatei::fuegeEin(std::span<uint8_t> daten, int32_t* zaehler) {
    if (daten.size() < inhaltSatzLaenge) brichAb("ty_Gedenkdatei.fuegeEin");
    const auto satz = daten.first<datensatzLaenge>();
    auto neu = erzeugeAusDatensatz(satz);
    if (!ty_Index::istZelle(neu->tag, neu->monat)) brichAb("ty_Gedenkdatei.fuegeEin");
    const auto eigenerMonat = uint8_t(neu->monat);
    aendere([&] {
        inhalte_->setzeAnker(&zelleVon(neu->tag, neu->monat).inhaltKopf);
        daten[8] = uint8_t(inhalte_->anzahl() + 1);
        inhalte_->haengeAn(daten.first(inhaltSatzLaenge));
        const int32_t r = inhalte_->aktuell();
        ++index_.anzahl;
        if (zaehler && (neu->monat < aktuell_.monat || (neu->monat == aktuell_.monat && neu->tag < aktuell_.tag)))
            ++*zaehler;
        stelleEin(false);
        const ty_Eintragsdaten anzeige = zaehler && *zaehler == index_.anzahl ? gibDatensatz(leerEintrag())
                                                                              : gibAktuellenSatz();
        if (zaehler && *zaehler == index_.anzahl) ++*zaehler;
        std::copy(anzeige.begin(), anzeige.end(), daten.begin());
        trageVerweiseEin(*neu, r, eigenerMonat);
    });
}

void ty_Gedenkdatei::loescheAktuellen(int32_t* zaehler) {
    if (inhalte_->amEnde()) return;
    aendere([&] {
        const int32_t r = inhalte_->aktuell();
        const ty_Eintragsdaten satz = gibAktuellenSatz();
        ty_Gedenktag alt;
        uebernimmBlock(alt, aktuell_.tag, aktuell_.monat, std::span(satz).subspan<8, blockLaenge>());
        const auto eigenerMonat = uint8_t(aktuell_.monat);
        for (;;) {
            inhalte_->naechster();
            if (inhalte_->amEnde()) break;
            ladeAktuellen();
            --aktuell_.nummer;
            speichereAktuellen();
        }
        inhalte_->geheZu(r);
        inhalte_->loescheAktuellen();
        entferneVerweise(alt, r, eigenerMonat);
        --index_.anzahl;
        if (aktuelleZelle().inhaltKopf == -1) {
            springeVor();
        } else if (inhalte_->amEnde() && (!zaehler || *zaehler <= index_.anzahl)) {
            if (zaehler) --*zaehler;
            naechster(zaehler);
        }
        // Nothing follows: the position after the last entry, not the deleted record that the
        // content buffer still holds.
        if (inhalte_->amEnde()) setzeAktuell(0, 1);
        else ladeAktuellen();
    });
}

bool ty_Gedenkdatei::baueNeuAuf(std::string_view basis, ty_Rueckfrage& rueckfrage) {
    const std::string name = std::string(basis) + ".INH";
    const ty_Dateihandle inh(::open(loeseDateiname(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!inh.offen()) return true;
    const std::optional<off_t> groesse = inh.gewoehnlicheGroesse();
    if (!groesse) leseFehler(name, "ty_Gedenkdatei.baueNeuAuf");
    const off_t saetze = *groesse / off_t(inhaltSatzLaenge);
    if (saetze == 0) return true;
    const std::string text = "\x03"_cp + "Die Datei " + std::string(basis) + ".IDX" + " fehlt. " +
                             "Dies bedeutet kein großes Problem, allerdings könnten beim Einlesen "_cp +
                             "evtl. früher gelöschte Daten wieder "_cp + "aktiviert werden. Trotzdem einlesen?";
    if (!rueckfrage.frage(text)) return false;
    rueckfrage.zeigeArbeit();
    std::array<uint8_t, inhaltSatzLaenge> satz{};
    for (off_t stelle = 0; stelle < saetze * off_t(inhaltSatzLaenge); stelle += off_t(inhaltSatzLaenge)) {
        const ty_Uebertragung gelesen = inh.liesVollAb(satz, stelle);
        if (gelesen.fehler != 0 && gelesen.anzahl == 0) continue;  // a record that cannot be read is left out
        if (gelesen.anzahl < satz.size()) break;
        // A record that the memorial-day window would refuse cannot be an entry (an advance
        // notice of 65535 days would give tens of thousands of references). A day the month never
        // has harms nothing and stays, so that the user can correct it.
        const ty_Eintragsmangel mangel = pruefeEintrag(*erzeugeAusDatensatz(std::span(satz).first<datensatzLaenge>()));
        if (mangel != ty_Eintragsmangel::keiner && mangel != ty_Eintragsmangel::nieImMonat) continue;
        fuegeEin(satz);
    }
    return true;
}
