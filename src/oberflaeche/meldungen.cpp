/*
 * Shows message boxes through a chain in which each function supplies what its caller left out:
 * zeigeHinweis the options, zeigeMeldung the bounds, zeigeMeldungIn the button texts, until
 * zeigeMeldungMit formats the text and runs the box. installiereMeldungen gives the framework an
 * entry into the same chain. oeffneDatei stands apart and opens a file, returning or raising the
 * error.
 */
#include "oberflaeche/meldungen.h"

#include "basis/befehle.h"
#include "dos/dateien.h"
#include "dos/laufzeitfehler.h"
#include "tv/dialog.h"

#include <cerrno>

namespace {

constexpr std::size_t maxMeldung = 255;

// Passes no parameters, so a "%" in the framework's text is not formatted.
uint16_t meldungDesFrameworks(std::string_view text, uint16_t optionen) { return zeigeMeldung(text, {}, optionen); }

}  // namespace

uint16_t zeigeMeldungMit(const TRect& grenzen, std::string_view text, std::string_view jaText,
                         std::string_view neinText, ty_Meldungswerte parameter, uint16_t optionen) {
    // A text without parameters may carry file names or descriptions with "%": shown as it stands.
    const std::string meldung = parameter.size() == 0 ? std::string(text) : formatStr(text, parameter);
    // The cut follows the formatting, so inserted values count too: a result of 300 bytes loses
    // its last 45.
    const auto dialog = baueMeldungsdialog(grenzen, meldung.substr(0, maxMeldung), jaText, neinText, optionen);
    return fuehreMeldungAus(*dialog, optionen);
}

uint16_t zeigeMeldungIn(const TRect& grenzen, std::string_view text, ty_Meldungswerte parameter, uint16_t optionen) {
    return zeigeMeldungMit(grenzen, text, knopfJa(), knopfNein(), parameter, optionen);
}

uint16_t zeigeMeldung(std::string_view text, ty_Meldungswerte parameter, uint16_t optionen) {
    return zeigeMeldungIn(meldungsgrenzen(40, 9, optionen), text, parameter, optionen);
}

void zeigeHinweis(std::string_view text) { zeigeMeldung(text, {}, mfInformation | mfOKButton); }

void installiereMeldungen(bool englisch) {
    setzeEnglisch(englisch);
    setzeMeldungsfunktion(meldungDesFrameworks);
}

uint16_t oeffneDatei(std::ifstream& datei, std::string_view name, bool pruefe) {
    // The report names at most 80 characters of it.
    const std::string_view genannt = name.substr(0, 80);
    // Cleared so that a number left by earlier work is not reported if the open fails without
    // setting one.
    errno = 0;
    const auto pfad = loeseDateiname(name);
    // A pipe or a device in place of the file is refused before it could block.
    if (const uint16_t fehler = pruefeLesedatei(pfad); fehler != 0 && fehler != rfDateiNichtGefunden) {
        if (pruefe) loeseLaufzeitfehlerAus(fehler, "oeffneDatei", std::string(genannt));
        return fehler;
    }
    datei.open(pfad, std::ios::binary);
    if (datei.is_open()) return 0;
    const uint16_t ergebnis = laufzeitfehlerVonErrno(errno, rfDateiNichtGefunden);
    if (pruefe) loeseLaufzeitfehlerAus(ergebnis, "oeffneDatei", std::string(genannt));
    return ergebnis;
}
