#pragma once
// The template interpreter: reads a template file, replaces its "$" variables with the values
// of one day in the fixed order of the variable table, and writes the result to a text stream.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "calendar/datumsgruppe.h"
#include "templates/festeinstellungen.h"
#include "templates/gedenkquelle.h"
#include "templates/textbereich.h"
#include "templates/variablen.h"

// The line end written behind a rendering (the text views ignore the CR).
inline constexpr std::string_view kZeilenende = "\r\n";

// The pattern of a list variable holds at most this many characters.
inline constexpr std::size_t kMusterHoechstlaenge = 255;

class ty_Musterdatei {
public:
    // Obtains the three text areas; exhausted memory is the run-time error 203.
    ty_Musterdatei();

    // Renders the template file for the day of gruppe into ausgabe, followed by one line end.
    // speicher supplies the memorial-day lists; without one the list lines vanish. A missing or
    // unreadable file raises the run-time error of the file operation.
    void verarbeite(std::string_view dateiName, std::ostream& ausgabe, const ty_Datumsgruppe& gruppe,
                    ty_Gedenkquelle* speicher);

    // The same for a template text already in memory (code page 437; at most its first 16,382
    // characters are used, a 0 byte ends it).
    void verarbeiteText(std::string_view vorlage, std::ostream& ausgabe, const ty_Datumsgruppe& gruppe,
                        ty_Gedenkquelle* speicher);

    // Replaces every occurrence of name in the current text by wert.
    void ersetze(std::string_view name, std::string_view wert);
    // Expands every occurrence of the list variable name with the producer of the given kind;
    // without speicher the variable and the rest of its line are removed.
    void ersetzeListe(std::string_view name, ty_Listenart erzeuger, ty_Gedenkquelle* speicher, int16_t jahr,
                      int16_t art);

    std::string_view text() const { return text_.text(); }
    // How many memorial days the last rendering left out of its lists because the page (at most
    // 16,382 characters) could not hold them; a line "... und N weitere Gedenktage" stands for them.
    std::size_t weggelassen() const { return weggelassen_; }

    // The settings of the feasts that the renderings follow; the defaults until set.
    void setzeFesteinstellungen(const ty_Festeinstellungen& einstellungen) { feste_ = ty_Festumfeld(einstellungen); }

private:
    void ladeText(std::string_view vorlage);
    void haengeListeAn(std::string_view muster, std::size_t platz);
    // Replaces a value variable, computing its value only when its name occurs.
    void ersetzeVariable(const ty_Variable& variable, const ty_Datumsgruppe& gruppe);
    // A list variable; the day's chains are selected before the first list of a calendar and
    // the set is put back on its current entry after the last.
    void ersetzeGedenkliste(const ty_Variable& variable, const ty_Datumsgruppe& gruppe, ty_Gedenkquelle* speicher);

    ty_Textbereich text_;
    ty_Textbereich arbeit_;
    ty_Textbereich liste_;
    std::string wert_;
    int16_t laenge_ = 0;
    ty_Festumfeld feste_;
    std::size_t weggelassen_ = 0;
};
