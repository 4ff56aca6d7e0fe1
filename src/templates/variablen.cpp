/*
 * Builds the table of template variables once and computes the value of a single variable for a
 * given day. baueTabelle goes through the calendars, forms each name and stores the function that
 * yields its value; berechneWert later calls that function, with the feast settings where the
 * entry needs them. The value functions append to their target and do not clear it, so the caller
 * hands over an empty string. The order of the table is the order in which the interpreter
 * replaces the names, so moving an entry can change a rendering.
 */
#include "templates/variablen.h"

#include <charconv>
#include <span>

#include "calendar/kalendertexte.h"
#include "calendar/liturgisch.h"
#include "calendar/roemisch.h"
#include "calendar/sommerzeit.h"
#include "calendar/tagesfunktionen.h"
#include "calendar/zykluskalender.h"
#include "dos/codepage.h"
#include "templates/festeinstellungen.h"

namespace {

// Twelve characters are enough for the longest int32_t, -2147483648 with its 11, so to_chars
// cannot run out of room and only its end pointer is used.
void zahl(std::string& ziel, int32_t wert) {
    char puffer[12];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert).ptr;
    ziel.append(puffer, ende);
}

// The downcast is not checked at run time and fits only kaGregorianisch and kaJulianisch.
// baueTabelle keeps to this by entering the functions that rely on it for these two calendars
// alone.
const ty_DatumJulianisch& christlich(const ty_Datumsgruppe& g, ty_Kalenderart art) {
    return static_cast<const ty_DatumJulianisch&>(g.datum(art));
}

// A length whose type has no text adds nothing. The test for typ >= 0 comes before the cast, since
// a negative value would turn into a huge index.
void juedJahrestypText(std::string& ziel, int16_t laenge) {
    const int16_t typ = gibJuedJahrestyp(laenge);
    if (typ >= 0 && typ < static_cast<int16_t>(juedJahrestypTexte().size()))
        ziel += juedJahrestypTexte()[static_cast<std::size_t>(typ)];
}

// A calendar with names for its months (Jewish, Islamic, Coptic) counts its days from an epoch;
// a day before it has no date there. Its day, month and year then read, as a template
// "$Tag.islamisch$. $Monat.islamisch$ $Jahr.islamisch$" writes them, "vor Beginn der Zählung."
bool istVorBeginnDerZaehlung(bool gueltig, ty_Kalenderart art) {
    return !gueltig && art != kaGregorianisch && art != kaJulianisch;
}

// Steps 1 to 4 of every calendar.
bool tagZahl(const ty_Datumsgruppe& g, ty_Kalenderart art, int32_t& wert) {
    const ty_Datum& d = g.datum(art);
    const bool gueltig = d.istGueltig();
    if (istVorBeginnDerZaehlung(gueltig, art)) return false;
    // Only a Gregorian or Julian date can still be invalid here, and it yields 0; in the other
    // calendars an invalid date has already returned false.
    wert = gueltig ? d.tag() : 0;
    return true;
}

bool jahrZahl(const ty_Datumsgruppe& g, ty_Kalenderart art, int32_t& wert) {
    const ty_Datum& d = g.datum(art);
    const bool gueltig = d.istGueltig();
    // On false wert keeps its old value, so the caller has to look at the result first. zahltext
    // then writes nothing, which leaves the year empty behind the words that tag writes.
    if (istVorBeginnDerZaehlung(gueltig, art)) return false;
    wert = gueltig ? d.jahr() : 0;
    return true;
}

bool tageszahlZahl(const ty_Datumsgruppe& g, ty_Kalenderart art, int32_t& wert) {
    const ty_Datum& d = g.datum(art);
    // Unlike day and year, this value stays a number in every calendar and is 0 without a valid
    // date.
    wert = d.istGueltig() ? d.tagImJahr : 0;
    return true;
}

// The months of the calendars without month names are numbers.
bool monatZahl(const ty_Datumsgruppe& g, ty_Kalenderart art, int32_t& wert) {
    if (art != kaGregorianisch && art != kaJulianisch) return false;
    wert = g.datum(art).monat();
    return true;
}

// The text of a value on the days it is a number; on the others that value is empty.
template <ty_Zahlwert alsZahl>
void zahltext(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    int32_t wert = 0;
    if (alsZahl(g, art, wert)) zahl(z, wert);
}

void tag(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    int32_t wert = 0;
    if (tagZahl(g, art, wert)) zahl(z, wert);
    else z += "vor Beginn der Zählung"_cp;
}

void monat(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    const ty_Datum& d = g.datum(art);
    int32_t wert = 0;
    // The numeric calendars are settled first. In a calendar with month names an invalid date adds
    // nothing, because the words written by tag already stand for the whole date.
    if (monatZahl(g, art, wert)) zahl(z, wert);
    else if (d.istGueltig()) z += gibMonatsname(art, d.monat(), d.jahr());
}

// Steps 8 to 35: computus, movable feasts and the names of the day, Gregorian and Julian.
void tagVon(std::string& z, const ty_DatumJulianisch& d, int32_t tagImJahr) {
    zahl(z, gibTagImMonat(static_cast<int16_t>(tagImJahr), d.jahrestyp));
}

void monatVon(std::string& z, const ty_DatumJulianisch& d, int32_t tagImJahr) {
    zahl(z, gibMonat(static_cast<int16_t>(tagImJahr), d.jahrestyp));
}
int16_t advent(const ty_DatumJulianisch& d) { return gibErsterAdvent(d.sonntagsbuchstabe, d.jahrestyp); }

void jahrestyp(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    const ty_DatumJulianisch& d = christlich(g, art);
    z += jahrestypTexte()[d.jahrestyp];
}

void goldeneZahl(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    const ty_DatumJulianisch& d = christlich(g, art);
    zahl(z, gibGoldeneZahl(d.jahr()));
}

void sonntagsbuchstabe(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    const ty_DatumJulianisch& d = christlich(g, art);
    z += d.sonntagsbuchstabe;
}

void indiktion(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    const ty_DatumJulianisch& d = christlich(g, art);
    zahl(z, gibIndiktion(d.jahr()));
}

void jahresepakte(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    const ty_DatumJulianisch& d = christlich(g, art);
    zahl(z, d.kalender->gibEpakte(d.jahr()));
}

void vollmondTag(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    const ty_DatumJulianisch& d = christlich(g, art);
    // The sum is a day of the year, which tagVon splits. vollmondMonat has to add the same number
    // to stay on the same date.
    tagVon(z, d, d.ostergrenze + 13);
}

void vollmondMonat(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    const ty_DatumJulianisch& d = christlich(g, art);
    monatVon(z, d, d.ostergrenze + 13);
}

void differenz(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    const ty_DatumJulianisch& d = christlich(g, art);
    zahl(z, d.kalender->gibDifferenz(d.jahr()));
}

void erstepakte(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    const ty_DatumJulianisch& d = christlich(g, art);
    zahl(z, gibErstepakte(d.jahr(), *d.kalender));
}

void epakte25(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    const ty_DatumJulianisch& d = christlich(g, art);
    z += epakte25Texte()[gibEpakte25(d.jahr(), *d.kalender) ? 1 : 0];
}

void lesejahr(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    const ty_DatumJulianisch& d = christlich(g, art);
    // The reading year changes on the first Sunday of Advent and not on 1 January, so the choice
    // needs that Sunday as well as the day shown.
    z += gibLesejahr(d.jahr(), advent(d), d.tagImJahr);
}

void taufeTag(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    const ty_DatumJulianisch& d = christlich(g, art);
    zahl(z, gibTaufeChristi(d.sonntagsbuchstabe));
}

// The feast falls on the Sunday after Epiphany, from 7 to 13 January, so the month is fixed while
// taufeTag follows the Sunday letter.
void taufeMonat(const ty_Datumsgruppe&, ty_Kalenderart, std::string& z) { z += '1'; }

// Day and month of the feast `abstand` days after Easter Sunday.
template <int16_t abstand>
void osterfestTag(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    const ty_DatumJulianisch& d = christlich(g, art);
    // Adding in days of the year makes a change of month no special case: with Easter on 31 March
    // and an abstand of 49 the sum falls on 19 May, and this writes 19. A feast before Easter has
    // a negative abstand. The table gives osterfestMonat the same abstand for the matching month.
    tagVon(z, d, d.ostern + abstand);
}

template <int16_t abstand>
void osterfestMonat(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    const ty_DatumJulianisch& d = christlich(g, art);
    monatVon(z, d, d.ostern + abstand);
}

void adventTag(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    const ty_DatumJulianisch& d = christlich(g, art);
    tagVon(z, d, advent(d));
}

void adventMonat(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    const ty_DatumJulianisch& d = christlich(g, art);
    monatVon(z, d, advent(d));
}

// A name of the day in the church year, or its Roman form.
template <std::string (*gibName)(const ty_DatumJulianisch&)>
void tagesname(const ty_Datumsgruppe& g, ty_Kalenderart art, std::string& z) {
    z += gibName(christlich(g, art));
}

// Steps 36 to 44: day count, weekday, week and the time of day of the Gregorian object.
void julianischerTag(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    // The functions of this group ignore the calendar argument and read the Gregorian object,
    // because baueTabelle enters them for that calendar only.
    const ty_DatumGregorianisch& d = g.gregorianisch();
    zahl(z, d.julianischerTag);
}

void wochentag(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const ty_DatumGregorianisch& d = g.gregorianisch();
    z += gibWochentagName(d.wochentag);
}

void wochentagJuedisch(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const ty_DatumGregorianisch& d = g.gregorianisch();
    z += d.wochentag == wtSamstag ? std::string("Sabbat") : gibWochentagName(d.wochentag);
}

void zweiwochenzyklus(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const ty_DatumGregorianisch& d = g.gregorianisch();
    zahl(z, gibZweiwochenzyklus(d.julianischerTag));
}

void gruss(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const ty_DatumGregorianisch& d = g.gregorianisch();
    // gibGruss gets a string of its own, so whatever it does to its argument leaves the text
    // already in z alone.
    std::string s;
    d.gibGruss(s);
    z += s;
}

void woche(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const ty_DatumGregorianisch& d = g.gregorianisch();
    zahl(z, gibKalenderwoche(d.tagImJahr, d.jahr()));
}

void stunde(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const ty_DatumGregorianisch& d = g.gregorianisch();
    zahl(z, d.stunde);
}

// "$Minute$": the last two characters of "0" followed by the number.
void minute(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const ty_DatumGregorianisch& d = g.gregorianisch();
    std::string s(1, '0');
    zahl(s, d.minute);
    // Minute 7 gives "07" and is kept whole; minute 45 gives "045", of which "45" remains.
    z += s.substr(s.size() - 2);
}

// Summer or winter time of the day shown at the hour shown; the flag of the date object tells
// that of the moment today was last taken.
void zeitform(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const ty_DatumGregorianisch& d = g.gregorianisch();
    z += zeitformTexte()[istSommerzeit(static_cast<int16_t>(d.tagImJahr), d.jahr(), d.stunde) ? 1 : 0];
}

// Steps 45 to 61: the Jewish year current on 1 January (J) and the year of the day (K).
void jahrAm1Januar(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    // J and K part in autumn, when the Jewish year changes: in December 2024 J is still 5784, the
    // year current on 1 January, while the functions that read juedJahr work with 5785.
    const int16_t j = g.juedisch().jahrAm1Januar;
    zahl(z, j);
}

void zyklenVorher(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const int16_t j = g.juedisch().jahrAm1Januar;
    zahl(z, gibZyklenVorher(j));
}

void jahrImZyklus(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const int16_t j = g.juedisch().jahrAm1Januar;
    zahl(z, gibJahrImZyklus(j));
}

void monateVorher(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const int16_t j = g.juedisch().jahrAm1Januar;
    zahl(z, gibMonateVorher(j));
}

void moladCirca(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const int16_t j = g.juedisch().jahrAm1Januar;
    zahl(z, gibMoladCirca(j));
}

void moladCircaWochentag(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const int16_t j = g.juedisch().jahrAm1Januar;
    // The weekday comes from the same day number that moladCirca writes, so the two variables
    // always agree.
    z += gibWochentagName(gibWochentagVon(gibMoladCirca(j)));
}

void molad(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const int16_t j = g.juedisch().jahrAm1Januar;
    zahl(z, gibMolad(j));
}

void moladWochentag(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const int16_t j = g.juedisch().jahrAm1Januar;
    z += gibWochentagName(gibWochentagVon(gibMolad(j)));
}

void charakterTage(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const ty_DatumJuedisch& d = g.juedisch();
    // charakter counts chalakim, 1080 to the hour and 25920 to the day, and three functions split
    // it. For 57444 the division by 25920 gives 2 days, the division by 1080 gives 53 hours, of
    // which 5 remain after whole days, and the remainder by 1080 is 204 parts. The remainder by 7
    // drops whole weeks, so the day lies between 0 and 6 for a charakter that is not negative.
    zahl(z, (d.charakter / teileProTag) % 7);
}

void charakterStunden(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const ty_DatumJuedisch& d = g.juedisch();
    zahl(z, (d.charakter / teileProStunde) % 24);
}

void charakterChalukot(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const ty_DatumJuedisch& d = g.juedisch();
    zahl(z, d.charakter % teileProStunde);
}

void roschHaschanah(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const int16_t j = g.juedisch().jahrAm1Januar;
    zahl(z, gibRoschHaschanah(j));
}

void dechija(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const int16_t j = g.juedisch().jahrAm1Januar;
    const int16_t code = gibDechija(j);
    // The codes 0 to 5 have a text; another code leaves the variable empty instead of reading
    // outside the table.
    if (code >= 0 && code < 6) z += dechijaTexte()[static_cast<std::size_t>(code)];
}

void laengeAm1Januar(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const ty_DatumJuedisch& d = g.juedisch();
    zahl(z, d.jahreslaengeAm1Januar);
}

void typAm1Januar(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const ty_DatumJuedisch& d = g.juedisch();
    juedJahrestypText(z, d.jahreslaengeAm1Januar);
}

void jahreslaenge(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const ty_DatumJuedisch& d = g.juedisch();
    // The length is computed here for the year of the day, whereas laengeAm1Januar reads the one
    // stored for J, so the two can differ once the Jewish year has changed.
    zahl(z, gibJuedJahreslaenge(d.juedJahr));
}

void juedJahrestyp(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const ty_DatumJuedisch& d = g.juedisch();
    juedJahrestypText(z, gibJuedJahreslaenge(d.juedJahr));
}

// Steps 62 to 64.
void islamJahrestyp(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const ty_Datum& d = g.islamisch();
    if (d.istGueltig()) z += jahrestypTexte()[zyklusIslamisch.istSchaltjahr(d.jahr()) ? 1 : 0];
}

void islamJahrImZyklus(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const ty_Datum& d = g.islamisch();
    // The year 1445 gives 5, and a multiple of 30 such as 1440 gives 0. A day before the epoch
    // gives 0 too, while islamJahrestyp stays empty for it.
    zahl(z, d.istGueltig() ? d.jahr() % 30 : 0);
}

void koptJahrestyp(const ty_Datumsgruppe& g, ty_Kalenderart, std::string& z) {
    const ty_Datum& d = g.koptisch();
    if (d.istGueltig()) z += jahrestypTexte()[zyklusKoptisch.istSchaltjahr(d.jahr()) ? 1 : 0];
}

// "$Tag.liturgisch.evangelisch": with the Sundays of the order of readings when chosen.
void evangelisch(const ty_Datumsgruppe& g, ty_Kalenderart art, ty_Festumfeld& feste, std::string& z) {
    const ty_DatumJulianisch& d = christlich(g, art);
    // The setting is read at each call, so a change made between two renderings takes effect in
    // the next one without a new table.
    z += feste.einstellungen().perikopen ? gibNameEvangelischPerikopen(d) : gibNameEvangelisch(d);
}

// The names of the day's feasts of the kinds chosen (of one kind only, or all), joined by "; ".
// The Christian feasts have the liturgical names of their own.
template <bool nurEineArt, ty_Festart art = ty_Festart::gesetzlich>
void festnamen(const ty_Datumsgruppe& g, ty_Kalenderart, ty_Festumfeld& feste, std::string& z) {
    // erstes is cleared only after a name has been written, so skipped feasts leave no stray
    // separator. With feasts A, B and C, of which B is of another kind, the result is "A; C". When
    // nurEineArt is false the kind is not compared, and art has its default only to complete the
    // template.
    bool erstes = true;
    for (const ty_Fest& f : feste.gibFeste(g.gregorianisch().julianischerTag)) {
        if (nurEineArt && f.art != art) continue;
        if (!erstes) z += "; ";
        z += f.name;
        erstes = false;
    }
}

// An entry sets either wert or mitEinstellungen, and berechneWert calls the one that is there.
// zahl gives the value as a number for callers that want no text; it returns false on days when
// the value is words or empty, and it is null for an entry without such a form.
struct ty_Eintrag {
    const char* name;  // UTF-8; a base gets the suffix of its calendar, a full name ends in "$"
    ty_Wertfunktion wert;
    ty_Einstellungswert mitEinstellungen = nullptr;
    ty_Zahlwert zahl = nullptr;
};

constexpr ty_Eintrag grunddaten[] = {{"$Tag", tag, nullptr, tagZahl},
                                     {"$Jahr", zahltext<jahrZahl>, nullptr, jahrZahl},
                                     {"$Tageszahl", zahltext<tageszahlZahl>, nullptr, tageszahlZahl},
                                     {"$Monat", monat, nullptr, monatZahl}};

// baueTabelle pairs these names with its array arten by index, so both have to keep the same
// order.
constexpr const char* listen[] = {"$Gedenktag.heute", "$Gedenktag.bald", "$Gedenktag.bald.Überschrift"};

// Steps 8 to 35; the four names of steps 15 to 18 belong to the Gregorian calendar only.
constexpr ty_Eintrag kirchenjahr[] = {
    {"$Jahrestyp", jahrestyp},
    {"$GoldeneZahl", goldeneZahl},
    {"$Sonntagsbuchstabe", sonntagsbuchstabe},
    {"$Indiktion", indiktion},
    {"$Jahresepakte", jahresepakte},
    {"$Ostervollmond.Tag", vollmondTag},
    {"$Ostervollmond.Monat", vollmondMonat},
    {"$Differenz.Julianischer$", differenz},
    {"$Erstepakte$", erstepakte},
    {"$Epakte25$", epakte25},
    {"$Lesejahr$", lesejahr},
    {"$TaufeChristi.Tag", taufeTag},
    {"$TaufeChristi.Monat", taufeMonat},
    {"$Aschermittwoch.Tag", osterfestTag<abstandAschermittwoch>},
    {"$Aschermittwoch.Monat", osterfestMonat<abstandAschermittwoch>},
    {"$Ostern.Tag", osterfestTag<0>},
    {"$Ostern.Monat", osterfestMonat<0>},
    {"$Pfingsten.Tag", osterfestTag<abstandPfingsten>},
    {"$Pfingsten.Monat", osterfestMonat<abstandPfingsten>},
    {"$HerzJesu.Tag", osterfestTag<abstandHerzJesu>},
    {"$HerzJesu.Monat", osterfestMonat<abstandHerzJesu>},
    {"$ErsterAdvent.Tag", adventTag},
    {"$ErsterAdvent.Monat", adventMonat},
    {"$Tag.liturgisch", tagesname<gibNameLiturgisch>},
    {"$Tag.liturgisch.katholisch", tagesname<gibNameKatholisch>},
    {"$Tag.liturgisch.katholisch.alt", tagesname<gibNameKatholischAlt>},
    {"$Tag.liturgisch.evangelisch", nullptr, evangelisch},
    {"$Tag.römisch", tagesname<gibNameRoemisch>},
};

// These names end in "$", so they get no calendar suffix. They are entered once, with the
// Gregorian calendar, as a second entry would only repeat the name.
constexpr ty_Eintrag tagesdaten[] = {
    {"$JulianischerTag$", julianischerTag},
    {"$Wochentag$", wochentag},
    {"$Wochentag.jüdisch$", wochentagJuedisch},
    {"$Zweiwochenzyklus$", zweiwochenzyklus},
    {"$Gruß$", gruss},
    {"$Woche$", woche},
    {"$Stunde$", stunde},
    {"$Minute$", minute},
    {"$Zeitform$", zeitform},
};

constexpr ty_Eintrag festdaten[] = {
    {"$Feste$", nullptr, festnamen<false>},
    {"$Feste.gesetzlich$", nullptr, festnamen<true, ty_Festart::gesetzlich>},
    {"$Feste.jüdisch$", nullptr, festnamen<true, ty_Festart::juedisch>},
    {"$Feste.islamisch$", nullptr, festnamen<true, ty_Festart::islamisch>},
    {"$Feste.koptisch$", nullptr, festnamen<true, ty_Festart::koptisch>},
};

// The Jewish year values are entered with their calendar, but their functions read g.juedisch()
// directly and do not depend on the art they are given.
constexpr ty_Eintrag juedischeJahresdaten[] = {
    {"$JahrAm1Januar.jüdisch$", jahrAm1Januar},
    {"$ZyklenVorher.jüdisch$", zyklenVorher},
    {"$JahrImZyklus.jüdisch$", jahrImZyklus},
    {"$MonateVorher.jüdisch$", monateVorher},
    {"$MoledTischriCirca.JulianischerTag$", moladCirca},
    {"$MoledTischriCirca.Wochentag$", moladCircaWochentag},
    {"$MoledTischri.JulianischerTag$", molad},
    {"$MoledTischri.Wochentag$", moladWochentag},
    {"$Charakter.Tage$", charakterTage},
    {"$Charakter.Stunden$", charakterStunden},
    {"$Charakter.Chalukot$", charakterChalukot},
    {"$RoschHaschanah.JulianischerTag$", roschHaschanah},
    {"$Dechija$", dechija},
    {"$JahreslängeAm1Januar.jüdisch$", laengeAm1Januar},
    {"$JahrestypAm1Januar.jüdisch$", typAm1Januar},
    {"$Jahreslänge.jüdisch$", jahreslaenge},
    {"$Jahrestyp.jüdisch$", juedJahrestyp},
};

constexpr ty_Eintrag islamischeJahresdaten[] = {{"$Jahrestyp.islamisch$", islamJahrestyp},
                                                {"$JahrImZyklus.islamisch$", islamJahrImZyklus}};
constexpr ty_Eintrag koptischeJahresdaten[] = {{"$Jahrestyp.koptisch$", koptJahrestyp}};

std::vector<ty_Variable> baueTabelle() {
    std::vector<ty_Variable> tabelle;
    const auto name = [](const char* text, ty_Kalenderart art) {
        // Templates are in code page 437, so a name with an umlaut would never be found in its
        // UTF-8 form. The "$" is the same byte in both, which lets the test for a full name follow
        // the conversion.
        std::string n = utf8ZuCp437(text);
        return n.ends_with('$') ? n : n + kalenderSuffixe()[art];
    };
    const auto werte = [&](std::span<const ty_Eintrag> eintraege, ty_Kalenderart art) {
        for (const auto& e : eintraege) {
            const std::string n = name(e.name, art);
            // A full name of the Gregorian calendar does not exist in the Julian one.
            if (art == kaJulianisch && std::string_view(e.name).ends_with('$')) continue;
            // The nullopt marks a value variable; the interpreter tells values and lists apart by
            // this field alone.
            tabelle.push_back({n, art, e.wert, std::nullopt, e.mitEinstellungen, e.zahl});
        }
    };
    // The calendars have to be numbered from 0 without gaps, since the loop casts its counter to
    // the enumeration and name uses the result as index into the suffixes.
    for (int i = 0; i < anzahlKalenderarten; ++i) {
        const auto art = static_cast<ty_Kalenderart>(i);
        werte(grunddaten, art);
        if (art == kaGregorianisch || art == kaJuedisch || art == kaIslamisch) {
            const ty_Listenart arten[] = {ty_Listenart::heute, ty_Listenart::bald, ty_Listenart::ueberschriftBald};
            // A list entry carries no value function, so it must not reach berechneWert, which
            // would call a null pointer. The three lists of a calendar stay in this order because
            // the day is selected with the first and released with the last.
            for (int l = 0; l < 3; ++l) tabelle.push_back({name(listen[l], art), art, nullptr, arten[l]});
        }
        if (art == kaGregorianisch || art == kaJulianisch) werte(kirchenjahr, art);
        switch (art) {
            case kaGregorianisch:
                werte(tagesdaten, art);
                werte(festdaten, art);
                break;
            case kaJuedisch: werte(juedischeJahresdaten, art); break;
            case kaIslamisch: werte(islamischeJahresdaten, art); break;
            case kaKoptisch: werte(koptischeJahresdaten, art); break;
            case kaJulianisch: break;
        }
    }
    return tabelle;
}

}  // namespace

// The variable has to be a value variable from the table. feste is not const because the feast
// functions may work on it, while the entries without settings never see it.
void berechneWert(const ty_Variable& variable, const ty_Datumsgruppe& gruppe, ty_Festumfeld& feste, std::string& ziel) {
    if (variable.mitEinstellungen) variable.mitEinstellungen(gruppe, variable.art, feste, ziel);
    else variable.wert(gruppe, variable.art, ziel);
}

const std::vector<ty_Variable>& variablenTabelle() {
    // The table is built at the first call, exactly once even with several threads, and lives
    // until the program ends, so references to its entries stay valid.
    static const std::vector<ty_Variable> tabelle = baueTabelle();
    return tabelle;
}
