#pragma once
// The paged table editor of "TAGMERK.INI": each page shows up to 12 template lines as rows of
// input fields (command text, menu, function key, explanation) with their validators.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tv/dialog.h"
#include "tv/inputline.h"
#include "tv/statictext.h"
#include "tv/validator.h"

class ty_Tabellenseite;

// The lines of the open configuration file, read one after the other.
class ty_Zeilenleser {
public:
    explicit ty_Zeilenleser(std::vector<std::string> zeilen) : zeilen_(std::move(zeilen)) {}
    bool amEnde() const { return naechste_ >= zeilen_.size(); }
    // The next line; empty at the end.
    std::string lies() { return amEnde() ? std::string() : zeilen_[naechste_++]; }

private:
    std::vector<std::string> zeilen_;
    std::size_t naechste_ = 0;
};

// The command text: characters 32 to 225, and more than spaces.
class ty_BefehlPruefer : public TFilterValidator {
public:
    ty_BefehlPruefer();
    void error() override;
    bool isValid(const std::string& s) override;
};

// The menu: exactly one of the three menu names without their "~" marks.
class ty_MenuePruefer : public TStringLookupValidator {
public:
    ty_MenuePruefer();
    void error() override;
};

// The function key: empty or "F2" to "F10", and no other field of the page holds the same.
class ty_TastenPruefer : public TFilterValidator {
public:
    explicit ty_TastenPruefer(ty_Tabellenseite* seite);
    void error() override;
    bool isValid(const std::string& s) override;

    ty_Tabellenseite* seite;
};

// The text that each validator's error box shows (with the centring mark).
std::string gibBefehlMeldung();
std::string gibMenueMeldung();
std::string gibTastenMeldung();

class ty_Tabellenseite : public TDialog {
public:
    // Reads the rows of one page from the file; page "1" first reads the settings line.
    ty_Tabellenseite(ty_Zeilenleser& datei, const std::string& titel, const TRect& grenzen);

    // Up and Down move four fields back or forward: one row up or down in the same column.
    void handleEvent(TEvent& event) override;
    // Appends the page's lines (page 1 first its settings line) in the columns of the file.
    virtual void schreibeZeilen(std::vector<std::string>& ausgabe) const;

    // The input lines of the page in tab order (four per row).
    std::vector<TInputLine*> eingabefelder() const;

    TInputLine* ersteZeile = nullptr;
    TInputLine* letzteZeile = nullptr;
    uint8_t seitenNummer = 0;
    std::string kopfzeile;

private:
    struct ty_Reihe {
        std::string datei;  // the template name, whole
        TLabel* name;
        TInputLine* befehl;
        TInputLine* menue;
        TInputLine* taste;
        TInputLine* erklaerung;
    };
    std::vector<ty_Reihe> reihen_;
};

// Makes one page; the application's erzeugeTabellenseite.
using ty_Seitenfabrik =
    std::function<std::unique_ptr<ty_Tabellenseite>(ty_Zeilenleser&, const std::string&, const TRect&)>;

// Runs the table editor on the file: all pages are made first, then shown one after the other
// ("~W~eiter " and "~Z~urueck"); "~S~peichern " writes every page into the file. Result: cmOK
// after saving, cmCancel. A file that cannot be read or written is a run-time error.
uint16_t bearbeiteTabelle(std::string_view dateiname, const ty_Seitenfabrik& erzeuge = {});
