/*
 * Reads the text sources of the menu bar, the status line, the error texts and the help pages into
 * the objects built from them. The first three go through inhaltszeilen, which drops blank lines
 * and comments but keeps line numbers; help pages use the raw lines, because blanks and "#" belong
 * to their text. Names of commands, keys and help contexts are looked up in tables built on first
 * use. Every error is a ty_Quellfehler, and the first one ends the reading. Links between help
 * pages can be checked only when all pages are read, so leseHilfeseite collects their targets and
 * pruefeHilfethemen compares them afterwards.
 */
#include "ressourcenquelle.h"

#include "basis/befehle.h"
#include "dos/codepage.h"
#include "tv/commands.h"
#include "tv/events.h"

#include "help/seitenzeile.h"

#include <charconv>
#include <map>
#include <set>

namespace {

// A line with content. The text is a view into the source, which must outlive it.
struct ty_Zeile {
    std::size_t nummer = 0;
    bool eingerueckt = false;
    std::string_view text;  // without indentation and trailing blanks
};

[[noreturn]] void scheitere(std::string_view datei, std::size_t zeile, const std::string& grund) {
    throw ty_Quellfehler(std::string(datei) + ":" + std::to_string(zeile) + ": " + grund);
}

std::string_view beschnitten(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits at LF and drops one CR before it. A final LF opens no further line: "a\nb\n" gives two
// lines, while "a\n\n" gives "a" and an empty one. Indentation stays, since inhaltszeilen and the
// help pages need it.
std::vector<std::string_view> zerlegeZeilen(std::string_view quelle) {
    std::vector<std::string_view> zeilen;
    while (!quelle.empty()) {
        const std::size_t lf = quelle.find('\n');
        std::string_view zeile = quelle.substr(0, lf);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        zeilen.push_back(zeile);
        quelle = lf == std::string_view::npos ? std::string_view() : quelle.substr(lf + 1);
    }
    return zeilen;
}

// The lines that carry content: no blank lines, no comments.
std::vector<ty_Zeile> inhaltszeilen(std::string_view quelle) {
    std::vector<ty_Zeile> zeilen;
    std::size_t nummer = 0;
    for (std::string_view roh : zerlegeZeilen(quelle)) {
        ++nummer;
        const std::string_view text = beschnitten(roh);
        if (text.empty() || text.front() == '#') continue;
        // The indentation is read from the raw line, as the trimmed text no longer has it. The raw
        // line cannot be empty here, because its trimmed text is not.
        zeilen.push_back({nummer, roh.front() == ' ' || roh.front() == '\t', text});
    }
    return zeilen;
}

// UTF-8 to code page 437; refuses what code page 437 cannot show.
std::string cp437(std::string_view text, std::string_view datei, std::size_t zeile) {
    std::string ergebnis = utf8ZuCp437(text);
    // The way back must reproduce the text; a difference shows a character that code page 437 does
    // not have.
    if (cp437ZuUtf8(ergebnis) != text)
        scheitere(datei, zeile, "Zeichen ohne Form in Codepage 437: " + std::string(text));
    return ergebnis;
}

// Reads a whole text as a decimal or "0x" number up to 0xFFFF: "0x1F" gives 31. On failure it
// returns false and leaves zahl untouched, which lets nachName go on to look for a name.
bool liesZahl(std::string_view text, uint16_t& zahl) {
    int basis = 10;
    // A bare "0x" is not taken as a prefix; it is read as decimal and fails at the "x".
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        basis = 16;
    }
    unsigned wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert, basis);
    if (fehler != std::errc() || ende != text.data() + text.size() || wert > 0xFFFF) return false;
    zahl = uint16_t(wert);
    return true;
}

// A number is taken as it is, without asking the table. The error has no place yet; mitZeile adds
// it for the menu bar and the status line. The argument art begins with the ending of the
// adjective: "r Befehl" makes "Unbekannter Befehl", " Taste" makes "Unbekannte Taste".
uint16_t nachName(std::string_view name, const std::map<std::string, uint16_t, std::less<>>& tabelle, const char* art) {
    uint16_t zahl = 0;
    if (liesZahl(name, zahl)) return zahl;
    const auto eintrag = tabelle.find(name);
    if (eintrag == tabelle.end()) throw ty_Quellfehler(std::string("Unbekannte") + art + ": " + std::string(name));
    return eintrag->second;
}

// Built on the first call and kept, so the returned reference stays valid. std::less<> allows a
// lookup with a string_view without making a string.
const std::map<std::string, uint16_t, std::less<>>& befehlsnamen() {
    static const std::map<std::string, uint16_t, std::less<>> tabelle{
        {"cmQuit", cmQuit},
        {"cmMenu", cmMenu},
        {"cmClose", cmClose},
        {"cmZoom", cmZoom},
        {"cmResize", cmResize},
        {"cmNext", cmNext},
        {"cmPrev", cmPrev},
        {"cmHelp", cmHelp},
        {"cmOK", cmOK},
        {"cmCancel", cmCancel},
        {"cmYes", cmYes},
        {"cmNo", cmNo},
        {"cmCut", 20},
        {"cmCopy", 21},
        {"cmPaste", 22},
        {"cmUndo", 23},
        {"cmClear", 24},
        {"cmTile", cmTile},
        {"cmCascade", cmCascade},
        {"cmOpen", 31},
        {"cmSave", cmSave},
        {"cmSaveAs", cmSaveAs},
        {"cmDosShell", cmDosShell},
        {"cmFind", cmFind},
        {"cmReplace", 83},
        {"cmSearchAgain", 84},
        {"cmMusterPruefen", cmMusterPruefen},
        {"cmGedenktage", cmGedenktage},
        {"cmMusterLoeschen", cmMusterLoeschen},
        {"cmUebersichtAnzeigen", cmUebersichtAnzeigen},
        {"cmUebersichtSpeichern", cmUebersichtSpeichern},
        {"cmTextSpeichern", cmTextSpeichern},
        {"cmJahreBedingung", cmJahreBedingung},
        {"cmEinlesen", cmEinlesen},
        {"cmDatenWechseln", cmDatenWechseln},
        {"cmIcalExportieren", cmIcalExportieren},
        {"cmIcalEinlesen", cmIcalEinlesen},
        {"cmBildschirm", cmBildschirm},
        {"cmInfo", cmInfo},
        {"cmHilfeVerweis", 243},
        {"cmHilfeIndex", cmHilfeIndex},
        {"cmHilfeHilfe", cmHilfeHilfe},
        {"cmHilfeZurueck", 246},
        {"cmKurzanleitung", cmKurzanleitung},
        {"cmMusterTabelle", cmMusterTabelle},
        {"cmHilfeKapitel", cmHilfeKapitel},
        {"cmLektionStarten", cmLektionStarten},
        {"cmLektionBeenden", cmLektionBeenden},
        {"cmLernprogramm", cmLernprogramm},
        {"cmKalenderblatt", cmKalenderblatt},
        {"cmFeste", cmFeste},
    };
    return tabelle;
}

const std::map<std::string, uint16_t, std::less<>>& tastennamen() {
    static const std::map<std::string, uint16_t, std::less<>> tabelle = [] {
        std::map<std::string, uint16_t, std::less<>> t{
            {"Esc", kbEsc},       {"Enter", kbEnter},  {"Tab", kbTab},   {"Shift-Tab", kbShiftTab},
            {"Bild-auf", kbPgUp}, {"Bild-ab", kbPgDn}, {"Einfg", kbIns}, {"Entf", kbDel},
        };
        for (uint16_t n = 1; n <= 10; ++n) {
            // The codes of neighbouring function keys lie 0x100 apart, so F3 is kbF1 + 0x200.
            t["F" + std::to_string(n)] = uint16_t(kbF1 + (n - 1) * 0x100);
            t["Alt-F" + std::to_string(n)] = uint16_t(kbAltF1 + (n - 1) * 0x100);
            t["Strg-F" + std::to_string(n)] = uint16_t(kbCtrlF1 + (n - 1) * 0x100);
        }
        // The scan codes of the letter rows of the PC keyboard.
        const std::pair<std::string_view, uint8_t> reihen[] = {
            {"QWERTYUIOP", 0x10}, {"ASDFGHJKL", 0x1E}, {"ZXCVBNM", 0x2C}};
        // The scan code goes into the high byte and the low byte stays 0. "Alt-X" is the second
        // letter of the third row: 0x2C + 1 = 0x2D gives 0x2D00. The names hold capitals only, so
        // "Alt-x" is unknown.
        for (const auto& [buchstaben, erster] : reihen)
            for (std::size_t i = 0; i < buchstaben.size(); ++i)
                t[std::string("Alt-") + buchstaben[i]] = uint16_t((erster + i) << 8);
        return t;
    }();
    return tabelle;
}

const std::map<std::string, uint16_t, std::less<>>& kontextnamen() {
    static const std::map<std::string, uint16_t, std::less<>> tabelle{
        {"hcStart", hcStart},
        {"hcMustertext", hcMustertext},
        {"hcSommerzeit", hcSommerzeit},
        {"hcHilfe", hcHilfe},
        {"hcInfo", hcInfo},
        {"hcArbeit", hcArbeit},
        {"hcTabelle", hcTabelle},
        {"hcDateidialog", hcDateidialog},
        {"hcBildschirm", hcBildschirm},
        {"hcLernprogramm", hcLernprogramm},
        {"hcGedenkfenster", hcGedenkfenster},
        {"hcDatumsfenster", hcDatumsfenster},
        {"hcUebersicht", hcUebersicht},
        {"hcJahreBedingung", hcJahreBedingung},
        {"hcSuchkasten", hcSuchkasten},
        {"hcIcal", hcIcal},
        {"hcKalenderblatt", hcKalenderblatt},
        {"hcFeste", hcFeste},
    };
    return tabelle;
}

// "<text> = <command>[, <key>]" split into its parts; without " = " only the text.
struct ty_Zuordnung {
    std::string_view text;
    std::string_view befehl;
    std::string_view taste;
};

ty_Zuordnung zerlegeZuordnung(std::string_view zeile) {
    ty_Zuordnung z;
    // The last " = " separates, so the text itself may contain one: "a = b = cmQuit" has the text
    // "a = b". A line ending in "=" has lost the blank after it by trimming and counts as text
    // without a command.
    const std::size_t gleich = zeile.rfind(" = ");
    if (gleich == std::string_view::npos) {
        z.text = zeile;
        return z;
    }
    z.text = beschnitten(zeile.substr(0, gleich));
    std::string_view rest = beschnitten(zeile.substr(gleich + 3));
    // "cmQuit, Alt-X" gives the command "cmQuit" and the key "Alt-X". Without a comma all of the
    // rest is the command and the key stays empty.
    const std::size_t komma = rest.find(',');
    z.befehl = beschnitten(rest.substr(0, komma));
    if (komma != std::string_view::npos) z.taste = beschnitten(rest.substr(komma + 1));
    return z;
}

// Runs f for one source line and gives an error without a place the file and line. An error from
// scheitere already begins with the file name and passes unchanged, so the place is not written
// twice. As scheitere never returns, the catch block needs no return value.
template <class F>
auto mitZeile(std::string_view datei, std::size_t zeile, F f) {
    try {
        return f();
    } catch (const ty_Quellfehler& fehler) {
        if (std::string_view(fehler.what()).starts_with(datei)) throw;
        scheitere(datei, zeile, fehler.what());
    }
}

}  // namespace

uint16_t gibBefehl(std::string_view name) { return nachName(name, befehlsnamen(), "r Befehl"); }
uint16_t gibTaste(std::string_view name) { return nachName(name, tastennamen(), " Taste"); }
uint16_t gibKontext(std::string_view name) { return nachName(name, kontextnamen(), "r Hilfekontext"); }

// Keeps the top-level entry being read in titel and untermenue and appends it to the bar only when
// the next "Menü" line or the end of the source comes, since only then is it known whether it has
// items. An empty titel means that no entry is open.
std::unique_ptr<TMenu> leseMenueleiste(std::string_view quelle, std::string_view datei) {
    auto leiste = std::make_unique<TMenu>();
    std::unique_ptr<TMenu> untermenue;
    std::string titel;
    auto schliesseAb = [&] {
        if (titel.empty()) return;
        // With items the entry becomes a submenu and the bar takes over untermenue; without them
        // it becomes a plain item with command 0 and the empty menu is thrown away.
        if (untermenue && !untermenue->items.empty())
            leiste->items.push_back(newSubMenu(titel, 0, std::move(untermenue)));
        else leiste->items.push_back(newItem(titel, "", 0, 0, 0));
        untermenue.reset();
        titel.clear();
    };
    for (const ty_Zeile& z : inhaltszeilen(quelle)) {
        mitZeile(datei, z.nummer, [&] {
            if (!z.eingerueckt) {
                // The line is trimmed, so a "Menü" without a name lacks the blank and is refused
                // here. That keeps titel from being empty while an entry is open.
                if (!z.text.starts_with("Menü ")) scheitere(datei, z.nummer, "\"Menü <Name>\" erwartet");
                // The previous entry must be closed before titel and untermenue are overwritten,
                // or it would be lost.
                schliesseAb();
                // The length comes from the literal because "ü" takes two bytes in UTF-8.
                titel = cp437(beschnitten(z.text.substr(std::string_view("Menü ").size())), datei, z.nummer);
                untermenue = std::make_unique<TMenu>();
                return 0;
            }
            if (titel.empty()) scheitere(datei, z.nummer, "Eintrag ohne Menü");
            if (z.text == "-") {
                untermenue->items.push_back(newLine());
                return 0;
            }
            const ty_Zuordnung teile = zerlegeZuordnung(z.text);
            if (teile.befehl.empty()) scheitere(datei, z.nummer, "\"<Name> = <Befehl>\" erwartet");
            const uint16_t taste = teile.taste.empty() ? 0 : gibTaste(teile.taste);
            // The key goes in twice: as written in the source, for display, and as the code that
            // gibTaste found. Without a key the text is empty and the code 0.
            untermenue->items.push_back(newItem(cp437(teile.text, datei, z.nummer), cp437(teile.taste, datei, z.nummer),
                                                taste, gibBefehl(teile.befehl), 0));
            return 0;
        });
    }
    // No further "Menü" line follows the last entry, so it is closed here.
    schliesseAb();
    if (leiste->items.empty()) throw ty_Quellfehler(std::string(datei) + ": die Menüleiste ist leer");
    return leiste;
}

// Each "Bereich" line appends a definition, and the indented lines below it add their items to the
// last one. Whether a definition has items is known only at the end, so that check follows the
// loop and names the file without a line.
std::vector<std::unique_ptr<TStatusDef>> leseStatuszeile(std::string_view quelle, std::string_view datei) {
    std::vector<std::unique_ptr<TStatusDef>> definitionen;
    for (const ty_Zeile& z : inhaltszeilen(quelle)) {
        mitZeile(datei, z.nummer, [&] {
            if (!z.eingerueckt) {
                if (!z.text.starts_with("Bereich ")) scheitere(datei, z.nummer, "\"Bereich <von> .. <bis>\" erwartet");
                const std::string_view bereich = z.text.substr(std::string_view("Bereich ").size());
                const std::size_t punkte = bereich.find("..");
                if (punkte == std::string_view::npos) scheitere(datei, z.nummer, "\"..\" fehlt");
                const uint16_t von = gibKontext(beschnitten(bereich.substr(0, punkte)));
                const uint16_t bis = gibKontext(beschnitten(bereich.substr(punkte + 2)));
                // Both ends belong to the range, so equal ends are allowed and cover a single
                // context.
                if (von > bis) scheitere(datei, z.nummer, "der Bereich ist leer");
                definitionen.push_back(newStatusDef(von, bis, {}));
                return 0;
            }
            if (definitionen.empty()) scheitere(datei, z.nummer, "Eintrag ohne Bereich");
            const ty_Zuordnung teile = zerlegeZuordnung(z.text);
            TStatusItem eintrag;
            eintrag.text = cp437(teile.text, datei, z.nummer);
            // Command and key are optional here, unlike the command in the menu bar. What is
            // missing keeps the default value of TStatusItem.
            if (!teile.befehl.empty()) eintrag.command = gibBefehl(teile.befehl);
            if (!teile.taste.empty()) eintrag.keyCode = gibTaste(teile.taste);
            definitionen.back()->items.push_back(std::move(eintrag));
            return 0;
        });
    }
    for (const auto& definition : definitionen)
        if (definition->items.empty()) throw ty_Quellfehler(std::string(datei) + ": eine Definition ohne Einträge");
    if (definitionen.empty()) throw ty_Quellfehler(std::string(datei) + ": die Statuszeile ist leer");
    return definitionen;
}

// Returns the pairs in the order of the source. Numbers are not compared with each other, so a
// number given twice yields two pairs.
std::vector<std::pair<uint16_t, std::string>> leseFehlerliste(std::string_view quelle, std::string_view datei) {
    std::vector<std::pair<uint16_t, std::string>> texte;
    for (const ty_Zeile& z : inhaltszeilen(quelle)) {
        // Here the first " = " separates, unlike in zerlegeZuordnung, because the number stands in
        // front and the text may contain the same characters: "5 = a = b" gives 5 and "a = b".
        const std::size_t gleich = z.text.find(" = ");
        uint16_t nummer = 0;
        if (gleich == std::string_view::npos || !liesZahl(beschnitten(z.text.substr(0, gleich)), nummer))
            scheitere(datei, z.nummer, "\"<Nummer> = <Text>\" erwartet");
        std::string text = cp437(beschnitten(z.text.substr(gleich + 3)), datei, z.nummer);
        // The length is measured after the conversion, when each character is one byte; in UTF-8
        // an umlaut would count twice.
        if (text.size() > 255) scheitere(datei, z.nummer, "der Text ist länger als 255 Zeichen");
        texte.emplace_back(nummer, std::move(text));
    }
    return texte;
}

namespace {

constexpr int hilfeseitenbreite = 78;

// Columns outside the line count as blank, so a link may end exactly at the end of the line.
bool istZeichen(const std::string& zeile, int spalte) {
    return spalte >= 0 && spalte < int(zeile.size()) && zeile[std::size_t(spalte)] != ' ';
}

// The button of a link covers the cell before and after its text: there must be blanks (or the
// end of the line), and the cell before must not be the window's frame.
void pruefeVerweise(const std::string& zeile, std::string_view datei, std::size_t nummer, ty_Hilfequelle& seite) {
    if (!hatMarkup(zeile)) return;
    // The neighbours are checked in the line as it is shown, since the columns of the links refer
    // to that text and not to the source with its markup.
    const ty_Seitenzeile gezeigt = bearbeiteSeitenzeile(zeile, hilfeseitenbreite);
    for (const ty_Verweisstelle& verweis : gezeigt.verweise) {
        const std::string name = "dem Verweis \"" + cp437ZuUtf8(verweis.text) + "\"";
        if (verweis.spalte == 0) scheitere(datei, nummer, "vor " + name + " fehlt ein Leerzeichen am Zeilenanfang");
        if (istZeichen(gezeigt.text, verweis.spalte - 1))
            scheitere(datei, nummer, "vor " + name + " steht direkt ein Zeichen");
        // A link of 4 characters at column 5 covers columns 5 to 8, so columns 4 and 9 must be
        // blank.
        if (istZeichen(gezeigt.text, verweis.spalte + int(verweis.text.size())))
            scheitere(datei, nummer, "nach " + name + " steht direkt ein Zeichen");
        // Only noted with its line; whether the page exists is checked by pruefeHilfethemen, as
        // the target may be a page read later.
        seite.verweisziele.push_back({nummer, verweis.ziel});
    }
}

}  // namespace

void pruefeHilfethemen(const std::vector<ty_Hilfequelle>& seiten) {
    // All topics are gathered before any link is checked, so the order of the pages does not
    // matter and a page may refer to itself.
    std::set<std::string> themen;
    for (const ty_Hilfequelle& seite : seiten)
        if (!themen.insert(seite.thema).second) throw ty_Quellfehler(seite.datei + ": das Thema gibt es schon");
    for (const ty_Hilfequelle& seite : seiten) {
        if (!seite.naechsteSeite.empty() && !themen.count(seite.naechsteSeite))
            throw ty_Quellfehler(seite.datei + ": die folgende Seite fehlt");
        for (const ty_Verweisziel& ziel : seite.verweisziele)
            if (!themen.count(ziel.thema))
                scheitere(seite.datei, ziel.zeile, "die Seite \"" + cp437ZuUtf8(ziel.thema) + "\" des Verweises fehlt");
    }
}

// Reads the head up to "----" and then the page text with the same index i, so that i + 1 is the
// source line in both parts. In the head, blank lines and comments are skipped, and a repeated
// "Thema:" or "Weiter:" replaces the earlier one.
ty_Hilfequelle leseHilfeseite(std::string_view quelle, std::string_view datei) {
    ty_Hilfequelle seite;
    seite.datei = std::string(datei);
    const auto zeilen = zerlegeZeilen(quelle);
    std::size_t i = 0;
    for (; i < zeilen.size(); ++i) {
        const std::string_view z = beschnitten(zeilen[i]);
        if (z == "----") break;
        if (z.empty() || z.front() == '#') continue;
        if (z.starts_with("Thema:")) seite.thema = cp437(beschnitten(z.substr(6)), datei, i + 1);
        else if (z.starts_with("Weiter:")) seite.naechsteSeite = cp437(beschnitten(z.substr(7)), datei, i + 1);
        else scheitere(datei, i + 1, "\"Thema:\", \"Weiter:\" oder \"----\" erwartet");
    }
    // The loop above reaches the end only when no "----" stopped it.
    if (i == zeilen.size()) throw ty_Quellfehler(std::string(datei) + ": die Zeile \"----\" fehlt");
    if (seite.thema.empty()) throw ty_Quellfehler(std::string(datei) + ": das Thema fehlt");
    // The first step passes over the "----" line itself. From here on "#" is ordinary text and
    // leading blanks are kept, because they set the column of what is shown.
    for (++i; i < zeilen.size(); ++i) {
        std::string_view z = zeilen[i];
        while (!z.empty() && (z.back() == ' ' || z.back() == '\r')) z.remove_suffix(1);
        const std::string text = cp437(z, datei, i + 1);
        if (text.size() > 255) scheitere(datei, i + 1, "die Zeile ist länger als 255 Zeichen");
        pruefeVerweise(text, datei, i + 1, seite);
        seite.text += text;
        // LF stands between lines, not after the last one. Empty lines at the end of the page are
        // then removed, while those inside it remain.
        if (i + 1 < zeilen.size()) seite.text += '\n';
    }
    while (!seite.text.empty() && seite.text.back() == '\n') seite.text.pop_back();
    return seite;
}
