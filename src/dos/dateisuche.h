#pragma once
// A file located in the program's own places: the current directory (the data directory), the
// shared folder of an installed program and a further place a caller may name, first in each
// place itself, then in their subdirectories, depth first, up to a bound on the directories
// visited.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// At most this many subdirectories are visited by one search.
inline constexpr std::size_t kSuchgrenze = 256;

// The subdirectories below some places, one at a time: depth first, in the order of the listing
// (names regardless of case); symbolic links are not followed, no other file system is entered.
class ty_Verzeichnisgang {
public:
    explicit ty_Verzeichnisgang(const std::vector<std::string>& orte, std::size_t grenze = kSuchgrenze);
    // The next directory, ending with "/"; none when all are visited or the bound is reached.
    std::optional<std::string> naechstes();

private:
    struct ty_Offen {
        std::string verzeichnis;
        unsigned long geraet;
    };
    void merkeUnterverzeichnisse(const std::string& verzeichnis, unsigned long geraet);

    std::vector<ty_Offen> offen_;
    std::size_t uebrig_;
};

// The places of a search: the current directory, the shared folder, then `zusatz` when it is
// not empty; each absolute, ending with "/", none twice.
std::vector<std::string> gibSuchorte(const std::string& zusatz);

// The search done a few directories at a time, so that an idle loop can run it between events.
class ty_Schrittsuche {
public:
    ty_Schrittsuche(std::string_view name, const std::string& zusatz);
    // Looks into at most `anzahl` more directories (the places themselves all at the first
    // call); true when the search has ended, found or not.
    bool weiter(std::size_t anzahl);
    bool istGefunden() const { return gefunden_; }
    // The directory where the file was found, absolute and ending with "/".
    const std::string& gibFundort() const { return fundort_; }

private:
    std::string name_;
    std::vector<std::string> orte_;
    std::optional<ty_Verzeichnisgang> gang_;
    std::string fundort_;
    bool gefunden_ = false;
    bool beendet_ = false;
};

class ty_Dateisuche {
public:
    // Searches at once. `zusatz` is a further place to search (tests point it at a tree of
    // their own); empty: only the program's places.
    explicit ty_Dateisuche(std::string_view name, const std::string& zusatz = {});
    virtual ~ty_Dateisuche() = default;
    ty_Dateisuche(const ty_Dateisuche&) = delete;
    ty_Dateisuche& operator=(const ty_Dateisuche&) = delete;

    // The directory where the file was found, absolute and ending with "/"; when it was not
    // found, the German message "Datei … habe ich nicht gefunden.".
    const std::string& gibFundort() const { return fundort; }
    bool istGefunden() const { return gefunden; }

    std::string dateiName;
    std::string fundort;
    bool gefunden = false;
};
