#pragma once
// A template compiled once for the rendering of many days: its text split into literal pieces,
// value variables and memorial-day lists, so that a day is rendered by appending pieces instead
// of searching the text once per variable. The result is byte for byte the interpreter's
// (ty_Musterdatei): a template in which a value could join the text around it into another
// variable name is not compiled, and a day whose values or lists could do so, or whose text
// would reach the limits of the interpreter's areas, is left to the interpreter.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/datumsgruppe.h"
#include "templates/festeinstellungen.h"
#include "templates/gedenkbestand.h"
#include "templates/variablen.h"

class ty_Vorlagenprogramm {
public:
    // The template text in code page 437 (cut as the interpreter cuts it); nullopt when only
    // the interpreter can render it.
    static std::optional<ty_Vorlagenprogramm> uebersetze(std::string_view vorlage);

    // Appends code page 437 text to ziel in the form of an output (for example UTF-8); printable
    // ASCII (0x20 to 0x7E) must stay as it is, which lets the values of a day that hold only
    // such characters be appended as they are.
    using ty_Umsetzung = void (*)(std::string& ziel, std::string_view cp437);

    // Appends the day's rendering with its line end to ausgabe: in code page 437, or through
    // umsetzung, with the literal pieces converted once for all days. False, with nothing
    // appended, when this day must be rendered by the interpreter.
    bool rendere(const ty_Datumsgruppe& gruppe, const ty_Gedenkbestand* bestand, std::string& ausgabe,
                 ty_Umsetzung umsetzung = nullptr);
    // The calendars (bit 1 << art) whose variables and lists the template uses: those that
    // rendere reads of the group.
    uint8_t gibKalender() const { return kalender_; }

    // The settings of the feasts that the renderings follow; the defaults until set.
    void setzeFesteinstellungen(const ty_Festeinstellungen& einstellungen) { feste_ = ty_Festumfeld(einstellungen); }

private:
    enum class ty_Art : uint8_t { text, wert, eintrag, liste };
    enum class ty_Eintragswert : uint8_t { tag, monat, bedeutung, bereich, beschreibung };
    struct ty_Stueck {
        ty_Art art;
        uint32_t anfang = 0, laenge = 0;  // the piece's place in text_ (for a variable: its name)
        int32_t nummer = 0;               // table index, entry value or list number
    };
    struct ty_Liste {
        ty_Kalenderart art;
        ty_Listenart erzeuger;
        uint32_t namenslaenge = 0;
        std::vector<ty_Stueck> muster;  // the rest of the line behind the variable
    };

    ty_Vorlagenprogramm() = default;
    bool pruefeWerte(const ty_Datumsgruppe& gruppe);
    std::string_view stueckText(const ty_Stueck& s) const { return std::string_view(text_).substr(s.anfang, s.laenge); }
    // Appends one copy of a list's pattern for entry e (nullptr: the pattern as it stands).
    // One copy of the pattern for entry e (none: the names as they stand), an announcement with
    // the day it is kept on.
    void haengeMusterAn(const ty_Liste& liste, const ty_Bestandseintrag* e, const ty_Jahrestag* gehalten,
                        std::string& ziel) const;
    std::size_t musterlaenge(const ty_Liste& liste) const;
    bool rendereListe(const ty_Liste& liste, const ty_Datumsgruppe& gruppe, const ty_Gedenkbestand* bestand,
                      std::string& ziel) const;

    std::string text_;
    std::vector<ty_Stueck> stuecke_;
    std::vector<ty_Liste> listen_;
    std::vector<int32_t> benutzt_;        // table indices of the values used
    std::vector<bool> zeilenendeStoert_;  // by table index: used in a list's pattern
    // A value of the day: a number's digits, or a text cut as a replacement cuts it.
    struct ty_Tageswert {
        std::string text;
        std::array<char, 12> ziffern{};
        uint8_t ziffernzahl = 0;
        bool alsZahl = false;
        bool schlicht = false;  // only printable ASCII
        std::string umgesetzt;  // a text that is not through the output's conversion
        std::string_view sicht() const { return alsZahl ? std::string_view(ziffern.data(), ziffernzahl) : text; }
    };
    std::vector<ty_Tageswert> werte_;                       // the values for the day, by table index
    mutable std::vector<ty_Gedenkbestand::ty_Fund> funde_;  // the entries of the list being rendered
    ty_Festumfeld feste_;
    uint8_t kalender_ = 0;
    // The text pieces and the line end in the form of the output literaleFuer_ (as they stand
    // for none): one after the other in literale_, each text piece's place in it by piece, the
    // line end last.
    struct ty_Ort {
        uint32_t anfang = 0, laenge = 0;
    };
    bool literaleBereit_ = false;
    ty_Umsetzung literaleFuer_ = nullptr;
    std::string literale_;
    std::vector<ty_Ort> literalorte_;
    std::size_t zeilenendeAnfang_ = 0;
    std::size_t textlaenge_ = 0;                // of the text pieces in code page 437
    std::vector<uint32_t> variabel_;            // the pieces that are not text
    std::vector<std::string_view> tagesteile_;  // their output for the day, by place in variabel_
    std::string liste_;                         // a list's text in code page 437 before its conversion
    std::vector<std::string> listentexte_;      // the lists of the day through the conversion, by list
    void setzeUmsetzung(ty_Umsetzung umsetzung);
    void haengeAn(std::string& ziel, std::string_view cp437, ty_Umsetzung umsetzung) const;
};
