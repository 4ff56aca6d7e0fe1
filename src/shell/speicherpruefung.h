#pragma once
// The application's memory check before a large request: what it may free to make room.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "dos/speicher.h"

class ty_Grafiktreiber;

// Flags of genugSpeicher: 1 and 2 may free the graphics driver, 2 also closes the active
// window, 4 asks for one block instead of the total.
enum : uint16_t { gsGrafikFreigeben = 1, gsFensterSchliessen = 2, gsEinBlock = 4 };

// Is there memory for `groesse` bytes beyond the safety reserve? If not, frees what the flags
// allow (the graphics driver, then the active window through `speicherFreigeben`, the
// application's OutOfMemory) and tests once more.
bool genugSpeicher(std::size_t groesse, uint16_t flags, ty_Grafiktreiber* grafik,
                   const std::function<void()>& speicherFreigeben);
