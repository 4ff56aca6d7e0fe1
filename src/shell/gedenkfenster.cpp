/*
 * Runs the modal window in which the entries of a memorial-day set are browsed, searched,
 * inserted, replaced and deleted. Form and database exchange an entry as one record of fixed
 * length, so the order of the input fields is tied to the record's layout. The counter's position
 * runs from 1 to the number of entries, and one place further stands the blank record for a new
 * entry. Each command of the window works on the current entry, is followed by a commit and then
 * by a fresh decision on which commands are enabled. Showing an entry can change the set, because
 * expired entries are deleted on the way.
 */
#include "shell/gedenkfenster.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "basis/befehle.h"
#include "calendar/kalendertexte.h"
#include "calendar/tagesbereich.h"
#include "dos/codepage.h"
#include "memorial/gedenkdatei.h"
#include "oberflaeche/meldungen.h"
#include "shell/bereichspruefer.h"
#include "shell/datumspruefer.h"
#include "shell/gedenkanbindung.h"
#include "shell/jahrestagsdialog.h"
#include "tv/button.h"
#include "tv/cluster.h"
#include "tv/listviewer.h"
#include "tv/msgbox.h"
#include "tv/program.h"
#include "tv/statictext.h"

namespace {

constexpr int knopfBreite = 13;
constexpr int namenSpalten = 5;
constexpr std::size_t suchtextAnzeige = 61;
constexpr std::size_t pufferLaenge = inhaltSatzLaenge + 1;

// The index of a button is the value the group puts into the record, so reordering these texts
// would change the meaning of stored entries.
const std::array<std::string, anzahlBedeutungen> bedeutungsKnoepfe = {
    "Histor. Ereignis",    "Geburtstag", "Namenstag",  "Persönl. Tag"_cp, "Gedenktag",
    "Gebotener Gedenktag", "Fest",       "Herrenfest", "Hochfest",
};

// The index is stored as the entry's area and also selects the table of month names, so this order
// has to agree with gibMonatsnamenZeile.
const std::array<std::string, anzahlBereiche> bereichsKnoepfe = {
    "Allgem.", "Christl.", "Jüd."_cp, "Islam.", "Kath.", "Evang.", "Region", "Diözese"_cp, "Ort",
};

// One table of month names per area, in the order of the area buttons.
std::vector<ty_Namenreihe> gibBereichsnamenreihen() {
    std::vector<ty_Namenreihe> reihen;
    for (int bereich = 0; bereich < anzahlBereiche; ++bereich) {
        const int zeile = gibMonatsnamenZeile(bereich);
        // Row 1 has thirteen months, the others show twelve. The span refers to the names without
        // copying them, so the tables must stay in place as long as the rows are used.
        const std::size_t anzahl = zeile == 1 ? 13 : 12;
        reihen.push_back({std::span(monatsNamen()[std::size_t(zeile)].data(), anzahl)});
    }
    return reihen;
}

std::unique_ptr<TInputLine> zahlenfeld(const TRect& grenzen, int maxLen, int32_t kleinster, int32_t groesster) {
    auto pruefer = std::make_unique<ty_BereichPruefer>(kleinster, groesster);
    // With voTransfer the validator exchanges the field's value as a number. Without it the input
    // line would put its text into the record, and the fields behind it would shift.
    pruefer->options |= voTransfer;
    return std::make_unique<TInputLine>(grenzen, maxLen, std::move(pruefer));
}

// Calendar order of day and month: by month, then by day.
int vergleiche(const ty_Gedenktag& a, const ty_Gedenktag& b) {
    // The month decides first: 31.1. against 1.2. gives -1 although 31 is greater than 1. Years
    // play no part.
    if (a.monat != b.monat) return a.monat < b.monat ? -1 : 1;
    if (a.tag != b.tag) return a.tag < b.tag ? -1 : 1;
    return 0;
}

// The cut concerns the display alone; the search itself uses the full text.
std::string inAnfuehrung(const std::string& text) { return "\"" + text.substr(0, suchtextAnzeige) + "\""; }

// A list box whose selection (double click, space) is the same as the dialog's OK.
class ty_Suchliste : public TListBox {
public:
    using TListBox::TListBox;
    void selectItem(int) override { message(owner, evCommand, cmOK, this); }
};

// "Gedenktage" and the name of the open set, so that the user sees which one is edited.
std::string gibFenstertitel(const ty_Gedenkdatei& datei) {
    // "DATEN/TAGMERK.INH" gives "Gedenktage (TAGMERK)".
    const std::string name = std::filesystem::path(datei.inhName()).stem().string();
    return name.empty() ? std::string("Gedenktage") : "Gedenktage (" + name + ")";
}

}  // namespace

// Builds the form and then shows the first entry, or for an empty set the blank record with the
// default day. The references to the set and to the error state are kept, so both must outlive the
// window.
ty_Gedenkfenster::ty_Gedenkfenster(const TRect& grenzen, ty_Gedenkdatei& datei, int16_t jahr,
                                   ty_Fehlermelder& fehlerstand, ty_Vorgabetag vorgabe)
    : ty_Datumsdialog(grenzen, gibFenstertitel(datei)),
      gedenkdatei(datei),
      jahr_(jahr),
      fehlerstand_(fehlerstand),
      vorgabe_(vorgabe) {
    options |= ofCentered;
    helpCtx = hcGedenkfenster;
    const int w = size.x;
    const int h = size.y;

    // The order of insertion is the Tab order and also the order in which getData and setData walk
    // through the record. A field that is moved, added or removed here changes the record's
    // layout; labels and static texts carry no data.
    erstesFeld = insert(zahlenfeld(TRect(3, 2, 7, 3), 2, 1, 31));
    insert(std::make_unique<TLabel>(TRect(2, 1, 6, 2), "~T~ag", erstesFeld));

    // The list needs a pointer to the month field but comes before it in the order of insertion.
    // So the field is made first and handed over later; moving the unique_ptr leaves the object
    // where it is, and the list's pointer stays valid.
    auto monat = std::make_unique<ty_Nummernfeld>(TRect(8, 2, 12, 3));
    namenliste = insert(std::make_unique<ty_Namenliste>(TRect(2, 4, w - 3, 7), namenSpalten, nullptr,
                                                        gibBereichsnamenreihen(), monat.get()));
    insert(std::make_unique<TLabel>(TRect(2, 3, 16, 4), "Monats~n~amen:", namenliste));
    nummernfeld = insert(std::move(monat));
    // List and field refer to each other, so the validator can be set only once both exist.
    nummernfeld->setValidator(std::make_unique<ty_Listennummerpruefer>(namenliste));
    insert(std::make_unique<TLabel>(TRect(7, 1, 13, 2), "~M~onat", nummernfeld));

    auto* nummer = insert(std::make_unique<ty_Nummernanzeige>(TRect(37, 8, 42, 9)));
    insert(std::make_unique<TLabel>(TRect(42, 8, 66, 9), "Eintrag zu diesem Tag", nummer));

    auto* beschreibung = insert(std::make_unique<TInputLine>(TRect(14, 2, w - 3, 3), int(beschreibungsLaenge)));
    insert(std::make_unique<TLabel>(TRect(14, 1, 30, 2), "~B~eschreibung:", beschreibung));

    auto* voraus = insert(zahlenfeld(TRect(26, 8, 30, 9), 2, 0, 99));
    insert(std::make_unique<TLabel>(TRect(2, 8, 25, 9), "Ankündigung im ~v~oraus:"_cp, voraus));
    insert(std::make_unique<TLabel>(TRect(30, 8, 35, 9), "Tage", voraus));

    auto* von = insert(zahlenfeld(TRect(21, 10, 27, 11), 4, erstesJahrDesBereichs, letztesJahrDesBereichs));
    insert(std::make_unique<TLabel>(TRect(2, 10, 20, 11), "~A~nzeigen von Jahr", von));
    auto* bis = insert(zahlenfeld(TRect(37, 10, 43, 11), 4, erstesJahrDesBereichs, letztesJahrDesBereichs));
    insert(std::make_unique<TLabel>(TRect(27, 10, 36, 11), "bis ~J~ahr", bis));

    insert(std::make_unique<TCheckBoxes>(TRect(55, 10, w - 3, 11), std::vector<std::string>{"~D~anach löschen"_cp}));

    auto* bedeutung = insert(std::make_unique<TRadioButtons>(
        TRect(2, 13, 64, 16), std::vector<std::string>(bedeutungsKnoepfe.begin(), bedeutungsKnoepfe.end())));
    insert(std::make_unique<TLabel>(TRect(2, 12, 14, 13), "Bede~u~tung:", bedeutung));
    auto* bereich = insert(std::make_unique<ty_Artknoepfe>(
        TRect(2, 17, 64, 19), std::vector<std::string>(bereichsKnoepfe.begin(), bereichsKnoepfe.end())));
    insert(std::make_unique<TLabel>(TRect(2, 16, 12, 17), "Bere~i~ch:", bereich));

    // The buttons take their disabled state from the command set when they are made.
    pruefeBefehle();
    struct Knopf {
        const char* titel;
        uint16_t befehl;
    };
    const Knopf reihe[] = {{"~S~uchen", cmSuchen},
                           {"~W~eiter", cmWeiter},
                           {"~Z~urück", cmZurueck},
                           {"S~c~hließen", cmCancel},
                           {"~H~ilfe", cmHelp}};
    // On a desktop of 22 rows (an 80 x 24 terminal) the row moves up one, so that its shadows
    // stay off the bottom frame.
    const int knopfzeile = std::min(20, h - 3);
    int x = 2;
    for (const Knopf& k : reihe) {
        insert(std::make_unique<TButton>(TRect(x, knopfzeile, x + knopfBreite, knopfzeile + 2), utf8ZuCp437(k.titel),
                                         k.befehl, bfNormal));
        x += knopfBreite + 1;
    }
    insert(std::make_unique<TButton>(TRect(66, 13, 79, 15), "~E~infügen"_cp, cmEinfuegen, bfDefault));
    insert(std::make_unique<TButton>(TRect(66, 15, 79, 17), "E~r~setzen", cmErsetzen, bfNormal));
    insert(std::make_unique<TButton>(TRect(66, 17, 79, 19), "~L~öschen"_cp, cmLoeschen, bfNormal));
    hinweis = insert(std::make_unique<TStaticText>(TRect(3, 9, w - 3, 10), ""));
    regelzeile = insert(std::make_unique<TStaticText>(TRect(3, 11, 64, 12), ""));
    insert(std::make_unique<TButton>(TRect(66, 11, 79, 13), "Jahresta~g~e", cmJahrestage, bfNormal));

    // The counter gets the address of the number of entries, not a copy, so it follows insertions
    // and deletions by itself. It still has to be redrawn after a change.
    zaehler = insert(std::make_unique<ty_Zaehler>(TRect(35, h - 1, 60, h), "Eintrag", &gedenkdatei.index().anzahl));
    zaehler->leertext = "Keine Einträge"_cp;

    if (gesamt() != 0) {
        // This can already change the set: zeigeAn deletes the entry found here if it has expired.
        gedenkdatei.geheZumAnfang(&n());
        zeigeAn();
    } else {
        zeigeLeer();
    }
    // The first call ran without a counter; this one uses its real position.
    pruefeBefehle();
    zeigeHinweis();
    erstesFeld->select();
}

int32_t ty_Gedenkfenster::gesamt() const { return gedenkdatei.anzahl(); }

void ty_Gedenkfenster::pruefeBefehle() {
    // The constructor calls this before the counter is made.
    const int32_t stelle = zaehler ? zaehler->position : 1;  // the counter starts at 1
    // With three entries, position 4 is the blank record, where there is nothing to delete,
    // replace or move on from. At position 3 cmWeiter stays enabled, since it leads to the blank
    // record.
    for (uint16_t befehl : {cmWeiter, cmLoeschen, cmErsetzen}) {
        if (stelle > gesamt()) disableCommand(befehl);
        else enableCommand(befehl);
    }
    if (stelle <= 1) disableCommand(cmZurueck);
    else enableCommand(cmZurueck);
}

void ty_Gedenkfenster::handleEvent(TEvent& event) {
    // Once an error is recorded the modal window closes at the next event, and that event is
    // dropped, so that no further command reaches the set.
    if (fehlerstand_.fehlerVorhanden() && (state & sfModal)) {
        endModal(cmCancel);
        clearEvent(event);
        return;
    }
    // The commands must fit the position before the base class passes the event on to buttons and
    // keys. The note is renewed afterwards, because the event may have changed day, month or area.
    pruefeBefehle();
    ty_Datumsdialog::handleEvent(event);
    zeigeHinweis();
    if (event.what != evCommand) return;
    switch (event.command) {
        case cmWeiter: weiter(); break;
        case cmZurueck: zurueck(); break;
        case cmSuchen: suche(); break;
        case cmJahrestage: waehleRegel(); break;
        case cmLoeschen: loesche(); break;
        case cmErsetzen:
            if (formularEinfuegbar()) ersetze();
            break;
        case cmEinfuegen:
            if (formularEinfuegbar()) fuegeEin();
            break;
        default: return;
    }
    // Foreign commands have returned above. The commit follows moves and searches too, since
    // zeigeAn may have deleted expired entries during them.
    clearEvent(event);
    uebernimmAenderungen(gedenkdatei);
    pruefeBefehle();
}

// The views work with std::byte and the database with uint8_t, so the record is converted byte by
// byte without regard to its fields.
ty_Eintragsdaten ty_Gedenkfenster::gibFormular() {
    std::array<std::byte, datensatzLaenge> roh{};
    getData(roh);
    ty_Eintragsdaten daten{};
    std::transform(roh.begin(), roh.end(), daten.begin(), [](std::byte b) { return uint8_t(b); });
    return daten;
}

void ty_Gedenkfenster::setzeFormular(std::span<const uint8_t, datensatzLaenge> daten) {
    std::array<std::byte, datensatzLaenge> roh{};
    std::transform(daten.begin(), daten.end(), roh.begin(), [](uint8_t b) { return std::byte(b); });
    setData(roh);
}

void ty_Gedenkfenster::zeigeHinweis() {
    if (!hinweis || !regelzeile) return;
    // The entry is read from the form and not from the set, so the note follows what is being
    // typed, before it is inserted.
    ty_Gedenktag e;
    liesFelder(e, gibFormular());
    const ty_Jahrestagsregel regel = gedenkdatei.jahrestagsregel();
    // The row of month names doubles as the kind of calendar, so the values of ty_Kalenderart must
    // follow the order of the rows.
    const auto art = ty_Kalenderart(gibMonatsnamenZeile(e.bereich));
    const std::string text = gibVerlegungshinweis(regel, art, int16_t(e.tag), int16_t(e.monat));
    const std::string neu = text.empty() ? text : "Hinweis: " + text + ".";
    // This runs after each event handled; comparing first avoids setting and redrawing a text that
    // has not changed.
    if (hinweis->getText() != neu) hinweis->setText(neu);
    const std::string zeile = "Jahrestage in Jahren ohne ihren Tag: " + gibRegeltext(regel);
    if (regelzeile->getText() != zeile) regelzeile->setText(zeile);
}

void ty_Gedenkfenster::waehleRegel() {
    // The dialog works on a copy, so a cancelled choice leaves the set's rule as it was.
    ty_Jahrestagsregel regel = gedenkdatei.jahrestagsregel();
    if (!waehleJahrestagsregel(regel)) return;
    gedenkdatei.setzeJahrestagsregel(regel);
    zeigeHinweis();
}

// Fills the form alone; the set's current entry and the position are left to the caller.
void ty_Gedenkfenster::zeigeLeer() {
    ty_Gedenktag leer = leerEintrag();
    leer.tag = vorgabe_.tag;
    leer.monat = vorgabe_.monat;
    setzeFormular(gibDatensatz(leer));
}

bool ty_Gedenkfenster::istAbgelaufen(const ty_Gedenktag& eintrag) const {
    // The last year still counts: an entry up to 2020 that is marked for deletion stays in 2020
    // and has expired in 2021. Without the mark an entry does not expire.
    return eintrag.danachLoeschen != 0 && jahr_ > eintrag.bisJahr;
}

void ty_Gedenkfenster::zeigeAn() {
    // Several expired entries in a row are removed in one call, until one is found that stays or
    // the blank record is reached.
    while (!istLeerstelle() && istAbgelaufen(gedenkdatei.aktuell())) {
        const int32_t vorher = gesamt();
        gedenkdatei.loescheAktuellen(&n());
        if (gesamt() == vorher) break;  // no stored entry was current
    }
    if (istLeerstelle()) zeigeLeer();
    else setzeFormular(gedenkdatei.gibAktuellenSatz());
    zaehler->drawView();
}

void ty_Gedenkfenster::weiter() {
    if (istLeerstelle()) return;
    // With five entries, the step from position 5 leads to the blank record at 6; a further step
    // does nothing.
    if (n() >= gesamt()) {
        ++n();
        zeigeLeer();
        zaehler->drawView();
        return;
    }
    gedenkdatei.naechster(&n());
    zeigeAn();
}

void ty_Gedenkfenster::zurueck() {
    if (n() < 2) return;
    gedenkdatei.vorheriger(n());
    zeigeAn();
}

// Checks the fields' validators first, then whether the day is acceptable, then the expiry. It
// runs before ersetze as well, so a faulty form is refused while the old entry still exists.
bool ty_Gedenkfenster::formularEinfuegbar() {
    if (!valid(cmOK)) return false;
    ty_Gedenktag eintrag;
    liesFelder(eintrag, gibFormular());
    if (const ty_Pruefung tag = pruefeEintragstag(eintrag); !tag.gueltig) {
        zeigeMeldung(std::string(1, zentriermarke) + "%s", {"Feld \"Tag\": " + tag.meldung}, mfError | mfOKButton);
        erstesFeld->select();
        return false;
    }
    if (!istAbgelaufen(eintrag)) return true;
    // It would be deleted the moment it is shown: the form keeps it for a correction.
    zeigeMeldung(std::string(1, zentriermarke) + "Der Eintrag ist abgelaufen (bis %d) und würde sofort gelöscht."_cp,
                 {eintrag.bisJahr}, mfError | mfOKButton);
    return false;
}

void ty_Gedenkfenster::fuegeEin() {
    const ty_Eintragsdaten formular = gibFormular();
    // The form fills the first datensatzLaenge bytes; the rest of the longer buffer stays zero.
    std::array<uint8_t, pufferLaenge> puffer{};
    std::copy(formular.begin(), formular.end(), puffer.begin());
    gedenkdatei.fuegeEin(puffer, &n());
    // The form is set again from the buffer, so it shows the record as it stands there after the
    // insertion.
    setzeFormular(std::span(puffer).first<datensatzLaenge>());
    // If the position is still that of the blank record, one step back leads to the last entry.
    if (istLeerstelle()) zurueck();
    zaehler->drawView();
}

bool ty_Gedenkfenster::bestaetigt(std::string_view schluss) {
    const ty_Gedenktag& e = gedenkdatei.aktuell();
    const std::string frage = "Soll der Eintrag \"" + gibTagText(e) + "." + gibMonatText(e) + ". " + e.beschreibung +
                              "\"" + std::string(schluss);
    // The question is passed as an argument and not as the format, because a percent sign in the
    // entry's description would otherwise be taken for a placeholder.
    return zeigeMeldung(std::string(1, zentriermarke) + "%s", {frage}, mfConfirmation | mfYesButton | mfNoButton) ==
           cmYes;
}

void ty_Gedenkfenster::ersetze() {
    if (istLeerstelle() || !bestaetigt(" ersetzt werden?")) return;
    // Deleting does not touch the form, which still holds the new values for fuegeEin. Showing the
    // next entry in between would overwrite them.
    gedenkdatei.loescheAktuellen(&n());
    fuegeEin();
}

void ty_Gedenkfenster::loesche() {
    if (istLeerstelle() || !bestaetigt(" gelöscht werden?"_cp)) return;
    gedenkdatei.loescheAktuellen(&n());
    // The entry now current is shown; if the deletion left none at this position, the blank record
    // takes its place.
    if (istLeerstelle()) zeigeLeer();
    else setzeFormular(gedenkdatei.gibAktuellenSatz());
    zaehler->drawView();
}

void ty_Gedenkfenster::suche() {
    // The form serves as the search key. Without day or month the text is searched from the start,
    // without a description the date is searched, and with both the user chooses.
    ty_Gedenktag schluessel(0, 1, 0);
    liesFelder(schluessel, gibFormular());
    if (schluessel.tag == 0 || schluessel.monat == 0) {
        textSuche(schluessel, true);
    } else if (schluessel.beschreibung.empty()) {
        datumSuche(schluessel);
    } else if (ty_Suchart art; frageSuchart(schluessel, suchText, art)) {
        switch (art) {
            case ty_Suchart::datum: datumSuche(schluessel); break;
            case ty_Suchart::textAbAnfang: textSuche(schluessel, true); break;
            case ty_Suchart::textAbDatum: textSuche(schluessel, false); break;
            case ty_Suchart::letzterTextAbDatum:
                // Combines the date in the form with the text of the previous search, in place of
                // the description shown.
                schluessel.beschreibung = suchText;
                textSuche(schluessel, false);
                break;
        }
    }
    // Runs after a cancelled question too, so the form returns to the current entry and typed
    // search values are replaced.
    zeigeAn();
}

// Forward to the first entry on or after the date, backward only to an entry of exactly that
// date (else to the first entry). The tests come before each step, so that neither walk runs
// past the set's ends; an empty set has nothing to find and stays on the blank record.
void ty_Gedenkfenster::datumSuche(const ty_Gedenktag& schluessel) {
    if (gesamt() == 0) return;
    // This is a reference to the set's current entry, so the comparisons below see the new entry
    // after each step without fetching it again.
    ty_Gedenktag& aktuell = gedenkdatei.aktuell();
    // The blank record has no place in the calendar order. The walk therefore starts in front of
    // the first entry, with a key before every day, so that a real date lies ahead.
    if (istLeerstelle()) {
        n() = 0;
        aktuell = ty_Gedenktag(0, 1, 0);
        gedenkdatei.inhalte().geheZu(-1);
    }
    const int richtung = vergleiche(schluessel, aktuell);
    if (richtung > 0) {
        auto erreicht = [&] {
            // With entries on 3.2., 10.2. and 5.4., the key 4.2. stops at 10.2. and the key 1.3.
            // at 5.4. For 1.5. the walk ends at the last entry, 5.4.
            return (aktuell.monat == schluessel.monat && aktuell.tag >= schluessel.tag) ||
                   aktuell.monat > schluessel.monat;
        };
        while (!erreicht() && n() < gesamt()) {
            const int32_t vorher = n();
            gedenkdatei.naechster(&n());
            if (n() == vorher) break;
        }
    } else if (richtung < 0) {
        // With the same entries, from 5.4. the key 3.2. is met exactly, while 4.2. is passed over
        // and the walk ends at position 1.
        while (vergleiche(schluessel, aktuell) != 0 && n() > 1) {
            const int32_t vorher = n();
            gedenkdatei.vorheriger(n());
            // A step that did not move the position would repeat without end, so the walk stops
            // there.
            if (n() == vorher) break;
        }
    }
    if (n() == 0) {  // a key before every day: back to the blank record
        n() = gesamt() + 1;
        aktuell = ty_Gedenktag(0, 1, 0);
        gedenkdatei.inhalte().geheZu(-1);
    }
}

bool ty_Gedenkfenster::kommtVor(const std::string& text) {
    // The text may stand anywhere in the description, and upper and lower case are distinguished.
    // An empty text matches nothing, so a search without day and text ends with the message.
    return !istLeerstelle() && !text.empty() && gedenkdatei.aktuell().beschreibung.find(text) != std::string::npos;
}

void ty_Gedenkfenster::textSuche(ty_Gedenktag& schluessel, bool abAnfang) {
    // The search moves the current entry itself, so a copy is kept, along with record and
    // position, to restore the view if nothing is found.
    const ty_Gedenktag gemerkt = gedenkdatei.aktuell();
    const int32_t gemerkterSatz = gedenkdatei.inhalte().aktuell();
    const int32_t gemerkteStelle = n();
    const bool warLeerstelle = istLeerstelle();
    suchText = schluessel.beschreibung;

    const ty_Gedenktag& aktuell = gedenkdatei.aktuell();
    if (abAnfang) {
        gedenkdatei.geheZumAnfang(&n());
    } else if (!warLeerstelle && schluessel.tag == aktuell.tag && schluessel.monat == aktuell.monat) {
        gedenkdatei.naechster(&n());  // the search begins behind the entry shown
    } else {
        // Starting from the first entry lets datumSuche walk forward, where the first entry on or
        // after the date is enough. Backward from a later entry it would accept no date but the
        // exact one.
        gedenkdatei.geheZumAnfang(&n());
        datumSuche(schluessel);
    }
    // The current entry is tested before each step, so the starting entry counts. The loop ends on
    // reaching the last entry, which may still be untested; the test behind the loop covers it.
    while (!kommtVor(schluessel.beschreibung) && n() < gesamt()) {
        const int32_t vorher = n();
        gedenkdatei.naechster(&n());
        if (n() == vorher) break;
    }
    if (kommtVor(schluessel.beschreibung)) return;

    zeigeMeldung(std::string(1, zentriermarke) + "Der gesuchte Text kommt nicht vor.", {}, mfInformation | mfOKButton);
    if (warLeerstelle) {
        gedenkdatei.aktuell() = ty_Gedenktag(0, 1, 0);
        gedenkdatei.inhalte().geheZu(-1);
    } else {
        // The saved entry goes back first, because stelleEin is given no key and the content
        // record is selected after it. A record of -1 stands for none, so nothing is loaded then.
        gedenkdatei.aktuell() = gemerkt;
        gedenkdatei.stelleEin(false);
        gedenkdatei.inhalte().geheZu(gemerkterSatz);
        if (gemerkterSatz != -1) gedenkdatei.ladeAktuellen();
    }
    // The position is restored last, since the steps of the search have changed it.
    n() = gemerkteStelle;
    // A text that was not found is forgotten, so that it is not offered as the previous text next
    // time.
    suchText.clear();
}

std::vector<ty_Suchfrage> gibSuchfragen(const ty_Gedenktag& schluessel, const std::string& suchText) {
    std::vector<ty_Suchfrage> fragen = {
        {"Datum " + std::to_string(schluessel.tag) + "." + std::to_string(schluessel.monat) + ".", ty_Suchart::datum},
        {"Text ab Anfang: " + inAnfuehrung(schluessel.beschreibung), ty_Suchart::textAbAnfang},
        {"Text ab Datum : " + inAnfuehrung(schluessel.beschreibung), ty_Suchart::textAbDatum},
    };
    // The fourth line appears when the previous text differs from the description shown: after
    // finding "Anna" in "Annas Geburtstag", the form holds the longer text, and "Anna" is offered
    // for continuing.
    if (!suchText.empty() && suchText != schluessel.beschreibung)
        fragen.push_back({"Text ab Datum : " + inAnfuehrung(suchText), ty_Suchart::letzterTextAbDatum});
    return fragen;
}

bool frageSuchart(const ty_Gedenktag& schluessel, const std::string& suchText, ty_Suchart& art) {
    const std::vector<ty_Suchfrage> fragen = gibSuchfragen(schluessel, suchText);
    std::vector<std::string> texte;
    // The lines keep the order of the questions, because the focused line is later used as an
    // index into them.
    for (const auto& frage : fragen) texte.push_back(frage.text);
    if (!TProgram::deskTop) return false;

    ty_Dialog dialog(TRect(0, 0, 76, 12), nachSprache("Frage", "Question"));
    dialog.options |= ofCentered;
    dialog.helpCtx = hcSuchkasten;
    dialog.insert(std::make_unique<TStaticText>(TRect(2, 2, 75, 3),
                                                std::string(1, zentriermarke) + "Wonach soll gesucht werden?"));
    auto* liste = dialog.insert(std::make_unique<ty_Suchliste>(TRect(2, 4, 75, 8), 1, nullptr));
    liste->newList(texte);
    // The last line is preset, so Enter continues with the previous text if there is one, else
    // with the description from the date on.
    liste->focusItem(int(texte.size()) - 1);
    dialog.insert(std::make_unique<TButton>(TRect(19, 9, 31, 11), "O~K~", cmOK, bfDefault));
    dialog.insert(std::make_unique<TButton>(TRect(32, 9, 44, 11), knopfAbbruch(), cmCancel, bfNormal));
    dialog.insert(std::make_unique<TButton>(TRect(45, 9, 57, 11), nachSprache("~H~ilfe", "~H~elp"), cmHelp, bfNormal));
    liste->select();
    if (TProgram::deskTop->execView(dialog) != cmOK) return false;
    // The dialog is a local object, so its list can still be read after it has closed. Clamping
    // keeps the index within the questions, of which there are at least three.
    art = fragen[std::size_t(std::clamp(liste->focused, 0, int(fragen.size()) - 1))].art;
    return true;
}

void zeigeGedenkfenster(ty_Gedenkdatei& datei, int16_t jahr, ty_Fehlermelder& fehlerstand, ty_Vorgabetag vorgabe) {
    if (!TProgram::deskTop) return;
    ty_Gedenkfenster fenster(TProgram::deskTop->getExtent(), datei, jahr, fehlerstand, vorgabe);
    TProgram::deskTop->execView(fenster);
    // Opening the window may have deleted an expired entry without a command following, so the set
    // is committed once more at the end.
    uebernimmAenderungen(datei);
}
