#pragma once
// The German report that the program writes when it ends on a run-time error. It runs after the
// application has been shut down, on the restored terminal.
#include <cstdint>
#include <exception>
#include <iosfwd>
#include <string_view>

struct ty_Laufzeitfehlerdaten {
    uint16_t nummer = 0;
    uint16_t segment = 0;  // the error address: a stable identification of the failing place
    uint16_t offset = 0;
};

// Writes the report line by line (UTF-8) and then waits until a line is entered on `ein`.
// `letzteDatei` and `verzeichnis` are code page 437 texts; the directory line appears only with
// a last file.
void schreibeLaufzeitbericht(std::ostream& aus, std::istream& ein, const ty_Laufzeitfehlerdaten& fehler,
                             std::string_view letzteDatei, std::string_view verzeichnis);

// The run-time error that an exception escaping the event loop stands for (not null): a
// ty_Laufzeitfehler keeps its number; exhausted memory is 203; a stream that cannot be opened,
// read or written is 2, 100 or 101; a failed file operation of the C++ library is 100, or the
// number of its system error; any other failure has number 0, which has no text line.
ty_Laufzeitfehlerdaten gibLaufzeitfehlerdaten(const std::exception_ptr& ausnahme);

// The report for the current state (letzteDatei, the current directory) on standard output and
// standard input.
void meldeLaufzeitfehler(const ty_Laufzeitfehlerdaten& fehler);
