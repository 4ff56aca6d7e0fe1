#pragma once
// The screen settings dialog "Einstellung des Bildschirms": colour, black and white or
// monochrome; a changed palette is written into the settings line of "TAGMERK.INI".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TDialog;

// The dialog; its data is the chosen mode as a word (0 colour, 1 black and white, 2 monochrome).
std::unique_ptr<TDialog> erzeugeBildschirmdialog();

// Runs the dialog until a palette is set or it is cancelled; asking for colour where the screen
// has none shows "Farbmonitore sind im Fachhandel erhältlich." and the dialog again.
void waehleBildschirm(const std::function<bool(int16_t)>& setzePalette);

// The command cmBildschirm: waehleBildschirm, then a changed palette goes into `einstellungen`
// and line 1 of "TAGMERK.INI".
void stelleBildschirmEin(std::string& einstellungen, bool sommerzeitAutomatisch,
                         const std::function<bool(int16_t)>& setzePalette);
