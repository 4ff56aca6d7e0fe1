/*
 * Renders a template held in text_ by working through the variable table in its order, each
 * variable on the text left by the ones before it. A value variable is replaced by name alone; a
 * list variable takes the rest of its line as a pattern, which the source expands into liste_. A
 * step that changes the text builds the new one in arbeit_ and swaps it with text_, so a view into
 * text_ is good only until the swap. haengeListeAn fits a list into the room left on the page and
 * adds the omitted entries to weggelassen_.
 */
#include "templates/musterdatei.h"

#include <algorithm>
#include <new>

#include "dos/laufzeitfehler.h"
#include "templates/vorlagendatei.h"

// The function try block also covers the construction of the members, where the areas reserve
// their memory. Should the handler return, the language throws the exception again, so no
// half-built object remains.
ty_Musterdatei::ty_Musterdatei() try : text_(), arbeit_(), liste_() {
} catch (const std::bad_alloc&) {
    loeseLaufzeitfehlerAus(rfSpeicherErschoepft, "ty_Musterdatei");
}

void ty_Musterdatei::verarbeite(std::string_view dateiName, std::ostream& ausgabe, const ty_Datumsgruppe& gruppe,
                                ty_Gedenkquelle* speicher) {
    verarbeiteText(liesVorlage(dateiName), ausgabe, gruppe, speicher);
}

void ty_Musterdatei::verarbeiteText(std::string_view vorlage, std::ostream& ausgabe, const ty_Datumsgruppe& gruppe,
                                    ty_Gedenkquelle* speicher) {
    ladeText(vorlage);
    weggelassen_ = 0;
    for (const ty_Variable& variable : variablenTabelle()) {
        if (variable.liste) ersetzeGedenkliste(variable, gruppe, speicher);
        else ersetzeVariable(variable, gruppe);
    }
    ausgabe << text_.text() << kZeilenende;
}

void ty_Musterdatei::ladeText(std::string_view vorlage) {
    vorlage = vorlage.substr(0, std::min(vorlage.size(), kTextHoechstlaenge));
    // The length is taken before the cut at a 0 byte and later serves ersetze as the upper bound
    // of replacements for one name.
    laenge_ = static_cast<int16_t>(vorlage.size());
    text_.setze(vorlage.substr(0, vorlage.find('\0')));
    arbeit_.leere();
    liste_.leere();
}

void ty_Musterdatei::ersetze(std::string_view name, std::string_view wert) {
    ersetzeWert(text_, arbeit_, name, wert, laenge_);
}

void ty_Musterdatei::ersetzeVariable(const ty_Variable& variable, const ty_Datumsgruppe& gruppe) {
    const std::string_view name = variable.name;
    // Looks for the same shortened name as ersetzeWert does, so a value is skipped here only when
    // there is nothing to replace.
    if (text_.text().find(name.substr(0, std::min(name.size(), kNamenHoechstlaenge))) == std::string_view::npos) return;
    wert_.clear();
    berechneWert(variable, gruppe, feste_, wert_);
    ersetze(name, wert_);
}

void ty_Musterdatei::ersetzeGedenkliste(const ty_Variable& variable, const ty_Datumsgruppe& gruppe,
                                        ty_Gedenkquelle* speicher) {
    const ty_Datum& d = gruppe.datum(variable.art);
    ty_Gedenkquelle* quelle = d.istGueltig() ? speicher : nullptr;
    // The table lists heute, bald and ueberschriftBald in this order for a calendar, so the choice
    // made here also holds for the two lists after it; another order would give them the day of an
    // earlier calendar.
    if (quelle && variable.liste == ty_Listenart::heute) quelle->waehleTag(d.tag(), d.monat());
    ersetzeListe(variable.name, *variable.liste, quelle, d.jahr(), variable.art);
    if (quelle && variable.liste == ty_Listenart::ueberschriftBald) quelle->stelleEin();
}

void ty_Musterdatei::ersetzeListe(std::string_view name, ty_Listenart erzeuger, ty_Gedenkquelle* speicher, int16_t jahr,
                                  int16_t art) {
    if (name.empty()) return;
    std::size_t ab = 0;
    while (true) {
        const std::size_t anfang = text_.text().find(name, ab);
        if (anfang == std::string_view::npos) return;
        const std::size_t musterAnfang = anfang + name.size();
        const std::size_t zeilenende = text_.text().find('\n', musterAnfang);
        // With the text "A $L x\nB" and the name "$L", anfang is 2, musterAnfang 4 and ende 7, so
        // the pattern is " x\n" and "B" is the rest. A longer line gives only its first 255
        // characters as pattern but is still removed whole.
        const std::size_t ende = zeilenende == std::string_view::npos ? text_.laenge() : zeilenende + 1;
        const std::string_view muster =
            text_.text().substr(musterAnfang, std::min(ende - musterAnfang, kMusterHoechstlaenge));

        liste_.leere();
        if (speicher) {
            switch (erzeuger) {
                case ty_Listenart::heute: speicher->listeHeute(liste_, muster, jahr, art); break;
                case ty_Listenart::bald: speicher->listeBald(liste_, muster, jahr, art); break;
                case ty_Listenart::ueberschriftBald: speicher->ueberschriftBald(liste_, muster, jahr, art); break;
            }
        }

        const std::string_view rest = text_.text().substr(ende);
        arbeit_.setze(text_.text().substr(0, anfang));
        haengeListeAn(muster, kTextHoechstlaenge - std::min(kTextHoechstlaenge, anfang + rest.size()));
        // Going on behind the inserted list keeps a name that occurs inside an entry from being
        // expanded again, which could go on without end.
        ab = arbeit_.laenge();
        arbeit_.haengeAn(rest);
        text_.tausche(arbeit_);
    }
}

namespace {

// The line that stands for the entries of a list the page cannot hold.
std::string gibWeitereZeile(std::size_t anzahl, std::string_view zeilenende) {
    return "... und " + std::to_string(anzahl) + (anzahl == 1 ? " weiterer Gedenktag" : " weitere Gedenktage") +
           std::string(zeilenende);
}

}  // namespace

// The list, or as many of its entries as leave room for the rest of the page and a line that
// counts the others.
void ty_Musterdatei::haengeListeAn(std::string_view muster, std::size_t platz) {
    const std::string_view liste = liste_.text();
    const auto enden = liste_.eintragsenden();
    const std::size_t alle = liste_.eintragszahl();
    if (alle == 0 || (enden.size() == alle && liste.size() <= platz)) {
        arbeit_.haengeAn(liste);
        return;
    }
    const std::string_view zeilenende = muster.ends_with("\r\n") ? "\r\n" : muster.ends_with('\n') ? "\n" : "";
    std::size_t gezeigt = enden.size();
    // Example: entries ending at 30, 60, 90 and 120, room for 100, and a counting line of 30
    // characters with its CR LF. Four entries need 150 and three need 120, but two need 90, so two
    // are shown and the line counts the other 2.
    auto laengeMit = [&](std::size_t n) {
        return (n == 0 ? 0 : enden[n - 1]) + gibWeitereZeile(alle - n, zeilenende).size();
    };
    while (gezeigt > 0 && laengeMit(gezeigt) > platz) --gezeigt;
    arbeit_.haengeAn(liste.substr(0, gezeigt == 0 ? 0 : enden[gezeigt - 1]));
    arbeit_.haengeAn(gibWeitereZeile(alle - gezeigt, zeilenende));
    weggelassen_ += alle - gezeigt;
}
