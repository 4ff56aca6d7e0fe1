/*
 * Builds message boxes with a text and a row of buttons and returns the command of the button
 * pressed. The short forms fill in the size and the Yes and No captions and end in
 * zeigeMeldungMit, which lays out the box and runs it modally. One form is installed as the
 * message function of the framework, so its messages look the same. A separate helper opens files
 * and reports failures as run-time error numbers.
 */
#include "shell/meldungen.h"

#include "dos/dateien.h"
#include "dos/laufzeitfehler.h"
#include "shell/befehle.h"
#include "tv/button.h"
#include "tv/dialog.h"
#include "tv/program.h"
#include "tv/statictext.h"

#include <cerrno>
#include <memory>
#include <vector>

namespace {

constexpr int knopfBreite = 10;
constexpr int knopfHoehe = 2;
constexpr int knopfAbstand = 2;
constexpr std::size_t maxMeldung = 255;

struct ty_Knopf {
    uint16_t option;
    uint16_t befehl;
};

// The order of the table is the order on screen from left to right, whatever the option bits are.
constexpr ty_Knopf knoepfe[] = {
    {mfYesButton, cmYes}, {mfNoButton, cmNo}, {mfOKButton, cmOK}, {mfCancelButton, cmCancel}};

std::string knopftext(uint16_t option, std::string_view jaText, std::string_view neinText) {
    switch (option) {
        case mfYesButton: return std::string(jaText);
        case mfNoButton: return std::string(neinText);
        case mfOKButton: return knopfOK();
        default: return knopfAbbruch();
    }
}

TRect zentriert(int breite, int hoehe, const TView& in) {
    const int x = (in.size.x - breite) / 2;
    const int y = (in.size.y - hoehe) / 2;
    return TRect(x, y, x + breite, y + hoehe);
}

TGroup* zielFuer(uint16_t optionen) {
    // Without a desktop the application itself is the owner. It may be null too, and the callers
    // then answer cmCancel without showing anything.
    if ((optionen & mfInsertInApp) || !TProgram::deskTop) return TProgram::application;
    return TProgram::deskTop;
}

uint16_t meldungDesFrameworks(std::string_view text, uint16_t optionen) {
    return zeigeMeldung(text, {}, optionen);
}

}  // namespace

uint16_t zeigeMeldungMit(const TRect& grenzen, std::string_view text, std::string_view jaText,
                         std::string_view neinText, ty_Meldungswerte parameter, uint16_t optionen) {
    TGroup* ziel = zielFuer(optionen);
    if (!ziel) return cmCancel;
    TDialog dialog(grenzen, meldungsTitel(optionen));
    const int breite = dialog.size.x;
    const int hoehe = dialog.size.y;
    // The text is cut after the parameters have been inserted, so long values count towards the
    // limit. Its area ends where the button row begins.
    dialog.insert(std::make_unique<TStaticText>(TRect(3, 2, breite - 2, hoehe - 3),
                                                formatStr(text, parameter).substr(0, maxMeldung)));

    std::vector<const ty_Knopf*> gewaehlt;
    for (const auto& k : knoepfe)
        if (optionen & k.option) gewaehlt.push_back(&k);
    const int anzahl = int(gewaehlt.size());
    // Two buttons need 2 * 10 + 2 = 22 columns, so in a box 40 wide they start at 9 and 21; a
    // single one starts at 15.
    int x = (breite - (anzahl * knopfBreite + knopfAbstand * (anzahl - 1))) / 2;
    TView* ersterKnopf = nullptr;
    for (const auto* k : gewaehlt) {
        auto* knopf = dialog.insert(std::make_unique<TButton>(
            TRect(x, hoehe - 3, x + knopfBreite, hoehe - 3 + knopfHoehe),
            knopftext(k->option, jaText, neinText), k->befehl, bfNormal));
        if (!ersterKnopf) ersterKnopf = knopf;
        x += knopfBreite + knopfAbstand;
    }
    // Inserting buttons may leave another one selected, so the leftmost is chosen explicitly as
    // the answer to Enter.
    if (ersterKnopf) ersterKnopf->select();
    return ziel->execView(dialog);
}

uint16_t zeigeMeldungIn(const TRect& grenzen, std::string_view text, ty_Meldungswerte parameter,
                        uint16_t optionen) {
    return zeigeMeldungMit(grenzen, text, knopfJa(), knopfNein(), parameter, optionen);
}

uint16_t zeigeMeldung(std::string_view text, ty_Meldungswerte parameter, uint16_t optionen) {
    const TGroup* ziel = zielFuer(optionen);
    if (!ziel) return cmCancel;
    // The box is centred in the same group that will run it, because its coordinates are relative
    // to that group; the options must therefore be passed on unchanged.
    return zeigeMeldungIn(zentriert(40, 9, *ziel), text, parameter, optionen);
}

void zeigeHinweis(std::string_view text) { zeigeMeldung(text, {}, mfInformation | mfOKButton); }

void installiereMeldungen(bool englisch) {
    setzeEnglisch(englisch);
    setzeMeldungsfunktion(meldungDesFrameworks);
}

uint16_t oeffneDatei(std::ifstream& datei, std::string_view name, bool pruefe) {
    // Recorded before the attempt, so that a report on a failed opening names this file.
    letzteDatei = std::string(name.substr(0, 80));
    // A stream need not set errno when it fails, and an old value would be taken for the cause;
    // with 0 the fallback is the error for a file not found.
    errno = 0;
    datei.open(loeseDateiname(name), std::ios::binary);
    if (datei.is_open()) return 0;
    const uint16_t ergebnis = laufzeitfehlerVonErrno(errno, rfDateiNichtGefunden);
    // With `pruefe` the failure is raised as a run-time error; without it the caller must check
    // the result, where 0 means open.
    if (pruefe) loeseLaufzeitfehlerAus(ergebnis, "oeffneDatei");
    return ergebnis;
}
