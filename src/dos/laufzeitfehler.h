#pragma once
// The error rule of the system.
//
// Every error is thrown as a type derived from ty_Ausnahme (below). It carries the German text for
// the user (code page 437) and the file the error concerns (code page 437), which the place that
// throws names; reading or changing a memorial-day set names the set's file, not its private
// working copy. No global state remembers a "last file": whoever shows an error takes the file
// from the exception, and an error that concerns no file names none.
//
// Who throws what:
// - dos, einstellungen, templates, oberflaeche (oeffneDatei) and the clock record of the shell:
//   ty_Laufzeitfehler with the number of the failure (loeseLaufzeitfehlerAus; a failed system
//   call through loeseDateifehlerAus, its number from errno).
// - memorial: ty_Laufzeitfehler for a file that cannot be read or written; ty_Datenfehler, a
//   ty_Laufzeitfehler with a German description, for a damaged or missing file of a set or a set
//   that must not be changed; ty_Sperrfehler when another writer holds the set; brichAb raises
//   211, which names no file, for an internal error.
// - streams: an error only marks the stream; TStream::pruefe (and TResourceFile::oeffne through it)
//   throws ty_Streamfehler with the German reason and the stream's file.
// - the start of the program: ty_Startabbruch; the tool tagmerk-text: ty_Werkzeugabbruch (both
//   carry their own UTF-8 line); a terminal that curses refuses: ty_Ausnahme itself; the tests'
//   memory driver: TEreignisseErschoepft.
// - A call against a function's contract (a stream type registered twice, a record too small)
//   is a std::logic_error; like any other exception it ends in the report, with number 0.
// - ty_Signalende (tv/endesignal.h) is no error but the way out of the event loop on a signal;
//   it stays outside this hierarchy so that no handler of errors stops it.
//
// Where an error turns into a message:
// - In the program, a place that can go on catches it and shows a message box (gibFehlergrund of
//   shell/gedenkanbindung names the file), or notes a number in the deferred error record
//   (ty_Fehlermelder), which the application shows before the next event.
// - Everything else unwinds out of the event loop to starteTagmerk (shell/hauptprogramm.cpp): the
//   application is shut down first (the set closed, the terminal given back), then the run-time
//   report is written (shell/laufzeitbericht): the number's line, the file's and the directory's
//   lines when the exception names a file, the address; the exit status is 0.
// - In tagmerk-text, fuehreTextwerkzeugAus turns ty_Werkzeugabbruch into its line on standard error
//   and its status, a ty_Laufzeitfehler or ty_Streamfehler into its German line (a run-time
//   error's with the file it names) and status kDateifehler; main reports the what() of any other.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The base of the system's exceptions. what() stays the short technical text of each type;
// text() is the German text for the user in code page 437 (empty where a type has none);
// datei() is the file the error concerns in code page 437 (empty where it concerns none).
class ty_Ausnahme : public std::runtime_error {
public:
    ty_Ausnahme(const std::string& was, std::string text, std::string datei = {})
        : std::runtime_error(was), text_(std::move(text)), datei_(std::move(datei)) {}
    // An error whose technical text is its German text, concerning no file.
    explicit ty_Ausnahme(const std::string& text) : ty_Ausnahme(text, text) {}
    const std::string& text() const { return text_; }
    const std::string& datei() const { return datei_; }

private:
    std::string text_;
    std::string datei_;
};

// A run-time error of the system: its number picks the first line of the report (text() is
// that line), the place that raised it gives the report's address.
class ty_Laufzeitfehler : public ty_Ausnahme {
public:
    ty_Laufzeitfehler(uint16_t nummer, std::string_view ort, std::string datei = {});
    uint16_t nummer() const { return nummer_; }
    // The "address" of the report: a stable identification of the place that raised the error.
    uint16_t segment() const { return segment_; }
    uint16_t offset() const { return offset_; }

protected:
    // For a run-time error with a German text of its own in place of the number's line.
    ty_Laufzeitfehler(uint16_t nummer, std::string_view ort, std::string text, std::string datei);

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

// Throws ty_Laufzeitfehler; `datei` names the file it concerns (code page 437), if any.
[[noreturn]] void loeseLaufzeitfehlerAus(uint16_t nummer, std::string_view ort, std::string datei = {});

// The first line(s) of the report for an error number, in code page 437; empty for numbers that
// have no line of their own.
std::string gibLaufzeitfehlertext(uint16_t nummer);

// The error number of a failed C library call (errno), as DOS would have reported it.
uint16_t laufzeitfehlerVonErrno(int fehlernummer, uint16_t sonst);
