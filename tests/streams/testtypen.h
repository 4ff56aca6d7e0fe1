#pragma once
// Small stream types for the tests and helpers to look at stored bytes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "streams/collection.h"
#include "streams/memorystream.h"
#include "streams/stream.h"

// Type 1000: a point with a name.
struct Punkt : TStreamable {
    int16_t x = 0;
    std::string name;
    Punkt(int16_t x_, std::string name_) : x(x_), name(std::move(name_)) {}
    explicit Punkt(TStream& s) : x(s.liesInteger()), name(s.liesString()) {}
    uint16_t streamTyp() const override { return 1000; }
    void store(TStream& s) const override {
        s.schreibeInteger(x);
        s.schreibeString(name);
    }
};

// Type 1001: a box that holds another object (or none).
struct Kiste : TStreamable {
    std::unique_ptr<TStreamable> inhalt;
    Kiste() = default;
    explicit Kiste(TStream& s) : inhalt(s.get()) {}
    uint16_t streamTyp() const override { return 1001; }
    void store(TStream& s) const override { s.put(inhalt.get()); }
};

// Type 1002: read only, like the records of a data file read in.
struct NurLesbar : TStreamable {
    uint8_t wert = 0;
    NurLesbar() = default;
    explicit NurLesbar(TStream& s) : wert(s.liesByte()) {}
    uint16_t streamTyp() const override { return 1002; }
};

// A registry with the test types and the types of the streams layer.
TStreamRegistry& testRegistry();

std::vector<char> bytes(std::initializer_list<int> werte);
std::vector<char> gespeichert(const TStreamable& objekt);
