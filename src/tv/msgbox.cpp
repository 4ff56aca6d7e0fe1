/*
 * Builds message boxes and runs them modally, and supplies the German or English texts for them
 * and for file dialogs. messageBox goes to an installed function or to the standard path, which
 * computes centred bounds, enlarges them until the text fits, adds the buttons named in the option
 * bits and returns the command that ended the box. The language switch and the installed function
 * are shared by the whole program. Texts are picked when asked for, so a dialog already built
 * keeps its language.
 */
#include "tv/msgbox.h"

#include <algorithm>
#include <vector>

#include "dos/codepage.h"
#include "tv/button.h"
#include "tv/dialog.h"
#include "tv/program.h"
#include "tv/statictext.h"

namespace {

bool englisch = false;
// While this is nullptr, messageBox uses standardMeldung.
TMeldungsfunktion meldungsfunktion = nullptr;

struct TextPaar {
    const char* deutsch;
    const char* englisch;
};

// Indexed by the low two bits of the options, so the order is fixed and there must be four
// entries.
constexpr TextPaar titel[4] = {
    {"Warnung", "Warning"}, {"Fehler", "Error"}, {"Information", "Information"}, {"Bestätigung", "Confirm"}};

// Indexed by the numeric value of TDateidialogText; the order must follow that enumeration.
constexpr TextPaar dateidialog[6] = {
    {"Ö~f~fnen", "~O~pen"}, {"~E~rsetzen", "R~e~place"}, {"~L~öschen", "C~l~ear"},
    {"Abbruch", "Cancel"},  {"~H~ilfe", "~H~elp"},       {"~D~ateien", "~F~iles"},
};

// The literals are UTF-8, where an umlaut takes two bytes. After conversion each character is one
// byte, which the length counts here rely on.
std::string waehle(const TextPaar& p) { return utf8ZuCp437(englisch ? p.englisch : p.deutsch); }

// The longest word of a text (code page 437): a line of the box must hold it, so that a file
// name is not cut in two.
int laengstesWort(std::string_view text) {
    int laengstes = 0;
    int laenge = 0;
    for (const char c : text) {
        // The centring mark ends a word and adds nothing to its length.
        const bool trenner = c == ' ' || c == '\n' || c == '\r' || c == zentriermarke;
        laenge = trenner ? 0 : laenge + 1;
        laengstes = std::max(laengstes, laenge);
    }
    return laengstes;
}

// The area a box is centred on: the application's with mfInsertInApp, else the desktop's.
TRect meldungsflaeche(uint16_t optionen) {
    // The fallbacks let bounds be computed even before a desktop or an application exists.
    if ((optionen & mfInsertInApp) && TProgram::application) return TProgram::application->getExtent();
    if (TProgram::deskTop) return TProgram::deskTop->getExtent();
    if (TProgram::application) return TProgram::application->getExtent();
    return TRect(0, 0, 80, 25);
}

// The text stands in (3, 2)–(width − 2, height − 3).
bool textPasst(std::string_view text, int breite, int hoehe) {
    // brichUm needs this variable for its result, but just the number of lines matters here. A box
    // of 40 by 9 leaves 35 columns and 4 rows for text.
    bool zentriert = false;
    return laengstesWort(text) <= breite - 5 &&
           static_cast<int>(TStaticText::brichUm(text, breite - 5, zentriert).size()) <= hoehe - 5;
}

// A box too small for its text grows about its centre, a row and four columns at a time, as far
// as the area allows, so that the user sees the whole question before answering it.
TRect passeAnText(const TRect& grenzen, std::string_view text, const TRect& flaeche) {
    int breite = grenzen.breite();
    int hoehe = grenzen.hoehe();
    // First as wide as the longest word needs, then taller and wider as the lines need.
    const int wort = laengstesWort(text);
    while (wort > breite - 5 && breite < flaeche.breite()) breite = std::min(breite + 4, flaeche.breite());
    while (!textPasst(text, breite, hoehe)) {
        const bool hoeher = hoehe < flaeche.hoehe();
        const bool breiter = breite < flaeche.breite();
        // Once the box fills the area, the loop has to stop even if the text still does not fit.
        if (!hoeher && !breiter) break;
        if (hoeher) ++hoehe;
        // The row is added first and the text tested again, so the box widens just when the extra
        // row was not enough: 40 by 9 becomes 40 by 10, then 44 by 10.
        if (breiter && !textPasst(text, breite, hoehe)) breite = std::min(breite + 4, flaeche.breite());
    }
    if (breite == grenzen.breite() && hoehe == grenzen.hoehe()) return grenzen;
    TRect neu = grenzen;
    // Half of the growth goes to the left and top, which keeps the centre; the clamps then push
    // the box back inside the area. Growing from 40 to 44 columns moves the left edge by 2.
    neu.a.x -= (breite - grenzen.breite()) / 2;
    neu.a.y -= (hoehe - grenzen.hoehe()) / 2;
    neu.a.x = std::clamp(neu.a.x, flaeche.a.x, flaeche.b.x - breite);
    neu.a.y = std::clamp(neu.a.y, flaeche.a.y, flaeche.b.y - hoehe);
    neu.b = {neu.a.x + breite, neu.a.y + hoehe};
    return neu;
}

// The 40 by 9 bounds are a minimum; baueMeldungsdialog enlarges them for longer texts.
uint16_t standardMeldung(std::string_view text, uint16_t optionen) {
    auto dialog = baueMeldungsdialog(meldungsgrenzen(40, 9, optionen), text, knopfJa(), knopfNein(), optionen);
    return fuehreMeldungAus(*dialog, optionen);
}

}  // namespace

void setzeEnglisch(bool e) { englisch = e; }

bool englischeTexte() { return englisch; }

std::string meldungsTitel(uint16_t optionen) { return waehle(titel[optionen & 3]); }

std::string knopfJa() { return waehle({"~J~a", "~Y~es"}); }

std::string knopfNein() { return waehle({"~N~ein", "~N~o"}); }

std::string knopfOK() { return "O~K~"; }

std::string knopfAbbruch() { return waehle({"Abbruch", "Cancel"}); }

// Unlike waehle, this does no conversion, so both texts must already be in the code page the
// caller needs.
std::string nachSprache(std::string_view deutsch, std::string_view englischerText) {
    return std::string(englisch ? englischerText : deutsch);
}

std::string dateidialogText(TDateidialogText welcher) { return waehle(dateidialog[static_cast<int>(welcher)]); }

// Passing nullptr brings the standard box back.
void setzeMeldungsfunktion(TMeldungsfunktion funktion) { meldungsfunktion = funktion; }

uint16_t messageBox(std::string_view text, uint16_t optionen) {
    return meldungsfunktion ? meldungsfunktion(text, optionen) : standardMeldung(text, optionen);
}

// The caller owns the dialog and can run it with fuehreMeldungAus. The final size may exceed
// gewuenscht, so positions inside are worked out from grenzen.
std::unique_ptr<TDialog> baueMeldungsdialog(const TRect& gewuenscht, std::string_view text, std::string_view jaText,
                                            std::string_view neinText, uint16_t optionen) {
    const TRect grenzen = passeAnText(gewuenscht, text, meldungsflaeche(optionen));
    auto dialog = std::make_unique<TDialog>(grenzen, meldungsTitel(optionen));
    const int breite = grenzen.breite();
    const int hoehe = grenzen.hoehe();
    dialog->insert(std::make_unique<TStaticText>(TRect(3, 2, breite - 2, hoehe - 3), std::string(text)));

    struct Knopf {
        uint16_t maske;
        std::string text;
        uint16_t befehl;
    };
    // The table order is the order on screen, left to right, whatever the order of the bits.
    const Knopf alle[4] = {{mfYesButton, std::string(jaText), cmYes},
                           {mfNoButton, std::string(neinText), cmNo},
                           {mfOKButton, knopfOK(), cmOK},
                           {mfCancelButton, knopfAbbruch(), cmCancel}};
    // Holds pointers into alle, which outlives it within this function.
    std::vector<const Knopf*> gewaehlt;
    for (const auto& k : alle)
        if (optionen & k.maske) gewaehlt.push_back(&k);
    const int knopfBreite = 10;
    const int n = static_cast<int>(gewaehlt.size());
    // Centres the row of buttons with gaps of 2: two buttons need 22 columns, so in a box 40 wide
    // they start at 9 and 21.
    int x = (breite - (n * knopfBreite + 2 * (n - 1))) / 2;
    TButton* erster = nullptr;
    for (const Knopf* k : gewaehlt) {
        auto* knopf = dialog->insert(
            std::make_unique<TButton>(TRect(x, hoehe - 3, x + knopfBreite, hoehe - 1), k->text, k->befehl, bfNormal));
        if (!erster) erster = knopf;
        x += knopfBreite + 2;
    }
    // The leftmost button gets the focus; with no button bits set there is nothing to select.
    if (erster) erster->select();
    return dialog;
}

// Centres by size alone: a 40 by 9 box in an area of 80 by 23 gets its corner at (20, 7).
TRect meldungsgrenzen(int breite, int hoehe, uint16_t optionen) {
    const TRect flaeche = meldungsflaeche(optionen);
    int x = (flaeche.breite() - breite) / 2;
    int y = (flaeche.hoehe() - hoehe) / 2;
    return TRect(x, y, x + breite, y + hoehe);
}

// Blocks until the dialog ends. With neither desktop nor application to run it in, the answer is
// cmCancel, as if the user had cancelled.
uint16_t fuehreMeldungAus(TDialog& dialog, uint16_t optionen) {
    TGroup* ziel = (optionen & mfInsertInApp) ? static_cast<TGroup*>(TProgram::application)
                                              : static_cast<TGroup*>(TProgram::deskTop);
    if (!ziel) ziel = TProgram::application;
    if (!ziel) return cmCancel;
    return ziel->execView(dialog);
}
