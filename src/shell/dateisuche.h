#pragma once
// A file located along a fixed order of places: the current directory, the program's directory,
// the root of the file system, then every directory below the root, depth first.
#include <string>
#include <string_view>

class ty_Dateisuche {
public:
    // Searches at once. `wurzel` is the directory that stands for the root ("/"); tests point it
    // at a tree of their own.
    explicit ty_Dateisuche(std::string_view name, std::string wurzel = "/");
    virtual ~ty_Dateisuche() = default;
    ty_Dateisuche(const ty_Dateisuche&) = delete;
    ty_Dateisuche& operator=(const ty_Dateisuche&) = delete;

    // Every directory below `verzeichnis` (ending with "/"), in the order of the listing, depth
    // first; symbolic links are not followed and the file system of the root is not left.
    virtual bool sucheUnterhalb(const std::string& verzeichnis);
    // True when the directory (ending with "/") holds the file; it becomes the place found.
    virtual bool pruefeVerzeichnis(const std::string& verzeichnis);
    virtual bool pruefeAktuell();
    virtual bool pruefeProgrammverzeichnis();

    // The directory where the file was found, absolute and ending with "/"; when it was not
    // found, the German message "Datei … habe ich nicht gefunden.".
    const std::string& gibFundort() const { return fundort; }
    bool istGefunden() const { return gefunden; }

    std::string dateiName;
    std::string fundort;
    bool gefunden = false;

protected:
    std::string wurzel_;

private:
    bool sucheUnterhalb(const std::string& verzeichnis, unsigned long geraet);
};
