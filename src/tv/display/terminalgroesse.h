#pragma once
// The size of the terminal on a file descriptor as the terminal itself reports it now.
#include <optional>

#include "tv/geometry.h"

// Columns and rows; none when `dateinummer` is no terminal or reports no size.
std::optional<TPoint> gibTerminalgroesse(int dateinummer);
