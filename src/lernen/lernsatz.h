#pragma once
// The memorial days of the tutorial's own set ("lernen.idx", "lernen.inh", "lernen.vrs"), on
// which lesson 2 enters, changes and deletes the birthday of Tante Wilma.
#include <string_view>

// Writes the tutorial set anew into the directory; false when it cannot be written.
bool schreibeLernsatz(std::string_view verzeichnis);
