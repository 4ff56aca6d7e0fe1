#pragma once
// Text of the system (code page 437, lines ending in CR LF) written as a terminal shows it.
#include <ostream>
#include <string_view>

// Writes the text in UTF-8 without its CR characters.
void schreibeUtf8(std::ostream& aus, std::string_view cp437);
