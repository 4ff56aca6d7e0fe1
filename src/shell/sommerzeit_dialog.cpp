/*
 * Offers the choice as two radio buttons and, unless cancelled, stores it in the shared switch,
 * builds a new settings line and replaces the old one in the application and in the file. The
 * order matters: the line is built from the switch, not from the dialog's data.
 */
#include "shell/sommerzeit_dialog.h"

#include <array>
#include <cctype>

#include "basis/befehle.h"
#include "basis/hilfedialog.h"
#include "dos/codepage.h"
#include "shell/anwendung.h"
#include "shell/einstellungen.h"
#include "shell/palette.h"
#include "shell/uhrumstellung.h"
#include "tv/button.h"
#include "tv/cluster.h"

namespace {

constexpr uint16_t wahlAutomatisch = 0;
constexpr uint16_t wahlNicht = 1;

std::unique_ptr<ty_Dialog> baueSommerzeitDialog() {
    auto dialog = std::make_unique<ty_Dialog>(TRect(0, 0, 50, 8), "Umstellen auf Sommer- bzw. Winterzeit");
    dialog->options |= ofCentered;
    dialog->helpCtx = hcSommerzeit;
    dialog->insert(std::make_unique<TRadioButtons>(
        TRect(9, 2, 42, 4), std::vector<std::string>{"~A~utomatisch umstellen", "~N~icht umstellen"}));
    dialog->insert(std::make_unique<TButton>(TRect(11, 5, 25, 7), "O~K~", cmOK, bfDefault));
    dialog->insert(std::make_unique<TButton>(TRect(26, 5, 40, 7), "~H~ilfe", cmHelp, bfNormal));
    return dialog;
}

// The settings line with the new switch. The screen-mode letter stays the one the line holds, so a
// terminal without colours does not turn the user's "F" into another mode.
std::string gibNeueEinstellungszeile(const std::string& bisher) {
    // The delay is taken from the old line so that changing the switch does not lose it. The
    // letter for the current palette is provisional and stays only when the old line has no usable
    // one.
    std::string zeile = gibEinstellungszeile(TProgram::appPalette, sommerzeitAutomatisch, gibSchonerWartezeit(bisher));
    const std::size_t doppelpunkt = bisher.find(':');
    if (doppelpunkt == std::string::npos || doppelpunkt + 1 >= bisher.size()) return zeile;
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    const char buchstabe = static_cast<char>(std::toupper(static_cast<unsigned char>(bisher[doppelpunkt + 1])));
    if (buchstabe == 'F' || buchstabe == 'S' || buchstabe == 'M') zeile[zeile.find(':') + 1] = buchstabe;
    return zeile;
}

}  // namespace

void zeigeSommerzeitDialog(ty_Anwendung& app) {
    auto dialog = app.validView(baueSommerzeitDialog());
    if (!dialog) return;
    const uint16_t wahl = sommerzeitAutomatisch ? wahlAutomatisch : wahlNicht;
    // The dialog exchanges the radio buttons' choice as two bytes, low byte first: 0 for
    // automatic, 1 for not.
    std::array<std::byte, 2> satz{static_cast<std::byte>(wahl), std::byte{0}};
    const uint16_t ende = fuehreDialogAus(*dialog, satz);
    dialog.reset();
    if (ende == cmCancel) return;

    // Both bytes must be zero for automatic; any other value turns the switch off.
    sommerzeitAutomatisch = static_cast<uint16_t>(satz[0]) == wahlAutomatisch && satz[1] == std::byte{0};
    app.einstellungen = gibNeueEinstellungszeile(app.einstellungen);
    ersetzeZeile(app.einstellungen, 1, kKonfigurationsdatei, 1);
}
