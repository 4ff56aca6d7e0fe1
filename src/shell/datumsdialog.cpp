/*
 * Builds the dialog for entering a date or a year-list condition, and runs it on a 14-byte record.
 * The kind buttons, name list and number field hold no pointers to a common model; they announce
 * changes to the dialog as broadcasts, and the receivers check the sender before they follow. The
 * validators and year fields instead read the buttons' value and the neighbouring texts through
 * pointers, so these controls must live as long as each other. Loading runs through the same
 * broadcasts, with the number arriving before the kind.
 */
#include "shell/datumsdialog.h"

#include <algorithm>
#include <array>

#include "basis/befehle.h"
#include "calendar/eingabe.h"
#include "calendar/kalendertexte.h"
#include "calendar/tagesbereich.h"
#include "dos/codepage.h"
#include "oberflaeche/meldungen.h"
#include "shell/bereichspruefer.h"
#include "shell/datumspruefer.h"
#include "tv/button.h"
#include "tv/datensatz.h"
#include "tv/program.h"
#include "tv/statictext.h"

namespace {

constexpr int dialogBreite = 56;
constexpr int dialogHoehe = 18;
constexpr int listenSpalten = 2;
constexpr int32_t kleinstesJahr = 1;

// The position in the table is the kind number: the button value is used directly as index into
// gibDatumsnamenreihen and as the calendar's input kind. Reordering the captions alone would pair
// them with the wrong names and checks.
const std::array<std::string, 8> datumsarten = {
    "~G~regorianisch"_cp, "Jü~d~isch"_cp,     "I~s~lamisch"_cp,  "~K~optisch"_cp,
    "J~u~lianisch"_cp,    "~F~este Greg."_cp, "F~e~ste Jul."_cp, "~R~ömisch"_cp,
};

const std::array<std::string, 4> bedingungsarten = {
    "Ostern ~G~reg."_cp,
    "Ostern ~J~ulian."_cp,
    "~D~echijot"_cp,
    "Jüdische J~a~hre"_cp,
};

ty_Namenreihe reihe(const std::string* erster, std::size_t anzahl) { return {std::span(erster, anzahl)}; }

// Takes the first `anzahl` names of a row as a view, without copying, so the row must outlive the
// list.
ty_Namenreihe monatsreihe(int zeile, std::size_t anzahl) {
    return reihe(monatsNamen()[static_cast<std::size_t>(zeile)].data(), anzahl);
}

template <std::size_t N>
ty_Namenreihe reihe(const std::array<std::string, N>& tabelle) {
    return reihe(tabelle.data(), N);
}

// Counts characters of the decimal text: 9999 gives 4, 13760 gives 5.
int gibZiffernzahl(int32_t wert) { return static_cast<int>(std::to_string(wert).size()); }

// Room for the five digits of Jewish years up to 13760 and a few blanks between them; the digits
// themselves are counted by the field.
constexpr int feldlaenge = 8;

}  // namespace

// Must stay in the order of datumsarten. Kinds 0 and 4 share the month row 0, and kinds 5 and 6
// share the table of fixed names.
std::vector<ty_Namenreihe> gibDatumsnamenreihen() {
    return {monatsreihe(0, 12), monatsreihe(1, 13),      monatsreihe(2, 12),      monatsreihe(3, 13),
            monatsreihe(0, 12), reihe(festregelNamen()), reihe(festregelNamen()), reihe(roemCodeNamen())};
}

// Must stay in the order of bedingungsarten, as the button value selects the row.
std::vector<ty_Namenreihe> gibBedingungsnamenreihen() {
    return {reihe(osterdaten()), reihe(osterdaten()), reihe(dechijaKurztexte()), reihe(juedJahrestypKurztexte())};
}

// --- ty_Nummernfeld

ty_Nummernfeld::ty_Nummernfeld(const TRect& grenzen) : TInputLine(grenzen, 2) { eventMask |= evBroadcast; }

void ty_Nummernfeld::handleEvent(TEvent& event) {
    TInputLine::handleEvent(event);
    // The field's own broadcast from setData comes back to it here and is dropped; only a list
    // viewer as sender changes the text.
    if (event.what != evBroadcast || event.command != cmListeFokus || event.infoPtr == this) return;
    // Items count from 0 and the field from 1, so item 0 shows "1". Setting the text this way
    // bypasses setData, whose broadcast would start the exchange again.
    if (auto* liste = dynamic_cast<TListViewer*>(static_cast<TView*>(event.infoPtr)))
        setText(std::to_string(liste->focused + 1));
}

// The text is loaded before the broadcast because the list reads it from the field while the
// message is being handled.
void ty_Nummernfeld::setData(std::span<const std::byte> rec) {
    TInputLine::setData(rec);
    message(owner, evBroadcast, cmListeFokus, static_cast<TView*>(this));
}

// --- ty_Jahresfeld

ty_Jahresfeld::ty_Jahresfeld(const TRect& grenzen, const uint32_t* art) : TInputLine(grenzen, feldlaenge), art(art) {}

// Dereferences `art`, so callers must have checked the link first, as gibStellen and handleEvent
// do.
int16_t ty_Jahresfeld::gibEingabeart() const {
    const auto wert = static_cast<int16_t>(*art);
    return bedingung ? gibBedingungsjahresart(wert) : wert;
}

int ty_Jahresfeld::gibStellen() const {
    return gibZiffernzahl(art ? gibHoechstesEingabejahr(gibEingabeart()) : letztesJahrDesBereichs);
}

// Blanks do not count: the year is read with them removed.
bool ty_Jahresfeld::wuerdeLaenger() const {
    // A typed digit replaces the selection, so digits between these bounds are left out of the
    // count.
    const int von = std::min(selStart, selEnd);
    const int bis = std::max(selStart, selEnd);
    // In overwrite mode the character under the cursor gives way to the new one, leaving the
    // number of digits unchanged. Overwriting a blank still adds a digit and is therefore
    // excluded.
    const bool ueberschreibt = (state & sfCursorIns) && von == bis && curPos < static_cast<int>(data.size()) &&
                               data[static_cast<std::size_t>(curPos)] != ' ';
    int ziffern = 0;
    for (int i = 0; i < static_cast<int>(data.size()); ++i)
        if ((i < von || i >= bis) && data[static_cast<std::size_t>(i)] != ' ') ++ziffern;
    // With a limit of 4, inserting into "1000" gives 4 + 1 > 4 and is refused; with one of its
    // digits selected, 3 + 1 passes.
    return ziffern + (ueberschreibt ? 0 : 1) > gibStellen();
}

void ty_Jahresfeld::handleEvent(TEvent& event) {
    const bool ziffer = event.what == evKeyDown && event.charCode() >= '0' && event.charCode() <= '9';
    if (ziffer && (state & sfFocused) && wuerdeLaenger()) {
        // The digit is consumed before the box opens, so it does not reach the input line.
        clearEvent(event);
        if (!art) {
            zeigeMeldung(gibBereichMeldung(), {kleinstesJahr, letztesJahrDesBereichs}, mfError | mfOKButton);
            return;
        }
        const int16_t eingabeart = gibEingabeart();
        // The year one above the highest is checked only to obtain the message the year check
        // itself would give.
        const ty_Pruefung zuGross = pruefeJahr(eingabeart, gibHoechstesEingabejahr(eingabeart) + 1);
        zeigeMeldung(std::string(1, zentriermarke) + "%s", {zuGross.meldung}, mfError | mfOKButton);
        return;
    }
    TInputLine::handleEvent(event);
}

// --- ty_Namenliste

ty_Namenliste::ty_Namenliste(const TRect& grenzen, int spalten, TScrollBar* vBalken,
                             const std::vector<ty_Namenreihe>& reihen, ty_Nummernfeld* partner)
    : TListViewer(grenzen, spalten, nullptr, vBalken), partner(partner) {
    // Stores pointers to the strings in the tables, not copies; the tables must outlive this list.
    for (const auto& r : reihen) {
        std::vector<const std::string*> namen;
        for (const std::string& name : r.namen) namen.push_back(&name);
        listen_.push_back(std::move(namen));
    }
    if (!listen_.empty()) setRange(static_cast<int>(listen_.front().size()));
}

std::string ty_Namenliste::getText(int item, int maxLen) {
    if (listen_.empty() || item < 0) return {};
    const auto& namen = listen_[static_cast<std::size_t>(art_)];
    if (item >= static_cast<int>(namen.size())) return {};
    return namen[static_cast<std::size_t>(item)]->substr(0, static_cast<std::size_t>(std::max(maxLen, 0)));
}

// The base class moves the focus first, so that receivers of the broadcast read the new `focused`.
void ty_Namenliste::focusItem(int item) {
    TListViewer::focusItem(item);
    message(owner, evBroadcast, cmListeFokus, static_cast<TView*>(this));
}

void ty_Namenliste::waehleArt(int art) {
    if (listen_.empty()) return;
    // Remembered before setRange, which may alter the focus. Going from item 12 of a 13-name list
    // to one of 12 names clamps to item 11, and focusItem makes the number field show 12.
    const int gemerkt = focused;
    art_ = std::clamp(art, 0, static_cast<int>(listen_.size()) - 1);
    // A list that fits into one column is shown in one, with room for names spelt out.
    const int anzahl = static_cast<int>(listen_[static_cast<std::size_t>(art_)].size());
    // With the dialog's 10 rows, 6 names take one column and 12 names take two.
    numCols = anzahl <= size.y ? 1 : listenSpalten;
    setRange(anzahl);
    if (range > 0) focusItem(std::clamp(gemerkt, 0, range - 1));
}

void ty_Namenliste::folgeNummer(int item) {
    if (item < 0) return;
    if (item < range) {
        focusItem(item);
        return;
    }
    // Keeps the number for a later change of kind. While a record loads, entry 20 of a 37-name
    // kind may arrive when 12 names are shown; `focused` becomes 19, and waehleArt finds it there
    // once the kind is loaded.
    focused = item;
    drawView();
}

void ty_Namenliste::handleEvent(TEvent& event) {
    // A digit typed in the list belongs in the number field: it is put back into the queue and
    // replaced by Tab, which moves the focus on, so the digit arrives there next. This relies on
    // the number field following the list in tab order.
    if (event.what == evKeyDown && (state & sfFocused) && event.charCode() >= '0' && event.charCode() <= '9') {
        putEvent(event);
        event = TEvent::taste(kbTab);
        return;
    }
    TListViewer::handleEvent(event);
    if (event.what != evBroadcast) return;
    switch (event.command) {
        case cmArtGeaendert:
            if (static_cast<TView*>(event.infoPtr) != this)
                if (auto* knoepfe = dynamic_cast<TCluster*>(static_cast<TView*>(event.infoPtr)))
                    waehleArt(static_cast<int>(knoepfe->value));
            break;
        case cmListeFokus:
        case cmReleasedFocus:
            // Follows the partner when its value is loaded and when it loses the focus after
            // typing. "12" asks for item 11; a text read as 0 gives -1, which folgeNummer ignores.
            if (partner && static_cast<TView*>(event.infoPtr) == partner)
                folgeNummer(static_cast<int>(liesZahl(entferneLeerzeichen(partner->text()))) - 1);
            break;
        default: break;
    }
}

// --- ty_Artknoepfe

void ty_Artknoepfe::meldeArt() { message(owner, evBroadcast, cmArtGeaendert, static_cast<TView*>(this)); }

// The base class updates the value before the broadcast, since the list reads it from the sender;
// movedTo and setData keep the same order.
void ty_Artknoepfe::press(int item) {
    TRadioButtons::press(item);
    meldeArt();
}

void ty_Artknoepfe::movedTo(int item) {
    TRadioButtons::movedTo(item);
    meldeArt();
}

void ty_Artknoepfe::setData(std::span<const std::byte> rec) {
    TRadioButtons::setData(rec);
    meldeArt();
}

// --- ty_Datumsdialog

ty_Datumsdialog::ty_Datumsdialog(int16_t modus)
    : ty_Dialog(TRect(0, 0, dialogBreite, dialogHoehe),
                modus == dmDatum ? "Welches Datum soll ich anzeigen?" : "Welche Bedingung soll erfüllt sein?"_cp) {
    options |= ofCentered;
    const bool datum = modus == dmDatum;
    helpCtx = datum ? hcDatumsfenster : hcJahreBedingung;

    TInputLine* zweitesFeld = nullptr;
    if (datum) {
        erstesFeld = insert(std::make_unique<TInputLine>(TRect(3, 3, 7, 4), 2));
        insert(std::make_unique<TLabel>(TRect(2, 2, 6, 3), "~T~ag", erstesFeld));
    } else {
        // The year fields start without a link because the kind buttons do not exist yet; it is
        // set once all controls are in place.
        erstesFeld = insert(std::make_unique<ty_Jahresfeld>(TRect(3, 3, 10, 4), nullptr));
        insert(std::make_unique<TLabel>(TRect(2, 2, 6, 3), "~V~on", erstesFeld));
        zweitesFeld = insert(std::make_unique<ty_Jahresfeld>(TRect(11, 3, 18, 4), nullptr));
    }
    // Created ahead of the list, which needs its address, but inserted after it to keep the tab
    // order. Moving the unique_ptr leaves that address valid.
    auto nummer = std::make_unique<ty_Nummernfeld>(datum ? TRect(8, 3, 12, 4) : TRect(21, 3, 25, 4));
    // Two columns of 15 cells hold the longest names of 13 characters ("Misericordias").
    namenliste = insert(std::make_unique<ty_Namenliste>(TRect(2, 7, 33, 17), listenSpalten, nullptr,
                                                        datum ? gibDatumsnamenreihen() : gibBedingungsnamenreihen(),
                                                        nummer.get()));
    insert(std::make_unique<TLabel>(TRect(2, 6, 16, 7), datum ? "Monats~n~amen:" : "~S~oll sein:", namenliste));
    nummernfeld = insert(std::move(nummer));
    if (datum) {
        insert(std::make_unique<TLabel>(TRect(7, 2, 19, 3), "~M~onat", nummernfeld));
        drittesFeld = insert(std::make_unique<ty_Jahresfeld>(TRect(14, 3, 21, 4), nullptr));
        insert(std::make_unique<TLabel>(TRect(13, 2, 23, 3), "~J~ahr", drittesFeld));
        artknoepfe = insert(std::make_unique<ty_Artknoepfe>(
            TRect(34, 2, 53, 10), std::vector<std::string>(datumsarten.begin(), datumsarten.end())));
    } else {
        insert(std::make_unique<TLabel>(TRect(20, 2, 34, 3), "~N~r. in Liste", nummernfeld));
        drittesFeld = zweitesFeld;
        insert(std::make_unique<TLabel>(TRect(10, 2, 20, 3), "~b~is Jahr", drittesFeld));
        artknoepfe = insert(std::make_unique<ty_Artknoepfe>(
            TRect(34, 3, 53, 7), std::vector<std::string>(bedingungsarten.begin(), bedingungsarten.end())));
    }
    insert(std::make_unique<TButton>(TRect(37, 11, 50, 13), "~O~K", cmOK, bfDefault));
    insert(std::make_unique<TButton>(TRect(37, 13, 50, 15), "Abbruch", cmCancel, bfNormal));
    insert(std::make_unique<TButton>(TRect(37, 15, 50, 17), "~H~ilfe", cmHelp, bfNormal));

    // Wired last, since the validators point at the buttons' value and the texts of other fields.
    // They see the current contents at each check, not those at construction.
    if (datum) {
        const uint32_t* art = &artknoepfe->value;
        erstesFeld->setValidator(std::make_unique<ty_Tagpruefer>(art, &nummernfeld->data, &drittesFeld->data));
        nummernfeld->setValidator(std::make_unique<ty_Monatspruefer>(art, namenliste, &drittesFeld->data));
        drittesFeld->setValidator(std::make_unique<ty_Jahrpruefer>(art));
        static_cast<ty_Jahresfeld*>(drittesFeld)->art = art;
    } else {
        nummernfeld->setValidator(std::make_unique<ty_Listennummerpruefer>(namenliste));
        // The years of the range are those of the condition's calendar.
        const uint32_t* bedingung = &artknoepfe->value;
        // Both ends of the range were created above as ty_Jahresfeld, which the static_cast
        // depends on.
        for (TInputLine* feld : {erstesFeld, drittesFeld}) {
            feld->setValidator(std::make_unique<ty_Jahrpruefer>(bedingung, true));
            auto* jahresfeld = static_cast<ty_Jahresfeld*>(feld);
            jahresfeld->art = bedingung;
            jahresfeld->bedingung = true;
        }
    }
    erstesFeld->select();
}

ty_Datumsdialog::ty_Datumsdialog(const TRect& grenzen, std::string titel) : ty_Dialog(grenzen, std::move(titel)) {}

// cmValid and cmReleasedFocus skip the ordered pass. In it the year comes before the month and the
// month before the day, because the day check reads both other texts and the month check reads the
// year.
bool ty_Datumsdialog::valid(uint16_t command) {
    if (command == cmCancel) return true;
    if (command != cmValid && command != cmReleasedFocus) {
        for (TInputLine* feld : {drittesFeld, static_cast<TInputLine*>(nummernfeld), erstesFeld})
            if (feld && !feld->valid(command)) return false;
    }
    return ty_Dialog::valid(command);
}

uint16_t fuehreDatumsdialogAus(ty_Datumsdialog& dialog, ty_Datumseingabe& eingabe) {
    // Three 32-bit values at offsets 0, 4 and 8 and a 16-bit kind at 12 make up the 14 bytes. On
    // cancel `eingabe` keeps its old values.
    std::array<std::byte, datumssatzGroesse> satz{};
    setzeSatzlang(satz, 0, eingabe.tag);
    setzeSatzlang(satz, 4, eingabe.monat);
    setzeSatzlang(satz, 8, eingabe.jahr);
    setzeSatzwort(satz, 12, static_cast<uint16_t>(eingabe.art));
    const uint16_t ende = fuehreDialogAus(dialog, satz);
    if (ende == cmCancel) return ende;
    eingabe.tag = liesSatzlang(satz, 0);
    eingabe.monat = liesSatzlang(satz, 4);
    eingabe.jahr = liesSatzlang(satz, 8);
    eingabe.art = static_cast<int16_t>(liesSatzwort(satz, 12));
    return ende;
}
