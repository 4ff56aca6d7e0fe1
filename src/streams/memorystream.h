/*
 * Serves the TStream primitives from a byte vector in memory. The base class does the error,
 * bounds and format work and reaches the bytes through the protected overrides, which share one
 * position for reading and writing.
 */
#pragma once
// A stream over bytes in memory: reads what it was given, grows when written beyond its end.
#include <span>
#include <vector>

#include "streams/stream.h"

class TMemoryStream : public TStream {
public:
    explicit TMemoryStream(const TStreamRegistry& registry = streamRegistry());
    explicit TMemoryStream(std::vector<char> daten, const TStreamRegistry& registry = streamRegistry());
    explicit TMemoryStream(std::span<const char> daten, const TStreamRegistry& registry = streamRegistry());

    const std::vector<char>& daten() const { return daten_; }

protected:
    std::size_t lesen(char* ziel, std::size_t anzahl) override;
    std::size_t schreiben(const char* quelle, std::size_t anzahl) override;
    int64_t position() override { return static_cast<int64_t>(pos_); }
    int64_t groesse() override { return static_cast<int64_t>(daten_.size()); }
    bool positioniere(int64_t position) override;

private:
    std::vector<char> daten_;
    // Next byte to transfer, counted from the start of daten_.
    std::size_t pos_ = 0;
};
