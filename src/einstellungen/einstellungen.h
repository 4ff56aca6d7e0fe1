#pragma once
// The configuration file "TAGMERK.INI": its settings line, the fixed-column template table,
// its check against the template files on disk, the template menus and their status line
// definitions built from it, the palette switch and the line rewriter.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "basis/befehle.h"
#include "behaelter/abgleich.h"
#include "behaelter/baum.h"

inline constexpr std::string_view kKonfigurationsdatei = "TAGMERK.INI";
inline constexpr std::string_view kStandardEinstellungen = "Einstellungen:F+";
inline constexpr std::size_t kEinstellungenLaenge = 20;
inline constexpr std::size_t kZeilenLaenge = 255;
// The columns of the template name in a line; a longer name (as long as the file system allows)
// takes as many more characters and pushes the other columns right by as many.
inline constexpr std::size_t kNamensspalten = 8;

// The three day menus, by the letter of a template line.
inline constexpr std::string_view kMenueHeute = "He~u~te";
inline constexpr std::string_view kMenueAndererTag = "~A~nderer Tag";
inline constexpr std::string_view kMenueDetails = "~D~etails";
// The menu title of a menu letter ('H', 'A', 'D'); empty for any other.
std::string_view gibMenuetitel(char buchstabe);

// The lines of a text file, each cut to 255 characters (and as many more as a template name at
// its start is longer than eight), CR LF or LF ended; a file in UTF-8 with
// umlauts is converted to code page 437. A file that cannot be opened or read is a run-time error.
std::vector<std::string> liesTextzeilen(std::string_view dateiname);
// The same, or false when the file cannot be opened.
bool liesTextzeilenFallsVorhanden(std::string_view dateiname, std::vector<std::string>& zeilen);
// Replaces the file by the lines, each ended by CR LF; the old file stays whole on a failure
// (run-time error).
void schreibeTextzeilen(std::string_view dateiname, const std::vector<std::string>& zeilen);

// One template line read by its columns.
struct ty_Musterzeile {
    std::string datei;       // columns 1–8 (or the longer name) without trailing spaces
    std::string befehl;      // columns 10–22 without trailing spaces
    char menue = ' ';        // column 24 in capitals
    std::string menuename;   // columns 24–34 without trailing spaces
    std::string taste;       // columns 36–38 without spaces
    std::string erklaerung;  // columns 40–255
};
ty_Musterzeile zerlegeMusterzeile(std::string_view zeile);
// The line of the fields: each filled with spaces to its columns, a longer one written whole.
std::string setzeMusterzeile(const ty_Musterzeile& teile);
// The character at a 1-based column, 0 beyond the end of the line.
char gibZeichenAn(std::string_view zeile, std::size_t spalte);
bool istLeerzeile(std::string_view zeile);
// The key of a line: its template name without spaces, in capitals.
std::string gibZeilenschluessel(std::string_view zeile);
// The complete-line test of the check: command text, menu letter and function key.
bool istZeileVollstaendig(std::string_view zeile);
// The key code of "F2" … "F10" (either case): (n − 1) × 256 + 0x3B00; 0 for an empty text.
uint16_t gibTastencode(std::string_view tastentext);
// The part of the settings line before its first colon is "Einstellungen".
bool istEinstellungszeile(std::string_view zeile);

// The configuration lines, in the order of their keys (equal keys in the order read).
class ty_Zeilenbaum : public ty_Baum {
public:
    int vergleiche(std::string_view a, std::string_view b) const override;
};

// Template names as they are on disk, in the order of their capitals.
class ty_Namenbaum : public ty_Baum {
public:
    int vergleiche(std::string_view a, std::string_view b) const override;
};

// Merge walk of the configuration lines with the template names on disk: lines of templates
// that are gone are deleted, names without a line are collected in `neueMuster`.
class ty_MusterAbgleich : public ty_Abgleich {
public:
    ty_MusterAbgleich(ty_Zeilenbaum& zeilen, ty_Baum& namen)
        : ty_Abgleich(zeilen, namen), zeilen_(zeilen), namen_(namen) {}
    int vergleiche() override;
    void nurZweite() override;
    void nurErste() override;

    ty_Namenbaum neueMuster;
    bool hatNeue = false;

private:
    ty_Zeilenbaum& zeilen_;
    ty_Baum& namen_;
};

// The base names, as they are on disk, of the template files "*.zkr" of the current directory
// that a line can name: of any length, without a blank.
std::vector<std::string> sucheMusternamen();

// Compares the configuration with the template files of the current directory (names without
// regard to case) and completes the file: the lines keep their order, lines of templates that
// are gone are dropped, new templates get a line of their own name at the end, a bad settings
// line becomes "Einstellungen:F+". True when the configuration is incomplete.
bool pruefeEinstellungen(std::string& einstellungen);

// Drops the template lines of the file whose template no longer exists (after the program
// deleted one); the file is rewritten only when a line goes.
void entferneZeilenOhneMuster(std::string_view dateiname);

// Rewrites one line of a text file: mode 1 replaces line `nummer` by the text, mode 2 puts the
// text before it, any other mode drops it; a file with fewer lines stays as it is. The file is
// replaced only once the new content is safely written; errors are run-time errors.
void ersetzeZeile(std::string_view text, int32_t nummer, std::string_view dateiname, int16_t modus);
