/*
 * Applies a screen mode to the running application or, while none exists, to the static palette
 * variable, and converts the settings to and from their one-line text. Writer and reader share one
 * layout: mode letter and switch sign directly behind the colon, then optional digits for the
 * delay.
 */
#include "shell/palette.h"

#include <algorithm>

#include "einstellungen/einstellungen.h"

#include "tv/palette.h"
#include "tv/program.h"
#include "tv/view.h"

bool setzeBildschirmpalette(int16_t modus, bool farbeMoeglich) {
    uint16_t palette = apColor;
    switch (modus) {
        case 0:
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
        TProgram::appPalette = palette;
    }
    TView::shadowSize = palette == apMonochrome ? TPoint{0, 0} : TPoint{2, 1};
    TView::showMarkers = palette == apMonochrome;
    return true;
}

std::string gibEinstellungszeile(uint16_t palette, bool sommerzeitAutomatisch, int32_t schonerWartezeit) {
    const char buchstabe = palette == apColor ? 'F' : palette == apBlackWhite ? 'S' : 'M';
    std::string zeile = "Einstellungen:";
    zeile += buchstabe;
    zeile += sommerzeitAutomatisch ? '+' : '-';
    // The clamp keeps the number at four digits or fewer, which is as many as gibSchonerWartezeit
    // reads back.
    if (schonerWartezeit != kStandardSchonerWartezeit)
        zeile += std::to_string(std::clamp<int32_t>(schonerWartezeit, 0, kGroessteSchonerWartezeit));
    return zeile.substr(0, kEinstellungenLaenge);
}

int32_t gibSchonerWartezeit(std::string_view einstellungen) {
    const std::size_t doppelpunkt = einstellungen.find(':');
    // "Einstellungen:F+" has its colon at 13 and a size of 16, so 16 <= 13 + 3 holds and the
    // default applies; one more character is needed before digits are read.
    if (doppelpunkt == std::string_view::npos || einstellungen.size() <= doppelpunkt + 3)
        return kStandardSchonerWartezeit;
    const std::string_view ziffern = einstellungen.substr(doppelpunkt + 3, 4);
    int32_t wert = 0;
    for (const char c : ziffern) {
        if (c < '0' || c > '9') return kStandardSchonerWartezeit;
        wert = wert * 10 + (c - '0');
    }
    return wert;
}
