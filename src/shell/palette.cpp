/*
 * Switches the screen between its three palettes, and turns a palette and the summer-time switch
 * into the settings line, where F, S and M stand for colour, black and white, and monochrome.
 */
#include "shell/palette.h"

#include "shell/einstellungen.h"

#include "tv/palette.h"
#include "tv/program.h"
#include "tv/view.h"

bool setzeBildschirmpalette(int16_t modus, bool farbeMoeglich) {
    uint16_t palette = apColor;
    switch (modus) {
        case 0:
            // Returns before anything is set, so a refusal leaves palette, shadow and markers as
            // they were.
            if (!farbeMoeglich) return false;
            palette = apColor;
            break;
        case 1: palette = apBlackWhite; break;
        case 2: palette = apMonochrome; break;
        default: return false;
    }
    if (TProgram::application) {
        TProgram::application->setScreenMode(palette);
    } else {
        // Without an application there is no screen to switch yet, so the value is only stored.
        TProgram::appPalette = palette;
    }
    TView::shadowSize = palette == apMonochrome ? TPoint{0, 0} : TPoint{2, 1};
    TView::showMarkers = palette == apMonochrome;
    return true;
}

std::string gibEinstellungszeile(uint16_t palette, bool sommerzeitAutomatisch) {
    const char buchstabe = palette == apColor ? 'F' : palette == apBlackWhite ? 'S' : 'M';
    std::string zeile = "Einstellungen:";
    zeile += buchstabe;
    zeile += sommerzeitAutomatisch ? '+' : '-';
    return zeile.substr(0, kEinstellungenLaenge);
}
