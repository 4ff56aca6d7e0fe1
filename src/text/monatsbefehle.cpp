/*
 * Prints month and year sheets in several calendars, optionally with marked days and a list of
 * feasts and memorial days below. The command checks the arguments, settles which month or year is
 * meant and fills a ty_Blattausgabe, which the sheet functions only read. Each month is laid out
 * as lines that carry their column width beside their text, so that sheets can be set side by side
 * although UTF-8 letters and escape sequences make byte counts useless. Days outside the
 * calendar's permitted range stay blank and out of the list.
 */
#include "text/monatsbefehle.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unistd.h>

#include "calendar/datum.h"
#include "calendar/eingabe.h"
#include "calendar/kalendertexte.h"
#include "dos/codepage.h"
#include "templates/blattmarken.h"
#include "terminal/umkehrung.h"
#include "text/aufruf.h"
#include "text/ausgabe.h"
#include "text/befehlszeile.h"
#include "text/dateiwahl.h"
#include "text/gedenksatz.h"
#include "text/werkzeug.h"

namespace {

constexpr std::string_view kMarkiert = "--markiert";
// More digits than the highest year of any calendar (13760) has are no year.
constexpr std::string_view kGrossesJahr = "99999";
// Monday comes first, matching the column numbers of the week rows. Each name takes two columns,
// which with one blank fills a day cell.
constexpr std::array<std::string_view, 7> wochentagsKuerzel{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
constexpr std::string_view kWoche = "Wo  ";
// Between the two days of a span: "27.3.–25.4.1990".
constexpr std::string_view kStrich = "–";
// A Gregorian sheet is 4 + 7 * 3 = 25 columns wide, others 21; three Gregorian sheets with their
// gaps take 3 * 25 + 2 * 3 = 81.
constexpr int kZellenbreite = 3;
constexpr int kWochenbreite = 4;
constexpr int kBlattabstand = 3;
constexpr int kBlaetterNebeneinander = 3;

// A line of UTF-8 text with the number of columns it takes (escape sequences take none).
struct ty_Zeile {
    std::string text;
    int breite = 0;

    // The caller states the columns itself: 0 for an escape sequence, the result of spaltenVon for
    // UTF-8 text.
    void schreibe(std::string_view s, int spalten) {
        text += s;
        breite += spalten;
    }
    // Only for ASCII, where bytes and columns agree; an umlaut would be counted twice and shift
    // what follows.
    void schreibe(std::string_view ascii) { schreibe(ascii, int(ascii.size())); }
    // A line that is already as wide or wider stays as it is.
    void fuelleBis(int spalten) {
        if (breite < spalten) schreibe(std::string(std::size_t(spalten - breite), ' '));
    }
};

// Counts the bytes that begin a character and skips UTF-8 continuation bytes: "März" has five
// bytes but gives 4. Each character is taken to be one column wide.
int spaltenVon(std::string_view utf8) {
    return int(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Pads on the left only, rounding down: "Mai 1990" in 25 columns gets (25 - 8) / 2 = 8 blanks. For
// a text wider than `breite` the count is not positive and no blank is added.
ty_Zeile zentriert(std::string_view utf8, int breite) {
    ty_Zeile z;
    const int spalten = spaltenVon(utf8);
    z.fuelleBis((breite - spalten) / 2);
    z.schreibe(utf8, spalten);
    return z;
}

std::string ohneEndleerzeichen(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string gibMonatsnameUtf8(const ty_Monat& m) { return cp437ZuUtf8(::gibMonatsname(m.kalender, m.monat, m.jahr)); }

// One month ready for setting: its days, their marks and the range that may be shown. It keeps a
// reference to the ty_Blattausgabe, which must therefore outlive it.
class ty_Blattsatz {
public:
    // Without --markiert the marks are built with null for both the memorial days and the feasts.
    // The initialisers rely on the member order: blatt_ has to exist before marken_ is made from
    // it.
    ty_Blattsatz(const ty_Monat& monat, const ty_Blattausgabe& ausgabe)
        : blatt_(monat),
          ausgabe_(ausgabe),
          marken_(blatt_, ausgabe.markiert ? ausgabe.datei : nullptr, ausgabe.heute,
                  ausgabe.markiert ? ausgabe.feste : nullptr),
          erster_(gibErstenBlatttag(monat.kalender)),
          letzter_(gibLetztenBlatttag(monat.kalender)) {}

    bool mitWochen() const { return blatt_.monat().kalender == kaGregorianisch; }
    int breite() const { return (mitWochen() ? kWochenbreite : 0) + 7 * kZellenbreite; }
    const ty_Monatsblatt& blatt() const { return blatt_; }

    // Title, the Gregorian span of another calendar's month, weekdays and the week rows.
    std::vector<ty_Zeile> gibZeilen(bool mitJahr, int zeilen) const {
        std::vector<ty_Zeile> z;
        const ty_Monat& m = blatt_.monat();
        std::string titel = gibMonatsnameUtf8(m);
        if (mitJahr) titel += " " + std::to_string(m.jahr);
        z.push_back(zentriert(titel, breite()));
        // The extra line depends on the calendar alone, so the sheets of one year agree in their
        // number of heading lines.
        if (m.kalender != kaGregorianisch)
            z.push_back(zentriert(gibSpanne(ersterGezeigter(), letzterGezeigter(), kStrich), breite()));
        ty_Zeile kopf;
        if (mitWochen()) kopf.schreibe(kWoche);
        for (std::size_t s = 0; s < wochentagsKuerzel.size(); ++s) {
            if (s > 0) kopf.schreibe(" ");
            kopf.schreibe(wochentagsKuerzel[s]);
        }
        z.push_back(kopf);
        // Rows beyond the month's own come out empty. They give neighbouring sheets the same
        // number of lines, which schreibeJahresblatt needs when it reads them by a common index.
        for (int r = 0; r < std::max<int>(zeilen, blatt_.zeilen()); ++r) z.push_back(gibWochenzeile(r));
        return z;
    }

    // "15.7.  Fest: Ostersonntag", "15.7.  Jüdisches Fest: Pessach", "15.7.  Gedenktag: …" for
    // every marked day.
    void schreibeListe(std::vector<std::string>& liste) const {
        ty_Kalenderart rechnung = gibFestrechnung(blatt_.monat().kalender);
        // Moves forward together with the days and is not reset, so the feasts have to be in
        // ascending order of day.
        auto fest = marken_.feste().begin();
        for (int16_t i = 0; i < blatt_.anzahl(); ++i) {
            const ty_Blatttag& t = blatt_[i];
            if (!istGezeigt(t.tageszahl)) continue;
            const std::string datum = gibListendatum(t);
            // Brings the text to column 7 but keeps at least two blanks: "1.7." gets three,
            // "15.7." two, and "15.12." also two, which puts its text one column further right.
            const std::string einzug(std::size_t(std::max(2, 7 - spaltenVon(datum))), ' ');
            if (marken_[i].fest)
                liste.push_back(datum + einzug + "Fest: " + cp437ZuUtf8(gibLiturgischenNamen(t.tageszahl, rechnung)));
            // Uses up the feasts to this day inclusive; those of earlier days that were not shown
            // are passed over without a line.
            for (; fest != marken_.feste().end() && fest->tageszahl <= t.tageszahl; ++fest)
                if (fest->tageszahl == t.tageszahl) liste.push_back(datum + einzug + cp437ZuUtf8(gibFesttext(*fest)));
            // Without a set there are still feasts to list, so only the memorial days are skipped.
            if (!ausgabe_.datei) continue;
            for (const std::string& text : gibGedenktage(*ausgabe_.datei, t.tageszahl)) {
                // A description's control characters reach the terminal only as symbols.
                std::string zeile = datum + einzug + "Gedenktag: ";
                haengeUtf8An(zeile, text, ty_Steuerzeichen::alsSymbole);
                liste.push_back(zeile);
            }
        }
    }

private:
    // The day of a list line: "15.7." under a Gregorian sheet; under another calendar's sheet
    // the day in that calendar with its Gregorian date, "29. Nisan (6.5.2027)" or
    // "29.4. (12.5.2027)", so that no number is read as a Gregorian month.
    std::string gibListendatum(const ty_Blatttag& t) const {
        const ty_Monat& m = blatt_.monat();
        if (m.kalender == kaGregorianisch) return std::to_string(t.tag) + "." + std::to_string(m.monat) + ".";
        const std::string gregorianisch = " (" + gibGregorianischesDatum(t.tageszahl) + ")";
        if (m.kalender == kaJulianisch)
            return std::to_string(t.tag) + "." + std::to_string(m.monat) + "." + gregorianisch;
        return std::to_string(t.tag) + ". " + gibMonatsnameUtf8(m) + gregorianisch;
    }

    bool istGezeigt(int32_t tageszahl) const { return tageszahl >= erster_ && tageszahl <= letzter_; }
    // The span in the heading is cut to the days that may be shown, so it agrees with the cells
    // printed below it.
    int32_t ersterGezeigter() const { return std::max(blatt_.ersterTag(), erster_); }
    int32_t letzterGezeigter() const { return std::min(blatt_.letzterTag(), letzter_); }

    ty_Zeile gibWochenzeile(int r) const {
        ty_Zeile z;
        // An empty line of width 0; the year sheet fills it up before it sets the next month
        // beside it.
        if (r >= blatt_.zeilen()) return z;
        if (mitWochen()) {
            const std::string woche = std::to_string(blatt_.wocheDerZeile(int16_t(r)));
            // Expects a week number of one or two digits; a longer one would make the count of
            // blanks negative and, as a size, enormous.
            z.schreibe(std::string(std::size_t(2 - int(woche.size())), ' ') + woche + "  ");
        }
        for (int s = 0; s < 7; ++s) {
            // Turns row and column into the index of a day. With the first day in column 3, row 0
            // column 3 gives 0 and row 1 column 0 gives 4; cells before the first day come out
            // negative.
            const int i = r * 7 + s - blatt_.spalteDesErsten();
            // The two index tests must stand before the range test, which already reads the day.
            if (i < 0 || i >= blatt_.anzahl() || !istGezeigt(blatt_[int16_t(i)].tageszahl)) {
                z.schreibe("   ");
                continue;
            }
            const ty_Tagesmarken& m = marken_[int16_t(i)];
            std::string zahl = std::to_string(blatt_[int16_t(i)].tag);
            if (zahl.size() < 2) zahl.insert(0, " ");
            // Empty sequences mean that today is not highlighted, as when the output is no
            // terminal.
            const bool umkehren = m.heute && !ausgabe_.umkehrAn.empty();
            // Counted as no columns, so the highlighted day does not push the neighbouring sheets
            // aside.
            if (umkehren) z.schreibe(ausgabe_.umkehrAn, 0);
            z.schreibe(zahl);
            if (umkehren) z.schreibe(ausgabe_.umkehrAus, 0);
            // The marker takes the blank behind the day.
            z.schreibe(ausgabe_.markiert && (m.hatFest() || m.gedenktag) ? "*" : " ");
        }
        return z;
    }

    ty_Monatsblatt blatt_;
    const ty_Blattausgabe& ausgabe_;
    ty_Blattmarken marken_;
    int32_t erster_;
    int32_t letzter_;
};

}  // namespace

namespace {

void schreibeZeilen(std::string& aus, const std::vector<ty_Zeile>& zeilen) {
    // Trailing blanks are cut only here, after the layout; the widths used to align sheets still
    // include them.
    for (const ty_Zeile& z : zeilen) aus += ohneEndleerzeichen(z.text) + "\n";
}

void schreibeListe(std::string& aus, const std::vector<std::string>& liste) {
    // Without entries even the separating blank line is left out.
    if (liste.empty()) return;
    aus += "\n";
    for (const std::string& zeile : liste) aus += zeile + "\n";
}

// The message of a failed check (code page 437) on standard error, after the argument checked.
int meldeUngueltig(std::ostream& fehler, std::string_view angabe, const ty_Pruefung& p) {
    fehler << kMeldungsanfang << angabe << ": " << cp437ZuUtf8(p.meldung) << "\n";
    return kFalscherAufruf;
}

// True when some day of the days from `von` to `bis` lies within what a sheet may show.
bool liegtImBereich(ty_Kalenderart k, int32_t von, int32_t bis) {
    // Two spans overlap when each ends no earlier than the other begins, so a month only partly in
    // range counts as inside.
    return bis >= gibErstenBlatttag(k) && von <= gibLetztenBlatttag(k);
}

}  // namespace

std::string schreibeMonatsblatt(const ty_Monat& monat, const ty_Blattausgabe& ausgabe) {
    const ty_Blattsatz satz(monat, ausgabe);
    std::string aus;
    // 0 asks for no extra rows: a single sheet is as long as its own month.
    schreibeZeilen(aus, satz.gibZeilen(true, 0));
    if (ausgabe.markiert) {
        std::vector<std::string> liste;
        satz.schreibeListe(liste);
        schreibeListe(aus, liste);
    }
    return aus;
}

std::string schreibeJahresblatt(ty_Kalenderart kalender, int16_t jahr, const ty_Blattausgabe& ausgabe) {
    // A month wholly outside the days a sheet may show is left out, as `monat` refuses it.
    std::vector<ty_Blattsatz> saetze;
    // Takes the months in the order gibMonatsfolge gives them; their number may differ between
    // calendars and years.
    for (int16_t m : gibMonatsfolge(kalender, jahr)) {
        const ty_Monatsblatt blatt(ty_Monat{kalender, m, jahr});
        if (liegtImBereich(kalender, blatt.ersterTag(), blatt.letzterTag()))
            saetze.emplace_back(ty_Monat{kalender, m, jahr}, ausgabe);
    }
    // Needs at least one month in range, since front() of an empty vector is undefined.
    // fuehreBlattbefehlAus checks the span of the year before it calls this function.
    const int breite = saetze.front().breite();
    const int gesamt = kBlaetterNebeneinander * breite + (kBlaetterNebeneinander - 1) * kBlattabstand;

    std::string aus;
    schreibeZeilen(aus, {zentriert(std::to_string(jahr), gesamt)});
    if (kalender != kaGregorianisch) {
        // The first and last month kept may still reach beyond the permitted days, so both ends
        // are cut.
        const int32_t von = std::max(saetze.front().blatt().ersterTag(), gibErstenBlatttag(kalender));
        const int32_t bis = std::min(saetze.back().blatt().letzterTag(), gibLetztenBlatttag(kalender));
        schreibeZeilen(aus, {zentriert(gibSpanne(von, bis, kStrich), gesamt)});
    }
    // Sets three months per block; with 13 months the fifth block holds a single one.
    for (std::size_t erster = 0; erster < saetze.size(); erster += kBlaetterNebeneinander) {
        const std::size_t ende = std::min(saetze.size(), erster + kBlaetterNebeneinander);
        int zeilen = 0;
        // The month with the most week rows decides the height of its block.
        for (std::size_t i = erster; i < ende; ++i) zeilen = std::max<int>(zeilen, saetze[i].blatt().zeilen());
        std::vector<std::vector<ty_Zeile>> spalten;
        for (std::size_t i = erster; i < ende; ++i) spalten.push_back(saetze[i].gibZeilen(false, zeilen));
        aus += "\n";
        for (std::size_t z = 0; z < spalten.front().size(); ++z) {
            ty_Zeile zeile;
            for (std::size_t s = 0; s < spalten.size(); ++s) {
                // Each sheet starts at a fixed column, for Gregorian ones 0, 28 and 56, however
                // short the line before it is.
                if (s > 0) zeile.fuelleBis(int(s) * (breite + kBlattabstand));
                zeile.schreibe(spalten[s][z].text, spalten[s][z].breite);
            }
            schreibeZeilen(aus, {zeile});
        }
    }
    if (ausgabe.markiert) {
        std::vector<std::string> liste;
        // The entries of all months form one list below the whole year instead of standing under
        // each block.
        for (const ty_Blattsatz& satz : saetze) satz.schreibeListe(liste);
        schreibeListe(aus, liste);
    }
    return aus;
}

// Wrong syntax is thrown with the usage text, while a date that the calendar or the sheets refuse
// is reported on `fehler` and returned as kFalscherAufruf. Nothing is written to `aus` before
// these checks have passed.
int fuehreBlattbefehlAus(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler,
                         bool terminal) {
    const bool jahresblatt = argumente[0] == "jahr";
    std::vector<std::string> ohneSchalter;
    ty_Blattausgabe ausgabe;
    // --markiert takes no value and is removed before the split, so it is recognised wherever it
    // stands among the arguments.
    for (const std::string& a : argumente) {
        if (a == kMarkiert) ausgabe.markiert = true;
        else ohneSchalter.push_back(a);
    }
    std::string grund;
    const auto aufruf = zerlegeAufruf(ohneSchalter, {"--kalender", "--daten", "--jahrestage"}, grund);
    if (!aufruf) brichAufrufAb(grund);
    const auto regel = gibJahrestagsregelOption(aufruf->option("--jahrestage"));
    const ty_Kalenderart kalender = gibKalenderOption(aufruf->option("--kalender"));
    if (aufruf->positionen.size() > 1) brichAufrufAb(gibZuVieleAngaben(aufruf->positionen, 1));

    ausgabe.heute = ty_DatumGregorianisch::gibHeutigeTageszahl();
    // Without an argument the sheet is that of today, moved to the nearest end of the range if the
    // calendar's sheets do not reach today.
    ty_Monat monat = gibMonatZuTag(kalender, begrenzeAufBlatt(kalender, ausgabe.heute));
    if (!aufruf->positionen.empty()) {
        const std::string& angabe = aufruf->positionen[0];
        const std::size_t punkt = angabe.find('.');
        // "7.1990" splits into month "7" and year "1990". For a year sheet the whole argument is
        // the year, and month "1" stands in so that the same checks can run.
        const std::string jahrText = jahresblatt ? angabe : angabe.substr(punkt == std::string::npos ? 0 : punkt + 1);
        const std::string monatText = jahresblatt ? "1" : angabe.substr(0, punkt);
        if ((!jahresblatt && punkt == std::string::npos) || !sindZiffern(jahrText, 9) || !sindZiffern(monatText, 9))
            brichAufrufAb(std::string(jahresblatt ? "Ungültiges Jahr" : "Ungültiger Monat") + " \"" + angabe + "\".");
        const int16_t art = static_cast<int16_t>(kalender);
        // Up to nine digits pass the syntax test; a year with more than five is passed on as 0, so
        // pruefeJahr decides about it and supplies the message.
        const int32_t jahr = jahrText.size() > kGrossesJahr.size() ? 0 : liesZahl(jahrText);
        if (const ty_Pruefung p = pruefeJahr(art, jahr); !p.gueltig) return meldeUngueltig(fehler, angabe, p);
        const int32_t monatszahl = liesZahl(monatText);
        // The plain bounds are tested first, because a number outside the calendar's list of
        // months has its own message; pruefeMonat then judges the month together with the year.
        if (monatszahl < 1 || monatszahl > gibListenlaenge(art))
            return meldeUngueltig(fehler, angabe, {false, utf8ZuCp437(gibMonatFehltText(art, monatText))});
        if (const ty_Pruefung p = pruefeMonat(art, monatszahl, jahr, gibListenlaenge(art)); !p.gueltig)
            return meldeUngueltig(fehler, angabe, p);
        monat = {kalender, static_cast<int16_t>(liesZahl(monatText)), static_cast<int16_t>(jahr)};
    }

    const ty_Monatsblatt blatt(monat);
    const ty_Jahresspanne spanne = jahresblatt ? gibJahresspanne(kalender, monat.jahr)
                                               : ty_Jahresspanne{blatt.ersterTag(), blatt.letzterTag()};
    // Refused only when the month or year lies wholly outside; one partly inside is printed with
    // blank cells.
    if (!liegtImBereich(kalender, spanne.von, spanne.bis)) {
        fehler << kMeldungsanfang << (aufruf->positionen.empty() ? "" : aufruf->positionen[0] + ": ")
               << kAusserhalbDerBlatttage << "\n";
        return kFalscherAufruf;
    }

    // The set is opened only for --markiert and after the date checks. `ausgabe` holds bare
    // pointers to it and to `feste` below, so both have to live until the sheet is written.
    const auto gedenkdatei = ausgabe.markiert ? oeffneZumLesen(aufruf->option("--daten"), fehler, regel) : nullptr;
    ausgabe.datei = gedenkdatei.get();
    const ty_Festeinstellungen feste = gibFesteinstellungen();
    ausgabe.feste = &feste.auswahl;
    // Output to a file or pipe keeps both sequences empty and so contains no escape characters for
    // highlighting.
    if (terminal) {
        ty_Umkehrung umkehrung = gibUmkehrung(STDOUT_FILENO);
        ausgabe.umkehrAn = std::move(umkehrung.an);
        ausgabe.umkehrAus = std::move(umkehrung.aus);
    }
    aus << (jahresblatt ? schreibeJahresblatt(kalender, monat.jahr, ausgabe) : schreibeMonatsblatt(monat, ausgabe));
    return kErfolg;
}
