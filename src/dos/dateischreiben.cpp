#include "dos/dateischreiben.h"

#include "dos/dateien.h"
#include "dos/dateihandle.h"
#include "dos/laufzeitfehler.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

ty_Schreibstoerung* aktiveStoerung = nullptr;

constexpr std::string_view markenKopf = "TAGMERK Dateiwechsel";
constexpr std::string_view markenEnde = "Ende";

// A step on `datei` through the seam: a refused step fails like a full disk. The error names
// `genannt`, the file the user knows (a temporary file is written for its target).
void pruefeSchritt(ty_Schreibschritt schritt, const fs::path& datei, std::string_view ort, const fs::path& genannt) {
    if (aktiveStoerung && aktiveStoerung->scheitert(schritt, datei))
        loeseDateifehlerAus(genannt, ENOSPC, rfSchreibfehler, ort);
}

void pruefeSchritt(ty_Schreibschritt schritt, const fs::path& datei, std::string_view ort) {
    pruefeSchritt(schritt, datei, ort, datei);
}

fs::path verzeichnisVon(const fs::path& datei) {
    fs::path verzeichnis = datei.parent_path();
    return verzeichnis.empty() ? fs::path(".") : verzeichnis;
}

void synchronisiereOrdner(const fs::path& verzeichnis) {
    pruefeSchritt(ty_Schreibschritt::synchronisieren, verzeichnis, "dateischreiben.verzeichnis");
    ty_Dateihandle d(::open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY));
    if (d.fd() < 0) return;  // a directory that cannot be opened for syncing is synced by the OS
    if (::fsync(d.fd()) != 0 && errno != EINVAL)
        loeseDateifehlerAus(verzeichnis, errno, rfSchreibfehler, "dateischreiben.verzeichnis");
}

void synchronisiereVerzeichnis(const fs::path& datei) { synchronisiereOrdner(verzeichnisVon(datei)); }

// Writes to `datei`, the temporary file of `ziel`; an error names `ziel`.
void schreibeAlles(const ty_Dateihandle& d, const fs::path& datei, const fs::path& ziel,
                   std::span<const uint8_t> inhalt) {
    if (inhalt.empty()) return;
    pruefeSchritt(ty_Schreibschritt::schreiben, datei, "dateischreiben.schreibe", ziel);
    const ty_Uebertragung ergebnis = d.schreibeVoll(inhalt);
    if (ergebnis.anzahl < inhalt.size())
        loeseDateifehlerAus(ziel, ergebnis.fehlerOder(ENOSPC), rfSchreibfehler, "dateischreiben.schreibe");
}

void entferneStill(const fs::path& datei) {
    std::error_code fehler;
    fs::remove(datei, fehler);
}

// The new file takes over the mode of the file it replaces, and its group where this user may
// give it; a file that is new gets `neuModus` less the umask.
void uebernimmRechte(const ty_Dateihandle& d, const fs::path& ziel) {
    struct stat alt {};
    if (::lstat(ziel.c_str(), &alt) != 0 || !S_ISREG(alt.st_mode)) return;
    // A group this user is no member of cannot be given; the group's rights would then go to the
    // user's own group, so they are dropped.
    const bool gruppeGegeben = ::fchown(d.fd(), uid_t(-1), alt.st_gid) == 0;
    ::fchmod(d.fd(), alt.st_mode & (gruppeGegeben ? 07777 : 07707));
}

// Writes and syncs the new content of `ziel` under its temporary name; `liefere` hands out the
// content in pieces.
template <typename Lieferant>
void bereiteVor(const fs::path& ziel, mode_t neuModus, Lieferant liefere) {
    const fs::path neu = gibNeuname(ziel);
    // Every error names the file the user knows, not its private temporary name.
    pruefeSchritt(ty_Schreibschritt::anlegen, neu, "dateischreiben.anlegen", ziel);
    // Whatever is left under the temporary name (a link, say) goes; the file is created afresh.
    entferneStill(neu);
    ty_Dateihandle d(::open(neu.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, neuModus));
    if (d.fd() < 0) loeseDateifehlerAus(ziel, errno, rfSchreibfehler, "dateischreiben.anlegen");
    uebernimmRechte(d, ziel);
    liefere([&](std::span<const uint8_t> stueck) { schreibeAlles(d, neu, ziel, stueck); });
    pruefeSchritt(ty_Schreibschritt::synchronisieren, neu, "dateischreiben.synchronisiere", ziel);
    if (::fsync(d.fd()) != 0) loeseDateifehlerAus(ziel, errno, rfSchreibfehler, "dateischreiben.synchronisiere");
}

void bereiteVorAusSpeicher(const fs::path& ziel, std::span<const uint8_t> inhalt, mode_t neuModus) {
    bereiteVor(ziel, neuModus, [&](auto schreibe) { schreibe(inhalt); });
}

// The new content of `ziel` copied from `quelle`; a failure to read it names `genannt`.
void bereiteVorAusDatei(const fs::path& ziel, const fs::path& quelle, const fs::path& genannt, mode_t neuModus) {
    ty_Dateihandle q(::open(quelle.c_str(), O_RDONLY | O_CLOEXEC));
    if (q.fd() < 0) loeseDateifehlerAus(genannt, errno, rfLesefehler, "dateischreiben.quelle");
    bereiteVor(ziel, neuModus, [&](auto schreibe) {
        std::array<uint8_t, 65536> block;
        for (;;) {
            const ssize_t n = q.lies(block);
            if (n < 0) loeseDateifehlerAus(genannt, 0, rfLesefehler, "dateischreiben.quelle");  // any failed read
            if (n == 0) break;
            schreibe(std::span<const uint8_t>(block.data(), std::size_t(n)));
        }
    });
}

void benenneUm(const fs::path& von, const fs::path& nach) {
    pruefeSchritt(ty_Schreibschritt::umbenennen, nach, "dateischreiben.umbenenne");
    if (::rename(von.c_str(), nach.c_str()) != 0)
        loeseDateifehlerAus(nach, errno, rfSchreibfehler, "dateischreiben.umbenenne");
}

// Prepares the new content with `bereiteVor` and renames it over `ziel`; on failure the
// temporary file goes again.
template <typename Vorbereitung>
void tauscheAusMit(const fs::path& ziel, Vorbereitung bereiteVor) {
    try {
        bereiteVor();
        benenneUm(gibNeuname(ziel), ziel);
    } catch (...) {
        entferneStill(gibNeuname(ziel));
        throw;
    }
}

void tauscheAus(const fs::path& ziel, std::span<const uint8_t> inhalt, mode_t neuModus) {
    tauscheAusMit(ziel, [&] { bereiteVorAusSpeicher(ziel, inhalt, neuModus); });
}

fs::path absolut(const fs::path& datei) {
    std::error_code fehler;
    fs::path pfad = fs::absolute(datei, fehler);
    return (fehler ? datei : pfad).lexically_normal();
}

// The same path, letters compared regardless of case as the program's file names are.
bool gleicherName(const fs::path& a, const fs::path& b) {
    const std::string x = absolut(a).string(), y = absolut(b).string();
    auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [&](char p, char q) { return klein(p) == klein(q); });
}

bool enthaeltNamen(std::span<const fs::path> liste, const fs::path& name) {
    return std::any_of(liste.begin(), liste.end(), [&](const fs::path& z) { return gleicherName(z, name); });
}

// The directories of the files, each once.
std::vector<fs::path> verzeichnisseVon(std::span<const fs::path> dateien) {
    std::vector<fs::path> verzeichnisse;
    for (const fs::path& datei : dateien) {
        const fs::path verzeichnis = absolut(verzeichnisVon(datei));
        if (std::find(verzeichnisse.begin(), verzeichnisse.end(), verzeichnis) == verzeichnisse.end())
            verzeichnisse.push_back(verzeichnis);
    }
    return verzeichnisse;
}

// The marker names each target relative to its own directory, so a moved data directory still
// recovers.
std::string markenzeile(const fs::path& marke, const fs::path& ziel) {
    const fs::path relativ = absolut(ziel).lexically_relative(absolut(marke).parent_path());
    return (relativ.empty() ? absolut(ziel) : relativ).string();
}

// The targets of a committed group; empty when the marker is missing or not one of ours.
std::vector<fs::path> leseMarke(const fs::path& marke) {
    // A few lines of names: anything longer, or no ordinary file, is not one of ours.
    constexpr std::uintmax_t markenGrenze = 64 * 1024;
    uint16_t fehler = 0;
    const auto text = liesGanzeDatei(marke, markenGrenze, fehler);
    if (!text) return {};
    std::istringstream ein(*text);
    std::string zeile;
    if (!std::getline(ein, zeile) || zeile != markenKopf) return {};
    std::vector<fs::path> ziele;
    while (std::getline(ein, zeile)) {
        if (zeile == markenEnde) return ziele;
        if (zeile.empty()) return {};
        const fs::path ziel(zeile);
        ziele.push_back(ziel.is_absolute() ? ziel : verzeichnisVon(marke) / ziel);
    }
    return {};
}

}  // namespace

ty_SchreibstoerungEinsatz::ty_SchreibstoerungEinsatz(ty_Schreibstoerung& stoerung) : vorher_(aktiveStoerung) {
    aktiveStoerung = &stoerung;
}

ty_SchreibstoerungEinsatz::~ty_SchreibstoerungEinsatz() { aktiveStoerung = vorher_; }

fs::path gibNeuname(const fs::path& ziel) {
    fs::path neu = ziel;
    neu += ".neu";
    return neu;
}

void ersetzeDatei(const fs::path& ziel, std::span<const uint8_t> inhalt, mode_t neuModus) {
    tauscheAus(ziel, inhalt, neuModus);
    synchronisiereVerzeichnis(ziel);
}

void ersetzeDurchKopie(const fs::path& ziel, const fs::path& quelle, mode_t neuModus) {
    tauscheAusMit(ziel, [&] { bereiteVorAusDatei(ziel, quelle, quelle, neuModus); });
    synchronisiereVerzeichnis(ziel);
}

namespace {

void schreibeAnOrt(const fs::path& ziel, std::string_view inhalt, ty_Fifowarten fifo) {
    constexpr int art = O_WRONLY | O_NOCTTY | O_CLOEXEC;
    ty_Dateihandle d(::open(ziel.c_str(), art | O_NONBLOCK));
    if (!d.offen() && errno == ENXIO && fifo == ty_Fifowarten::warten) d = ty_Dateihandle(::open(ziel.c_str(), art));
    if (!d.offen()) loeseDateifehlerAus(ziel, errno, rfZugriffVerweigert, "dateischreiben.ausgabe");
    // Written as a whole, also where a pipe takes less at a time.
    const int flags = ::fcntl(d.fd(), F_GETFL);
    if (flags >= 0) ::fcntl(d.fd(), F_SETFL, flags & ~O_NONBLOCK);
    const ty_Uebertragung ergebnis =
        d.schreibeVoll(std::span(reinterpret_cast<const uint8_t*>(inhalt.data()), inhalt.size()));
    if (ergebnis.anzahl < inhalt.size())
        loeseDateifehlerAus(ziel, ergebnis.fehlerOder(ENOSPC), rfSchreibfehler, "dateischreiben.ausgabe");
    if (const int fehler = d.schliesse(); fehler != 0)
        loeseDateifehlerAus(ziel, fehler, rfSchreibfehler, "dateischreiben.ausgabe");
}

}  // namespace

void schreibeAusgabe(const fs::path& ziel, std::string_view inhalt, ty_Fifowarten fifo, mode_t neuModus) {
    struct stat info {};
    const bool verweis = ::lstat(ziel.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
    const bool vorhanden = ::stat(ziel.c_str(), &info) == 0;
    if (verweis && !vorhanden) loeseDateifehlerAus(ziel, EACCES, rfZugriffVerweigert, "dateischreiben.ausgabe");
    if (vorhanden && S_ISDIR(info.st_mode))
        loeseDateifehlerAus(ziel, EISDIR, rfZugriffVerweigert, "dateischreiben.ausgabe");
    // Through the link as it stands: /dev/stdout leads to a pipe that has no name of its own.
    if (vorhanden && !S_ISREG(info.st_mode)) return schreibeAnOrt(ziel, inhalt, fifo);
    fs::path pfad = ziel;
    if (verweis) {
        std::error_code fehler;
        pfad = fs::canonical(ziel, fehler);
        if (fehler) loeseDateifehlerAus(ziel, fehler.value(), rfZugriffVerweigert, "dateischreiben.ausgabe");
    }
    ersetzeDatei(pfad, std::span(reinterpret_cast<const uint8_t*>(inhalt.data()), inhalt.size()), neuModus);
}

ty_Dateiwechsel::ty_Dateiwechsel(fs::path marke, mode_t neuModus) : marke_(std::move(marke)), neuModus_(neuModus) {}

ty_Dateiwechsel::~ty_Dateiwechsel() {
    if (vollzogen_) return;
    for (const fs::path& ziel : ziele_) entferneStill(gibNeuname(ziel));
}

void ty_Dateiwechsel::legeBereit(const fs::path& ziel, std::span<const uint8_t> inhalt) {
    ziele_.push_back(ziel);
    bereiteVorAusSpeicher(ziel, inhalt, neuModus_);
}

void ty_Dateiwechsel::legeBereitAusDatei(const fs::path& ziel, const fs::path& quelle) {
    ziele_.push_back(ziel);
    bereiteVorAusDatei(ziel, quelle, ziel, neuModus_);
}

bool ty_Dateiwechsel::vollziehe() {
    std::ostringstream text;
    text << markenKopf << '\n';
    for (const fs::path& ziel : ziele_) text << markenzeile(marke_, ziel) << '\n';
    text << markenEnde << '\n';
    const std::string inhalt = text.str();
    // The prepared files must be on disk under their names before the marker commits them, and
    // the renames before the marker that would redo them goes; each directory is synced once.
    const std::vector<fs::path> verzeichnisse = verzeichnisseVon(ziele_);
    for (const fs::path& verzeichnis : verzeichnisse) synchronisiereOrdner(verzeichnis);
    tauscheAus(marke_, std::span(reinterpret_cast<const uint8_t*>(inhalt.data()), inhalt.size()), neuModus_);
    vollzogen_ = true;  // from here on the group is committed: what is left is finished on reopening
    try {
        // Unless the marker is known to be on disk, no file may be renamed.
        synchronisiereVerzeichnis(marke_);
        for (const fs::path& ziel : ziele_) benenneUm(gibNeuname(ziel), ziel);
        for (const fs::path& verzeichnis : verzeichnisse) synchronisiereOrdner(verzeichnis);
    } catch (const ty_Laufzeitfehler&) {
        return false;
    }
    entferneStill(marke_);
    return true;
}

bool istUebernehmbar(const fs::path& neu, const fs::path& ziel) {
    struct stat info {};
    if (::lstat(neu.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) return false;
    if (info.st_uid == ::geteuid()) return true;
    struct stat alt {};
    return ::lstat(ziel.c_str(), &alt) == 0 && alt.st_uid == info.st_uid;
}

std::vector<fs::path> gibLesefassungen(const fs::path& marke, std::span<const fs::path> ziele) {
    std::vector<fs::path> fassungen(ziele.begin(), ziele.end());
    std::error_code fehler;
    if (!fs::exists(marke, fehler)) return fassungen;
    const std::vector<fs::path> gelistet = leseMarke(marke);
    for (fs::path& fassung : fassungen) {
        if (enthaeltNamen(gelistet, fassung) && istUebernehmbar(gibNeuname(fassung), fassung))
            fassung = gibNeuname(fassung);
    }
    return fassungen;
}

void vollendeDateiwechsel(const fs::path& marke, std::span<const fs::path> ziele) {
    std::error_code fehler;
    if (fs::exists(marke, fehler)) {
        // Only the group's own files: a marker found on disk decides nothing about other names.
        std::vector<fs::path> gelistet;
        for (const fs::path& ziel : leseMarke(marke)) {
            if (enthaeltNamen(ziele, ziel)) gelistet.push_back(ziel);
        }
        for (const fs::path& ziel : gelistet) {
            if (istUebernehmbar(gibNeuname(ziel), ziel)) benenneUm(gibNeuname(ziel), ziel);
        }
        for (const fs::path& verzeichnis : verzeichnisseVon(gelistet)) synchronisiereOrdner(verzeichnis);
        entferneStill(marke);
        synchronisiereVerzeichnis(marke);
    }
    for (const fs::path& ziel : ziele) entferneStill(gibNeuname(ziel));
}
