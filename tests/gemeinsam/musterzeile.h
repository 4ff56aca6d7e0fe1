#pragma once
// A template line of TAGMERK.INI written by hand in the columns of the file (name to 9, command
// to 14, menu to 12, key to 4, then the explanation), so that tests do not build their input with
// the code they test.
#include <cstddef>
#include <string>

inline std::string musterzeile(const std::string& datei, const std::string& befehl, const std::string& menue,
                               const std::string& taste, const std::string& erklaerung) {
    auto fuelle = [](const std::string& s, std::size_t w) {
        return s.size() < w ? s + std::string(w - s.size(), ' ') : s;
    };
    return fuelle(datei, 9) + fuelle(befehl, 14) + fuelle(menue, 12) + fuelle(taste, 4) + erklaerung;
}
