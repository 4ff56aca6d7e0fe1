#pragma once
// The error state of a stream and the exception that carries it to a caller that refuses a
// damaged file.
#include <cstdint>
#include <stdexcept>
#include <string>

enum class ty_Streamstatus : int16_t {
    ok = 0,
    zugriffsfehler = -1,    // the file could not be positioned or accessed
    oeffnungsfehler = -2,   // the file could not be opened or created
    lesefehler = -3,        // a read past the end of the data (or past the current read limit)
    schreibfehler = -4,     // the data could not be written
    unbekannterTyp = -5,    // an object reference names a type that is not registered
    nichtRegistriert = -6,  // an object of an unregistered type was to be written
    formatfehler = -7,      // the data are damaged: impossible counts, sizes, positions, nesting
};

// Thrown by the checked operations (TStream::pruefe, TResourceFile::oeffne ...). what() is the
// German reason in code page 437.
class ty_Streamfehler : public std::runtime_error {
public:
    ty_Streamfehler(ty_Streamstatus status, const std::string& text)
        : std::runtime_error(text), status_(status) {}
    ty_Streamstatus status() const { return status_; }

private:
    ty_Streamstatus status_;
};
