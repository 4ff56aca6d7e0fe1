/*
 * Holds a file of fixed-length records as an image in memory and runs linked chains through it.
 * The last four bytes of a record carry the number of the next one, with -1 as the end; the heads
 * of the chain and of the free list lie outside and are reached by pointer. Reads are served from
 * the image, while writes pass through schreibeSatz, which updates the file at once or, while
 * collecting, marks the record for schreibeAus. aktuell_ and inhalt_ form the reading position: a
 * method that rewrites the current record's link must reload the buffer, because naechster follows
 * the link found there.
 */
#include "memorial/nexus.h"

#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/laufzeitfehler.h"
#include "memorial/brichab.h"
#include "memorial/datenfehler.h"
#include "memorial/kleinendian.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t maxNamenslaenge = kLaengsterPfad;

[[noreturn]] void oeffnungsfehler(const std::string& name, uint16_t nummer) {
    loeseLaufzeitfehlerAus(nummer, "ty_Nexus.oeffne", name);
}

// Returns -1 for a missing file opened for reading, which liesAbbild then treats as an empty one;
// other failures raise a runtime error. O_NONBLOCK keeps the opening of a pipe from waiting for a
// writer, so that liesAbbild gets to check the kind of file.
int oeffne(const std::string& name, ty_Nexuszugang zugang) {
    const std::string pfad = loeseDateiname(name).string();
    constexpr int art = O_CLOEXEC | O_NONBLOCK;
    int fd = -1;
    if (zugang == ty_Nexuszugang::lesend) {
        fd = ::open(pfad.c_str(), O_RDONLY | art);
        if (fd < 0 && errno == ENOENT) return -1;
    } else {
        fd = ::open(pfad.c_str(), O_RDWR | art);
        // O_EXCL makes this fail if the name has come into being since the first attempt, or is a
        // link that leads nowhere, instead of opening something unexpected.
        if (fd < 0 && errno == ENOENT) fd = ::open(pfad.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | art, 0600);
    }
    if (fd < 0) oeffnungsfehler(name, laufzeitfehlerVonErrno(errno, rfZugriffVerweigert));
    return fd;
}

}  // namespace

ty_Nexus::ty_Nexus(std::string_view dateiName, uint16_t satzLaenge, int32_t* kopf, int32_t* freiKopf,
                   ty_Nexuszugang zugang)
    : anker_(kopf),
      puffer_(satzLaenge),
      inhalt_(satzLaenge),
      satzLaenge_(satzLaenge),
      verweisStelle_(uint16_t(satzLaenge - 4)),
      freiKopf_(freiKopf),
      name_(dateiName.substr(0, maxNamenslaenge)) {
    datei_ = ty_Dateihandle(oeffne(name_, zugang));
    liesAbbild();
}

// Takes a descriptor that is already open, so oeffne is not called; when the reading fails,
// liesAbbild closes it.
ty_Nexus::ty_Nexus(int fd, std::string dateiName, uint16_t satzLaenge, int32_t* kopf, int32_t* freiKopf)
    : anker_(kopf),
      puffer_(satzLaenge),
      inhalt_(satzLaenge),
      datei_(fd),
      satzLaenge_(satzLaenge),
      verweisStelle_(uint16_t(satzLaenge - 4)),
      freiKopf_(freiKopf),
      name_(std::move(dateiName)) {
    liesAbbild();
}

void ty_Nexus::liesAbbild() {
    try {
        // A pipe or a device in place of the file would block or never end: only ordinary files.
        const std::optional<off_t> groesse = datei_.offen() ? datei_.gewoehnlicheGroesse() : off_t(0);
        if (!groesse) meldeIoFehler(rfLesefehler, "ty_Nexus.oeffne");
        // The division drops an incomplete record at the end: 250 bytes at a length of 100 give 2
        // records, and the next one appended is written at offset 200, over the remainder.
        const auto saetze = std::size_t(*groesse) / satzLaenge_;
        // Record numbers are int32_t, so a larger count could not be addressed.
        if (saetze > std::size_t(INT32_MAX)) meldeIoFehler(rfLesefehler, "ty_Nexus.oeffne");
        abbild_.resize(saetze * satzLaenge_);
        if (datei_.liesVollAb(abbild_, 0).anzahl < abbild_.size()) meldeIoFehler(rfLesefehler, "ty_Nexus.oeffne");
        // Reads the head record into the buffer, so the image must be complete by now.
        setzeAnker(anker_);
    } catch (const std::bad_alloc&) {
        datei_.schliesse();
        loeseLaufzeitfehlerAus(rfSpeicherErschoepft, "ty_Nexus.oeffne", name_);
    } catch (...) {
        datei_.schliesse();
        throw;
    }
}

ty_Nexus::~ty_Nexus() = default;

// The link is found from the end of the span, so the span must be exactly one record long.
int32_t ty_Nexus::gibVerweis(std::span<const uint8_t> satz) { return lies32(satz, satz.size() - 4); }

void ty_Nexus::setzeVerweis(std::span<uint8_t> satz, int32_t verweis) { setze32(satz, satz.size() - 4, verweis); }

// Does not check n; callers go through pruefeSatz or a comparison with satzAnzahl first. The view
// points into abbild_ and is invalid once an appended record makes the image grow.
std::span<const uint8_t> ty_Nexus::satz(int32_t n) const {
    return std::span<const uint8_t>(abbild_).subspan(std::size_t(n) * satzLaenge_, satzLaenge_);
}

int32_t ty_Nexus::verweisVon(int32_t n) const { return gibVerweis(satz(n)); }

void ty_Nexus::meldeIoFehler(uint16_t nummer, std::string_view ort) {
    gestoert_ = true;
    loeseLaufzeitfehlerAus(nummer, ort, name_);
}

void ty_Nexus::meldeDefekt(std::string_view grund) {
    gestoert_ = true;
    meldeBeschaedigt(name_, grund, "ty_Nexus");
}

void ty_Nexus::meldeSchleife() { meldeDefekt("eine Kette von Sätzen läuft im Kreis."_cp); }

// A record number outside the file is read like a record past its end: a read error.
void ty_Nexus::pruefeSatz(int32_t n, std::string_view ort) {
    if (n < 0 || n >= satzAnzahl()) meldeIoFehler(rfLesefehler, ort);
}

void ty_Nexus::liesInPuffer(int32_t n, std::vector<uint8_t>& puffer) {
    pruefeSatz(n, "ty_Nexus.lies");
    const auto quelle = satz(n);
    std::copy(quelle.begin(), quelle.end(), puffer.begin());
}

void ty_Nexus::schreibeSatz(int32_t n, std::span<const uint8_t> daten, bool frei) {
    // n equal to the number of records appends one; anything beyond would leave a gap in the file.
    if (n < 0 || n > satzAnzahl()) meldeIoFehler(rfLesefehler, "ty_Nexus.schreibe");
    // Must run before the image changes, since the old link is read from it.
    if (!frei && n < satzAnzahl()) beachteVerweis(n, verweisVon(n), gibVerweis(daten.first(satzLaenge_)));
    const off_t stelle = off_t(n) * satzLaenge_;
    // The file comes before the image, so a failed write leaves the image with the old content.
    if (!sammelnd_) schreibeDurch(daten.first(satzLaenge_), stelle);
    try {
        if (n == satzAnzahl()) abbild_.resize(abbild_.size() + satzLaenge_);
        if (sammelnd_) {
            if (std::size_t(n) >= ungeschrieben_.size()) ungeschrieben_.resize(std::size_t(n) + 1);
            ungeschrieben_[std::size_t(n)] = true;
        }
    } catch (const std::bad_alloc&) {
        meldeIoFehler(rfSpeicherErschoepft, "ty_Nexus.schreibe");
    }
    // daten must not be a view into abbild_, which the resize above may have moved.
    std::copy_n(daten.begin(), satzLaenge_, abbild_.begin() + std::ptrdiff_t(stelle));
    geaendert_ = true;
}

void ty_Nexus::schreibeDurch(std::span<const uint8_t> daten, off_t stelle) {
    const ty_Uebertragung geschrieben = datei_.schreibeVollAb(daten, stelle);
    // A short write that reports no error number counts as a full disk.
    if (geschrieben.anzahl < daten.size())
        meldeIoFehler(laufzeitfehlerVonErrno(geschrieben.fehlerOder(ENOSPC), rfSchreibfehler), "ty_Nexus.schreibe");
}

void ty_Nexus::schreibeAus() {
    sammelnd_ = false;
    std::vector<bool> offen;
    offen.swap(ungeschrieben_);
    // Neighbouring marked records go out in one write. With records of 100 bytes and marks on 3,
    // 4, 5 and 9, that is 300 bytes at offset 300 and 100 bytes at offset 900.
    for (std::size_t n = 0; n < offen.size();) {
        if (!offen[n]) {
            ++n;
            continue;
        }
        std::size_t ende = n + 1;
        while (ende < offen.size() && offen[ende]) ++ende;
        const auto lauf = std::span<const uint8_t>(abbild_).subspan(n * satzLaenge_, (ende - n) * satzLaenge_);
        schreibeDurch(lauf, off_t(n) * satzLaenge_);
        n = ende;
    }
}

// The image keeps changes that the file never received, which is why the object is marked as
// disturbed here.
void ty_Nexus::gibSammlungAuf() {
    sammelnd_ = false;
    ungeschrieben_.clear();
    gestoert_ = true;
}

// The pointer is kept, and haengeAn and entferne change the head through it, so the variable must
// live as long as it is the anchor.
void ty_Nexus::setzeAnker(int32_t* kopf) {
    anker_ = kopf;
    geheZu(*kopf);
}

// With -1 the position ends, but the buffer keeps the record read last.
void ty_Nexus::geheZu(int32_t n) {
    aktuell_ = n;
    if (n != -1) lies(n);
}

void ty_Nexus::lies(int32_t n) { liesInPuffer(n, inhalt_); }

void ty_Nexus::schreibe(int32_t n) { schreibeSatz(n, inhalt_); }

void ty_Nexus::naechster() {
    if (aktuell_ == -1) return;
    aktuell_ = gibVerweis(inhalt_);
    if (aktuell_ != -1) lies(aktuell_);
}

// The record whose link is n, walking from the head; -1 when n is the head or not in the chain.
// With n = -1 this is the last record.
int32_t ty_Nexus::vorgaengerVon(int32_t n) {
    int32_t k = *anker_;
    for (int32_t schritte = 0; k != -1; ++schritte) {
        // A chain cannot have more records than the file, so more steps than that mean a record
        // came up twice.
        if (schritte > satzAnzahl()) meldeSchleife();
        pruefeSatz(k, "ty_Nexus.kette");
        const int32_t weiter = verweisVon(k);
        if (weiter == n) return k;
        k = weiter;
    }
    return -1;
}

void ty_Nexus::vorheriger() {
    // At the head nothing moves. From the end position -1 the search yields the last record, so
    // stepping back from there works too.
    if (aktuell_ == *anker_) return;
    const int32_t vorher = vorgaengerVon(aktuell_);
    if (vorher != -1) geheZu(vorher);
}

ty_Nexus::ty_Kettenende ty_Nexus::kettenende() {
    const int32_t kopf = *anker_;
    if (kopf == -1) return {};
    // endeVon_ maps a head to its measured end, kopfVon_ a last record to its head, which lets
    // beachteVerweis find the chain when that record gets a link.
    if (const auto bekannt = endeVon_.find(kopf); bekannt != endeVon_.end()) return bekannt->second;
    const ty_Kettenende ende = vermesse();
    merkeEnde(kopf, ende);
    return ende;
}

ty_Nexus::ty_Kettenende ty_Nexus::vermesse() {
    ty_Kettenende ende;
    for (int32_t k = *anker_; k != -1; k = verweisVon(k)) {
        if (ende.anzahl > satzAnzahl()) meldeSchleife();
        pruefeSatz(k, "ty_Nexus.kette");
        ende.letzter = k;
        ++ende.anzahl;
    }
    return ende;
}

// Two chains with one end share records, which only damage does: such an end is not kept.
void ty_Nexus::merkeEnde(int32_t kopf, ty_Kettenende ende) {
    if (!kopfVon_.try_emplace(ende.letzter, kopf).second) return;
    endeVon_[kopf] = ende;
}

// Record n's link goes from alt to neu. When n ended a chain and neu is a record that ends none,
// the chain now ends at neu; any other change may cut or join chains anywhere.
void ty_Nexus::beachteVerweis(int32_t n, int32_t alt, int32_t neu) {
    if (alt == neu || endeVon_.empty()) return;
    // neu must already be stored with link -1 to count as a new end. If the chain 4, 7 is known
    // and 7 is linked to 9, the entry for head 4 changes from last record 7, count 2, to last
    // record 9, count 3.
    const bool neuesEnde = neu >= 0 && neu < satzAnzahl() && verweisVon(neu) == -1 && !kopfVon_.contains(neu);
    if (alt != -1 || !neuesEnde) {
        endeVon_.clear();
        kopfVon_.clear();
        return;
    }
    const auto bisher = kopfVon_.find(n);
    // n ended no chain that has been measured, so there is nothing to carry forward.
    if (bisher == kopfVon_.end()) return;
    const int32_t kopf = bisher->second;
    kopfVon_.erase(bisher);
    kopfVon_.emplace(neu, kopf);
    ty_Kettenende& ende = endeVon_[kopf];
    ende.letzter = neu;
    ++ende.anzahl;
}

int32_t ty_Nexus::belege(std::span<uint8_t> puffer) {
    int32_t n;
    // The head of the free list is used first: if it is 5 and record 5 links to 2, the result is 5
    // and the new head 2. With an empty free list the record goes to the end of the file.
    if (*freiKopf_ != -1) {
        n = *freiKopf_;
        liesInPuffer(n, puffer_);
        *freiKopf_ = gibVerweis(puffer_);
        if (*freiKopf_ == -1) freiEnde_ = -1;
    } else {
        n = satzAnzahl();
    }
    setzeVerweis(puffer, -1);
    // A free record is in no chain: cutting its link to the rest of the free list ends none.
    schreibeSatz(n, puffer, true);
    if (aktuell_ == n) lies(n);
    return n;
}

void ty_Nexus::haengeAn(std::span<uint8_t> puffer) {
    // The comma expression checks the number before verweisVon uses it. A position already on the
    // last record saves the search for the end.
    if (aktuell_ == -1 || (pruefeSatz(aktuell_, "ty_Nexus.haengeAn"), verweisVon(aktuell_) != -1)) {
        aktuell_ = letzter();
        if (aktuell_ == -1) {
            const int32_t n = belege(puffer);
            geheZu(n);
            *anker_ = n;
            return;
        }
    }
    // The new record is written before anything links to it, so a failure in between leaves the
    // old chain intact.
    const int32_t n = belege(puffer);
    liesInPuffer(aktuell_, puffer_);
    setzeVerweis(puffer_, n);
    schreibeSatz(aktuell_, puffer_);
    // Brings the new link into the buffer; without it naechster would still see the old end.
    lies(aktuell_);
    naechster();
}

void ty_Nexus::gibInhalt() { brichAb("ty_Nexus.gibInhalt"); }

// Changes made through the span stay in the buffer until schreibe stores them.
std::span<uint8_t> ty_Nexus::aktuellerInhalt() {
    if (aktuell_ == -1) return {};
    return inhalt_;
}

int32_t ty_Nexus::suche(std::span<const uint8_t> schluessel) {
    // The key is compared as a prefix and cut so that it never reaches the link; an empty key
    // matches the first record of the chain.
    const std::size_t laenge = std::min<std::size_t>(schluessel.size(), verweisStelle_);
    int32_t k = *anker_;
    for (int32_t schritte = 0; k != -1; ++schritte) {
        if (schritte > satzAnzahl()) meldeSchleife();
        liesInPuffer(k, puffer_);
        if (std::equal(schluessel.begin(), schluessel.begin() + std::ptrdiff_t(laenge), puffer_.begin())) return k;
        k = gibVerweis(puffer_);
    }
    return -1;
}

// Only takes the record out of the chain; it keeps its own link and joins the free list through
// gibFrei.
void ty_Nexus::entferne(int32_t n) {
    pruefeSatz(n, "ty_Nexus.entferne");
    const int32_t weiter = verweisVon(n);
    if (n == *anker_) {
        *anker_ = weiter;
        return;
    }
    const int32_t vorher = vorgaengerVon(n);
    // A record that is not in the chain leaves everything unchanged.
    if (vorher == -1) return;
    liesInPuffer(vorher, puffer_);
    setzeVerweis(puffer_, weiter);
    schreibeSatz(vorher, puffer_);
    if (aktuell_ == vorher) lies(vorher);
}

// Expects a record already taken out of its chain, because its link is overwritten. Freed records
// go to the end of the free list and belege takes from its head, so they are reused in the order
// they were freed.
void ty_Nexus::gibFrei(int32_t n) {
    liesInPuffer(n, puffer_);
    setzeVerweis(puffer_, -1);
    schreibeSatz(n, puffer_);
    if (aktuell_ == n) lies(n);
    if (*freiKopf_ == -1) {
        *freiKopf_ = n;
        freiEnde_ = n;
        return;
    }
    // The end is not known yet, so it is searched once and then remembered in freiEnde_.
    if (freiEnde_ < 0) {
        int32_t k = *freiKopf_;
        for (int32_t schritte = 0;; ++schritte) {
            if (schritte > satzAnzahl()) meldeSchleife();
            pruefeSatz(k, "ty_Nexus.gibFrei");
            const int32_t weiter = verweisVon(k);
            if (weiter == -1) break;
            k = weiter;
        }
        freiEnde_ = k;
    }
    liesInPuffer(freiEnde_, puffer_);
    setzeVerweis(puffer_, n);
    schreibeSatz(freiEnde_, puffer_);
    if (aktuell_ == freiEnde_) lies(freiEnde_);
    freiEnde_ = n;
}

void ty_Nexus::loescheAktuellen() {
    const int32_t n = aktuell_;
    if (n == -1) return;
    // Must come first: gibFrei cuts the link that leads to the following record. Afterwards the
    // position is on that record, or -1 if the last one was deleted.
    naechster();
    entferne(n);
    gibFrei(n);
}

void ty_Nexus::entferneWert(std::span<const uint8_t> schluessel) {
    const std::size_t laenge = std::min<std::size_t>(schluessel.size(), verweisStelle_);
    int32_t k = *anker_;
    for (int32_t schritte = 0; k != -1; ++schritte) {
        if (schritte > satzAnzahl()) meldeSchleife();
        pruefeSatz(k, "ty_Nexus.entferneWert");
        const auto s = satz(k);
        if (std::equal(schluessel.begin(), schluessel.begin() + std::ptrdiff_t(laenge), s.begin())) {
            entferne(k);
            gibFrei(k);
            // The walk has to stop at the first match, since the record's link now belongs to the
            // free list.
            return;
        }
        k = gibVerweis(s);
    }
}
