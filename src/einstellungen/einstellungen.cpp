#include "einstellungen/einstellungen.h"

#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/dateischreiben.h"
#include "dos/laufzeitfehler.h"
#include "dos/zeichenketten.h"
#include "templates/festeinstellungen.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <set>

namespace {

// Lines of up to 255 characters with CR LF: the settings line and 256 templates, and room for
// blank lines and comments; a longer file is no configuration.
constexpr std::uintmax_t kTextdateiGrenze = 1024 * 1024;

// Characters `von` to `bis` (1-based, inclusive) of a line, as far as it has them.
std::string spalten(std::string_view zeile, std::size_t von, std::size_t bis) {
    if (zeile.size() < von) return {};
    return std::string(zeile.substr(von - 1, bis - von + 1));
}

std::string ohneEndleerzeichen(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::vector<std::string> zerlegeZeilen(std::string_view inhalt) {
    std::vector<std::string> zeilen;
    while (!inhalt.empty()) {
        const std::size_t lf = inhalt.find('\n');
        std::string_view zeile = inhalt.substr(0, lf);
        inhalt = lf == std::string_view::npos ? std::string_view() : inhalt.substr(lf + 1);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        // A template name longer than its eight columns, with fields behind it, lengthens its
        // line by as much.
        const std::size_t blank = zeile.find(' ');
        const std::size_t name = blank == std::string_view::npos ? 0 : std::min(blank, kLaengsterName);
        const std::size_t mehr = name > kNamensspalten ? name - kNamensspalten : 0;
        zeilen.emplace_back(zeile.substr(0, kZeilenLaenge + mehr));
    }
    return zeilen;
}

// The file is written in UTF-8, so that it reads right under cat and today's editors.
std::vector<uint8_t> verbindeZeilen(const std::vector<std::string>& zeilen) {
    std::vector<uint8_t> inhalt;
    for (const std::string& zeile : zeilen) {
        const std::string utf8 = cp437ZuUtf8(zeile);
        inhalt.insert(inhalt.end(), utf8.begin(), utf8.end());
        inhalt.push_back('\r');
        inhalt.push_back('\n');
    }
    return inhalt;
}

}  // namespace

std::string_view gibMenuetitel(char buchstabe) {
    switch (buchstabe) {
        case 'H': return kMenueHeute;
        case 'A': return kMenueAndererTag;
        case 'D': return kMenueDetails;
        default: return {};
    }
}

bool liesTextzeilenFallsVorhanden(std::string_view dateiname, std::vector<std::string>& zeilen) {
    uint16_t fehler = 0;
    const std::filesystem::path pfad = loeseDateiname(dateiname);
    const auto gelesen = liesGanzeDatei(pfad, kTextdateiGrenze, fehler);
    if (fehler == rfDateiNichtGefunden) return false;
    // A pipe, a device or a directory in its place is refused without waiting or reading on.
    if (!gelesen) {
        const bool verzeichnis = fehler == rfZugriffVerweigert && std::filesystem::is_directory(pfad);
        loeseLaufzeitfehlerAus(verzeichnis ? uint16_t(rfLesefehler) : fehler, "einstellungen.lies",
                               std::string(dateiname));
    }
    const std::string& inhalt = *gelesen;
    // A file written with today's editors in UTF-8 is taken in code page 437, like a template.
    zeilen = zerlegeZeilen(istUtf8MitUmlauten(inhalt) ? utf8ZuCp437(inhalt) : inhalt);
    return true;
}

std::vector<std::string> liesTextzeilen(std::string_view dateiname) {
    std::vector<std::string> zeilen;
    if (!liesTextzeilenFallsVorhanden(dateiname, zeilen))
        loeseLaufzeitfehlerAus(laufzeitfehlerVonErrno(errno, rfDateiNichtGefunden), "einstellungen.oeffne",
                               std::string(dateiname));
    return zeilen;
}

void schreibeTextzeilen(std::string_view dateiname, const std::vector<std::string>& zeilen) {
    ersetzeDatei(loeseDateiname(dateiname), verbindeZeilen(zeilen));
}

namespace {

// Where the template name of a line ends: at its first blank, or at the end of the line.
std::size_t gibNamensende(std::string_view zeile) { return std::min(zeile.find(' '), zeile.size()); }

// The template name of a line: columns 1 to 8, or up to the first blank when the name is longer.
std::string gibMustername(std::string_view zeile) {
    const std::size_t ende = gibNamensende(zeile);
    return std::string(zeile.substr(0, ende <= kNamensspalten ? kNamensspalten : ende));
}

// The line with a longer name taken out to eight columns, so that the other fields stand in
// their columns.
std::string gibSpaltenform(std::string_view zeile) {
    const std::size_t ende = gibNamensende(zeile);
    if (ende <= kNamensspalten) return std::string(zeile);
    return std::string(kNamensspalten, 'x') + std::string(zeile.substr(ende));
}

// istZeileVollstaendig for a line in its column form.
bool istSpaltenformVollstaendig(std::string_view zeile) {
    if (zeile.size() < 24 || gibZeichenAn(zeile, 10) == ' ') return false;
    const char menue = gibZeichenAn(zeile, 24);
    if (menue != 'A' && menue != 'D' && menue != 'H') return false;
    if (zeile.size() >= 36 && gibZeichenAn(zeile, 36) != ' ') {
        if (gross(std::string(1, gibZeichenAn(zeile, 36))) != "F") return false;
        if (zeile.size() < 38 || gibZeichenAn(zeile, 38) == ' ') {
            const char ziffer = gibZeichenAn(zeile, 37);
            if (ziffer < '2' || ziffer > '9') return false;
        } else if (spalten(zeile, 37, 38) != "10") {
            return false;
        }
    }
    return true;
}

}  // namespace

ty_Musterzeile zerlegeMusterzeile(std::string_view zeile) {
    const std::string form = gibSpaltenform(zeile);
    ty_Musterzeile teile;
    teile.datei = ohneEndleerzeichen(gibMustername(zeile));
    teile.befehl = ohneEndleerzeichen(spalten(form, 10, 22));
    teile.menue = gross(std::string(1, gibZeichenAn(form, 24)))[0];
    teile.menuename = ohneEndleerzeichen(spalten(form, 24, 34));
    teile.taste = ohne(" ", spalten(form, 36, 38));
    teile.erklaerung = spalten(form, 40, kZeilenLaenge);
    return teile;
}

std::string setzeMusterzeile(const ty_Musterzeile& teile) {
    auto aufgefuellt = [](std::string text, std::size_t breite) {
        if (text.size() < breite) text.resize(breite, ' ');
        return text;
    };
    return aufgefuellt(teile.datei, std::max(kNamensspalten, teile.datei.size()) + 1) + aufgefuellt(teile.befehl, 14) +
           aufgefuellt(teile.menuename, 12) + aufgefuellt(teile.taste, 4) + teile.erklaerung;
}

char gibZeichenAn(std::string_view zeile, std::size_t spalte) {
    return spalte >= 1 && spalte <= zeile.size() ? zeile[spalte - 1] : '\0';
}

bool istLeerzeile(std::string_view zeile) { return ohne(" ", zeile).empty(); }

std::string gibZeilenschluessel(std::string_view zeile) { return gross(ohne(" ", gibMustername(zeile))); }

bool istZeileVollstaendig(std::string_view zeile) { return istSpaltenformVollstaendig(gibSpaltenform(zeile)); }

uint16_t gibTastencode(std::string_view tastentext) {
    if (tastentext.empty()) return 0;
    int n = 0;
    for (char c : tastentext.substr(1, 2)) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
    }
    if (n < 2 || n > 10) return 0;
    return uint16_t((n - 1) * 256 + 0x3B00);
}

bool istEinstellungszeile(std::string_view zeile) {
    const std::size_t doppelpunkt = zeile.find(':');
    return doppelpunkt != std::string_view::npos && zeile.substr(0, doppelpunkt) == "Einstellungen";
}

int ty_Zeilenbaum::vergleiche(std::string_view a, std::string_view b) const {
    return ty_Baum::vergleiche(gibZeilenschluessel(a), gibZeilenschluessel(b));
}

int ty_Namenbaum::vergleiche(std::string_view a, std::string_view b) const {
    return ty_Baum::vergleiche(gross(a), gross(b));
}

int ty_MusterAbgleich::vergleiche() {
    const std::string* zeile = zeilen_.aktuellerInhalt();
    const std::string* name = namen_.aktuellerInhalt();
    return namen_.ty_Baum::vergleiche(gibZeilenschluessel(*zeile), gross(*name));
}

void ty_MusterAbgleich::nurZweite() {
    neueMuster.haengeAn(*namen_.aktuellerInhalt());
    hatNeue = true;
    zweite.naechster();
}

void ty_MusterAbgleich::nurErste() { erste.loescheAktuellen(); }

std::vector<std::string> sucheMusternamen() {
    std::vector<std::string> namen;
    for (const ty_Fundeintrag& eintrag : sucheDateien(".", "*.zkr")) {
        if (eintrag.verzeichnis) continue;
        // The name before the extension, as it is on disk; a line ends its name at a blank.
        const std::string basis = eintrag.name.substr(0, eintrag.name.size() - 4);
        if (basis.empty() || basis.find(' ') != std::string::npos || !gleichOhneFall(basis + ".zkr", eintrag.name))
            continue;
        namen.push_back(basis);
    }
    return namen;
}

bool pruefeEinstellungen(std::string& einstellungen) {
    ty_Zeilenbaum zeilen;
    ty_Namenbaum namen;
    std::set<std::string> vorhanden;
    for (std::string& name : sucheMusternamen()) {
        vorhanden.insert(gross(name));
        namen.haengeAn(std::move(name));
    }
    // The lines in the order of the file, which the rewritten file keeps.
    std::vector<std::string> reihenfolge;

    std::vector<std::string> datei;
    std::vector<std::string> festzeilen;
    if (liesTextzeilenFallsVorhanden(kKonfigurationsdatei, datei)) {
        einstellungen = datei.empty() ? std::string() : datei.front().substr(0, kEinstellungenLaenge);
        // The walk keeps only the first line of each template that exists; taking no other line
        // into the unbalanced tree keeps a damaged file of many lines from making it slow.
        std::set<std::string> genommen;
        for (std::size_t i = 1; i < datei.size(); ++i) {
            if (istLeerzeile(datei[i])) continue;
            if (istFestzeile(datei[i])) {
                festzeilen.push_back(std::move(datei[i]));
                continue;
            }
            const std::string schluessel = gibZeilenschluessel(datei[i]);
            if (!vorhanden.count(schluessel) || !genommen.insert(schluessel).second) continue;
            reihenfolge.push_back(datei[i]);
            zeilen.haengeAn(std::move(datei[i]));
        }
    }

    ty_MusterAbgleich abgleich(zeilen, namen);
    abgleich.fuehreAus();

    bool unvollstaendig = false;
    const bool schlechteEinstellungen = !istEinstellungszeile(einstellungen);
    if (abgleich.hatNeue || schlechteEinstellungen) {
        if (schlechteEinstellungen) einstellungen = std::string(kStandardEinstellungen);
        std::vector<std::string> neu{einstellungen};
        neu.insert(neu.end(), reihenfolge.begin(), reihenfolge.end());
        abgleich.neueMuster.fuerJeden([&](const std::string& name) { neu.push_back(name); });
        // The settings of the feasts stay behind the table, where the menus do not read.
        if (!festzeilen.empty()) setzeFestzeile(neu, liesFestzeile(festzeilen.front()));
        unvollstaendig = !abgleich.neueMuster.istLeer();
        schreibeTextzeilen(kKonfigurationsdatei, neu);
    }
    if (unvollstaendig) return true;

    zeilen.fuerJeden([&](const std::string& zeile) {
        if (!unvollstaendig && !istZeileVollstaendig(zeile)) unvollstaendig = true;
    });
    return unvollstaendig;
}

void ersetzeZeile(std::string_view text, int32_t nummer, std::string_view dateiname, int16_t modus) {
    const std::vector<std::string> alt = liesTextzeilen(dateiname);
    std::vector<std::string> neu;
    neu.reserve(alt.size() + 1);
    for (std::size_t i = 0; i < alt.size(); ++i) {
        if (int64_t(i) + 1 != nummer) {
            neu.push_back(alt[i]);
        } else if (modus == 1) {
            neu.emplace_back(text);
        } else if (modus == 2) {
            neu.emplace_back(text);
            neu.push_back(alt[i]);
        }
    }
    schreibeTextzeilen(dateiname, neu);
}

void entferneZeilenOhneMuster(std::string_view dateiname) {
    std::vector<std::string> zeilen;
    if (!liesTextzeilenFallsVorhanden(dateiname, zeilen) || zeilen.empty()) return;
    std::set<std::string> vorhanden;
    for (const std::string& name : sucheMusternamen()) vorhanden.insert(gross(name));
    std::vector<std::string> neu{zeilen.front()};
    for (std::size_t i = 1; i < zeilen.size(); ++i)
        if (istLeerzeile(zeilen[i]) || istFestzeile(zeilen[i]) || vorhanden.count(gibZeilenschluessel(zeilen[i])))
            neu.push_back(zeilen[i]);
    if (neu.size() != zeilen.size()) schreibeTextzeilen(dateiname, neu);
}
