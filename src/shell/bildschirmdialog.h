#pragma once
// The screen settings dialog "Einstellung des Bildschirms": colour, black and white or
// monochrome, and the seconds of rest before the screen saver starts; a change is written into
// the settings line of "TAGMERK.INI".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TDialog;

// The dialog; its data is the chosen mode as a word (0 colour, 1 black and white, 2 monochrome)
// followed by the saver's delay in seconds (32 bits, 0 to 9999; 0 turns the saver off).
std::unique_ptr<TDialog> erzeugeBildschirmdialog();

// Runs the dialog until a palette is set or it is cancelled (false); asking for colour where the
// screen has none shows "Farbmonitore sind im Fachhandel erhältlich." and the dialog again. The
// delay entered goes into `schonerWartezeit`.
bool waehleBildschirm(const std::function<bool(int16_t)>& setzePalette, int32_t& schonerWartezeit);

// The command cmBildschirm: waehleBildschirm, then a changed palette or delay goes into
// `einstellungen` and line 1 of "TAGMERK.INI".
void stelleBildschirmEin(std::string& einstellungen, bool sommerzeitAutomatisch,
                         const std::function<bool(int16_t)>& setzePalette, int32_t& schonerWartezeit);
