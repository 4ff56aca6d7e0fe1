/*
 * Finds, lists and opens files under names given in code page 437 with DOS habits: either slash,
 * any letter case, wildcards. loeseDateiname walks a name part by part and replaces each with the
 * matching directory entry, and the existence tests and sucheDateien start from its result.
 * Reading goes through ty_Lesezugang, which opens first and then checks the opened file. Names are
 * converted to UTF-8 on the way to the file system and back on the way out.
 */
#include "dos/dateien.h"

#include "dos/codepage.h"
#include "dos/dateihandle.h"
#include "dos/laufzeitfehler.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> zerlegePfad(std::string_view name) {
    std::vector<std::string> teile;
    std::string teil;
    for (char c : name) {
        if (c == '/' || c == '\\') {
            // Empty parts are dropped, so doubled or trailing separators do not matter: "a//b\"
            // gives a and b.
            if (!teil.empty()) teile.push_back(teil);
            teil.clear();
        } else {
            teil += c;
        }
    }
    if (!teil.empty()) teile.push_back(teil);
    return teile;
}

// The name of an existing entry of the directory that equals the given one regardless of case.
fs::path findeEintrag(const fs::path& verzeichnis, const std::string& name) {
    fs::path genau = verzeichnis / zuDateisystemname(name);
    std::error_code fehler;
    // The exact spelling wins over another case. symlink_status looks at the link itself, so a
    // link whose target is missing still counts as an entry.
    if (fs::exists(fs::symlink_status(genau, fehler))) return genau;
    for (fs::directory_iterator it(verzeichnis.empty() ? fs::path(".") : verzeichnis, fehler), ende;
         !fehler && it != ende; it.increment(fehler)) {
        // The path is built from the given directory, so an empty one adds no "./". If several
        // entries differ only in case, the first one the directory lists is taken.
        if (gleichOhneFall(vonDateisystemname(it->path().filename()), name)) return verzeichnis / it->path().filename();
    }
    return {};
}

bool passtAb(std::string_view name, std::string_view muster) {
    // sternMuster and sternName remember the last star and where its match began, so that a failed
    // attempt can resume there.
    std::size_t n = 0, m = 0, sternMuster = std::string_view::npos, sternName = 0;
    while (n < name.size()) {
        if (m < muster.size() &&
            (muster[m] == '?' || grossbuchstabe(uint8_t(muster[m])) == grossbuchstabe(uint8_t(name[n])))) {
            ++n;
            ++m;
        } else if (m < muster.size() && muster[m] == '*') {
            // A star first matches nothing; the name position stays where it is.
            sternMuster = m++;
            sternName = n;
        } else if (sternMuster != std::string_view::npos) {
            // On a mismatch the last star takes one more character. With "*AB" and "ABAB" the
            // pattern is used up after two characters, so matching restarts at the second and then
            // the third, where it succeeds.
            m = sternMuster + 1;
            n = ++sternName;
        } else {
            return false;
        }
    }
    while (m < muster.size() && muster[m] == '*') ++m;
    // Once the name is used up, nothing but stars may remain in the pattern.
    return m == muster.size();
}

}  // namespace

std::string zuDateisystemname(std::string_view name) { return cp437ZuUtf8(name); }

std::string vonDateisystemname(const fs::path& pfad) { return utf8ZuCp437(pfad.string()); }

void loeseDateifehlerAus(const fs::path& datei, int fehlernummer, uint16_t sonst, std::string_view ort) {
    loeseLaufzeitfehlerAus(laufzeitfehlerVonErrno(fehlernummer, sonst), ort, vonDateisystemname(datei));
}

fs::path loeseDateiname(std::string_view name) {
    const bool absolut = !name.empty() && (name.front() == '/' || name.front() == '\\');
    fs::path ergebnis = absolut ? fs::path("/") : fs::path();
    // After the first part that is not found, there is no directory left to search, so later parts
    // are appended as given.
    bool vorhanden = true;
    for (const std::string& teil : zerlegePfad(name)) {
        // These parts are appended unchanged; the file system resolves them.
        if (teil == "." || teil == "..") {
            ergebnis /= teil;
            continue;
        }
        fs::path gefunden = vorhanden ? findeEintrag(ergebnis, teil) : fs::path();
        if (gefunden.empty()) {
            vorhanden = false;
            // A missing part keeps the caller's spelling, so a path for a new file can be formed:
            // with only "Daten" on disk, "daten\neu\x.txt" becomes "Daten/neu/x.txt".
            ergebnis /= zuDateisystemname(teil);
        } else {
            ergebnis = gefunden;
        }
    }
    return ergebnis;
}

std::string gibNameWieAufDerPlatte(std::string_view name) {
    if (name.empty()) return std::string(name);
    const fs::path pfad = loeseDateiname(name);
    std::error_code fehler;
    // status follows links, so a name leading to a missing target is returned as it was given.
    if (!fs::exists(fs::status(pfad, fehler))) return std::string(name);
    const std::size_t trenner = name.find_last_of("/\\");
    // The folder part stays as written and only the last part takes the disk's spelling:
    // "daten\plan.txt" becomes "daten\PLAN.TXT".
    const std::string ordner(trenner == std::string_view::npos ? std::string_view() : name.substr(0, trenner + 1));
    return ordner + vonDateisystemname(pfad.filename());
}

bool dateiExistiertOhneFall(std::string_view name) {
    std::error_code fehler;
    // The error_code overload reports failure as false instead of throwing. Directories do not
    // count here, but they do in eintragExistiertOhneFall.
    return !name.empty() && fs::is_regular_file(loeseDateiname(name), fehler);
}

bool eintragExistiertOhneFall(std::string_view name) {
    std::error_code fehler;
    return !name.empty() && fs::exists(fs::status(loeseDateiname(name), fehler));
}

bool passtMuster(std::string_view name, std::string_view muster) {
    // In DOS this pattern means every file; compared literally it would demand a dot in the name.
    if (muster == "*.*") return true;
    // DOS: "NAME.*" also matches a name without extension.
    if (muster.size() >= 2 && muster.substr(muster.size() - 2) == ".*" && name.find('.') == std::string_view::npos)
        return passtAb(name, muster.substr(0, muster.size() - 2));
    return passtAb(name, muster);
}

std::vector<ty_Fundeintrag> sucheDateien(std::string_view verzeichnis, std::string_view muster) {
    std::vector<ty_Fundeintrag> funde;
    const fs::path ordner = verzeichnis.empty() ? fs::path(".") : loeseDateiname(verzeichnis);
    std::error_code fehler;
    // A directory that cannot be opened gives an empty list, and an error on the way ends the loop
    // with the entries found so far.
    for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::string name = vonDateisystemname(it->path().filename());
        if (!passtMuster(name, muster)) continue;
        // A separate error code, because the loop stops on fehler; one unreadable entry must not
        // end the listing.
        std::error_code f;
        ty_Fundeintrag eintrag;
        eintrag.name = name;
        eintrag.verzeichnis = it->is_directory(f);
        if (!eintrag.verzeichnis) eintrag.groesse = it->file_size(f);
        struct stat angaben {};
        // stat follows links, so the time is the target's; when it fails, zeit keeps its initial
        // value.
        if (::stat(it->path().c_str(), &angaben) == 0) eintrag.zeit = angaben.st_mtime;
        funde.push_back(std::move(eintrag));
    }
    // Directory order is unspecified, so the list is sorted by upper-cased bytes. Umlauts
    // therefore come after Z, and names differing only in case have no fixed order.
    std::sort(funde.begin(), funde.end(), [](const ty_Fundeintrag& a, const ty_Fundeintrag& b) {
        return std::lexicographical_compare(
            a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
            [](char x, char y) { return grossbuchstabe(uint8_t(x)) < grossbuchstabe(uint8_t(y)); });
    });
    return funde;
}

namespace {

// The open file (closed with the object) or the DOS error number of opening it as a file to read.
class ty_Lesezugang {
public:
    ty_Lesezugang(const fs::path& pfad, std::uintmax_t grenze) {
        // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe.
        datei_ = ty_Dateihandle(::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (!datei_.offen()) {
            fehler_ = laufzeitfehlerVonErrno(errno, rfZugriffVerweigert);
            return;
        }
        struct stat info {};
        // Checks the open descriptor rather than the path, so the file tested is the one read
        // later. Opening a directory for reading succeeds on Linux, hence its own test. A size
        // equal to grenze is still accepted.
        if (::fstat(datei_.fd(), &info) != 0) fehler_ = rfLesefehler;
        else if (S_ISDIR(info.st_mode)) fehler_ = rfZugriffVerweigert;
        else if (!S_ISREG(info.st_mode)) fehler_ = rfLesefehler;
        else if (std::uintmax_t(info.st_size) > grenze) fehler_ = rfLesefehler;
        else groesse_ = std::size_t(info.st_size);
    }
    uint16_t fehler() const { return fehler_; }
    const ty_Dateihandle& datei() const { return datei_; }
    std::size_t groesse() const { return groesse_; }

private:
    ty_Dateihandle datei_;
    // 0 means a regular file within the bound is open; groesse_ is set in that case alone.
    uint16_t fehler_ = 0;
    std::size_t groesse_ = 0;
};

}  // namespace

bool istToterVerweis(const fs::path& pfad) {
    struct stat info {};
    // The order matters: lstat describes the link itself, and its type must be tested before stat
    // overwrites info with the target's data.
    return ::lstat(pfad.c_str(), &info) == 0 && S_ISLNK(info.st_mode) && ::stat(pfad.c_str(), &info) != 0;
}

bool oeffneZumSchreiben(std::ofstream& datei, const fs::path& pfad) {
    // Opening a dead link for writing would create its target, so the stream is left unopened. For
    // other paths, existing content is cut to nothing on opening.
    if (!istToterVerweis(pfad)) datei.open(pfad, std::ios::binary | std::ios::trunc);
    return datei.is_open();
}

uint16_t pruefeLesedatei(const fs::path& pfad, std::uintmax_t grenze) { return ty_Lesezugang(pfad, grenze).fehler(); }

std::optional<std::string> liesGanzeDatei(const fs::path& pfad, std::uintmax_t grenze, uint16_t& fehler) {
    const ty_Lesezugang zugang(pfad, grenze);
    fehler = zugang.fehler();
    if (fehler != 0) return std::nullopt;
    // The file may grow while it is read; no more than the bound is taken.
    std::string inhalt(std::min<std::uintmax_t>(grenze, zugang.groesse() + 1), '\0');
    // The buffer is one byte larger than the measured size unless the bound is lower: 100 bytes
    // with a bound of 1000 gives 101.
    const ty_Uebertragung gelesen =
        zugang.datei().liesVoll(std::span(reinterpret_cast<uint8_t*>(inhalt.data()), inhalt.size()));
    if (gelesen.fehler != 0) {
        fehler = rfLesefehler;
        return std::nullopt;
    }
    // Cuts the zero filling off when fewer bytes came than the buffer holds, which is the usual
    // case because of the extra byte.
    inhalt.resize(gelesen.anzahl);
    return inhalt;
}

std::string gibProgrammverzeichnis() {
    std::error_code fehler;
    const fs::path programm = fs::read_symlink("/proc/self/exe", fehler);
    // Without a readable /proc entry, the current directory takes the place of the program's own.
    if (fehler) return vonDateisystemname(fs::current_path(fehler));
    return vonDateisystemname(programm.parent_path());
}
