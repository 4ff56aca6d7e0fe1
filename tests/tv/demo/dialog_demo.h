#pragma once
// The demo's modal dialog with every control; afterwards a message box shows what came back.
#include <cstdint>

inline constexpr uint16_t cmDialogDemo = 1100;

uint16_t zeigeSteuerelementeDialog();
