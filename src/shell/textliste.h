#pragma once
// A string list that keeps the order of insertion: every new string goes to the end, equal
// strings are all kept. Stored as a string collection (stream type 1001).
#include <cstdint>

#include "streams/collection.h"

inline constexpr uint16_t stTextliste = 1001;

class ty_Textliste : public TStringCollection {
public:
    using TStringCollection::TStringCollection;
    // Always "comes before", so a search ends behind the last item.
    int compare(const std::string_view&, const std::string_view&) const override { return -1; }
    uint16_t streamTyp() const override { return stTextliste; }
};

// Registers the stream types of the shell's own objects that a stream may hold.
void registriereShellStreamtypen(TStreamRegistry& registry = streamRegistry());
