/*
 * Holds the German and Latin wording for dates, years and church seasons as fixed tables and looks
 * up month and weekday names in them. Each table is a static local, built on the first call of its
 * accessor and handed out by constant reference. The table accessors check no index; the range
 * tests sit in the name lookups at the end, which give an empty text outside the table. The three
 * month lookups hand on from calendar and year to calendar, and from there to the table row.
 * Strings with umlauts go through _cp; the rest are ASCII, whose bytes are the same in code page
 * 437.
 */
#include "calendar/kalendertexte.h"

#include "calendar/festregeln.h"
#include "calendar/juedisch.h"
#include "dos/codepage.h"

const std::array<std::string, 3>& jahrestypTexte() {
    // The Gregorian reckoning gives the third kind to one year alone, 1582.
    static const std::array<std::string, 3> texte{"kein Schaltjahr", "ein Schaltjahr", "der Annus Correctionis"};
    return texte;
}

const std::array<std::string, 8>& wochentagNamen() {
    // Saturday is day 7, and 7 % 7 is 0, so the first and last entries must stay the same.
    static const std::array<std::string, 8> namen{"Samstag",  "Sonntag",    "Montag",  "Dienstag",
                                                  "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    return namen;
}

const std::array<std::array<std::string, 13>, 4>& monatsNamen() {
    // Rows of twelve months are padded with an empty 13th name. Jewish months count from Tischri,
    // and WeAdar stands in column 13 although the second Adar comes between Adar and Nisan, so the
    // columns of that row are not in the order of a leap year.
    static const std::array<std::array<std::string, 13>, 4> namen{{
        {"Januar", "Februar", "März"_cp, "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
         "Dezember", ""},
        {"Tischri", "Marcheschwan", "Kislev", "Tebet", "Schebat", "Adar", "Nisan", "Ijar", "Siwan", "Tammuz", "Ab",
         "Elul", "WeAdar"},
        {"Muharram", "Safar", "Rabi I", "Rabi II", "Dschumada I", "Dschumada II", "Radschab", "Schaban", "Ramadan",
         "Schawwal", "Dhul-Qada", "Dhul-Hiddscha", ""},
        {"Tut", "Babih", "Hator", "Kiyahk", "Tuba", "Amschir", "Baramhat", "Barmuda", "Baschans", "Ba'una", "Abib",
         "Misra", "Epagomen"},
    }};
    return namen;
}

const std::array<std::string, 5>& kalenderSuffixe() {
    // Entries 0 to 3 follow the rows of monatsNamen(); the Julian entry 4 has no row there and
    // needs the mapping in gibMonatsname.
    static const std::array<std::string, 5> suffixe{"$", ".jüdisch$"_cp, ".islamisch$", ".koptisch$", ".julianisch$"};
    return suffixe;
}

// Index 0..34: the Easter dates 22 March .. 25 April.
const std::array<std::string, 35>& osterdaten() {
    // Entry i lies i days after 22 March: index 10 is 22 + 10 − 31 = 1 April.
    static const std::array<std::string, 35> daten{
        "22. März"_cp, "23. März"_cp, "24. März"_cp, "25. März"_cp, "26. März"_cp, "27. März"_cp, "28. März"_cp,
        "29. März"_cp, "30. März"_cp, "31. März"_cp, "1. April",    "2. April",    "3. April",    "4. April",
        "5. April",    "6. April",    "7. April",    "8. April",    "9. April",    "10. April",   "11. April",
        "12. April",   "13. April",   "14. April",   "15. April",   "16. April",   "17. April",   "18. April",
        "19. April",   "20. April",   "21. April",   "22. April",   "23. April",   "24. April",   "25. April"};
    return daten;
}

const std::array<std::string, 2>& epakte25Texte() {
    // Outside the case treated like 26, epact 25 shares its full moon with 24, hence the first
    // text.
    static const std::array<std::string, 2> texte{"24", "26"};
    return texte;
}

const std::array<std::string, 6>& juedJahrestypTexte() {
    // The index is 3 for a leap year, 0 for a common one, plus 0 deficient, 1 regular or 2
    // excessive: a regular leap year is 3 + 1 = 4.
    static const std::array<std::string, 6> texte{"ein mangelhaftes Gemeinjahr",    "ein reguläres Gemeinjahr"_cp,
                                                  "ein überzähliges Gemeinjahr"_cp, "ein mangelhaftes Schaltjahr",
                                                  "ein reguläres Schaltjahr"_cp,    "ein überzähliges Schaltjahr"_cp};
    return texte;
}

const std::array<std::string, 6>& juedJahrestypKurztexte() {
    // Must keep the order of juedJahrestypTexte(), since both are indexed by the same year type.
    static const std::array<std::string, 6> texte{"Mangelhaftes Gemeinjahr",    "Reguläres Gemeinjahr"_cp,
                                                  "Überzähliges Gemeinjahr"_cp, "Mangelhaftes Schaltjahr",
                                                  "Reguläres Schaltjahr"_cp,    "Überzähliges Schaltjahr"_cp};
    return texte;
}

const std::array<std::string, 6>& dechijaTexte() {
    // Entry 2 is the case where the rules of entries 0 and 1 act together; entry 5 stands for no
    // postponement.
    static const std::array<std::string, 6> texte{"Dechija Jach",    "Dechija Adu",         "Dechijot Jach und Adu",
                                                  "Dechija Gatarad", "Dechija Batutaqafat", "Keine Dechija"};
    return texte;
}

const std::array<std::string, 6>& dechijaKurztexte() {
    // The same order as dechijaTexte(), as one code indexes both.
    static const std::array<std::string, 6> texte{"Dechija Jach",    "Dechija Adu",         "Dechijot Jach und Adu",
                                                  "Dechija Gatarad", "Dechija Batutaqafat", "Keine Dechija"};
    return texte;
}

const std::array<std::string, 26>& kirchenzeitNamen() {
    // gibNameKatholisch puts a weekday or week in front of these names, which is why the spans
    // begin with a preposition and the feasts do not. Entries 5 and 23 read alike but are separate
    // codes: ordinary time before Lent and after Pentecost.
    static const std::array<std::string, 26> namen{"Weihnachten",
                                                   "in der Weihnachtszeit",
                                                   "Hochfest der Gottesmutter",
                                                   "Epiphanie",
                                                   "Taufe Christi",
                                                   "im Jahreskreis",
                                                   "Aschermittwoch",
                                                   "nach Aschermittwoch",
                                                   "in der Fastenzeit",
                                                   "Palmsonntag",
                                                   "in der Karwoche",
                                                   "Gründonnerstag"_cp,
                                                   "Karfreitag",
                                                   "Karsamstag",
                                                   "Ostersonntag",
                                                   "in der Osterwoche",
                                                   "in der Osterzeit",
                                                   "Christi Himmelfahrt",
                                                   "Pfingstsonntag",
                                                   "Pfingstmontag",
                                                   "Dreifaltigkeitssonntag",
                                                   "Fronleichnam",
                                                   "Herz-Jesu-Fest",
                                                   "im Jahreskreis",
                                                   "Christkönigsfest"_cp,
                                                   "im Advent"};
    return namen;
}

const std::array<std::string, 35>& festregelNamen() {
    static const std::array<std::string, 35> namen = [] {
        std::array<std::string, 35> n;
        // The rule table must have at least as many entries as this array; a rule appended beyond
        // 35 gets no name here until the array type grows too. The conversion runs once, while the
        // static is initialised.
        for (std::size_t i = 0; i < n.size(); ++i) n[i] = utf8ZuCp437(festregeln[i].name);
        return n;
    }();
    return namen;
}

const std::array<std::string, 12>& roemMonatsNamen() {
    static const std::array<std::string, 12> namen{"Ianuarii",   "Februarii", "Martii",    "Aprilis",
                                                   "Maii",       "Iunii",     "Iulii",     "Augusti",
                                                   "Septembris", "Octobris",  "Novembris", "Decembris"};
    return namen;
}

const std::array<std::string, 3>& roemBezugAblativ() {
    // In Roman dates the ablative names the reference day itself, as in "Idibus".
    static const std::array<std::string, 3> namen{"Kalendis", "Nonis", "Idibus"};
    return namen;
}

const std::array<std::string, 3>& roemBezugAkkusativ() {
    // The accusative follows a count of days before the reference day, as in "ante diem III Idus".
    static const std::array<std::string, 3> namen{"Kalendas", "Nonas", "Idus"};
    return namen;
}

const std::array<std::string, 19>& roemZahlen() {
    // XIX is the highest count a Roman date needs: 14 January, the day after the Ides, is 31 − 14
    // + 2 = 19 days before the Kalends of February, both ends included.
    static const std::array<std::string, 19> zahlen{"I",  "II",  "III",  "IV",  "V",  "VI",  "VII",  "VIII",  "IX", "X",
                                                    "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX"};
    return zahlen;
}

const std::array<std::string, 37>& roemCodeNamen() {
    // Three reference days for each month, so the code is 3 · (month − 1) + reference day + 1: the
    // Ides of March have 3 · 2 + 2 + 1 = 9. Code 37 lies outside this pattern; it is the doubled
    // sixth day before the Kalends of March in a leap year.
    static const std::array<std::string, 37> namen{
        "Kal.Ian.",     "Nonas Ian.",   "Idus Ian.",   "Kal.Feb.",      "Nonas Feb.",   "Idus Feb.",   "Kal.Martii",
        "Nonas Martii", "Idus Martii",  "Kal.Aprilis", "Nonas Aprilis", "Idus Aprilis", "Kal.Maii",    "Nonas Maii",
        "Idus Maii",    "Kal.Iunii",    "Nonas Iunii", "Idus Iunii",    "Kal.Iulii",    "Nonas Iulii", "Idus Iulii",
        "Kal.Aug.",     "Nonas Aug.",   "Idus Aug.",   "Kal.Sept.",     "Nonas Sept.",  "Idus Sept.",  "Kal.Oct.",
        "Nonas Oct.",   "Idus Oct.",    "Kal.Nov.",    "Nonas Nov.",    "Idus Nov.",    "Kal.Dec.",    "Nonas Dec.",
        "Idus Dec.",    "bis VI K.Mar."};
    return namen;
}

const std::array<std::string, 2>& zeitformTexte() {
    static const std::array<std::string, 2> texte{"Winterzeit", "Sommerzeit"};
    return texte;
}

const std::string& gibMonatsname(int zeile, int monat) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string leer;
    if (zeile < 0 || zeile > 3 || monat < 1 || monat > 13) return leer;
    return monatsNamen()[zeile][monat - 1];
}

const std::string& gibMonatsname(ty_Kalenderart kalender, int monat) {
    // The Julian calendar borrows row 0; its own number would fall outside the four rows and yield
    // an empty name. The int conversion selects the overload that takes a row.
    return gibMonatsname(kalender == kaJulianisch ? 0 : int(kalender), monat);
}

const std::string& gibMonatsname(ty_Kalenderart kalender, int monat, int16_t jahr) {
    static const std::string adarI = "Adar I";
    static const std::string adarII = "Adar II";
    constexpr int monatAdar = 6;
    // In a common year this month number still finds the table's "WeAdar".
    constexpr int monatWeAdar = 13;
    // The leap year is looked at only for the two months whose names it changes.
    if (kalender == kaJuedisch && (monat == monatAdar || monat == monatWeAdar) && istJuedSchaltjahr(jahr))
        return monat == monatAdar ? adarI : adarII;
    return gibMonatsname(kalender, monat);
}

const std::string& gibWochentagName(int wochentag) {
    static const std::string leer;
    // 0 is let through because the table has Saturday there as well.
    if (wochentag < 0 || wochentag > 7) return leer;
    return wochentagNamen()[wochentag];
}
