/*
 * Serves the raw transfer calls of TStream from a byte vector and one position shared by reading
 * and writing. Both calls advance it and positioniere refuses a target behind the end, so pos_
 * never exceeds the size of daten_.
 */
#include "streams/memorystream.h"

#include <algorithm>
#include <cstring>

TMemoryStream::TMemoryStream(const TStreamRegistry& registry) : TStream(registry) {}

TMemoryStream::TMemoryStream(std::vector<char> daten, const TStreamRegistry& registry)
    : TStream(registry), daten_(std::move(daten)) {}

TMemoryStream::TMemoryStream(std::span<const char> daten, const TStreamRegistry& registry)
    : TStream(registry), daten_(daten.begin(), daten.end()) {}

std::size_t TMemoryStream::lesen(char* ziel, std::size_t anzahl) {
    // Cannot wrap, because pos_ is at most the size; at the end it gives 0 bytes.
    const std::size_t n = std::min(anzahl, daten_.size() - pos_);
    if (n > 0) std::memcpy(ziel, daten_.data() + pos_, n);
    pos_ += n;
    return n;
}

std::size_t TMemoryStream::schreiben(const char* quelle, std::size_t anzahl) {
    // With 10 bytes and pos_ 8, writing 5 grows the vector to 13; a write ending inside the data
    // keeps the size.
    if (pos_ + anzahl > daten_.size()) daten_.resize(pos_ + anzahl);
    std::memcpy(daten_.data() + pos_, quelle, anzahl);
    pos_ += anzahl;
    return anzahl;
}

bool TMemoryStream::positioniere(int64_t position) {
    if (position < 0 || static_cast<uint64_t>(position) > daten_.size()) return false;
    pos_ = static_cast<std::size_t>(position);
    return true;
}
