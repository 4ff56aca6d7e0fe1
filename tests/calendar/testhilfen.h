#pragma once
// Small helpers shared by the calendar tests.
#include <memory>
#include <string>

#include "calendar/datum.h"
#include "dos/codepage.h"

// A date object of type D set to day, month and year.
template <typename D>
std::unique_ptr<D> am(int16_t tag, int16_t monat, int16_t jahr) {
    auto d = std::make_unique<D>(2451545);
    d->setzeDatum(tag, monat, jahr);
    return d;
}

inline std::string utf8(const std::string& cp437) { return cp437ZuUtf8(cp437); }
