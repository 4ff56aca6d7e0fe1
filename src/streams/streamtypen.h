#pragma once
// Stream type numbers of this layer (50-59 are reserved for it) and their registration.
#include <cstdint>

#include "streams/streamable.h"

enum : uint16_t {
    stTCollection = 50,
    stTStringCollection = 51,
    stTStringList = 52,
};

// Registers the collection and string list types of this layer (idempotent).
void registriereStreamtypen(TStreamRegistry& registry = streamRegistry());
