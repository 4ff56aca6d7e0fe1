#pragma once
// Anderer Tag: the day entered in the date dialog becomes the day shown and is rendered with
// the template of a template command.
#include <cstdint>

class ty_Anwendung;

// Opens the date dialog on the calendar of the last input with the day last shown; unless it
// is cancelled, closes the active window, sets the day from the input, reads the time of day and
// shows the template of command `nr` in a new window titled with the Gregorian date. A cancelled
// dialog changes nothing.
void zeigeAnderenTag(ty_Anwendung& app, uint16_t nr);
