/*
 * Asks through `TIOCGWINSZ` and treats a zero column or row count like a failed call.
 */
#include "tv/display/terminalgroesse.h"

#include <sys/ioctl.h>

std::optional<TPoint> gibTerminalgroesse(int dateinummer) {
    winsize groesse{};
    if (::ioctl(dateinummer, TIOCGWINSZ, &groesse) != 0 || groesse.ws_col == 0 || groesse.ws_row == 0)
        return std::nullopt;
    return TPoint{groesse.ws_col, groesse.ws_row};
}
