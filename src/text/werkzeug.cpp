/*
 * Turns a command line into one command call and its outcome into an exit status.
 * fuehreTextwerkzeugAus answers the general options, then chooses by the first argument inside one
 * try block, so a command can report trouble by its status or by throwing. The commands vorlage
 * and jahre are carried out here and check their arguments before anything goes to aus. Their
 * dates go through zerlegeDatum, which only splits the text, and then setzeGeprueftesDatum, which
 * checks the fields and sets the date group. Messages held in code page 437 are converted to UTF-8
 * before they reach fehler.
 */
#include "text/werkzeug.h"

#include <array>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string_view>

#include "calendar/datumsgruppe.h"
#include "calendar/eingabe.h"
#include "dos/codepage.h"
#include "dos/laufzeitfehler.h"
#include "dos/uhr.h"
#include "memorial/datenfehler.h"
#include "memorial/gedenkdatei.h"
#include "streams/streamfehler.h"
#include "templates/gedenkbestand.h"
#include "templates/gedenkdateiquelle.h"
#include "templates/jahresliste.h"
#include "templates/musterdatei.h"
#include "templates/vorlagendatei.h"
#include "text/aufruf.h"
#include "text/ausgabe.h"
#include "text/befehlszeile.h"
#include "text/dateiwahl.h"
#include "text/festbefehle.h"
#include "text/gedenkbefehle.h"
#include "text/gedenksatz.h"
#include "text/icalbefehle.h"
#include "text/monatsbefehle.h"
#include "text/tagesfolge.h"
#include "text/terminbefehle.h"

namespace {

// Serves both as the answer to the general options and as the tail of a usage error. It is UTF-8
// already and is written without conversion, and its lines are broken by hand.
constexpr std::string_view kAufruf =
    "Aufruf:\n"
    "  tagmerk-text vorlage DATEI [--kalender KALENDER] [--bis DATUM] [--daten BASIS] [--roh]\n"
    "                       [--jahrestage REGEL] [--perikopen] [DATUM]\n"
    "  tagmerk-text jahre BEDINGUNG NR VON BIS\n"
    "  tagmerk-text uebersicht [--daten BASIS] [--optionen N]\n"
    "  tagmerk-text einlesen QUELLE [--daten BASIS] [--ohne-doppelte]\n"
    "  tagmerk-text ical [--daten BASIS] [--von JAHR] [--bis JAHR] [--ausgabe DATEI.ics]\n"
    "                    [--jahrestage REGEL] [--feste]\n"
    "  tagmerk-text ical-einlesen DATEI.ics [--daten BASIS] [--ohne-doppelte]\n"
    "  tagmerk-text monat [--kalender KALENDER] [--markiert] [--daten BASIS] [--jahrestage REGEL]\n"
    "                     [MONAT.JAHR]\n"
    "  tagmerk-text jahr [--kalender KALENDER] [--markiert] [--daten BASIS] [--jahrestage REGEL]\n"
    "                    [JAHR]\n"
    "  tagmerk-text feste [--kalender KALENDER] [--land LAND] [--juedisch diaspora|israel|aus]\n"
    "                     [--islamisch|--ohne-islamisch] [--koptisch|--ohne-koptisch] [JAHR]\n"
    "  tagmerk-text termine [--tage N] [--daten BASIS] [--jahrestage REGEL] [DATUM]\n"
    "  tagmerk-text --help | --version\n"
    "DATEI     die Vorlage (*.zkr); ohne Ordner im aktuellen Verzeichnis, sonst im\n"
    "          Datenverzeichnis, sonst bei den mitgelieferten Dateien; - liest sie von\n"
    "          der Standardeingabe.\n"
    "DATUM     Tag.Monat.Jahr in Ziffern, z. B. 15.7.5750, gregorianisch auch\n"
    "          JJJJ-MM-TT (2026-12-25); ohne DATUM gilt heute.\n"
    "KALENDER  gregorianisch (Vorgabe), juedisch, islamisch, koptisch, julianisch\n"
    "BASIS     der Satz der Gedenktage BASIS.IDX, BASIS.INH und BASIS.VRS, ohne Ordner im\n"
    "          aktuellen Verzeichnis, wenn er dort existiert, sonst im Datenverzeichnis; ohne\n"
    "          --daten der Satz TAGMERK. vorlage, uebersicht und ical lesen den Satz\n"
    "          nur; einlesen und ical-einlesen ändern ihn.\n"
    "N         1 christliche, 2 jüdische, 4 islamische Daten, 8 ausführliche Form;\n"
    "          die Summe der gewünschten Werte (Vorgabe 7)\n"
    "--roh     Steuerzeichen aus Vorlage und Gedenktagen unverändert in eine Datei oder\n"
    "          Pipe schreiben; sonst (und immer am Terminal) als Symbole wie im Programm\n"
    "--perikopen  evangelische Sonntagsnamen nach der Perikopenordnung (Invokavit ...),\n"
    "          auch ohne die Einstellung in TAGMERK.INI\n"
    "QUELLE    ein anderer Satz (seine .INH-Datei) oder eine .DTN-Datei; mit\n"
    "          --ohne-doppelte nur Einträge, die der Satz noch nicht hat\n"
    "JAHR      gregorianische Jahre der Termine; Vorgabe: dieses Jahr und die zehn folgenden\n"
    "--feste   die Feste wie bei feste als ganztägige Termine dazu\n"
    "BEDINGUNG ostern-gregorianisch, ostern-julianisch, dechija, juedische-jahre\n"
    "NR        Nummer des Eintrags in der Liste der Bedingung, ab 1\n"
    "VON, BIS  Jahre im Kalender der Bedingung: bei Ostern 3 bis 9999, sonst die\n"
    "          jüdischen Jahre 3763 bis 13760\n"
    "MONAT.JAHR  bei monat und jahr im KALENDER gezählt, die Monate wie im Datumsfenster:\n"
    "          jüdisch Tischri 1 bis Elul 12, Adar II 13\n"
    "--markiert  ein * hinter jedem Tag mit einem Fest oder Gedenktag, darunter ihre Liste\n"
    "feste     die Feste des Jahres JAHR im KALENDER (Vorgabe: dieses Jahr), je Zeile Datum,\n"
    "          Name und Art; ohne Optionen nach den Einstellungen in TAGMERK.INI\n"
    "LAND      BW, BY, BE, BB, HB, HH, HE, MV, NI, NW, RP, SL, SN, ST, SH, TH: die\n"
    "          gesetzlichen Feiertage des Landes (ab 1991); keins: keine\n"
    "REGEL     an welchem Tag ein Jahrestag in Jahren ohne seinen Tag gezeigt wird, statt\n"
    "          der Regel des Satzes: feiern (wie gefeiert: Adar im Schaltjahr im WeAdar,\n"
    "          ein fehlender 30. am 1. des Folgemonats, 29.2. am 28.2.), jahrzeit (Adar\n"
    "          bleibt Adar I, 30. Adar I am 30. Schebat), jahrzeit-beide (in beiden Adar)\n"
    "          oder genau (nur am Tag selbst)\n"
    "--tage N  termine: Feste und Gedenktage der N Tage ab DATUM (Vorgabe 7), jeder\n"
    "          Gedenktag auch ab dem ersten Tag seiner Vorankündigung\n"
    "Datenverzeichnis: $TAGMERK_DATEN, sonst der Ordner des Programms mit beschreibbarer\n"
    "TAGMERK.INI, sonst $XDG_DATA_HOME/tagmerk (~/.local/share/tagmerk).\n";

struct ty_Name {
    std::string_view name;
    int16_t wert;
};

// The words accepted for BEDINGUNG. The values are held as int16_t so that suche can stay general;
// listeJahre casts them back to ty_Bedingung.
constexpr std::array<ty_Name, 4> bedingungsNamen{{
    {"ostern-gregorianisch", bgOsternGregorianisch},
    {"ostern-julianisch", bgOsternJulianisch},
    {"dechija", bgDechija},
    {"juedische-jahre", bgJuedischeJahre},
}};

// Only an exact match counts: neither abbreviations nor other capitalisation are accepted. An
// unknown name gives an empty result, which the caller turns into its own message.
template <std::size_t N>
std::optional<int16_t> suche(const std::array<ty_Name, N>& tabelle, std::string_view name) {
    for (const auto& eintrag : tabelle)
        if (eintrag.name == name) return eintrag.wert;
    return std::nullopt;
}

// Wrong usage: what was wrong, then the usage text.
int falscherAufruf(std::ostream& fehler, std::string_view grund) {
    // An empty reason prints the usage text alone, as for a call without arguments.
    if (!grund.empty()) fehler << alsMeldung(grund) << "\n";
    fehler << kAufruf;
    return kFalscherAufruf;
}

// An unknown command: one line that points to the usage.
int unbekannterBefehl(std::ostream& fehler, std::string_view befehl) {
    fehler << kMeldungsanfang << "Unbekannter Befehl \"" << befehl << "\"; die Aufrufe zeigt tagmerk-text --help.\n";
    return kFalscherAufruf;
}

// The adjective as it stands after "im" in gibMonatFehltText, in UTF-8 like the sentence around
// it.
struct ty_Kalenderadjektiv {
    int16_t art;
    std::string_view dativ;
};

constexpr std::array<ty_Kalenderadjektiv, 5> kalenderAdjektive{{
    {eaGregorianisch, "gregorianischen"},
    {eaJuedisch, "jüdischen"},
    {eaIslamisch, "islamischen"},
    {eaKoptisch, "koptischen"},
    {eaJulianisch, "julianischen"},
}};

}  // namespace

// Splits "15.7.5750" into "15", "7" and "5750" and keeps the fields as text, leading zeros
// included. Whether such a day exists is not asked here; that is the task of setzeGeprueftesDatum.
// Signs, spaces and other characters give an empty result.
std::optional<ty_Datumsfelder> zerlegeDatum(std::string_view text) {
    std::array<std::string, 3> felder;
    std::size_t feld = 0;
    for (char c : text) {
        if (c == '.') {
            // A third dot would open a fourth field; stopping here keeps feld a valid index for
            // the digits that follow.
            if (++feld == felder.size()) return std::nullopt;
        } else if (c >= '0' && c <= '9' && felder[feld].size() < 9) {
            // A field holds at most nine digits, and a tenth rejects the whole text. The largest
            // value, 999999999, still fits in 32 bits.
            felder[feld] += c;
        } else {
            return std::nullopt;
        }
    }
    // feld counts the dots: "7.5750" leaves it at 1 and is refused. Empty fields, as in
    // "15..5750", are caught by the loop below.
    if (feld != 2) return std::nullopt;
    for (const auto& f : felder)
        if (f.empty()) return std::nullopt;
    return ty_Datumsfelder{felder[0], felder[1], felder[2]};
}

// Checks a date as the date dialog does (year, month, day) and sets the group to it. The
// message of the first failing check goes to fehler, after the date given.
bool setzeGeprueftesDatum(ty_Datumsgruppe& gruppe, int16_t art, const ty_Datumsfelder& d, std::string_view angabe,
                          std::ostream& fehler) {
    // All three checks run before the first result is looked at, so the day check also receives
    // months and years that the others refuse. The array order decides which message is shown: a
    // wrong year hides a wrong month, and that hides a wrong day.
    const std::array<ty_Pruefung, 3> pruefungen{
        pruefeJahrfeld(art, d.jahr),
        pruefeMonatsfeld(art, d.monat, d.jahr, gibListenlaenge(art)),
        pruefeTagfeld(art, d.tag, d.monat, d.jahr),
    };
    for (std::size_t i = 0; i < pruefungen.size(); ++i) {
        if (pruefungen[i].gueltig) continue;
        // Only a month number outside the calendar's list gets the sentence that names the
        // calendar. A month that is in the list but fails the check for the given year keeps the
        // dialog's own message.
        const bool ohneMonat = i == 1 && !bestehtBereichstest(d.monat, 1, gibListenlaenge(art));
        const std::string text = ohneMonat ? gibMonatFehltText(art, d.monat) : cp437ZuUtf8(pruefungen[i].meldung);
        fehler << kMeldungsanfang << angabe << ": " << text << "\n";
        return false;
    }
    // The group is touched only here, after the checks have passed, so a refused date leaves it as
    // it was. The narrowing to 16 bits relies on those checks too.
    uebernimmEingabe(gruppe, art, static_cast<int16_t>(liesZahl(d.tag)), static_cast<int16_t>(liesZahl(d.monat)),
                     static_cast<int16_t>(liesZahl(d.jahr)));
    return true;
}

namespace {

// The arguments of one vorlage call. The dates stay text as typed, because they are split and
// checked later and the messages quote them; an empty datum means today, an empty bis a single
// day.
struct ty_Vorlagenaufruf {
    std::string datei;
    int16_t art = eaGregorianisch;
    std::optional<std::string> datum;
    std::optional<std::string> bis;
    std::optional<std::string> daten;
    std::optional<ty_Jahrestagsregel> jahrestage;
    bool roh = false;
    bool perikopen = false;
};

// Parses the arguments behind "vorlage"; a text in grund says what is wrong.
std::optional<ty_Vorlagenaufruf> liesVorlagenaufruf(const std::vector<std::string>& argumente, std::string& grund) {
    // Options that take a value and those that stand alone are passed as separate lists. What
    // belongs to neither ends up in positionen.
    const auto zerlegt =
        zerlegeAufruf(argumente, {"--kalender", "--bis", "--daten", "--jahrestage"}, grund, {"--roh", "--perikopen"});
    if (!zerlegt) return std::nullopt;
    ty_Vorlagenaufruf aufruf;
    aufruf.roh = zerlegt->option("--roh").has_value();
    aufruf.perikopen = zerlegt->option("--perikopen").has_value();
    // The input kinds of the first five calendars have the calendars' own numbers.
    aufruf.art = static_cast<int16_t>(gibKalenderOption(zerlegt->option("--kalender")));
    aufruf.bis = zerlegt->option("--bis");
    aufruf.daten = zerlegt->option("--daten");
    aufruf.jahrestage = gibJahrestagsregelOption(zerlegt->option("--jahrestage"));
    const auto& positionen = zerlegt->positionen;
    // One or two positions are allowed, the template first and then the date. With none the
    // template is missing; with three or more the message comes from gibZuVieleAngaben.
    if (positionen.empty() || positionen.size() > 2) {
        grund = positionen.empty() ? "Die Vorlage fehlt." : gibZuVieleAngaben(positionen, 2);
        return std::nullopt;
    }
    aufruf.datei = positionen[0];
    if (positionen.size() == 2) aufruf.datum = positionen[1];
    return aufruf;
}

// One day's page, rendered as the program renders it: its lists read from the open set only the
// cells of the days they look at, instead of every entry read into memory first.
bool schreibeTagesseite(ty_Datumsgruppe& gruppe, std::string_view vorlage, ty_Gedenkdatei* datei, ty_Steuerzeichen art,
                        std::ostream& aus, const ty_Festeinstellungen& feste, const ty_Kuerzungsmeldung& gekuerzt) {
    // Filled only when a set is open; otherwise the interpreter gets a null pointer and the page
    // has no memorial days. The source reads from datei while the page is rendered, so the set
    // must stay open until then.
    std::optional<ty_Gedenkdateiquelle> quelle;
    if (datei) quelle.emplace(*datei);
    ty_Musterdatei muster;
    muster.setzeFesteinstellungen(feste);
    std::ostringstream seite;
    gruppe.holeNach();
    muster.verarbeiteText(vorlage, seite, gruppe, quelle ? &*quelle : nullptr);
    // The warning comes before the page is written, as in schreibeTagesfolge. Unlike there,
    // gekuerzt is called without a test for emptiness, so the caller must pass a real function.
    if (muster.weggelassen() > 0) gekuerzt(gruppe, muster.weggelassen());
    std::string text;
    // The page is collected in code page 437 and converted as a whole, so a failure during
    // rendering leaves nothing half written in aus.
    haengeUtf8An(text, seite.view(), art);
    aus.write(text.data(), std::streamsize(text.size()));
    aus.flush();
    return bool(aus);
}

// Goes from arguments to dates, then memorial set, then template, and renders last. Each failure
// before the rendering returns or throws while aus is still untouched, so a redirected output
// never holds part of a page next to an argument error.
int rendereVorlage(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler, bool terminal) {
    std::string grund;
    const auto aufruf = liesVorlagenaufruf(argumente, grund);
    if (!aufruf) return falscherAufruf(fehler, grund);

    std::optional<ty_Datumsfelder> von, bis;
    const bool gregorianisch = aufruf->art == eaGregorianisch;
    // The assignment inside the condition is intended: von is filled by the same expression that
    // tests it, and stays empty when no date was given. The ISO form is admitted only for the
    // Gregorian calendar.
    if (aufruf->datum && !(von = zerlegeDatum(gibPunktdatum(*aufruf->datum, gregorianisch))))
        return falscherAufruf(fehler, "Ungültiges Datum \"" + *aufruf->datum + "\".");
    if (aufruf->bis && !(bis = zerlegeDatum(gibPunktdatum(*aufruf->bis, gregorianisch))))
        return falscherAufruf(fehler, "Ungültiges Datum \"" + *aufruf->bis + "\".");

    ty_Datumsgruppe gruppe;
    // Without a date the group keeps the day it was created with.
    if (von && !setzeGeprueftesDatum(gruppe, aufruf->art, *von, *aufruf->datum, fehler)) return kFalscherAufruf;
    const int32_t erster = gruppe.gregorianisch().julianischerTag;
    int32_t letzter = erster;
    if (bis) {
        // The end date gets a group of its own, because gruppe must stay on the first day for the
        // rendering. Both dates are read in the same calendar and compared as day counts.
        ty_Datumsgruppe ende(erster);
        if (!setzeGeprueftesDatum(ende, aufruf->art, *bis, "--bis " + *aufruf->bis, fehler)) return kFalscherAufruf;
        letzter = ende.gregorianisch().julianischerTag;
        // Equal dates are allowed and give one page, just like a call without --bis.
        if (letzter < erster) {
            fehler << kMeldungsanfang << "Das Datum bei --bis liegt vor dem ersten Tag.\n";
            return kFalscherAufruf;
        }
    }

    // Every page of one run shows the same time of day.
    const ty_Systemzeit zeit = aktuelleUhr().gibZeit();
    gruppe.gregorianisch().stunde = zeit.stunde;
    gruppe.gregorianisch().minute = zeit.minute;

    // Decides between the two ways of rendering: with --bis on the first day itself the page still
    // goes through schreibeTagesseite, from one day later on through schreibeTagesfolge.
    const bool einTag = letzter == erster;
    std::unique_ptr<ty_Gedenkdatei> gedenkdatei = oeffneZumLesen(aufruf->daten, fehler, aufruf->jahrestage);
    // A range reads every entry once into memory; the set itself is then no longer needed.
    std::unique_ptr<ty_Gedenkbestand> bestand;
    // For a single day the set is kept open instead, since schreibeTagesseite reads from it. At
    // most one of gedenkdatei and bestand is therefore filled when the rendering starts.
    if (gedenkdatei && !einTag) {
        bestand = std::make_unique<ty_Gedenkbestand>(*gedenkdatei);
        gedenkdatei.reset();
    }

    const ty_Vorlagendatei datei(aufruf->datei);
    std::string vorlage;
    try {
        vorlage = liesVorlage(datei.name(), true);
    } catch (const ty_Datenfehler&) {
        // Passed on unchanged, and caught ahead of the next handler so that a data error is not
        // reported as a failure to read the template.
        throw;
    } catch (const ty_Laufzeitfehler& f) {
        std::string meldung = f.text();
        // An error without a text of its own is reported by number, so the message never ends
        // after the file name.
        if (meldung.empty()) meldung = "Laufzeitfehler " + std::to_string(f.nummer()) + ".";
        fehler << kMeldungsanfang << aufruf->datei << ": " << cp437ZuUtf8(meldung) << "\n";
        return kDateifehler;
    }
    // Control characters reach a terminal only as symbols.
    const auto art = aufruf->roh && !terminal ? ty_Steuerzeichen::roh : ty_Steuerzeichen::alsSymbole;
    // A copy, so that --perikopen changes this run and not the stored settings.
    ty_Festeinstellungen feste = gibFesteinstellungen();
    // The option can only switch the names on; when the settings already ask for them, leaving it
    // out does not switch them off.
    feste.perikopen = feste.perikopen || aufruf->perikopen;
    const auto warne = [&fehler](const ty_Datumsgruppe& tag, std::size_t weggelassen) {
        const auto& d = tag.gregorianisch();
        fehler << kMeldungsanfang << "Warnung: Die Seite vom " << d.tag() << "." << d.monat() << "." << d.jahr()
               << " hat mehr als 16.382 Zeichen; " << weggelassen
               << (weggelassen == 1 ? " Gedenktag ist" : " Gedenktage sind") << " nicht aufgeführt.\n";
    };
    const bool geschrieben = einTag
                                 ? schreibeTagesseite(gruppe, vorlage, gedenkdatei.get(), art, aus, feste, warne)
                                 : schreibeTagesfolge(gruppe, letzter, vorlage, bestand.get(), art, aus, feste, warne);
    // A failed write has no message here; the status alone reports it.
    return geschrieben ? kErfolg : kDateifehler;
}

// The check of the year fields of the condition dialog: the years of the condition's calendar;
// `name` is the argument's name.
bool pruefeJahr(std::string_view name, ty_Bedingung bedingung, std::string_view text, std::ostream& fehler) {
    // The condition chooses the calendar, so the same number can be valid for one condition and
    // refused for another. The argument is quoted as typed, while the reason comes in code page
    // 437 and is converted.
    const ty_Pruefung p = pruefeJahrfeld(gibBedingungsjahresart(bedingung), text);
    if (p.gueltig) return true;
    fehler << kMeldungsanfang << name << " \"" << text << "\": " << cp437ZuUtf8(p.meldung) << "\n";
    return false;
}

int listeJahre(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler) {
    // The five include the command word itself. This command takes its arguments by position alone
    // and has no options.
    if (argumente.size() != 5) return falscherAufruf(fehler, "jahre braucht BEDINGUNG, NR, VON und BIS.");
    const auto art = suche(bedingungsNamen, argumente[1]);
    if (!art) return falscherAufruf(fehler, "Unbekannte Bedingung \"" + argumente[1] + "\".");
    const auto bedingung = static_cast<ty_Bedingung>(*art);
    const std::string& nr = argumente[2];
    const std::string& von = argumente[3];
    const std::string& bis = argumente[4];

    // The order of the dialog: last year, list number, first year.
    if (!pruefeJahr("BIS", bedingung, bis, fehler)) return kFalscherAufruf;
    // The list length depends on the condition, which is why the condition has to be known before
    // NR can be checked.
    const ty_Pruefung nummer = pruefeListennummer(nr, gibBedingungslistenlaenge(bedingung));
    if (!nummer.gueltig) {
        fehler << kMeldungsanfang << "NR \"" << nr << "\": " << cp437ZuUtf8(nummer.meldung) << "\n";
        return kFalscherAufruf;
    }
    if (!pruefeJahr("VON", bedingung, von, fehler)) return kFalscherAufruf;
    // The checks received the text as typed, so spaces are removed only now, before the
    // conversion. The narrowing to int16_t relies on the checks having passed.
    const auto erstes = static_cast<int16_t>(liesZahl(entferneLeerzeichen(von)));
    const auto letztes = static_cast<int16_t>(liesZahl(entferneLeerzeichen(bis)));
    // Equal years are allowed and list that one year.
    if (erstes > letztes) {
        fehler << kMeldungsanfang << "Das Jahr VON liegt nach dem Jahr BIS.\n";
        return kFalscherAufruf;
    }

    const auto n = static_cast<int16_t>(liesZahl(entferneLeerzeichen(nr)));
    // Title and list are gathered in memory first and then converted to UTF-8 in one go, so aus
    // receives nothing if building the list throws.
    std::ostringstream text;
    text << gibJahreslistenTitel(bedingung, n) << kZeilenende;
    schreibeJahresliste(text, bedingung, n, erstes, letztes);
    text << kZeilenende;
    schreibeUtf8(aus, text.view());
    return kErfolg;
}

}  // namespace

// Commands that throw ty_Werkzeugabbruch, ty_Laufzeitfehler or ty_Streamfehler need no handler of
// their own, because these end here as a message and a status. Other exceptions pass through to
// the caller.
int fuehreTextwerkzeugAus(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler,
                          bool terminal) {
    // Comes before the test for an empty list and before the commands; a filled result means the
    // call has been answered and its value is the exit status.
    if (const auto status = beantworteAllgemeineOption(argumente, kAufruf, aus, fehler)) return *status;
    if (argumente.empty()) return falscherAufruf(fehler, "");
    const std::string& befehl = argumente[0];
    try {
        if (befehl == "vorlage") return rendereVorlage(argumente, aus, fehler, terminal);
        if (befehl == "jahre") return listeJahre(argumente, aus, fehler);
        if (befehl == "monat" || befehl == "jahr") return fuehreBlattbefehlAus(argumente, aus, fehler, terminal);
        if (befehl == "feste") return fuehreFestbefehlAus(argumente, aus, fehler);
        if (befehl == "termine") return fuehreTerminbefehlAus(argumente, aus, fehler);
        // Both commands are parsed with the options of both, and each then refuses the one that
        // belongs to the other. So "uebersicht --ohne-doppelte" passes the parser and is turned
        // away below with the wording for an unknown option.
        if (befehl == "uebersicht" || befehl == "einlesen") {
            std::string grund;
            const auto aufruf = zerlegeAufruf(argumente, {"--daten", "--optionen"}, grund, {"--ohne-doppelte"});
            if (!aufruf) return falscherAufruf(fehler, grund);
            if (befehl == "uebersicht" && aufruf->option("--ohne-doppelte"))
                return falscherAufruf(fehler, "Unbekannte Option \"--ohne-doppelte\".");
            if (befehl == "uebersicht") return zeigeUebersicht(*aufruf, aus, fehler);
            if (aufruf->option("--optionen")) return falscherAufruf(fehler, "Unbekannte Option \"--optionen\".");
            return liesGedenktageEin(*aufruf, aus, fehler);
        }
        if (befehl == "ical" || befehl == "ical-einlesen") {
            // Here each direction has its own option lists, so a foreign option already fails in
            // zerlegeAufruf and no later test is needed.
            const bool ausfuhr = befehl == "ical";
            std::string grund;
            const auto aufruf = ausfuhr ? zerlegeAufruf(argumente,
                                                        {"--daten", "--von", "--bis", "--ausgabe", "--jahrestage"},
                                                        grund, {"--feste"})
                                        : zerlegeAufruf(argumente, {"--daten"}, grund, {"--ohne-doppelte"});
            if (!aufruf) return falscherAufruf(fehler, grund);
            return fuehreIcalbefehlAus(argumente, *aufruf, aus, fehler);
        }
    } catch (const ty_Werkzeugabbruch& abbruch) {
        // mitAufruf separates wrong usage, which shows the usage text and returns kFalscherAufruf,
        // from other aborts, which show only their message and return the status they carry.
        if (abbruch.mitAufruf) return falscherAufruf(fehler, abbruch.meldung);
        fehler << alsMeldung(abbruch.meldung) << "\n";
        return abbruch.status;
    } catch (const ty_Laufzeitfehler& f) {
        // Damage or an I/O error of a memorial-day file; the set's files are as they were.
        fehler << alsMeldung(beschreibeLaufzeitfehler(f)) << "\n";
        return kDateifehler;
    } catch (const ty_Streamfehler& f) {
        // The text of this exception is in code page 437, so it is converted before the prefix is
        // added.
        fehler << alsMeldung(cp437ZuUtf8(f.what())) << "\n";
        return kDateifehler;
    }
    // Reached only when no command matched, because each branch above and each handler returns.
    return unbekannterBefehl(fehler, befehl);
}

// Month 14 with eaJuedisch gives "Monat 14 gibt es im jüdischen Kalender nicht."; a calendar kind
// without an entry in the table gets the shorter sentence. The month appears as typed, not as a
// converted number.
std::string gibMonatFehltText(int16_t art, std::string_view monat) {
    for (const auto& k : kalenderAdjektive)
        if (k.art == art)
            return "Monat " + std::string(monat) + " gibt es im " + std::string(k.dativ) + " Kalender nicht.";
    return "Monat " + std::string(monat) + " gibt es nicht.";
}

// Adds the prefix only if it is not there yet, so a text that has already been through here, or
// was built with the prefix, does not get it twice.
std::string alsMeldung(std::string_view text) {
    if (text.starts_with(kMeldungsanfang)) return std::string(text);
    return std::string(kMeldungsanfang) + std::string(text);
}
