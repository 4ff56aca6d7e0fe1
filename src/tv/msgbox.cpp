#include "tv/msgbox.h"

#include <vector>

#include "dos/codepage.h"
#include "tv/button.h"
#include "tv/dialog.h"
#include "tv/program.h"
#include "tv/statictext.h"

namespace {

bool englisch = false;
TMeldungsfunktion meldungsfunktion = nullptr;

struct TextPaar {
    const char* deutsch;
    const char* englisch;
};

constexpr TextPaar titel[4] = {
    {"Warnung", "Warning"}, {"Fehler", "Error"}, {"Information", "Information"}, {"Frage", "Confirm"}};

constexpr TextPaar dateidialog[6] = {
    {"Ö~f~fnen", "~O~pen"},   {"~E~rsetzen", "R~e~place"}, {"~L~öschen", "C~l~ear"},
    {"Abbruch", "Cancel"},    {"~H~ilfe", "~H~elp"},       {"~D~ateien", "~F~iles"},
};

std::string waehle(const TextPaar& p) { return utf8ZuCp437(englisch ? p.englisch : p.deutsch); }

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

std::string dateidialogText(TDateidialogText welcher) { return waehle(dateidialog[static_cast<int>(welcher)]); }

void setzeMeldungsfunktion(TMeldungsfunktion funktion) { meldungsfunktion = funktion; }

uint16_t messageBox(std::string_view text, uint16_t optionen) {
    return meldungsfunktion ? meldungsfunktion(text, optionen) : standardMeldung(text, optionen);
}

std::unique_ptr<TDialog> baueMeldungsdialog(const TRect& grenzen, std::string_view text, std::string_view jaText,
                                            std::string_view neinText, uint16_t optionen) {
    auto dialog = std::make_unique<TDialog>(grenzen, meldungsTitel(optionen));
    const int breite = grenzen.breite();
    const int hoehe = grenzen.hoehe();
    dialog->insert(std::make_unique<TStaticText>(TRect(3, 2, breite - 2, hoehe - 3), std::string(text)));

    struct Knopf {
        uint16_t maske;
        std::string text;
        uint16_t befehl;
    };
    const Knopf alle[4] = {{mfYesButton, std::string(jaText), cmYes},
                           {mfNoButton, std::string(neinText), cmNo},
                           {mfOKButton, knopfOK(), cmOK},
                           {mfCancelButton, knopfAbbruch(), cmCancel}};
    std::vector<const Knopf*> gewaehlt;
    for (const auto& k : alle)
        if (optionen & k.maske) gewaehlt.push_back(&k);
    const int knopfBreite = 10;
    const int n = static_cast<int>(gewaehlt.size());
    int x = (breite - (n * knopfBreite + 2 * (n - 1))) / 2;
    TButton* erster = nullptr;
    for (const Knopf* k : gewaehlt) {
        auto* knopf = dialog->insert(
            std::make_unique<TButton>(TRect(x, hoehe - 3, x + knopfBreite, hoehe - 1), k->text, k->befehl, bfNormal));
        if (!erster) erster = knopf;
        x += knopfBreite + 2;
    }
    if (erster) erster->select();
    return dialog;
}

TRect meldungsgrenzen(int breite, int hoehe, uint16_t optionen) {
    TRect flaeche(0, 0, 80, 25);
    if ((optionen & mfInsertInApp) && TProgram::application)
        flaeche = TProgram::application->getExtent();
    else if (TProgram::deskTop)
        flaeche = TProgram::deskTop->getExtent();
    int x = (flaeche.breite() - breite) / 2;
    int y = (flaeche.hoehe() - hoehe) / 2;
    return TRect(x, y, x + breite, y + hoehe);
}

uint16_t fuehreMeldungAus(TDialog& dialog, uint16_t optionen) {
    TGroup* ziel = (optionen & mfInsertInApp) ? static_cast<TGroup*>(TProgram::application)
                                              : static_cast<TGroup*>(TProgram::deskTop);
    if (!ziel) ziel = TProgram::application;
    if (!ziel) return cmCancel;
    return ziel->execView(dialog);
}
