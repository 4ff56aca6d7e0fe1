/*
 * Runs the screen mode dialog and stores a changed palette. The mode travels as a two-byte word
 * between the dialog and the selection loop, the palette itself is set through the caller's
 * function, and the settings line is rewritten only if the framework's palette really differs
 * afterwards.
 */
#include "shell/bildschirmdialog.h"

#include "basis/befehle.h"
#include "basis/meldungen.h"
#include "dos/codepage.h"
#include "shell/einstellungen.h"
#include "shell/palette.h"
#include "tv/button.h"
#include "tv/cluster.h"
#include "tv/commands.h"
#include "tv/dialog.h"
#include "tv/program.h"
#include "tv/statictext.h"

#include <array>
#include <cstddef>

std::unique_ptr<TDialog> erzeugeBildschirmdialog() {
    auto dialog = std::make_unique<TDialog>(TRect(0, 0, 40, 9), "Einstellung des Bildschirms");
    dialog->options |= ofCentered;
    dialog->helpCtx = hcBildschirm;
    // The order of the labels fixes the mode numbers, since the position of the chosen button is
    // the value.
    auto* wahl = dialog->insert(std::make_unique<TRadioButtons>(
        TRect(10, 2, 30, 5), std::vector<std::string>{"~F~arbig", "~S~chwarzweiß"_cp, "~M~onochrom"}));
    dialog->insert(std::make_unique<TButton>(TRect(13, 6, 27, 8), "O~K~", cmOK, bfDefault));
    // Makes the choice the current view, although the button was inserted after it.
    wahl->select();
    return dialog;
}

void waehleBildschirm(const std::function<bool(int16_t)>& setzePalette) {
    // Kept outside the loop, so a refused choice is preselected when the dialog comes back.
    uint16_t modus = TProgram::appPalette;
    for (;;) {
        auto dialog = erzeugeBildschirmdialog();
        std::array<std::byte, 2> daten{std::byte(modus & 0xFF), std::byte(modus >> 8)};
        dialog->setData(daten);
        // Without a desktop the application itself runs the dialog.
        TGroup& ort = TProgram::deskTop ? static_cast<TGroup&>(*TProgram::deskTop) : *TProgram::application;
        const uint16_t ergebnis = ort.execView(*dialog);
        if (ergebnis == cmCancel) return;
        dialog->getData(daten);
        modus = uint16_t(uint16_t(daten[0]) | (uint16_t(daten[1]) << 8));
        // Confirming the palette in use ends the dialog without setting it again.
        if (modus == TProgram::appPalette) return;
        if (setzePalette(int16_t(modus))) {
            if (TProgram::application) TProgram::application->redraw();
            return;
        }
        zeigeHinweis(std::string(1, zentriermarke) + "Farbmonitore sind im Fachhandel erhältlich."_cp);
    }
}

void stelleBildschirmEin(std::string& einstellungen, bool sommerzeitAutomatisch,
                         const std::function<bool(int16_t)>& setzePalette) {
    const uint16_t vorher = TProgram::appPalette;
    waehleBildschirm(setzePalette);
    // Compares the palette itself, which covers both cancelling and an unchanged choice; the file
    // is then left alone.
    if (TProgram::appPalette == vorher) return;
    einstellungen = gibEinstellungszeile(TProgram::appPalette, sommerzeitAutomatisch);
    ersetzeZeile(einstellungen, 1, kKonfigurationsdatei, 1);
}
