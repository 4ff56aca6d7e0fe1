#pragma once
// The memorial-day entry as the database stores it: the tables of kinds and areas, the 283-byte
// data record (field by field, little-endian) and the text forms of an entry.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <string>

#include "calendar/eingabe.h"
#include "memorial/fehlermelder.h"
#include "memorial/gedenktag.h"

enum ty_Bedeutung : int16_t {
    bdHistorisch = 0,
    bdGeburtstag,
    bdNamenstag,
    bdPersoenlich,
    bdGedenktag,
    bdGebotenerGedenktag,
    bdFest,
    bdHerrenfest,
    bdHochfest,
};

enum ty_Bereich : int16_t {
    brAllgemein = 0,
    brChristlich,
    brJuedisch,
    brIslamisch,
    brKatholisch,
    brEvangelisch,
    brRegional,
    brDioezesan,
    brLokal,
};

inline constexpr int anzahlBedeutungen = 9;
inline constexpr int anzahlBereiche = 9;

// The texts of the tables in code page 437; a value outside a table gives an empty text.
const std::string& gibBedeutungsLabel(int32_t bedeutung);     // radio-button text
const std::string& gibBedeutungsName(int32_t bedeutung);      // detailed text form
const std::string& gibBedeutungsKurzform(int32_t bedeutung);  // "$Bedeutung$"
const std::string& gibBereichsLabel(int32_t bereich);
const std::string& gibBereichsName(int32_t bereich);
const std::string& gibBereichsKurzform(int32_t bereich);  // "$Bereich$"
// "nicht löschen" for 0, "danach löschen" otherwise.
const std::string& gibLoeschText(uint16_t danachLoeschen);
// The calendar row of the month names of an area's entries: 0 Gregorian, 1 Jewish, 2 Islamic.
int gibMonatsnamenZeile(int32_t bereich);

// Why a record cannot be an entry: it fails a check of the memorial-day window.
enum class ty_Eintragsmangel : uint8_t { keiner, art, datum, voraus, jahre, nieImMonat };
inline constexpr std::size_t anzahlMaengel = 5;
// The checks of the memorial-day window: kind and area of the tables, day 1 to 31 and a month of
// the area's calendar, 0 to 99 days of advance notice, the years 3 to 9999, and a day that the
// month has in some year (nieImMonat for 30 February, 31 April, 30 WeAdar).
ty_Eintragsmangel pruefeEintrag(const ty_Gedenktag& eintrag);
// The date dialog's check of the entry's day in the calendar of its area (pruefeJahrestag).
ty_Pruefung pruefeEintragstag(const ty_Gedenktag& eintrag);

// --- the data record

inline constexpr std::size_t datensatzLaenge = 283;
inline constexpr std::size_t blockLaenge = 275;       // the fields nummer .. bereich
inline constexpr std::size_t inhaltSatzLaenge = 287;  // an ".INH" record: data record + link
inline constexpr std::size_t beschreibungsLaenge = 255;

using ty_Eintragsdaten = std::array<uint8_t, datensatzLaenge>;

// Writes the fields tag .. bereich; the bytes behind the description's length are left as they
// were, so a record read and written again keeps them byte for byte.
void schreibeDatensatz(const ty_Gedenktag& eintrag, std::span<uint8_t, datensatzLaenge> ziel);
// The data record with zero bytes behind the description.
ty_Eintragsdaten gibDatensatz(const ty_Gedenktag& eintrag);
// The same as an ".INH" record with its link still zero, as ty_Gedenkdatei::fuegeEin takes it.
std::array<uint8_t, inhaltSatzLaenge> gibInhaltssatz(const ty_Gedenktag& eintrag);

// The inits from stored data: every field is set from the data (jahr 0), then the record gets
// the date object of its area. A description length above 255 cannot occur (one byte).
void uebernimmBlock(ty_Gedenktag& eintrag, int32_t tag, int32_t monat, std::span<const uint8_t, blockLaenge> block);
void uebernimmDatensatz(ty_Gedenktag& eintrag, std::span<const uint8_t, datensatzLaenge> daten);
// The fields alone, without a date object (for reading many records quickly).
void liesFelder(ty_Gedenktag& eintrag, int32_t tag, int32_t monat, std::span<const uint8_t, blockLaenge> block);
void liesFelder(ty_Gedenktag& eintrag, std::span<const uint8_t, datensatzLaenge> daten);
// The stored notice field of a data record alone, for lookups that skip entries by it.
int32_t liesVorausTage(std::span<const uint8_t, datensatzLaenge> daten);
std::unique_ptr<ty_Gedenktag> erzeugeAusDatensatz(std::span<const uint8_t, datensatzLaenge> daten);

// The blank record: tag 0, monat 0, nummer 1, vonJahr 3, bisJahr 9999, everything else 0.
const ty_Gedenktag& leerEintrag();

// Day and month as decimal text without leading blanks or zeros.
std::string gibTagText(const ty_Gedenktag& eintrag);
std::string gibMonatText(const ty_Gedenktag& eintrag);

// --- the text forms

// The day of the short line: " 3. 5." for a Gregorian entry, "15. Nisan" for a Jewish or Islamic
// one (the month by name), each with the year of an entry shown in one year only (" 3. 5.2027",
// "15. Nisan 5787").
std::string gibKurzdatum(const ty_Gedenktag& eintrag);
// The short line (gibKurzdatum, a blank, the description) and, when `ausfuehrlich`, the two detail lines and an
// empty line. Nothing is written once `fehler` holds an error; a write fault records error 120
// and ends the entry.
void schreibeEintrag(std::ostream& aus, const ty_Gedenktag& eintrag, bool ausfuehrlich, ty_Fehlermelder& fehler);
