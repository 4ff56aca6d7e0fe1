#pragma once
// Text of the system (code page 437, lines ending in CR LF) written as a terminal shows it.
#include <ostream>
#include <string>
#include <string_view>

// How control characters of templates and descriptions reach standard output: as the program
// shows them (the symbols of code page 437), or unchanged for a pipe or file that asks for them.
enum class ty_Steuerzeichen { alsSymbole, roh };

// Appends the text in UTF-8: without its CR characters, LF as the line end, other control
// characters by `art`.
void haengeUtf8An(std::string& ziel, std::string_view cp437, ty_Steuerzeichen art);

// Writes the text in UTF-8 the same way.
void schreibeUtf8(std::ostream& aus, std::string_view cp437, ty_Steuerzeichen art = ty_Steuerzeichen::alsSymbole);
