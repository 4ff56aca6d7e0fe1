/*
 * Brings memorial days from another set (".INH") or a resource file (".DTN") into an open set, and
 * writes such resource files. pruefeEinlesedatei turns the user's choice into a ty_Einlesewahl,
 * which liesEin hands to the reader for its kind. Both readers first collect all records in memory
 * and then pass them to fuegeGeprueftEin, which checks them, recognises duplicates and inserts the
 * rest. The counts gather in the caller's ty_Einlesebericht, whose text methods are meant for use
 * afterwards.
 */
#include "memorial/einlesen.h"

#include "calendar/tagesbereich.h"
#include "dos/codepage.h"
#include "dos/dateien.h"
#include "memorial/dateioperationen.h"
#include "memorial/datenobjekte.h"
#include "memorial/einlesetypen.h"
#include "memorial/index.h"
#include "streams/resourcefile.h"
#include "streams/streamfehler.h"

#include <array>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace {

// A text that is not a number gives 0.
int32_t alsZahl(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    // Leading spaces are dropped, so " 7" gives 7, while "7 " and "-7" give 0 in the loop below.
    if (text.empty()) return 0;
    int32_t zahl = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        zahl = zahl * 10 + (c - '0');
    }
    return zahl;
}

std::string dieDatei(std::string_view name) { return "Die Datei " + std::string(name); }

// Indexed by the value of ty_Eintragsmangel less 1, as `keiner` has no text. The order must follow
// the enumeration; a text too few would leave a null pointer at the end. The texts become code
// page 437 only when they are used.
constexpr std::array<const char*, anzahlMaengel> mangelTexte = {
    "mit ungültiger Bedeutung oder ungültigem Bereich",
    "mit ungültigem Tag oder Monat",
    "mit mehr als 99 Tagen Ankündigung",
    "mit Jahren außerhalb von 3 bis 9999",
    "mit einem Tag, den der Monat in keinem Jahr hat",
};

using ty_Eintragsschluessel = std::tuple<int32_t, int32_t, int16_t, std::string>;

// These four fields decide what a duplicate is: two entries that differ only in their years,
// meaning or days of notice count as the same.
ty_Eintragsschluessel schluesselVon(const ty_Gedenktag& e) { return {e.tag, e.monat, e.bereich, e.beschreibung}; }

using ty_Schluesselmenge = std::set<ty_Eintragsschluessel>;

// The check of one record against the window's checks and the entries seen so far: nullopt for
// one the window refuses, else whether the set (or an earlier record) holds it already.
std::optional<bool> pruefeSatz(const ty_Eintragsdaten& daten, bool bekannt, ty_Schluesselmenge& vorhanden,
                               ty_Einlesebericht* bericht) {
    const auto eintrag = erzeugeAusDatensatz(daten);
    const ty_Eintragsmangel mangel = pruefeEintrag(*eintrag);
    if (mangel != ty_Eintragsmangel::keiner) {
        if (bericht) ++bericht->uebersprungen[std::size_t(mangel) - 1];
        return std::nullopt;
    }
    // insert stands first so that the key is entered even when `bekannt` is true. Refused records
    // have left above, so they never make a later one a duplicate.
    return !vorhanden.insert(schluesselVon(*eintrag)).second || bekannt;
}

ty_Schluesselmenge gibSchluessel(ty_Gedenkdatei& ziel) {
    ty_Schluesselmenge schluessel;
    // The walk moves the set's current entry and does not put it back.
    ziel.geheZumAnfang();
    for (int32_t i = 0; i < ziel.anzahl(); ++i) {
        schluessel.insert(schluesselVon(ziel.aktuell()));
        ziel.naechster();
    }
    return schluessel;
}

// `bekannt` may be shorter than the records or empty, as with the two readers here; a record
// without a flag counts as not known.
bool istBekannt(std::span<const bool> bekannt, std::size_t i) { return i < bekannt.size() && bekannt[i]; }

// The records that pass the checks and are held already, counted without inserting anything.
int32_t zaehleVorhandene(ty_Schluesselmenge vorhanden, std::span<const ty_Eintragsdaten> saetze,
                         std::span<const bool> bekannt) {
    // `vorhanden` is a copy, so the keys entered while counting do not make every record a
    // duplicate in the real run. Two equal new records count as 1 here. The null report keeps
    // refusals from being counted twice.
    int32_t anzahl = 0;
    for (std::size_t i = 0; i < saetze.size(); ++i)
        if (pruefeSatz(saetze[i], istBekannt(bekannt, i), vorhanden, nullptr).value_or(false)) ++anzahl;
    return anzahl;
}

}  // namespace

int32_t ty_Einlesebericht::gesamtUebersprungen() const {
    int32_t summe = 0;
    for (int32_t n : uebersprungen) summe += n;
    return summe;
}

// With 2 and 1 in the second and third counter the text is "3 Einträge übersprungen: 2 mit
// ungültigem Tag oder Monat, 1 mit mehr als 99 Tagen Ankündigung."
std::string ty_Einlesebericht::gibUebersprungText() const {
    const int32_t summe = gesamtUebersprungen();
    if (summe == 0) return {};
    std::string text = std::to_string(summe) + (summe == 1 ? " Eintrag" : " Einträge"_cp) + " übersprungen:"_cp;
    const char* trenner = " ";
    for (std::size_t i = 0; i < anzahlMaengel; ++i) {
        if (uebersprungen[i] == 0) continue;
        text += trenner + std::to_string(uebersprungen[i]) + " " + utf8ZuCp437(mangelTexte[i]);
        trenner = ", ";
    }
    return text + ".";
}

// The ending follows `ohneDoppelte`, which fuegeGeprueftEin may still change by its question, so
// the text is right only after that call.
std::string ty_Einlesebericht::gibVorhandenText() const {
    if (vorhanden == 0) return {};
    const bool einer = vorhanden == 1;
    return std::to_string(vorhanden) + (einer ? " Eintrag war" : " Einträge waren"_cp) + " schon im Satz und " +
           (einer ? "wurde" : "wurden") + (ohneDoppelte ? " ausgelassen." : " trotzdem eingelesen.");
}

bool istArbeitskopie(std::string_view name) {
    // Searches the whole name given, directory part included.
    const std::string gross = grossbuchstaben(name), zusatz = grossbuchstaben(arbeitskopieZusatz);
    return gross.find(zusatz) != std::string::npos;
}

bool pruefeEinlesbar(std::string_view name, ty_Rueckfrage& rueckfrage) {
    std::string grund;
    if (gleichOhneFall(gibName(name), gibName(arbeitskopieInhalt)) || istArbeitskopie(name))
        grund = " dient nur der Datensicherheit. ";
    else if (gleichOhneFall(gibName(name), "LERNEN")) grund = " ist nur für das Lernprogramm. "_cp;
    else return true;
    std::string text(1, '\x03');
    text += dieDatei(name);
    text += grund;
    text += "Sie kann nicht eingelesen werden.";
    rueckfrage.hinweis(text);
    return false;
}

ty_Einlesewahl pruefeEinlesedatei(std::string_view gewaehlt, ty_Rueckfrage& rueckfrage) {
    // The name as it is on disk; its extension counts without regard to case.
    const std::string name = gibNameWieAufDerPlatte(gewaehlt);
    const std::string erweiterung = grossbuchstaben(gibErweiterung(name));
    const bool istSatz = erweiterung == "INH";
    if (!dateiExistiert(name)) {
        rueckfrage.hinweis(dieDatei(name) + " existiert nicht.");
        return {};
    }
    // "MESZ.DTN" is refused in spite of its extension.
    if (!istSatz && !(erweiterung == "DTN" && !gleichOhneFall(gibName(name), "MESZ"))) {
        rueckfrage.hinweis(dieDatei(name) + " enthält keine Gedenktage."_cp);
        return {};
    }
    if (!pruefeEinlesbar(name, rueckfrage)) return {};
    // Asked last, so the user confirms only a file that has passed the other checks.
    if (!rueckfrage.frage("Soll die Datei " + name + " eingelesen werden?")) return {};
    return {istSatz ? ty_Einleseart::satz : ty_Einleseart::dtn, name};
}

void liesSatzEin(ty_Gedenkdatei& ziel, std::string_view inhName, ty_Rueckfrage& rueckfrage,
                 ty_Einlesebericht& bericht) {
    const std::string basis = ohneErweiterung(inhName);
    auto quelle = ty_Gedenkdatei::oeffne(basis + ".IDX", basis + ".INH", basis + ".VRS", true, rueckfrage);
    if (!quelle) return;
    // The records are copied out and the source is closed before the first insertion, so a set
    // read into itself does not grow while it is walked.
    std::vector<ty_Eintragsdaten> saetze;
    for (int32_t i = 1; i <= quelle->anzahl(); ++i) {
        saetze.push_back(quelle->gibAktuellenSatz());
        quelle->naechster();
    }
    quelle->schliesse();
    // A set read into itself: the entries it held before count as present.
    fuegeGeprueftEin(ziel, saetze, bericht, rueckfrage);
}

bool liesDtnEin(ty_Gedenkdatei& ziel, std::string_view dtnName, ty_Rueckfrage& rueckfrage, ty_Einlesebericht& bericht) {
    registriereGedenktypen();
    std::unique_ptr<TResourceFile> datei;
    // Only the opening is covered; a ty_Streamfehler from the reads further down passes on to the
    // caller.
    try {
        datei = TResourceFile::oeffne(dtnName);
    } catch (const ty_Streamfehler& fehler) {
        // The stream's own text names the file again and is too long for a message box.
        const bool nichtLesbar = fehler.status() == ty_Streamstatus::oeffnungsfehler ||
                                 fehler.status() == ty_Streamstatus::zugriffsfehler;
        rueckfrage.hinweis(dieDatei(dtnName) + (nichtLesbar ? " kann nicht gelesen werden."_cp
                                                            : " ist beschädigt oder keine Datei mit Gedenktagen."_cp));
        return false;
    }
    const auto liste = datei->getAs<ty_Einleseliste>("Liste");
    if (!liste) {
        rueckfrage.hinweis(dieDatei(dtnName) + " enthält keine Liste \"Liste\" der Gedenktage."_cp);
        return false;
    }
    // Everything is read and checked before the first entry is inserted.
    std::vector<ty_Eintragsdaten> saetze;
    // "Liste" holds only keys; each one names the resource with the entry itself. One missing
    // entry ends the reading with nothing inserted.
    for (const auto& schluessel : *liste) {
        const auto eintrag = datei->getAs<ty_Einleseeintrag>(schluessel->gibName());
        const std::string tagMonat = schluessel->tag + "." + schluessel->monat + ".";
        if (!eintrag) {
            rueckfrage.hinweis(dieDatei(dtnName) + " ist beschädigt: der Gedenktag "_cp + tagMonat + " fehlt.");
            return false;
        }
        ty_Gedenktag e(alsZahl(eintrag->tag), alsZahl(eintrag->monat), 0);
        e.nummer = eintrag->nummer;
        e.beschreibung = eintrag->beschreibung;
        e.vorausTage = alsZahl(eintrag->vorausTage);
        // The entries of this format carry no years, so they get the widest range.
        e.vonJahr = 3;
        e.bisJahr = letztesJahrDesBereichs;
        e.danachLoeschen = 0;
        e.bedeutung = eintrag->bedeutung;
        e.bereich = eintrag->bereich;
        saetze.push_back(gibDatensatz(e));
    }
    fuegeGeprueftEin(ziel, saetze, bericht, rueckfrage);
    return true;
}

bool liesEin(ty_Gedenkdatei& ziel, const ty_Einlesewahl& wahl, ty_Rueckfrage& rueckfrage, ty_Einlesebericht& bericht) {
    if (wahl.art == ty_Einleseart::keine) return false;
    rueckfrage.zeigeArbeit();
    if (wahl.art == ty_Einleseart::satz) {
        liesSatzEin(ziel, wahl.name, rueckfrage, bericht);
        return true;
    }
    return liesDtnEin(ziel, wahl.name, rueckfrage, bericht);
}

void schreibeDtn(std::string_view name, std::span<const ty_Dtneintrag> eintraege) {
    registriereGedenktypen();
    auto datei = TResourceFile::erzeuge(name);
    ty_Einleseliste liste(int16_t(std::min<std::size_t>(eintraege.size() + 1, maxSammlung)), 10);
    std::set<std::string> namen;
    for (const ty_Dtneintrag& e : eintraege) {
        if (!ty_Index::istZelle(e.tag, e.monat) || e.vorausTage < 0 || e.vorausTage > 99 || e.beschreibung.size() > 50)
            throw ty_Streamfehler(ty_Streamstatus::formatfehler, "Der Gedenktag " + std::to_string(e.tag) + "." +
                                                                     std::to_string(e.monat) +
                                                                     ". passt nicht in eine Gedenktagsdatei.");
        const std::string tag = std::to_string(e.tag), monat = std::to_string(e.monat);
        int nummer = 1;
        // Day and month are joined without a separator, so 1.11. and 11.1. both begin with "111"
        // and share one numbering: the first gets 1, the second 2. The loop relies on gibName
        // building the same string. The number must fit a byte, hence the limit of 255.
        while (namen.count(tag + monat + char(nummer))) {
            if (++nummer > 255)
                throw ty_Streamfehler(ty_Streamstatus::formatfehler, "Zu viele Gedenktage an einem Tag.");
        }
        ty_Einleseeintrag eintrag(tag, monat, uint8_t(nummer), e.beschreibung, std::to_string(e.vorausTage),
                                  e.bedeutung, e.bereich);
        namen.insert(eintrag.gibName());
        datei->put(eintrag, eintrag.gibName());
        liste.insert(std::make_unique<ty_Einleseschluessel>(tag, monat, uint8_t(nummer)));
    }
    // Written once all keys are in it, under the name liesDtnEin looks for.
    datei->put(liste, "Liste");
    datei->flush();
}

std::string gibDoppeltfrage(int32_t vorhanden) {
    return std::to_string(vorhanden) + (vorhanden == 1 ? " Eintrag ist" : " Einträge sind"_cp) +
           " schon im Satz: auslassen?";
}

void fuegeGeprueftEin(ty_Gedenkdatei& ziel, std::span<const ty_Eintragsdaten> saetze, ty_Einlesebericht& bericht,
                      ty_Rueckfrage& rueckfrage, std::span<const bool> bekannt) {
    ty_Schluesselmenge vorhanden = gibSchluessel(ziel);
    // Without the question, or when nothing is held already, `ohneDoppelte` stays as the caller
    // set it.
    if (bericht.doppelteErfragen) {
        const int32_t doppelte = zaehleVorhandene(vorhanden, saetze, bekannt);
        if (doppelte > 0) bericht.ohneDoppelte = rueckfrage.frage(std::string(1, '\x03') + gibDoppeltfrage(doppelte));
    }
    std::array<uint8_t, inhaltSatzLaenge> satz{};
    ziel.aendereGesammelt([&] {
        for (std::size_t i = 0; i < saetze.size(); ++i) {
            const std::optional<bool> schonDa = pruefeSatz(saetze[i], istBekannt(bekannt, i), vorhanden, &bericht);
            if (!schonDa) continue;
            // A duplicate is counted whether or not it is inserted. Of one refused, one present
            // and one new record, `eingelesen` becomes 1 with `ohneDoppelte` and 2 without;
            // `vorhanden` is 1 both times.
            if (*schonDa) {
                ++bericht.vorhanden;
                if (bericht.ohneDoppelte) continue;
            }
            // std::copy checks no bounds: a ty_Eintragsdaten must not be longer than
            // inhaltSatzLaenge.
            std::copy(saetze[i].begin(), saetze[i].end(), satz.begin());
            ziel.fuegeEin(satz);
            ++bericht.eingelesen;
        }
    });
}
