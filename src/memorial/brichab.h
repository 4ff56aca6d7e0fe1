#pragma once
// The end of the program after an internal error: the text and a line end go to standard
// output, then run-time error 211 unwinds to main.
#include <string_view>

[[noreturn]] void brichAb(std::string_view text);
