/*
 * Sorts a command line into positional arguments and options in one pass from left to right,
 * testing arguments that begin with two dashes against the caller's two lists. Options are stored
 * and looked up under their full spelling, dashes included.
 */
#include "text/aufruf.h"

#include <algorithm>

// A switch that was given yields an empty string, not nullopt, so its presence is tested with
// has_value().
std::optional<std::string> ty_Aufruf::option(std::string_view name) const {
    const auto fund = optionen.find(name);
    if (fund == optionen.end()) return std::nullopt;
    return fund->second;
}

std::string gibZuVieleAngaben(const std::vector<std::string>& positionen, std::size_t erlaubt) {
    // Keeps positionen[erlaubt] in range; with erlaubt 1, {"2026", "2027"} names "2027".
    if (positionen.size() <= erlaubt) return "Zu viele Angaben.";
    return "Zu viele Angaben: \"" + positionen[erlaubt] + "\".";
}

std::optional<ty_Aufruf> zerlegeAufruf(const std::vector<std::string>& argumente,
                                       std::initializer_list<std::string_view> erlaubt, std::string& grund,
                                       std::initializer_list<std::string_view> schalter) {
    ty_Aufruf aufruf;
    for (std::size_t i = 1; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        // "-" and "-x" count as positional, which lets "-" stand for standard input.
        if (a.size() <= 1 || !a.starts_with("--")) {
            aufruf.positionen.push_back(a);
            continue;
        }
        if (std::find(schalter.begin(), schalter.end(), a) != schalter.end()) {
            aufruf.optionen[a] = "";
            continue;
        }
        if (std::find(erlaubt.begin(), erlaubt.end(), a) == erlaubt.end()) {
            grund = "Unbekannte Option \"" + a + "\".";
            return std::nullopt;
        }
        if (i + 1 >= argumente.size()) {
            grund = a + " ohne Wert.";
            return std::nullopt;
        }
        // Takes the next argument whatever it looks like, so a value may itself begin with dashes;
        // a repeated option overwrites the earlier value.
        aufruf.optionen[a] = argumente[++i];
    }
    return aufruf;
}
