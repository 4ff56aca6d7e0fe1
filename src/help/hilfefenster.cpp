/*
 * Runs the help window. Keys, link buttons and help commands all end in zeigeThema, which loads a
 * page from the resource file, puts it in place of the old one and appends its topic to the
 * history. The page makes the link buttons as it draws, while the window inserts and removes them,
 * so both share the page's zeichnet mark. oeffneHilfefenster checks the memory and runs the window
 * modally.
 */
#include "help/hilfefenster.h"

#include "basis/befehle.h"
#include "basis/programmdaten.h"
#include "dos/speicher.h"
#include "help/hilfeseite.h"
#include "help/verweis.h"
#include "oberflaeche/meldungen.h"
#include "shell/dienste.h"
#include "streams/resourcefile.h"
#include "tv/desktop.h"
#include "tv/msgbox.h"
#include "tv/program.h"
#include "tv/scrollbar.h"

#include <algorithm>

namespace {

constexpr uint16_t hilfePuffer = 8192;

void meldeHinweis(std::string_view text) { zeigeMeldung(text, {}, mfInformation | mfOKButton); }

bool istHilfebefehl(uint16_t befehl) {
    return befehl == cmHelp || befehl == cmHilfeIndex || befehl == cmHilfeHilfe || befehl == cmKurzanleitung ||
           befehl == cmHilfeKapitel;
}

// The vertical offset at which the last line of the page is on screen.
int gibLetzteZeile(const ty_Hilfeseite& seite) { return std::max(seite.limit.y - seite.size.y, 0); }

}  // namespace

ty_Hilfefenster::ty_Hilfefenster(ty_Anwendungszugang& app, std::string_view thema,
                                 std::function<void()> meldeSpeichermangel)
    : ty_Textfenster("Hilfe", 0, 0, hilfePuffer), app_(app), meldeSpeichermangel_(std::move(meldeSpeichermangel)) {
    palette = wpCyanWindow;
    // The scroll bar has to exist before zeigeThema, which uses it unchecked. If the first topic
    // fails to load, the window stays without a page and seite_ is null.
    rollbalken = standardScrollBar(*this, sbVertical | sbHandleKeyboard);
    zeigeThema(thema);
}

// Removes the buttons while the page still exists, as entferneVerweise writes to it.
ty_Hilfefenster::~ty_Hilfefenster() { entferneVerweise(); }

TPalette ty_Hilfefenster::getPalette() const { return cpHelpWindow; }

void ty_Hilfefenster::entferneVerweise() {
    std::vector<ty_Verweis*> alte;
    // Emptying the list first means that a call arriving during the removals finds no button to
    // destroy twice.
    alte.swap(verweisKnoepfe);
    // The removals uncover the page, which must not make new buttons meanwhile.
    const bool vorher = seite_ ? seite_->zeichnet : false;
    if (seite_) seite_->zeichnet = true;
    for (ty_Verweis* knopf : alte) destroy(knopf);
    // Restores the earlier value instead of false, because the page may itself be drawing when it
    // replaces its buttons.
    if (seite_) seite_->zeichnet = vorher;
}

void ty_Hilfefenster::setzeVerweise(std::vector<std::unique_ptr<ty_Verweis>> verweise) {
    // Buttons at column 20 of row 3, column 5 of row 3 and column 40 of row 1 are inserted in the
    // order row 1, row 3 column 5, row 3 column 20.
    std::stable_sort(verweise.begin(), verweise.end(), [](const auto& a, const auto& b) {
        return a->origin.y != b->origin.y ? a->origin.y < b->origin.y : a->origin.x < b->origin.x;
    });
    // The window owns the inserted buttons; the list holds plain pointers to them.
    for (auto& knopf : verweise) verweisKnoepfe.push_back(insert(std::move(knopf)));
}

bool ty_Hilfefenster::zeigeThema(std::string_view thema) {
    if (aktuellerSpeicher().groessterBlock() < kHilfethemaSpeicher) {
        if (meldeSpeichermangel_) meldeSpeichermangel_();
        return false;
    }
    // A copy, since thema may point into the page or button destroyed below, and the name is still
    // needed for the history.
    const std::string name(thema);
    TResourceFile* ressourcen = app_.programmdaten().ressourcen.get();
    std::unique_ptr<ty_Hilfeseite> neu = ressourcen ? ressourcen->getAs<ty_Hilfeseite>("hilfe" + name) : nullptr;
    if (!neu) {
        meldeHinweis("Fehler beim Lesen der Hilfedatei.");
        return false;
    }
    // From here on the new page is certain; both failures above return with the old page
    // untouched. The buttons go before the page because their removal uses seite_.
    entferneVerweise();
    if (anzeige) {
        ausgabe.schliesse();
        TView* alt = anzeige;
        // Both pointers are cleared before the destruction, so that nothing called during it
        // reaches the dying page.
        anzeige = nullptr;
        seite_ = nullptr;
        destroy(alt);
    }

    neu->setBounds(innenflaeche());
    neu->growMode = gfGrowHiX | gfGrowHiY;
    neu->hScrollBar = nullptr;
    neu->vScrollBar = rollbalken;
    neu->helpCtx = hcHilfe;
    // Needs the bounds set above: a page of 40 lines in a view 21 high scrolls from 0 to 19, in
    // page steps of 21.
    rollbalken->setParams(0, 0, gibLetzteZeile(*neu), std::max(neu->size.y, 1), 1);
    neu->scrollTo(0, 0);
    // Both pointers are taken before the move, which leaves neu empty.
    seite_ = neu.get();
    anzeige = neu.get();
    insert(std::move(neu));
    seite_->select();
    verlauf.push_back(name);
    return true;
}

void ty_Hilfefenster::zurueck() {
    if (verlauf.empty()) return;
    if (verlauf.size() > 1) verlauf.pop_back();
    // Copied because zeigeThema appends to the list and may move its strings. From A, B, C, going
    // back drops C, shows B, which gives A, B, B, and the last removal leaves A, B.
    const std::string thema = verlauf.back();
    // Only a page that was shown again has appended its topic a second time.
    if (zeigeThema(thema)) verlauf.pop_back();
}

void ty_Hilfefenster::waehleVerweis(bool vorwaerts) {
    if (!seite_) return;
    for (;;) {
        selectNext(vorwaerts);
        // Another view than the page is selected, so the search is over. If the page itself comes
        // up, no further link is on screen in this direction and the loop scrolls one page on.
        if (current != seite_) return;
        const int wert = rollbalken->value;
        // At the end of the page the selection stays on the page.
        if (vorwaerts ? wert >= rollbalken->maxVal : wert <= rollbalken->minVal) return;
        // Scrolling draws the page, which makes the buttons of the lines now on screen.
        rollbalken->setValue(vorwaerts ? wert + rollbalken->pgStep : wert - rollbalken->pgStep);
        // Without movement the loop would never end.
        if (rollbalken->value == wert) return;
    }
}

// True means that the key is used up; with false it goes on to the text window.
bool ty_Hilfefenster::behandleTaste(TEvent& event) {
    if (!seite_) return false;
    switch (event.keyCode) {
        case kbPgDn: {
            // Until the last line is on screen, PgDn is left to ordinary scrolling.
            if (seite_->delta.y < rollbalken->maxVal) return false;
            clearEvent(event);
            // At the end of a page without a following one the page simply stays: its last line,
            // "Zurück zum Inhalt", says where to go on.
            const std::string naechste = seite_->naechsteSeite;
            // naechste is a copy because zeigeThema destroys the page that holds the original.
            if (!naechste.empty()) zeigeThema(naechste);
            return true;
        }
        case kbTab:
        case kbShiftTab:
            clearEvent(event);
            waehleVerweis(event.keyCode == kbTab);
            return true;
        default: return false;
    }
}

void ty_Hilfefenster::zeigeVerweisziel(const void* knopf) {
    // The pointer is only compared, not followed, until it is found in the list.
    const auto gefunden = std::find(verweisKnoepfe.begin(), verweisKnoepfe.end(), knopf);
    // A button of a page that has been drawn again since it was pressed is gone.
    if (gefunden == verweisKnoepfe.end()) return;
    // Copied, as zeigeThema destroys the button along with its target.
    const std::string ziel = (*gefunden)->ziel;
    zeigeThema(ziel);
}

void ty_Hilfefenster::handleEvent(TEvent& event) {
    if (event.what == evKeyDown && behandleTaste(event)) return;
    ty_Textfenster::handleEvent(event);
    // Checked again because the text window may have used up the event.
    if (event.what == evKeyDown && event.keyCode == kbEsc) {
        // Closes also when the status line has no Esc item.
        clearEvent(event);
        endModal(cmCancel);
        return;
    }
    if (event.what != evCommand) return;
    // The copy keeps the command and its pointer readable after clearEvent.
    const TEvent befehl = event;
    if (istHilfebefehl(befehl.command)) {
        clearEvent(event);
        // A help command changes the page of this window instead of opening a second one.
        zeigeThema(app_.gibThemaZuBefehl(befehl.command));
        return;
    }
    switch (befehl.command) {
        case cmHilfeVerweis:
            clearEvent(event);
            zeigeVerweisziel(befehl.infoPtr);
            break;
        case cmHilfeZurueck:
            clearEvent(event);
            zurueck();
            break;
        case cmInfo:
            clearEvent(event);
            app_.zeigeInfo();
            break;
        case cmCancel:
            clearEvent(event);
            endModal(cmCancel);
            break;
        case cmLernprogramm:
            clearEvent(event);
            endModal(cmCancel);
            // Queued again for whoever handles events once this window has closed.
            putEvent(befehl);
            break;
        default: break;
    }
}

bool oeffneHilfefenster(ty_Anwendungszugang& app, std::string_view thema, const TEvent* zuerst,
                        std::function<void()> meldeSpeichermangel) {
    TProgram& programm = app.programm();
    // outOfMemory gets the chance to free memory, and the second check decides: with 12,000 bytes
    // free before and 20,000 after, the window still opens.
    if (aktuellerSpeicher().groessterBlock() < kHilfefensterSpeicher) programm.outOfMemory();
    if (aktuellerSpeicher().groessterBlock() < kHilfefensterSpeicher || !TProgram::deskTop) return false;
    auto fenster = programm.validView(std::make_unique<ty_Hilfefenster>(app, thema, std::move(meldeSpeichermangel)));
    if (!fenster) return false;
    // Queued only once the window exists, so a failed opening leaves no stray event behind.
    if (zuerst) programm.putEvent(*zuerst);
    TProgram::deskTop->execView(*fenster);
    return true;
}

void registriereHilfetypen(TStreamRegistry& registry) { registriereHilfeseite(registry); }
