#include "templates/musterdatei.h"

#include <algorithm>
#include <new>

#include "calendar/kalendertexte.h"
#include "calendar/liturgisch.h"
#include "calendar/roemisch.h"
#include "calendar/tagesfunktionen.h"
#include "calendar/zykluskalender.h"
#include "dos/codepage.h"
#include "dos/laufzeitfehler.h"
#include "templates/vorlagendatei.h"

namespace {

std::string zahl(int32_t wert) { return std::to_string(wert); }

// Row of the month-name table for a calendar kind (the Julian calendar shares row 0).
int monatsZeile(ty_Kalenderart art) { return art == kaJulianisch ? 0 : art; }

std::string tagVon(int16_t tagImJahr, uint8_t t) { return zahl(gibTagImMonat(tagImJahr, t)); }
std::string monatVon(int16_t tagImJahr, uint8_t t) { return zahl(gibMonat(tagImJahr, t)); }

// "$Minute$": the last two characters of "0" followed by the number.
std::string zweistellig(int16_t wert) {
    std::string s(1, '0');
    s += zahl(wert);
    return s.substr(s.size() - 2);
}

const std::string& wochentagNachIndex(int32_t tageszahl) {
    return wochentagNamen()[static_cast<std::size_t>(((tageszahl + 2) % 7 + 7) % 7)];
}

std::string juedJahrestypText(int16_t laenge) {
    const int16_t typ = gibJuedJahrestyp(laenge);
    if (typ < 0 || typ >= static_cast<int16_t>(juedJahrestypTexte().size())) return {};
    return juedJahrestypTexte()[static_cast<std::size_t>(typ)];
}

}  // namespace

ty_Musterdatei::ty_Musterdatei() try : text_(), arbeit_(), liste_() {
} catch (const std::bad_alloc&) {
    loeseLaufzeitfehlerAus(rfSpeicherErschoepft, "ty_Musterdatei");
}

void ty_Musterdatei::verarbeite(std::string_view dateiName, std::ostream& ausgabe,
                                const ty_Datumsgruppe& gruppe, ty_Gedenkquelle* speicher) {
    verarbeiteText(liesVorlage(dateiName), ausgabe, gruppe, speicher);
}

void ty_Musterdatei::verarbeiteText(std::string_view vorlage, std::ostream& ausgabe,
                                    const ty_Datumsgruppe& gruppe, ty_Gedenkquelle* speicher) {
    ladeText(vorlage);
    for (int art = 0; art < anzahlKalenderarten; ++art)
        ersetzeKalender(static_cast<ty_Kalenderart>(art), gruppe, speicher);
    ausgabe << text_.text() << kZeilenende;
}

void ty_Musterdatei::ladeText(std::string_view vorlage) {
    vorlage = vorlage.substr(0, std::min(vorlage.size(), kTextHoechstlaenge));
    laenge_ = static_cast<int16_t>(vorlage.size());
    text_.setze(vorlage.substr(0, vorlage.find('\0')));
    arbeit_.leere();
    liste_.leere();
}

void ty_Musterdatei::ersetze(std::string_view name, std::string_view wert) {
    ersetzeWert(text_, arbeit_, name, wert, laenge_);
}

template <class F>
void ty_Musterdatei::ersetzeMit(std::string_view name, F&& wert) {
    if (text_.text().find(name.substr(0, std::min(name.size(), kNamenHoechstlaenge))) ==
        std::string_view::npos)
        return;
    ersetze(name, wert());
}

void ty_Musterdatei::ersetzeListe(std::string_view name, ty_Listenart erzeuger,
                                  ty_Gedenkquelle* speicher, int16_t jahr, int16_t art) {
    if (name.empty()) return;
    std::size_t ab = 0;
    while (true) {
        const std::size_t anfang = text_.text().find(name, ab);
        if (anfang == std::string_view::npos) return;
        const std::size_t musterAnfang = anfang + name.size();
        const std::size_t zeilenende = text_.text().find('\n', musterAnfang);
        const std::size_t ende = zeilenende == std::string_view::npos ? text_.laenge() : zeilenende + 1;
        const std::string_view muster =
            text_.text().substr(musterAnfang, std::min(ende - musterAnfang, kMusterHoechstlaenge));

        liste_.leere();
        if (speicher) {
            switch (erzeuger) {
                case ty_Listenart::heute: speicher->listeHeute(liste_, muster, jahr, art); break;
                case ty_Listenart::bald: speicher->listeBald(liste_, muster, jahr, art); break;
                case ty_Listenart::ueberschriftBald:
                    speicher->ueberschriftBald(liste_, muster, jahr, art);
                    break;
            }
        }

        arbeit_.setze(text_.text().substr(0, anfang));
        arbeit_.haengeAn(liste_.text());
        ab = arbeit_.laenge();
        arbeit_.haengeAn(text_.text().substr(ende));
        text_.tausche(arbeit_);
    }
}

void ty_Musterdatei::ersetzeKalender(ty_Kalenderart art, const ty_Datumsgruppe& gruppe,
                                     ty_Gedenkquelle* speicher) {
    const ty_Datum& d = gruppe.datum(art);
    ersetzeGrunddaten(art, d);
    if (art == kaGregorianisch || art == kaJuedisch || art == kaIslamisch)
        ersetzeGedenklisten(art, d, speicher);
    if (art == kaGregorianisch || art == kaJulianisch)
        ersetzeKirchenjahr(art, static_cast<const ty_DatumJulianisch&>(d));
    switch (art) {
        case kaGregorianisch: ersetzeTagesdaten(gruppe.gregorianisch()); break;
        case kaJuedisch: ersetzeJuedischeJahresdaten(gruppe.juedisch()); break;
        case kaIslamisch: ersetzeIslamischeJahresdaten(d); break;
        case kaKoptisch: ersetzeKoptischeJahresdaten(d); break;
        case kaJulianisch: break;
    }
}

// Steps 1 to 4: day, year, day of the year and month in every calendar.
void ty_Musterdatei::ersetzeGrunddaten(ty_Kalenderart art, const ty_Datum& d) {
    const std::string& s = kalenderSuffixe()[art];
    const bool gueltig = d.istGueltig();
    ersetzeMit("$Tag" + s, [&] { return gueltig ? zahl(d.tag()) : "0"; });
    ersetzeMit("$Jahr" + s, [&] { return gueltig ? zahl(d.jahr()) : "0"; });
    ersetzeMit("$Tageszahl" + s, [&] { return gueltig ? zahl(d.tagImJahr) : "0"; });
    ersetzeMit("$Monat" + s, [&]() -> std::string {
        if (art == kaGregorianisch || art == kaJulianisch) return zahl(d.monat());
        return gueltig ? gibMonatsname(monatsZeile(art), d.monat()) : "0.";
    });
}

// Steps 5 to 7: the memorial-day lists of the Gregorian, Jewish and Islamic calendars.
void ty_Musterdatei::ersetzeGedenklisten(ty_Kalenderart art, const ty_Datum& d,
                                         ty_Gedenkquelle* speicher) {
    const std::string& s = kalenderSuffixe()[art];
    ty_Gedenkquelle* quelle = d.istGueltig() ? speicher : nullptr;
    if (quelle) quelle->waehleTag(d.tag(), d.monat());
    ersetzeListe("$Gedenktag.heute" + s, ty_Listenart::heute, quelle, d.jahr(), art);
    ersetzeListe("$Gedenktag.bald" + s, ty_Listenart::bald, quelle, d.jahr(), art);
    ersetzeListe("$Gedenktag.bald.Überschrift"_cp + s, ty_Listenart::ueberschriftBald, quelle, d.jahr(),
                 art);
    if (quelle) quelle->stelleEin();
}

// Steps 8 to 35: computus, movable feasts and the names of the day, Gregorian and Julian.
void ty_Musterdatei::ersetzeKirchenjahr(ty_Kalenderart art, const ty_DatumJulianisch& d) {
    const std::string& s = kalenderSuffixe()[art];
    const int16_t jahr = d.jahr();
    const uint8_t t = d.jahrestyp;
    const char sb = d.sonntagsbuchstabe;
    const ty_Kalender& kal = *d.kalender;
    const bool gregorianisch = art == kaGregorianisch;
    const int16_t vollmond = static_cast<int16_t>(d.ostergrenze + 13);
    const auto ostern = [&](int16_t abstand) { return static_cast<int16_t>(d.ostern + abstand); };

    ersetzeMit("$Jahrestyp" + s, [&] { return jahrestypTexte()[t]; });
    ersetzeMit("$GoldeneZahl" + s, [&] { return zahl(gibGoldeneZahl(jahr)); });
    ersetzeMit("$Sonntagsbuchstabe" + s, [&] { return std::string(1, sb); });
    ersetzeMit("$Indiktion" + s, [&] { return zahl(gibIndiktion(jahr)); });
    ersetzeMit("$Jahresepakte" + s, [&] { return zahl(kal.gibEpakte(jahr)); });
    ersetzeMit("$Ostervollmond.Tag" + s, [&] { return tagVon(vollmond, t); });
    ersetzeMit("$Ostervollmond.Monat" + s, [&] { return monatVon(vollmond, t); });
    if (gregorianisch) {
        ersetzeMit("$Differenz.Julianischer$", [&] { return zahl(kal.gibDifferenz(jahr)); });
        ersetzeMit("$Erstepakte$", [&] { return zahl(gibErstepakte(jahr, kal)); });
        ersetzeMit("$Epakte25$", [&] { return epakte25Texte()[gibEpakte25(jahr, kal) ? 1 : 0]; });
        ersetzeMit("$Lesejahr$", [&] {
            return std::string(1, gibLesejahr(jahr, gibErsterAdvent(sb, t), d.tagImJahr));
        });
    }
    ersetzeMit("$TaufeChristi.Tag" + s, [&] { return zahl(gibTaufeChristi(sb)); });
    ersetzeMit("$TaufeChristi.Monat" + s, [] { return std::string("1"); });
    ersetzeMit("$Aschermittwoch.Tag" + s, [&] { return tagVon(ostern(abstandAschermittwoch), t); });
    ersetzeMit("$Aschermittwoch.Monat" + s, [&] { return monatVon(ostern(abstandAschermittwoch), t); });
    ersetzeMit("$Ostern.Tag" + s, [&] { return tagVon(d.ostern, t); });
    ersetzeMit("$Ostern.Monat" + s, [&] { return monatVon(d.ostern, t); });
    ersetzeMit("$Pfingsten.Tag" + s, [&] { return tagVon(ostern(abstandPfingsten), t); });
    ersetzeMit("$Pfingsten.Monat" + s, [&] { return monatVon(ostern(abstandPfingsten), t); });
    ersetzeMit("$HerzJesu.Tag" + s, [&] { return tagVon(ostern(abstandHerzJesu), t); });
    ersetzeMit("$HerzJesu.Monat" + s, [&] { return monatVon(ostern(abstandHerzJesu), t); });
    ersetzeMit("$ErsterAdvent.Tag" + s, [&] { return tagVon(gibErsterAdvent(sb, t), t); });
    ersetzeMit("$ErsterAdvent.Monat" + s, [&] { return monatVon(gibErsterAdvent(sb, t), t); });
    ersetzeMit("$Tag.liturgisch" + s, [&] { return gibNameLiturgisch(d); });
    ersetzeMit("$Tag.liturgisch.katholisch" + s, [&] { return gibNameKatholisch(d); });
    ersetzeMit("$Tag.liturgisch.katholisch.alt" + s, [&] { return gibNameKatholischAlt(d); });
    ersetzeMit("$Tag.liturgisch.evangelisch" + s, [&] { return gibNameEvangelisch(d); });
    ersetzeMit("$Tag.römisch"_cp + s, [&] { return gibNameRoemisch(d); });
}

// Steps 36 to 44: day count, weekday, week and the time of day of the Gregorian object.
void ty_Musterdatei::ersetzeTagesdaten(const ty_DatumGregorianisch& d) {
    ersetzeMit("$JulianischerTag$", [&] { return zahl(d.julianischerTag); });
    ersetzeMit("$Wochentag$", [&] { return gibWochentagName(d.wochentag); });
    ersetzeMit("$Wochentag.jüdisch$"_cp, [&] {
        return d.wochentag == wtSamstag ? std::string("Sabbat") : gibWochentagName(d.wochentag);
    });
    ersetzeMit("$Zweiwochenzyklus$", [&] { return zahl(gibZweiwochenzyklus(d.julianischerTag)); });
    ersetzeMit("$Gruß$"_cp, [&] {
        std::string gruss;
        d.gibGruss(gruss);
        return gruss;
    });
    ersetzeMit("$Woche$", [&] { return zahl(gibKalenderwoche(d.tagImJahr, d.jahr())); });
    ersetzeMit("$Stunde$", [&] { return zahl(d.stunde); });
    ersetzeMit("$Minute$", [&] { return zweistellig(d.minute); });
    ersetzeMit("$Zeitform$", [&] { return zeitformTexte()[d.sommerzeit ? 1 : 0]; });
}

// Steps 45 to 61: the Jewish year current on 1 January (J) and the year of the day (K).
void ty_Musterdatei::ersetzeJuedischeJahresdaten(const ty_DatumJuedisch& d) {
    const int16_t j = d.jahrAm1Januar;
    const int16_t k = d.juedJahr;
    const int32_t c = d.charakter;
    ersetzeMit("$JahrAm1Januar.jüdisch$"_cp, [&] { return zahl(j); });
    ersetzeMit("$ZyklenVorher.jüdisch$"_cp, [&] { return zahl(gibZyklenVorher(j)); });
    ersetzeMit("$JahrImZyklus.jüdisch$"_cp, [&] { return zahl(gibJahrImZyklus(j)); });
    ersetzeMit("$MonateVorher.jüdisch$"_cp, [&] { return zahl(gibMonateVorher(j)); });
    ersetzeMit("$MoledTischriCirca.JulianischerTag$", [&] { return zahl(gibMoladCirca(j)); });
    ersetzeMit("$MoledTischriCirca.Wochentag$", [&] { return wochentagNachIndex(gibMoladCirca(j)); });
    ersetzeMit("$MoledTischri.JulianischerTag$", [&] { return zahl(gibMolad(j)); });
    ersetzeMit("$MoledTischri.Wochentag$", [&] { return wochentagNachIndex(gibMolad(j)); });
    ersetzeMit("$Charakter.Tage$", [&] { return zahl((c / teileProTag) % 7); });
    ersetzeMit("$Charakter.Stunden$", [&] { return zahl((c / teileProStunde) % 24); });
    ersetzeMit("$Charakter.Chalukot$", [&] { return zahl(c % teileProStunde); });
    ersetzeMit("$RoschHaschanah.JulianischerTag$", [&] { return zahl(gibRoschHaschanah(j)); });
    ersetzeMit("$Dechija$", [&] {
        const int16_t code = gibDechija(j);
        return code >= 0 && code < 6 ? dechijaTexte()[static_cast<std::size_t>(code)] : std::string();
    });
    ersetzeMit("$JahreslängeAm1Januar.jüdisch$"_cp, [&] { return zahl(d.jahreslaengeAm1Januar); });
    ersetzeMit("$JahrestypAm1Januar.jüdisch$"_cp, [&] { return juedJahrestypText(d.jahreslaengeAm1Januar); });
    ersetzeMit("$Jahreslänge.jüdisch$"_cp, [&] { return zahl(gibJuedJahreslaenge(k)); });
    ersetzeMit("$Jahrestyp.jüdisch$"_cp, [&] { return juedJahrestypText(gibJuedJahreslaenge(k)); });
}

// Steps 62 and 63.
void ty_Musterdatei::ersetzeIslamischeJahresdaten(const ty_Datum& d) {
    const bool gueltig = d.istGueltig();
    ersetzeMit("$Jahrestyp.islamisch$", [&]() -> std::string {
        if (!gueltig) return {};
        return jahrestypTexte()[zyklusIslamisch.istSchaltjahr(d.jahr()) ? 1 : 0];
    });
    ersetzeMit("$JahrImZyklus.islamisch$", [&] { return gueltig ? zahl(d.jahr() % 30) : "0"; });
}

// Step 64.
void ty_Musterdatei::ersetzeKoptischeJahresdaten(const ty_Datum& d) {
    ersetzeMit("$Jahrestyp.koptisch$", [&]() -> std::string {
        if (!d.istGueltig()) return {};
        return jahrestypTexte()[zyklusKoptisch.istSchaltjahr(d.jahr()) ? 1 : 0];
    });
}
