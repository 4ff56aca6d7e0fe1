#pragma once
// The deferred error record: an operation that meets an error deep inside records a number and
// two texts and returns; the application shows the message before it handles the next event.
// The message formats come from the string list "Fehlerliste" of the resource file.
#include <cstdint>
#include <string>
#include <string_view>

#include "memorial/fehlermelder.h"

class TResourceFile;

class ty_Fehler : public ty_Fehlermelder {
public:
    // Stores the three values; each text is cut to 80 characters. A second error recorded
    // before the first is shown replaces it.
    void setzeFehler(uint16_t nummer, std::string_view text1, std::string_view text2) override;
    bool fehlerVorhanden() const override { return fehlerNummer != 0; }

    uint16_t fehlerNummer = 0;
    std::string fehlerText1;
    std::string fehlerText2;
};

// The message of an error: the format text of "Fehlerliste" for the number (the record's number
// when 0), its "%s" filled with text1 and text2, or the record's texts where those are empty.
// A number the list lacks, or a resource file without the list, gives an empty text.
std::string gibFehlertext(TResourceFile* ressourcen, uint16_t nummer, std::string_view text1, std::string_view text2,
                          const ty_Fehler& satz);

// Shows the error recorded in `satz` once, as a centred error box of 48 × 11 on the desktop, with
// the message formats of `ressourcen`, and clears the record; the result is the box's command (0
// when nothing was recorded).
uint16_t zeigeFehler(ty_Fehler& satz, TResourceFile* ressourcen);
