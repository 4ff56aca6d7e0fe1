/*
 * Holds the parts of the collections that need no template: index error, byte order and type
 * numbers.
 */
#include "streams/collection.h"

#include <cstring>

#include "dos/laufzeitfehler.h"
#include "streams/streamtypen.h"

void sammlungsIndexFehler(const char* ort) { loeseLaufzeitfehlerAus(213, ort); }

int vergleicheBytes(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    // memcmp compares unsigned bytes, so codes from 128 up sort after ASCII; empty views skip it.
    const int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
    if (c != 0) return c < 0 ? -1 : 1;
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

uint16_t TCollection::streamTyp() const { return stTCollection; }

uint16_t TStringCollection::streamTyp() const { return stTStringCollection; }
