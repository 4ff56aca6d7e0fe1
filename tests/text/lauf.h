#pragma once
// Runs the built tagmerk-text at a fixed local time (through faketime) in a directory.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

struct Lauf {
    int status = -1;
    std::string aus;
    std::string fehler;
};

inline std::string inAnfuehrung(const std::string& text) {
    std::string ergebnis = "'";
    for (char c : text) ergebnis += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return ergebnis + "'";
}

// The library of faketime as the build found it (empty without one), preloaded directly.
inline std::string faketimeBibliothek() {
    std::error_code fehler;
    return std::filesystem::exists(TAGMERK_LIBFAKETIME, fehler) ? TAGMERK_LIBFAKETIME : "";
}

inline bool faketimeVorhanden() { return !faketimeBibliothek().empty(); }

// Runs at the local time `zeit` ("YYYY-MM-DD hh:mm:ss", TZ=UTC), from which the clock goes on;
// the sanitizer runtime must accept faketime's library being loaded before it. Standard error is
// collected in a file outside the directory, so that the directory holds only what the tool left
// there.
inline Lauf starte(const std::string& zeit, const std::vector<std::string>& argumente,
                   const std::filesystem::path& verzeichnis) {
    const std::filesystem::path fehlerDatei = verzeichnis.string() + ".stderr";
    std::string befehl = "cd " + inAnfuehrung(verzeichnis.string()) +
                         " && TZ=UTC ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 LD_PRELOAD=" +
                         inAnfuehrung(faketimeBibliothek()) + " FAKETIME=" + inAnfuehrung("@" + zeit) + " " +
                         inAnfuehrung(TAGMERK_TEXT);
    for (const auto& a : argumente) befehl += " " + inAnfuehrung(a);
    befehl += " 2> " + inAnfuehrung(fehlerDatei.string());
    Lauf lauf;
    FILE* rohr = ::popen(befehl.c_str(), "r");
    if (!rohr) return lauf;
    std::array<char, 4096> puffer;
    for (std::size_t n; (n = std::fread(puffer.data(), 1, puffer.size(), rohr)) > 0;) lauf.aus.append(puffer.data(), n);
    const int roh = ::pclose(rohr);
    lauf.status = WIFEXITED(roh) ? WEXITSTATUS(roh) : -1;
    std::ifstream ein(fehlerDatei);
    std::stringstream text;
    text << ein.rdbuf();
    lauf.fehler = text.str();
    ein.close();
    std::filesystem::remove(fehlerDatei);
    return lauf;
}
