#include "memorial/gedenkdatei.h"

#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/dateischreiben.h"
#include "dos/laufzeitfehler.h"
#include "memorial/brichab.h"
#include "memorial/dateioperationen.h"
#include "memorial/datenfehler.h"
#include "memorial/kleinendian.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t maxNamenslaenge = 79;
constexpr std::size_t verweisSatzLaenge = 8;
constexpr uint16_t maxVorausTage = 99;
constexpr std::size_t stelleVorausTage = 265;  // in the data record

std::string gekuerzt(std::string_view name) { return std::string(name.substr(0, maxNamenslaenge)); }

[[noreturn]] void leseFehler(const std::string& datei, std::string_view ort) {
    letzteDatei = datei;
    loeseLaufzeitfehlerAus(rfLesefehler, ort);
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
    return tag.bereich == brJuedisch && tag.monat == 6 && eigenerMonat != 6 && eigenerMonat != 13 &&
           tag.tag != 30;
}

char asciiKlein(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The same file, or names that become the same file once it is created (names are found
// regardless of case).
bool istDieselbeDatei(const fs::path& a, const fs::path& b) {
    std::error_code fehler;
    if (fs::exists(a, fehler) && fs::exists(b, fehler)) return fs::equivalent(a, b, fehler);
    const std::string x = fs::absolute(a, fehler).lexically_normal().string();
    const std::string y = fs::absolute(b, fehler).lexically_normal().string();
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](char p, char q) { return asciiKlein(p) == asciiKlein(q); });
}

// A set whose own file is a working copy would be changed in place and deleted after closing.
void pruefeEigeneNamen(const std::string& name, const fs::path& pfad) {
    for (std::string_view kopie : {arbeitskopieInhalt, arbeitskopieVerweise}) {
        if (!istDieselbeDatei(pfad, loeseDateiname(kopie))) continue;
        letzteDatei = name;
        throw ty_Datenfehler("Die Datei "_cp + name + " dient nur der Datensicherheit. " +
                                 "Sie kann nicht als Gedenktagsdatei geöffnet werden."_cp,
                             "ty_Gedenkdatei.oeffne", rfZugriffVerweigert);
    }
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
    if (!direkt) {
        pruefeEigeneNamen(d.inhName_, d.inhPfad_);
        pruefeEigeneNamen(d.vrsName_, d.vrsPfad_);
    }

    // A closing that was interrupted is finished (or dropped) before the set is read.
    const std::array<fs::path, 3> ziele = {d.idxPfad_, d.inhPfad_, d.vrsPfad_};
    vollendeDateiwechsel(gibWechselmarke(d.idxPfad_), ziele);

    const bool indexGelesen = d.liesIndex();
    if (direkt) {
        d.inhalte_ = std::make_unique<ty_Nexus>(d.inhName_, inhaltSatzLaenge, &d.index_.zelle[0].inhaltKopf,
                                                &d.index_.inhaltFrei);
        d.verweise_ = std::make_unique<ty_Nexus>(d.vrsName_, verweisSatzLaenge, &d.index_.zelle[0].verweisKopf,
                                                 &d.index_.verweisFrei);
    } else {
        // A copy that fails is removed, so that a working copy left by an earlier run is never
        // taken for the set's file; the index then points beyond the empty copy and the set is
        // refused below without any change to its files.
        for (auto [name, kopie] : {std::pair{std::string_view(d.inhName_), arbeitskopieInhalt},
                                   std::pair{std::string_view(d.vrsName_), arbeitskopieVerweise}}) {
            if (!indexGelesen || kopiereDatei(name, kopie, false) != 0) loescheDatei(kopie);
        }
        d.inhalte_ = std::make_unique<ty_Nexus>(arbeitskopieInhalt, inhaltSatzLaenge,
                                                &d.index_.zelle[0].inhaltKopf, &d.index_.inhaltFrei);
        d.verweise_ = std::make_unique<ty_Nexus>(arbeitskopieVerweise, verweisSatzLaenge,
                                                 &d.index_.zelle[0].verweisKopf, &d.index_.verweisFrei);
    }
    d.pruefeAufbau();
    d.offen_ = true;
    try {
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

// A pipe or a directory in place of a file is read as a damaged file: opening never waits for
// a writer, and reading never runs without end.
static bool istGewoehnlicheDatei(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

bool ty_Gedenkdatei::liesIndex() {
    const int fd = ::open(idxPfad_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        index_.leere();
        return false;
    }
    if (!istGewoehnlicheDatei(fd)) {
        ::close(fd);
        leseFehler(idxName_, "ty_Gedenkdatei.liesIndex");
    }
    std::array<uint8_t, indexGroesse> bytes{};
    std::size_t gelesen = 0;
    while (gelesen < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + gelesen, bytes.size() - gelesen);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        gelesen += std::size_t(n);
    }
    ::close(fd);
    if (gelesen < bytes.size()) leseFehler(idxName_, "ty_Gedenkdatei.liesIndex");
    index_.liesAus(bytes);
    return true;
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
                leseFehler(name, "ty_Gedenkdatei.pruefe");
            }
            if (besucht[std::size_t(k)]) schaden("eine Kette von Sätzen läuft im Kreis oder zwei Ketten teilen sich einen Satz."_cp);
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

void ty_Gedenkdatei::schliesseOhneAbschluss() {
    offen_ = false;
    inhalte_.reset();
    verweise_.reset();
}

void ty_Gedenkdatei::schliesse() {
    if (!offen_) return;
    const bool geaendert = inhalte_->geaendert() || verweise_->geaendert();
    const bool fehlerhaft = gestoert();
    schliesseOhneAbschluss();
    if (direkt_ || fehlerhaft) return;
    if (verwerfen) {
        loescheDatei(arbeitskopieInhalt);
        loescheDatei(arbeitskopieVerweise);
        return;
    }
    ty_Dateiwechsel wechsel(gibWechselmarke(idxPfad_));
    if (geaendert) wechsel.legeBereit(idxPfad_, index_.gibBytes());
    wechsel.legeBereitAusDatei(inhPfad_, loeseDateiname(arbeitskopieInhalt));
    wechsel.legeBereitAusDatei(vrsPfad_, loeseDateiname(arbeitskopieVerweise));
    wechsel.vollziehe();
    loescheDatei(arbeitskopieInhalt);
    loescheDatei(arbeitskopieVerweise);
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
        const ty_Eintragsdaten anzeige =
            zaehler && *zaehler == index_.anzahl ? gibDatensatz(leerEintrag()) : gibAktuellenSatz();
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
    const int fd = ::open(loeseDateiname(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return true;
    struct Schliesser {
        int fd;
        ~Schliesser() { ::close(fd); }
    } schliesser{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) leseFehler(name, "ty_Gedenkdatei.baueNeuAuf");
    const off_t saetze = info.st_size / off_t(inhaltSatzLaenge);
    if (saetze == 0) return true;
    const std::string text = "\x03"_cp + "Die Datei " + std::string(basis) + ".IDX" + " fehlt. " +
                             "Dies bedeutet kein großes Problem, allerdings könnten beim Einlesen "_cp +
                             "evtl. früher gelöschte Daten wieder "_cp + "aktiviert werden. Trotzdem einlesen ?";
    if (!rueckfrage.frage(text)) return false;
    rueckfrage.zeigeArbeit();
    std::array<uint8_t, inhaltSatzLaenge> satz{};
    for (off_t stelle = 0; stelle < saetze * off_t(inhaltSatzLaenge); stelle += off_t(inhaltSatzLaenge)) {
        const ssize_t n = ::pread(fd, satz.data(), satz.size(), stelle);
        if (n < 0 && errno == EINTR) {
            stelle -= off_t(inhaltSatzLaenge);
            continue;
        }
        if (n == 0 || (n > 0 && std::size_t(n) < satz.size())) break;
        if (n < 0) continue;  // a record that cannot be read is left out
        // A record that is no day of the index, or whose advance notice is beyond the 99 days an
        // entry can have, cannot be an entry (and would give tens of thousands of references).
        if (!ty_Index::istZelle(lies32(satz, 0), lies32(satz, 4)) || uint16_t(lies32(satz, stelleVorausTage)) > maxVorausTage)
            continue;
        fuegeEin(satz);
    }
    return true;
}
