#pragma once
// A run-time error of the system: it unwinds to main, which shuts the application down and
// writes the German report.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

class ty_Laufzeitfehler : public std::runtime_error {
public:
    ty_Laufzeitfehler(uint16_t nummer, std::string_view ort);
    uint16_t nummer() const { return nummer_; }
    // The "address" of the report: a stable identification of the place that raised the error.
    uint16_t segment() const { return segment_; }
    uint16_t offset() const { return offset_; }

private:
    uint16_t nummer_;
    uint16_t segment_;
    uint16_t offset_;
};

// Numbers used by the program (the DOS and run-time library numbering).
enum : uint16_t {
    rfDateiNichtGefunden = 2,
    rfPfadNichtGefunden = 3,
    rfZuVieleDateien = 4,
    rfZugriffVerweigert = 5,
    rfLesefehler = 100,
    rfSchreibfehler = 101,
    rfDateiNichtOffen = 103,
    rfSpeicherErschoepft = 203,
};

[[noreturn]] void loeseLaufzeitfehlerAus(uint16_t nummer, std::string_view ort);

// The first line(s) of the report for an error number, in code page 437; empty for numbers that
// have no line of their own.
std::string gibLaufzeitfehlertext(uint16_t nummer);

// The error number of a failed C library call (errno), as DOS would have reported it.
uint16_t laufzeitfehlerVonErrno(int fehlernummer, uint16_t sonst);

// The file last worked on, named in the run-time error report.
extern std::string letzteDatei;
