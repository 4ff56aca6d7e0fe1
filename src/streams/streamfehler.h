#pragma once
// The error state of a stream and the exception that carries it to a caller that refuses a
// damaged file.
#include <cstdint>
#include <string>

#include "dos/laufzeitfehler.h"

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

// Thrown by the checked operations (TStream::pruefe, TResourceFile::oeffne ...). what() and
// text() are the German reason in code page 437; datei() is the stream's file, if it has one.
class ty_Streamfehler : public ty_Ausnahme {
public:
    ty_Streamfehler(ty_Streamstatus status, const std::string& text, std::string datei = {})
        : ty_Ausnahme(text, text, std::move(datei)), status_(status) {}
    ty_Streamstatus status() const { return status_; }

private:
    ty_Streamstatus status_;
};
