/*
 * Places a day in the church year and names it in Catholic and Protestant usage, and in reverse
 * finds the day of a feast rule. Both directions start from four anchors: Baptism of Christ,
 * Easter, First Advent and Christmas. An ordered table of boundaries around them yields the
 * season, the season and the anchors yield the week, and the names are put together from season,
 * week and weekday. The naming functions read the week stored in the date object but derive the
 * season again, so day, Easter, Sunday letter, year type and week must be filled in and agree
 * before they are called.
 */
#include "calendar/liturgisch.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "calendar/festregeln.h"
#include "calendar/kalendertexte.h"
#include "calendar/tagesfunktionen.h"
#include "dos/codepage.h"

namespace {

// Reads the year data stored in d, which must belong to the year of d.
ty_Kirchenjahr kirchenjahrVon(const ty_DatumJulianisch& d) {
    return gibKirchenjahr(d.sonntagsbuchstabe, d.jahrestyp, d.ostern);
}

// The days the seasons are counted from: the day of the year itself (t), Baptism of the Lord,
// Easter Sunday, the First Sunday of Advent and Christmas Day.
enum ty_Grenzbezug : uint8_t { gbJahrestag, gbTaufe, gbOstern, gbAdvent, gbWeihnachten };

// A boundary of the church year: day t lies before it or (amTag) on it.
struct ty_Zeitgrenze {
    // If false, the row takes whatever earlier day the rows above have left over, so its meaning
    // depends on its place in the table.
    bool amTag;
    ty_Grenzbezug bezug;
    // Days from the anchor, negative before it; for gbJahrestag the day of the year itself.
    int16_t abstand;
    int16_t zeit;
};

// The boundaries in the order the year runs through them; the first that day t meets gives its
// season, and the days after Christmas Day belong to Christmastide. Ascension and the Christ
// the King boundary come before the span they lie in.
constexpr ty_Zeitgrenze zeitgrenzen[] = {
    {true, gbJahrestag, 1, kzGottesmutter},
    {true, gbJahrestag, 6, kzEpiphanie},
    {false, gbTaufe, 0, kzWeihnachtszeit},
    {true, gbTaufe, 0, kzTaufeChristi},
    {false, gbOstern, abstandAschermittwoch, kzJahreskreisVorFasten},
    {true, gbOstern, abstandAschermittwoch, kzAschermittwoch},
    {false, gbOstern, abstandInvocavit, kzNachAschermittwoch},
    {false, gbOstern, abstandPalmsonntag, kzFastenzeit},
    {true, gbOstern, abstandPalmsonntag, kzPalmsonntag},
    {false, gbOstern, abstandGruendonnerstag, kzKarwoche},
    {true, gbOstern, abstandGruendonnerstag, kzGruendonnerstag},
    {true, gbOstern, abstandKarfreitag, kzKarfreitag},
    {true, gbOstern, abstandKarsamstag, kzKarsamstag},
    {true, gbOstern, 0, kzOstersonntag},
    {false, gbOstern, abstandQuasimodo, kzOsterwoche},
    {true, gbOstern, abstandHimmelfahrt, kzHimmelfahrt},
    {false, gbOstern, abstandPfingsten, kzOsterzeit},
    {true, gbOstern, abstandPfingsten, kzPfingstsonntag},
    {true, gbOstern, abstandPfingstmontag, kzPfingstmontag},
    {true, gbOstern, abstandDreifaltigkeit, kzDreifaltigkeit},
    {true, gbOstern, abstandFronleichnam, kzFronleichnam},
    {true, gbOstern, abstandHerzJesu, kzHerzJesu},
    {true, gbAdvent, abstandChristkoenig, kzChristkoenig},
    {false, gbAdvent, 0, kzJahreskreisNachPfingsten},
    {false, gbWeihnachten, 0, kzAdvent},
    {true, gbWeihnachten, 0, kzWeihnachten},
};

// With Easter on day 91 (31 March 2024), Ash Wednesday is 91 − 46 = 45, 14 February.
int16_t grenztag(const ty_Zeitgrenze& g, const ty_Kirchenjahr& a) {
    switch (g.bezug) {
        case gbJahrestag: return g.abstand;
        case gbTaufe: return int16_t(a.taufe + g.abstand);
        case gbOstern: return int16_t(a.ostern + g.abstand);
        case gbAdvent: return int16_t(a.advent + g.abstand);
        case gbWeihnachten: return int16_t(a.weihnachten + g.abstand);
    }
    return 0;
}

// The season code 0..25 of day t (1..366) of the church year a.
int16_t kirchenzeit(int16_t t, const ty_Kirchenjahr& a) {
    for (const ty_Zeitgrenze& g : zeitgrenzen) {
        const int16_t tag = grenztag(g, a);
        // With Easter on day 91, day 130 meets the Ascension row (91 + 39) before the row for days
        // before Pentecost; in the opposite order it would be plain Eastertide.
        if (g.amTag ? t == tag : t < tag) return g.zeit;
    }
    // Reached from 26 December on, after the last row has failed.
    return kzWeihnachtszeit;
}

// The week of day t in season c: a week number from 1, or one of the kw markers.
int16_t kirchenjahrWoche(int16_t t, int16_t c, const ty_Kirchenjahr& a) {
    switch (c) {
        case kzAschermittwoch:
        case kzPalmsonntag:
        case kzGruendonnerstag:
        case kzKarfreitag:
        case kzKarsamstag:
        case kzOstersonntag:
        case kzPfingstsonntag:
        case kzPfingstmontag: return kwNurZeit;
        case kzWeihnachten:
        case kzGottesmutter:
        case kzEpiphanie:
        case kzTaufeChristi:
        case kzHimmelfahrt:
        case kzDreifaltigkeit:
        case kzFronleichnam:
        case kzHerzJesu:
        case kzChristkoenig: return kwWochentagKommaFest;
        // The Sunday of the Baptism opens week 1 but has a season code of its own; the Sunday
        // after it gives 14 / 7 = 2, so the first numbered Sunday is the second.
        case kzJahreskreisVorFasten: return (t - a.taufe + 7) / 7;
        // Subtracting the negative distance adds 42, so the Sunday 42 days before Easter gives 7 /
        // 7 = 1.
        case kzFastenzeit: return (t - a.ostern - abstandInvocavit + 7) / 7;
        // Easter Sunday itself counts as week 1, so the Sunday after it gives 14 / 7 = 2.
        case kzOsterzeit: return (t - a.ostern + 7) / 7;
        case kzAdvent: return (t - a.advent + 7) / 7;
        // The Sundays after Pentecost count back from the 34th week, which ends before Advent.
        case kzJahreskreisNachPfingsten: return 34 - (a.advent - t - 1) / 7;
        // Left for the spans without numbered weeks: Christmastide, the days after Ash Wednesday,
        // Holy Week and Easter week.
        default: return kwWochentagUndZeit;
    }
}

const std::string& wochentagsname(int16_t wd) { return gibWochentagName(wd); }

// The weekday form of a Sunday name.
std::string wochentagsform(std::string s, int16_t wd) {
    // Week 0 has no Sunday to refer to. "0. Sonntag" is 10 characters long, so cutting it off and
    // putting the weekday in front turns "0. Sonntag nach Pfingsten" into "Montag nach Pfingsten".
    if (!s.empty() && s[0] == '0') {
        s = wochentagsname(wd) + (s.size() > 10 ? s.substr(10) : std::string());
    } else if (wd != wtSonntag) {
        // The dative after "nach dem" needs "letzten"; the search also hits the end of
        // "vorletzter" and "drittletzter".
        std::size_t p = s.find("letzter ");
        if (p != std::string::npos) s.replace(p, 8, "letzten ");
        s = wochentagsname(wd) + " nach dem " + s;
    }
    // Capitalises names that begin with an ordinal word, such as "letzter Sonntag"; names that
    // begin with a digit or a weekday pass unchanged.
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

int16_t kirchenzeitVon(const ty_DatumJulianisch& d) { return kirchenzeit(d.tagImJahr, kirchenjahrVon(d)); }

// Older Latin names of the Sundays before and in Lent, by (t − E + 105) div 7 = 6..13 (UTF-8).
const std::array<const char*, 8> vorfastenUndFastenSonntage{" Septuagesima (Circumd.)",
                                                            " Sexagesima (Exsurge)",
                                                            " Quinquagesima (Esto mihi)",
                                                            " Invocavit",
                                                            " Reminiscere",
                                                            " Oculi",
                                                            " Lätare",
                                                            " Judica"};

// Older names of the Sundays of Eastertide, by week 2..7.
const std::array<const char*, 6> osterSonntage{" Quasimodo", " Misericordias Dni.", " Jubilate",
                                               " Cantate",   " Vocem Jucunditatis", " Exaudi"};

int32_t bezugstag(ty_Bezugstag b, const ty_Kirchenjahr& a) {
    switch (b) {
        case bzTaufe: return a.taufe;
        case bzOstern: return a.ostern;
        case bzAdvent: return a.advent;
    }
    return 0;
}

// The rule's message with its number x in place of "{x}".
std::string meldungVon(const ty_Festregel& f, int16_t x) {
    // The number goes in while the text is still UTF-8; the conversion to code page 437 comes
    // last. A message without "{x}" is used as it stands.
    std::string m(f.meldung);
    std::size_t p = m.find("{x}");
    if (p != std::string::npos) m.replace(p, 3, std::to_string(x));
    return utf8ZuCp437(m);
}

std::string nachPfingsten(const ty_DatumJulianisch& d) {
    // Whit Monday gives 50 / 7 − 7 = 0, the case wochentagsform rewrites; Trinity Sunday gives 56
    // / 7 − 7 = 1.
    int16_t n = (d.tagImJahr - d.ostern) / 7 - 7;
    return wochentagsform(std::to_string(n) + ". Sonntag nach Pfingsten", d.wochentag);
}

}  // namespace

ty_Kirchenjahr gibKirchenjahr(char sonntagsbuchstabe, uint8_t t, int16_t ostern) {
    return {gibTaufeChristi(sonntagsbuchstabe), ostern, gibErsterAdvent(sonntagsbuchstabe, t), gibWeihnachten(t)};
}

// Letter, year type and Easter all come from the same reckoning, as mixing two would shift the
// anchors against each other.
ty_Kirchenjahr gibKirchenjahr(int16_t jahr, const ty_Kalender& kal) {
    return gibKirchenjahr(kal.gibSonntagsbuchstabe(jahr), kal.gibJahrestyp(jahr), kal.gibOstersonntag(jahr));
}

int16_t gibKirchenzeit(int16_t t, const ty_Kirchenjahr& kj) { return kirchenzeit(t, kj); }

int16_t gibKirchenjahrWoche(int16_t t, const ty_Kirchenjahr& kj) { return kirchenjahrWoche(t, kirchenzeit(t, kj), kj); }

// A boundary on a day later than t ends the span there; the boundary that gives t its season
// ends it where that season ends.
ty_Kirchenzeitspanne gibKirchenzeitspanne(int16_t t, const ty_Kirchenjahr& kj) {
    // Stays at this value after Christmas Day, when no boundary is left; the caller has to limit
    // the span to the end of the year.
    int16_t ende = INT16_MAX;
    for (const ty_Zeitgrenze& g : zeitgrenzen) {
        const int16_t tag = grenztag(g, kj);
        // The end is exclusive, so a feast spans t up to t + 1.
        if (g.amTag && t == tag) return {g.zeit, int16_t(t + 1)};
        // With Easter on day 91, day 100 lies in Eastertide, which runs to Pentecost on day 140,
        // but Ascension on day 130 interrupts it, so the span ends at 130.
        if (g.amTag && tag > t) ende = std::min(ende, tag);
        if (!g.amTag && t < tag) return {g.zeit, std::min(ende, tag)};
    }
    return {kzWeihnachtszeit, ende};
}

// Saves the search for the season; zeit must be the season of t, or the week is counted from the
// wrong anchor.
int16_t gibKirchenjahrWocheIn(int16_t t, int16_t zeit, const ty_Kirchenjahr& kj) {
    return kirchenjahrWoche(t, zeit, kj);
}

int16_t gibKirchenzeit(int16_t t, int16_t jahr, const ty_Kalender& kal) {
    return kirchenzeit(t, gibKirchenjahr(jahr, kal));
}

int16_t gibKirchenjahrWoche(int16_t t, int16_t jahr, const ty_Kalender& kal) {
    ty_Kirchenjahr a = gibKirchenjahr(jahr, kal);
    return kirchenjahrWoche(t, kirchenzeit(t, a), a);
}

std::string gibNameKatholisch(const ty_DatumJulianisch& d) {
    int16_t c = kirchenzeitVon(d);
    int16_t w = d.kirchenjahrWoche;
    std::string n = std::to_string(w);
    // The season name would give "2. Sonntag in der Osterzeit"; the Sundays of Eastertide have
    // this shorter form instead.
    if (c == kzOsterzeit && d.wochentag == wtSonntag) return n + ". Ostersonntag";
    std::string p;
    if (d.wochentag == wtSonntag && w > 0) {
        p = n + ". Sonntag ";
    } else {
        // Leaves out the weekday for kwNurZeit, which therefore has to be the lowest marker. A
        // Wednesday in week 3 of Lent becomes "Mittwoch", " der 3. Woche " and "in der
        // Fastenzeit".
        if (w >= kwWochentagKommaFest) p = wochentagsname(d.wochentag);
        if (w == kwWochentagKommaFest) {
            p += ", ";
        } else if (w == kwWochentagUndZeit) {
            p += " ";
        } else if (w >= 1 && w <= 34) {
            p += " der " + n + ". Woche ";
        }
    }
    return p + kirchenzeitNamen()[c];
}

std::string gibNameKatholischAlt(const ty_DatumJulianisch& d) {
    int16_t c = kirchenzeitVon(d);
    int16_t t = d.tagImJahr;
    int16_t E = d.ostern;
    std::string n = std::to_string(d.kirchenjahrWoche);
    // The case numbers are the season codes, the indices of kirchenzeitNamen(): 5 and 8 are
    // ordinary time before Lent and Lent, 16 is Eastertide.
    switch (c) {
        case 2: return wochentagsname(d.wochentag) + ", Beschneidung Christi";
        case 4: return "1. " + wochentagsname(d.wochentag) + " nach Epiphanie";
        case 5:
        case 8: {
            // Counts weeks from 105 days before Easter: Septuagesima, 63 days before, gives 42 / 7
            // = 6, and Judica, 14 days before, gives 91 / 7 = 13.
            int16_t k = (t - E + 105) / 7;
            std::string s;
            if (k >= 6 && k <= 13) {
                s = std::string("Sonntag") + utf8ZuCp437(vorfastenUndFastenSonntage[k - 6]);
            } else {
                s = n + ". Sonntag nach Epiphanie";
            }
            // From k = 9, the Sunday 42 days before Easter, the day lies in Lent and n is the week
            // of Lent.
            if (k >= 9) s += " (" + n + ".Fastensonntag)";
            return wochentagsform(s, d.wochentag);
        }
        case 16: {
            int16_t w = d.kirchenjahrWoche;
            std::string s = "Sonntag";
            // The first numbered week here is 2, hence the offset; the names are ASCII and need no
            // conversion.
            if (w >= 2 && w <= 7) s += osterSonntage[w - 2];
            s += " (" + n + ".So. i.d. Osterzeit)";
            return wochentagsform(s, d.wochentag);
        }
        case 19:
        case 20:
        case 23:
        case 24: return nachPfingsten(d);
        default: return gibNameKatholisch(d);
    }
}

std::string gibNameEvangelisch(const ty_DatumJulianisch& d) {
    int16_t c = kirchenzeitVon(d);
    int16_t t = d.tagImJahr;
    int16_t E = d.ostern;
    std::string n = std::to_string(d.kirchenjahrWoche);
    const std::string& wt = wochentagsname(d.wochentag);
    switch (c) {
        case 2: return wt + ", Neujahr";
        // When the Sunday after Epiphany is 70 days before Easter, it is also the last one before
        // Septuagesima.
        case 4: return (E - t == 70 ? "Letzter " : "1. ") + wt + " nach Epiphanias";
        case 5: {
            // The same count as in gibNameKatholischAlt; here 5 covers the week from 70 days
            // before Easter.
            int16_t k = (105 - E + t) / 7;
            std::string s;
            switch (k) {
                case 8: s = "Sonntag Estomihi"; break;
                case 7: s = "Sonntag Sexagesimae"; break;
                case 6: s = "Sonntag Septuagesimae"; break;
                case 5: s = "letzter Sonntag nach Epiphanias"; break;
                default: s = n + ". Sonntag nach Epiphanias"; break;
            }
            return wochentagsform(s, d.wochentag);
        }
        case 21:
        case 22:
        case 23:
        case 24: {
            // Days left until the First Sunday of Advent, at least 1 in these seasons. Multiples
            // of 7 are Sundays, and each range below is a Sunday with the six days after it.
            int16_t a = gibErsterAdvent(d.sonntagsbuchstabe, d.jahrestyp) - t;
            if (a >= 1 && a <= 7) return wochentagsform("Ewigkeitssonntag", d.wochentag);
            if ((a >= 8 && a <= 10) || (a >= 12 && a <= 14)) {
                return wochentagsform("vorletzter Sonntag des Kirchenjahres", d.wochentag);
            }
            // 11 days before a Sunday is a Wednesday, cut out of the week of the last Sunday but
            // one.
            if (a == 11) return "Buß- und Bettag"_cp;
            if (a >= 15 && a <= 21) {
                return wochentagsform("drittletzter Sonntag des Kirchenjahres", d.wochentag);
            }
            // Corpus Christi, 60 days after Easter, gives 60 / 7 − 8 = 0 and so reads "Donnerstag
            // nach Trinitatis".
            if (t >= E + 56) {
                int16_t k = (t - E) / 7 - 8;
                return wochentagsform(std::to_string(k) + ". Sonntag nach Trinitatis", d.wochentag);
            }
            return wt + " nach Pfingsten";
        }
        default: return gibNameKatholisch(d);
    }
}

std::string gibNameLiturgisch(const ty_DatumJulianisch& d) {
    int16_t jahr = d.jahr();
    int16_t c = kirchenzeitVon(d);
    std::string k = jahr >= 1970 ? gibNameKatholisch(d) : gibNameKatholischAlt(d);
    std::string p = gibNameEvangelisch(d);
    // The mask matters only after Easter, where the difference is negative; in the season tested
    // below it is positive and under 256.
    int abstand = (d.ostern - d.tagImJahr) & 0xFF;
    // The weeks of Septuagesima and Sexagesima (50..63) and those before the last Sunday after
    // Epiphany (71..105), where the two usages differ just in the form of the same name.
    bool vorfasten = c == kzJahreskreisVorFasten &&
                     ((abstand >= 50 && abstand <= 63) || (abstand >= 71 && abstand <= 105));
    bool nurKatholisch = jahr < 1969 && (c == kzFastenzeit || c == kzOsterzeit || vorfasten);
    if (jahr < 1521 || p == k || nurKatholisch) return k;
    // Code page 437 has one byte per character, so the sizes are widths in characters; longer
    // pairs break after the slash.
    if (k.size() + p.size() > 54) return k + " /\r\n " + p;
    return k + " / " + p;
}

// Returns the day of the year even when it sets a message, so the caller has to look at meldung
// before using the day. An unknown rule gives 0 with an empty message.
int16_t gibFesttag(int16_t regel, int16_t x, uint8_t t0, char s, int16_t ostern, std::string& meldung) {
    meldung.clear();
    if (regel < 1 || regel > anzahlFestregeln) return 0;
    const ty_Festregel& f = festregeln[regel - 1];
    const ty_Kirchenjahr a = gibKirchenjahr(s, t0, ostern);
    // In 32 bits: x may be as large as the day field allows, and the checks must see the real day.
    int32_t r = bezugstag(f.bezug, a) + f.abstand;
    // A fixed feast ignores x, so it leaves before the checks on x.
    if (f.art == faFest) return static_cast<int16_t>(r);
    // x = 1 is the rule's base day and x = 3 lies 14 days later.
    r += 7 * (x - 1);
    const int32_t aschermittwoch = a.ostern + abstandAschermittwoch;
    switch (f.art) {
        case faGezaehlt:
            if (x > f.grenze) meldung = meldungVon(f, x);
            break;
        case faBisAschermittwoch:
            if (r > aschermittwoch) meldung = meldungVon(f, x);
            break;
        case faImJahreskreis:
            // Up to Ash Wednesday the count from the start of the year stands; later Sundays are
            // counted from the end instead.
            if (r <= aschermittwoch) break;
            if (x > f.grenze) {
                meldung = meldungVon(f, x);
            } else {
                // Counted back from Christ the King, the last of them; none comes before Pentecost.
                r = a.advent + abstandChristkoenig - 7 * (f.grenze - x);
                // Such a number falls into the gap between the two parts of ordinary time and has
                // no Sunday in this year.
                if (r < a.ostern + abstandPfingsten) {
                    meldung = "Dieser Sonntag entfiel in diesem Jahr.";
                }
            }
            break;
        case faVorAdvent:
            if (r >= a.advent) meldung = meldungVon(f, x);
            break;
        case faFest: break;
    }
    // Comes last so that this message replaces one set above.
    if (x < 1) {
        meldung = "Der Wert für »x«, d. h. der Wert im Feld »Tag«, muss mindestens 1 sein."_cp;
    }
    // A large x can exceed 16 bits here, but it has then failed one of the checks above and
    // meldung is set.
    return static_cast<int16_t>(r);
}
