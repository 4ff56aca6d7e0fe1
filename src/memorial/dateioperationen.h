#pragma once
// Whole-file operations on program file names (code page 437, "\" or "/" between directories,
// found regardless of case). Results are DOS error numbers, 0 for success.
#include <cstdint>
#include <string>
#include <string_view>

// Copies in blocks of 61440 bytes. With `anhaengen` the destination is extended (created when
// it cannot be opened, and then treated as not appending); otherwise it is created or truncated
// and gets the source's time stamp. A source that cannot be opened leaves everything untouched.
// A destination that is the source file itself is left as it is (result 0; 5 when appending).
uint16_t kopiereDatei(std::string_view quelle, std::string_view ziel, bool anhaengen);
// Renames; across file systems the file is copied and the source deleted.
uint16_t verschiebeDatei(std::string_view quelle, std::string_view ziel);
// A name with "?" or "*" deletes every matching file of its directory; the result is then that
// of the directory search (18 when nothing matched, 3 for a missing directory).
uint16_t loescheDatei(std::string_view name);

// True when a directory search for the name finds something (a pattern or a directory counts).
bool dateiExistiert(std::string_view name);
// The part behind a full stop among the name's last four characters (at most 3), else empty.
std::string gibErweiterung(std::string_view name);
// The name part without directory and extension, at most 8 characters.
std::string gibName(std::string_view pfad);
// The directory part up to and including the last separator; empty when there is none.
std::string gibVerzeichnis(std::string_view pfad);
// The name less its last four characters (the base of a set's ".INH" name).
std::string ohneErweiterung(std::string_view name);
