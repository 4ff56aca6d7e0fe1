#pragma once
// Stream type numbers of the framework's stored views (60-69 are this layer's; the controls
// and dialogs use 70-89) and their registration.
#include <cstdint>

#include "streams/streamable.h"

enum : uint16_t {
    stTMenuBar = 60,
    stTStatusLine = 61,
};

// Registers the menu bar and the status line (idempotent).
void registriereTvStreamtypen(TStreamRegistry& registry = streamRegistry());
