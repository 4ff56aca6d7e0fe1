/*
 * Plays a lesson by replacing the events the program fetches. One step is held in advance: while
 * its time runs, spieleSchritt shows its text or lets events pass, and when it is due,
 * fuehreSchrittAus delivers the stored event and reads the following step. Nothing happens until
 * starteWiedergabe has opened the script, and beendeWiedergabe closes it.
 */
#include "lernen/lernspieler.h"

#include "basis/befehle.h"
#include "dos/datenverzeichnis.h"
#include "dos/uhr.h"
#include "lernen/meldungsrahmen.h"
#include "tv/group.h"

namespace {

constexpr char zentriermarke = '\x03';

bool istTaste(const TEvent& e) { return e.what == evKeyDown; }

}  // namespace

uint32_t gibTicks() { return aktuelleUhr().gibTicks(); }

int32_t gibTicksSeit(uint32_t t) {
    // Past midnight the difference is negative: with t ten ticks before the day's end and the
    // counter now at 5, adding ticksProTag gives 15.
    int64_t d = int64_t(gibTicks()) - int64_t(t);
    if (d < 0) d += ticksProTag;
    return static_cast<int32_t>(d);
}

ty_Lernspieler::ty_Lernspieler(TGroup& programm) : programm_(programm) {
    auto rahmen = std::make_unique<ty_Meldungsrahmen>(TRect(2, 20, 78, 24));
    rahmen->hide();
    meldung = programm_.insert(std::move(rahmen));
}

ty_Lernspieler::~ty_Lernspieler() = default;

void ty_Lernspieler::starteWiedergabe() {
    spielt = true;
    spieler = std::make_unique<ty_Lektionsdatei>(gibLesedatei(lektionsName), false);
    schrittBeginn = gibTicks();
    // An empty event with no wait is due at once, so the first call delivers nothing and reads the
    // first step.
    ereignis = TEvent{};
    warten = 0;
    schrittText.clear();
    schrittZeile = 0;
    TView::enableCommand(cmLektionBeenden);
}

void ty_Lernspieler::spieleSchritt(TEvent& e) {
    if (!spielt || !spieler) return;
    if (istTaste(e) && e.keyCode == kbEsc) {
        spieler->ende = true;
        return;
    }
    const int32_t d = gibTicksSeit(schrittBeginn);
    // A negative wait carries its deadline as its magnitude; 64 bits keep the negation from
    // overflowing. With -90 and a key event, that key performs the step early, and after 90 ticks
    // it happens anyway.
    const int64_t frist = warten < 0 ? -int64_t(warten) : int64_t(warten);
    if (frist <= d || spieler->ende) {
        fuehreSchrittAus(e);
    } else if (warten < 0 && istTaste(ereignis)) {
        if (istTaste(e) && e.keyCode == ereignis.keyCode) fuehreSchrittAus(e);
        else zeigeSchritt(e);
    } else if (warten < 0) {
        return;
    } else {
        zeigeSchritt(e);
    }
}

void ty_Lernspieler::fuehreSchrittAus(TEvent& e) {
    meldung->hide();
    // The stored event must go out before liesSchritt overwrites it with the next one.
    e = ereignis;
    spieler->liesSchritt(ereignis, warten, schrittZeile, schrittText);
    if (spieler->ende) {
        e = TEvent{};
        if (beendeLektion) beendeLektion();
        else beendeWiedergabe();
    } else {
        schrittBeginn = gibTicks();
    }
}

void ty_Lernspieler::zeigeSchritt(TEvent& e) {
    e = TEvent{};
    if (meldung->state & sfVisible) return;
    if (schrittText.empty()) return;
    if (schrittZeile != 0) meldung->moveTo(meldung->origin.x, schrittZeile);
    const auto teiler = schrittText.find('/');
    if (teiler == std::string::npos) {
        meldung->setzeText(1, std::string(1, zentriermarke) + schrittText);
    } else {
        meldung->setzeText(1, std::string(1, zentriermarke) + schrittText.substr(0, teiler));
        meldung->setzeZeile(2, std::string(1, zentriermarke) + schrittText.substr(teiler + 1));
    }
}

void ty_Lernspieler::beendeWiedergabe() {
    // Copied now because the reset below destroys the script object that holds the reason.
    std::string fehler = spieler ? spieler->fehler() : std::string();
    TView::disableCommand(cmLektionBeenden);
    spielt = false;
    spieler.reset();
    ereignis = TEvent{};
    warten = 0;
    meldung->hide();
    programm_.redraw();
    if (!fehler.empty() && meldeFehler) meldeFehler(fehler);
}
