#pragma once
// Reading a template file: its first 16,382 characters in code page 437.
#include <string>
#include <string_view>

// Reads the template named dateiName (a DOS-like name in code page 437, cut to the longest path
// of the file system unless ganzerName, found regardless of case). A file that is valid UTF-8
// with multi-byte sequences is converted to code page 437 first; any other file is taken byte for
// byte. A file that cannot be opened or read raises the run-time error (2 file not found, 3 path
// not found, 5 access denied, 100 read error).
std::string liesVorlage(std::string_view dateiName, bool ganzerName = false);
