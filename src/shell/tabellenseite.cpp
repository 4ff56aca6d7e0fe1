/*
 * Edits the template table as a row of modal pages. bearbeiteTabelle reads the whole file, sets
 * the feast settings aside and lets the pages take their rows from one shared reader, so they must
 * be built in order. All pages stay alive with their fields while the user moves between them;
 * only saving collects their lines, again in page order, and rewrites the file. The validators sit
 * on the fields, and the one for keys looks back at its page to find duplicates.
 */
#include "shell/tabellenseite.h"

#include "basis/befehle.h"
#include "dos/codepage.h"
#include "dos/zeichenketten.h"
#include "einstellungen/einstellungen.h"
#include "oberflaeche/meldungen.h"
#include "templates/festeinstellungen.h"
#include "tv/button.h"
#include "tv/commands.h"
#include "tv/events.h"
#include "tv/program.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

// The name column shows eight characters; a longer name shows its first seven and a mark that
// it goes on.
std::string gibNamensanzeige(const std::string& datei) {
    if (datei.size() <= kNamensspalten) return datei;
    return datei.substr(0, kNamensspalten - 1) + "»"_cp;
}

constexpr int kSeitenBreite = 75;
constexpr int kSeitenHoehe = 18;
constexpr int kKnopfBreite = 13;
constexpr int kKnopfSchritt = 15;

std::string mitZentriermarke(std::string_view text) { return std::string(1, zentriermarke) + std::string(text); }

std::string befehlsZeichen() {
    std::string zeichen;
    // The counter is an int because a signed char could not reach 225; values above 127 become
    // code page bytes.
    for (int c = 32; c <= 225; ++c) zeichen += char(c);
    return zeichen;
}

std::vector<std::string> menuenamen() {
    return {ohne("~", kMenueHeute), ohne("~", kMenueAndererTag), ohne("~", kMenueDetails)};
}

// The explanation field shows characters 40 to 117 of a line.
constexpr std::size_t kErklaerungsfeld = 78;

// The number written in a text, leading spaces skipped; 0 when it cannot be read.
int liesNummer(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    int zahl = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    // The whole text must be a number: "2x" gives 0, not 2. Callers can use 0 as a value outside
    // their range.
    return fehler == std::errc() && ende == text.data() + text.size() ? zahl : 0;
}

// Brings a key to the form that duplicates are compared in: " f5" becomes "F5".
std::string tastenForm(std::string_view text) { return gross(ohne(" ", text)); }

std::unique_ptr<TInputLine> feld(int x1, int y, int x2, int laenge, const std::string& inhalt,
                                 std::unique_ptr<TValidator> pruefer = nullptr) {
    auto zeile = std::make_unique<TInputLine>(TRect(x1, y, x2, y + 1), laenge, std::move(pruefer));
    zeile->setText(inhalt);
    zeile->selectAll(false);
    return zeile;
}

}  // namespace

std::string gibBefehlMeldung() { return mitZentriermarke("Ein Wert fehlt oder ist nicht gültig."_cp); }

std::string gibMenueMeldung() {
    // ty_MenuePruefer::error fills the three places with the validator's own names, so text and
    // list must keep the same count.
    return mitZentriermarke("Mögliche Einträge in der Spalte \"Menü\" sind nur \"%s\", \"%s\" und \"%s\"."_cp);
}

std::string gibTastenMeldung() {
    return mitZentriermarke(
        "In der Spalte \"Taste\" dürfen nur die Funktionstasten \"F2\" bis \"F10\" eingegeben werden. "
        "Keine Taste darf doppelt vorkommen."_cp);
}

ty_BefehlPruefer::ty_BefehlPruefer() : TFilterValidator(befehlsZeichen()) {}

void ty_BefehlPruefer::error() { zeigeMeldung(gibBefehlMeldung(), {}, mfError | mfOKButton); }

bool ty_BefehlPruefer::isValid(const std::string& s) { return alleErlaubt(s) && !ohne(" ", s).empty(); }

ty_MenuePruefer::ty_MenuePruefer() : TStringLookupValidator(menuenamen()) {}

void ty_MenuePruefer::error() {
    const auto& namen = strings();
    zeigeMeldung(gibMenueMeldung(), {namen[0], namen[1], namen[2]}, mfError | mfOKButton);
}

ty_TastenPruefer::ty_TastenPruefer(ty_Tabellenseite* seite) : TFilterValidator(" 0123456789Ff"), seite(seite) {}

void ty_TastenPruefer::error() { zeigeMeldung(gibTastenMeldung(), {}, mfError | mfOKButton); }

bool ty_TastenPruefer::isValid(const std::string& s) {
    std::string taste = ohne(" ", s);
    // Only the leading letter is raised, and only when there is one, since indexing an empty text
    // for a letter makes no sense here.
    if (!taste.empty()) taste[0] = gross(taste.substr(0, 1))[0];
    if (!alleErlaubt(taste)) return false;
    if (taste.empty()) return true;
    const int nummer = liesNummer(taste.substr(1, 2));
    // liesNummer gives 0 for what it cannot read, so the lower limit also refuses a lone "F".
    // "f10" passes as 10, "F1" fails as 1.
    if (taste[0] != 'F' || nummer < 2 || nummer > 10) return false;
    if (!seite) return true;
    for (TInputLine* anderes : seite->eingabefelder())
        if (anderes->validator.get() != this && tastenForm(anderes->text()) == taste) return false;
    return true;
}

ty_Tabellenseite::ty_Tabellenseite(ty_Zeilenleser& datei, const std::string& titel, const TRect& grenzen)
    : TDialog(grenzen, titel) {
    options |= ofCentered;
    helpCtx = hcTabelle;
    // The title doubles as the page number, so it must be a plain number; "1" makes this page take
    // the settings line before any row.
    seitenNummer = uint8_t(liesNummer(titel));
    if (seitenNummer == 1) kopfzeile = datei.lies();

    const int breite = size.x;
    const int unten = size.y;
    // With a height of 18, y runs from 2 to 13, which gives twelve rows. Blank lines are read
    // without advancing y, so they take up no row and are not written back.
    for (int y = 2; y < unten - 4 && !datei.amEnde();) {
        const std::string zeile = datei.lies();
        if (istLeerzeile(zeile)) continue;
        const ty_Musterzeile teile = zerlegeMusterzeile(zeile);
        ty_Reihe reihe{};
        reihe.datei = teile.datei;
        // The field is made before its label because the label links to it, but inserted after it.
        // The raw pointer has to be fetched before the move empties befehl.
        auto befehl = feld(11, y, 26, 13, teile.befehl, std::make_unique<ty_BefehlPruefer>());
        reihe.name =
            insert(std::make_unique<TLabel>(TRect(1, y, 10, y + 1), gibNamensanzeige(teile.datei), befehl.get()));
        reihe.befehl = insert(std::move(befehl));
        reihe.menue = insert(feld(27, y, 40, 11, teile.menuename, std::make_unique<ty_MenuePruefer>()));
        reihe.taste = insert(feld(41, y, 46, 3, teile.taste, std::make_unique<ty_TastenPruefer>(this)));
        reihe.erklaerung = insert(feld(47, y, 73, int(kErklaerungsfeld), teile.erklaerung.substr(0, kErklaerungsfeld)));
        // The row keeps plain pointers only; the fields belong to the dialog they were inserted
        // into.
        reihen_.push_back(reihe);
        ++y;
    }
    if (!reihen_.empty()) {
        ersteZeile = reihen_.front().befehl;
        letzteZeile = reihen_.back().befehl;
    }

    insert(std::make_unique<TStaticText>(TRect(2, 1, breite - 2, 2),
                                         "Datei     Befehl          Menü         Taste  Erklärung"_cp));

    int x = 2;
    auto knopf = [&](const char* text, uint16_t befehl, uint8_t art) {
        insert(std::make_unique<TButton>(TRect(x, unten - 3, x + kKnopfBreite, unten - 1), utf8ZuCp437(text), befehl,
                                         art));
        // Buttons start at columns 2, 17 and 32, each 13 wide with a gap of 2. A button left out
        // leaves no hole, because x moves only when one is made.
        x += kKnopfSchritt;
    };
    if (seitenNummer > 1) knopf("~Z~urück", cmNo, bfNormal);
    // Whether another page follows is judged by what the row loop left unread, so this must come
    // after it.
    if (!datei.amEnde()) knopf("~W~eiter ", cmYes, bfNormal);
    knopf("~S~peichern ", cmOK, bfDefault);

    // Puts the focus on the first command field instead of leaving it to the order of insertion.
    if (ersteZeile) ersteZeile->select();
    else selectNext(false);
}

void ty_Tabellenseite::handleEvent(TEvent& event) {
    if (event.what == evKeyDown && (event.keyCode == kbUp || event.keyCode == kbDown)) {
        const bool vorwaerts = event.keyCode == kbDown;
        // Four steps land in the same column because a row has four selectable fields; a further
        // selectable view in a row would need this count changed. Near the first and last row the
        // buttons count as steps too.
        for (int i = 0; i < 4; ++i) selectNext(vorwaerts);
        clearEvent(event);
        return;
    }
    TDialog::handleEvent(event);
}

void ty_Tabellenseite::schreibeZeilen(std::vector<std::string>& ausgabe) const {
    if (seitenNummer == 1) ausgabe.push_back(kopfzeile);
    for (const ty_Reihe& reihe : reihen_)
        ausgabe.push_back(setzeMusterzeile({reihe.datei, reihe.befehl->text(), ' ', reihe.menue->text(),
                                            reihe.taste->text(), reihe.erklaerung->text()}));
}

std::vector<TInputLine*> ty_Tabellenseite::eingabefelder() const {
    std::vector<TInputLine*> felder;
    for (const ty_Reihe& reihe : reihen_)
        for (TInputLine* f : {reihe.befehl, reihe.menue, reihe.taste, reihe.erklaerung}) felder.push_back(f);
    return felder;
}

uint16_t bearbeiteTabelle(std::string_view dateiname, const ty_Seitenfabrik& erzeuge) {
    // The settings of the feasts are no row of the table; they are written back behind it.
    std::vector<std::string> gelesen = liesTextzeilen(dateiname);
    const auto festzeile =
        std::find_if(gelesen.begin(), gelesen.end(), [](const std::string& z) { return istFestzeile(z); });
    // The settings are parsed before the lines are erased, because erasing invalidates the
    // iterator.
    const std::optional<ty_Festeinstellungen> feste =
        festzeile == gelesen.end() ? std::nullopt : std::optional(liesFestzeile(*festzeile));
    std::erase_if(gelesen, [](const std::string& z) { return istFestzeile(z); });
    ty_Zeilenleser datei(std::move(gelesen));
    const TRect grenzen(0, 0, kSeitenBreite, kSeitenHoehe);
    std::vector<std::unique_ptr<ty_Tabellenseite>> seiten;
    // The loop ends only when the reader is used up, so every page, including one from erzeuge,
    // must consume at least one line.
    for (int k = 1; !datei.amEnde(); ++k) {
        const std::string titel = std::to_string(k);
        seiten.push_back(erzeuge ? erzeuge(datei, titel, grenzen)
                                 : std::make_unique<ty_Tabellenseite>(datei, titel, grenzen));
    }
    // An empty file still gets one page; without it n - 1 would wrap and there would be no page to
    // show.
    if (seiten.empty()) seiten.push_back(std::make_unique<ty_Tabellenseite>(datei, "1", grenzen));

    TGroup& ort = TProgram::deskTop ? static_cast<TGroup&>(*TProgram::deskTop) : *TProgram::application;
    const std::size_t n = seiten.size();
    std::size_t i = 0;
    uint16_t ergebnis = cmCancel;
    for (;;) {
        // Commands are enabled for the whole program, not per page, so both are switched on again
        // after each run and the next page decides anew.
        if (i == 0) TView::disableCommand(cmNo);
        if (i == n - 1) TView::disableCommand(cmYes);
        // The page is lent by reference and stays in seiten, so entries survive moving to another
        // page and back.
        ergebnis = ort.execView(*seiten[i]);
        TView::enableCommand(cmNo);
        TView::enableCommand(cmYes);
        if (ergebnis == cmCancel || ergebnis == cmOK) break;
        if (ergebnis == cmYes) i = std::min(i + 1, n - 1);
        else if (i > 0) --i;
    }
    if (ergebnis == cmOK) {
        std::vector<std::string> zeilen;
        for (const auto& seite : seiten) seite->schreibeZeilen(zeilen);
        // The feast settings are added only if the file had them, and after the rows, so they
        // cannot shift the settings line from the top.
        if (feste) setzeFestzeile(zeilen, *feste);
        schreibeTextzeilen(dateiname, zeilen);
    }
    return ergebnis;
}
