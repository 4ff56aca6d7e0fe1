#pragma once
// The German report that the program writes when it ends on a run-time error. It runs after the
// application has been shut down, on the restored terminal.
#include <cstdint>
#include <exception>
#include <iosfwd>
#include <string>
#include <string_view>

struct ty_Laufzeitfehlerdaten {
    uint16_t nummer = 0;
    uint16_t segment = 0;  // the error address: a stable identification of the failing place
    uint16_t offset = 0;
    std::string datei;  // the file the error concerns (code page 437); empty for none
};

// Writes the report line by line (UTF-8) and then waits until a line is entered on `ein`.
// `verzeichnis` is a code page 437 text; the lines of the file and the directory appear only when
// the error names a file.
void schreibeLaufzeitbericht(std::ostream& aus, std::istream& ein, const ty_Laufzeitfehlerdaten& fehler,
                             std::string_view verzeichnis);

// The run-time error that an exception escaping the event loop stands for (not null): a
// ty_Laufzeitfehler keeps its number; exhausted memory is 203; a stream that cannot be opened,
// read or written is 2, 100 or 101; a failed file operation of the C++ library is 100, or the
// number of its system error; any other failure has number 0, which has no text line. The file
// is the one the exception names (ty_Ausnahme::datei).
ty_Laufzeitfehlerdaten gibLaufzeitfehlerdaten(const std::exception_ptr& ausnahme);

// The report, with the current directory, on standard output and standard input.
void meldeLaufzeitfehler(const ty_Laufzeitfehlerdaten& fehler);
