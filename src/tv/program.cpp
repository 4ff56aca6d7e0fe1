/*
 * Runs the outermost view group: it takes over the terminal, builds desktop, status line and menu
 * bar, and feeds events to them. Views draw into the cell buffer bildschirm_, which goes to the
 * display driver before the next wait for input, so the effect of one event is visible when the
 * next is awaited. Two flags steer the life cycle: initialisiert_ allows one setup, gestartet_
 * tells whether the driver still has to be ended. The static pointers refer to views that the
 * group owns. TApplication adds the shell, tile and cascade commands on top.
 */
#include "tv/program.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "dos/codepage.h"
#include "tv/endesignal.h"
#include "tv/statictext.h"

extern char** environ;

TProgram* TProgram::application = nullptr;
TDesktop* TProgram::deskTop = nullptr;
TMenuBar* TProgram::menuBar = nullptr;
TStatusLine* TProgram::statusLine = nullptr;
uint16_t TProgram::appPalette = apColor;
std::function<bool()> TProgram::speicherKnapp;

namespace {

// The widest and highest screen the buffers are made for.
constexpr int maxBreite = 1024;
constexpr int maxHoehe = 512;

// Keeps both axes at 1 or more, so a terminal that reports 0 x 0 still gets a buffer of one cell;
// 2000 x 30 becomes 1024 x 30.
TPoint begrenzt(TPoint g) { return {std::clamp(g.x, 1, maxBreite), std::clamp(g.y, 1, maxHoehe)}; }

// Climbs from the view to the application, with p converted to the owner's coordinates at each
// level. The point is hidden when it leaves an extent, when a view on the way is invisible, or
// when a visible sibling later in the list covers it. A chain that ends anywhere but at the
// application counts as not on screen.
bool punktSichtbar(const TView* v, TPoint p) {
    while (v) {
        if (!(v->state & sfVisible) || !v->getExtent().contains(p)) return false;
        const TGroup* besitzer = v->owner;
        if (!besitzer) return v == TProgram::application;
        p += v->origin;
        std::size_t i = besitzer->indexOf(v);
        const auto& liste = besitzer->subviews();
        for (std::size_t k = i + 1; k < liste.size(); ++k)
            if ((liste[k]->state & sfVisible) && liste[k]->getBounds().contains(p)) return false;
        v = besitzer;
    }
    return false;
}

}  // namespace

// The 80 x 25 bounds only hold until initProgram() asks the driver for the real size. The group
// has no owner to select, focus or expose it, so it sets these states itself.
TProgram::TProgram() : TGroup(TRect(0, 0, 80, 25)) {
    application = this;
    state = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
    options = 0;
    anzeige_ = &aktuelleAnzeige();
}

// The static pointers are cleared only if they still belong to this program; a program constructed
// later keeps its own.
TProgram::~TProgram() {
    shutDownProgram();
    if (application == this) {
        application = nullptr;
        deskTop = nullptr;
        menuBar = nullptr;
        statusLine = nullptr;
    }
}

// The order matters: the driver must run before its size and colours are asked, and the buffer
// must have its size before views draw into it. An init method that returns nullptr leaves its
// view out, and its static pointer stays unset.
void TProgram::initProgram() {
    if (initialisiert_) return;
    initialisiert_ = true;
    anzeige_->starte();
    gestartet_ = true;
    terminalgroesse_ = begrenzt(anzeige_->gibGroesse());
    TPoint g = gibLayoutgroesse();
    setBounds(TRect(0, 0, g.x, g.y));
    bildschirm_.setzeGroesse(g.x, g.y);
    setScreenMode(anzeige_->hatFarbe() ? apColor : apMonochrome);
    TRect r = getExtent();
    if (auto d = initDeskTop(r)) deskTop = insert(std::move(d));
    // A menu bar or status line read from a resource file keeps the screen size it was stored
    // for; on this screen they take the top and the bottom row.
    if (auto s = initStatusLine(r)) {
        s->setBounds(TRect(0, r.b.y - 1, r.b.x, r.b.y));
        statusLine = insert(std::move(s));
    }
    if (auto m = initMenuBar(r)) {
        m->setBounds(TRect(0, 0, r.b.x, 1));
        menuBar = insert(std::move(m));
    }
    redraw();
}

// Clearing gestartet_ first makes a second call, such as the destructor's, do nothing. The cursor
// is switched on again because zeigeBildschirm() may have hidden it.
void TProgram::shutDownProgram() {
    if (!gestartet_) return;
    gestartet_ = false;
    anzeige_->setzeCursor({0, 0}, true, false);
    anzeige_->beende();
}

std::unique_ptr<TStatusLine> TProgram::initStatusLine(const TRect& r) {
    TRect zeile = r;
    zeile.a.y = r.b.y - 1;
    std::vector<std::unique_ptr<TStatusDef>> defs;
    defs.push_back(newStatusDef(0, 0xFFFF,
                                {{"~Alt-X~ Beenden", kbAltX, cmQuit},
                                 {"", kbF10, cmMenu},
                                 {"", kbAltF3, cmClose},
                                 {"", kbF5, cmZoom},
                                 {"", kbCtrlF5, cmResize},
                                 {"", kbF6, cmNext},
                                 {"", kbShiftF6, cmPrev}}));
    return std::make_unique<TStatusLine>(zeile, std::move(defs));
}

std::unique_ptr<TMenuBar> TProgram::initMenuBar(const TRect& r) {
    TRect zeile = r;
    zeile.b.y = r.a.y + 1;
    return std::make_unique<TMenuBar>(zeile, std::make_unique<TMenu>());
}

// Leaves the first and last row free: on 80 x 25 the desktop covers rows 1 to 23.
std::unique_ptr<TDesktop> TProgram::initDeskTop(const TRect& r) {
    TRect mitte = r;
    ++mitte.a.y;
    --mitte.b.y;
    return std::make_unique<TDesktop>(mitte);
}

// Late setup is possible here because the object is complete, so the virtual init methods reach
// the overrides of the derived class.
void TProgram::run() {
    if (!initialisiert_) initProgram();
    execute();
}

// A pending event skips the driver, siebeQuellereignis() and idle(). An event that
// siebeQuellereignis() swallows counts as none, so idle() runs then too.
void TProgram::getEvent(TEvent& event) {
    if (pending.what != evNothing) {
        event = pending;
        pending = TEvent{};
    } else {
        holeQuellereignis(event);
        siebeQuellereignis(event);
        if (event.what == evNothing) idle();
    }
    bieteStatuszeileAn(event);
}

void TProgram::siebeQuellereignis(TEvent&) {}

int TProgram::gibWartezeitMs() const { return mausKnoepfe_ ? kTaktMs : kRuheMs; }

// Signals and size changes are dealt with first, then the buffer is shown, and only then does the
// call wait. Drawing after the wait would leave the last change unseen until the next input.
void TProgram::holeQuellereignis(TEvent& event, int wartezeitMs) {
    event = TEvent{};
    pruefeEndesignal();
    pruefeGroesse();
    zeigeBildschirm();
    if (wartezeitMs < 0) wartezeitMs = gibWartezeitMs();
    if (anzeige_->holeEreignis(event, wartezeitMs)) {
        // Nothing is done blind on a screen that shows only the size hint.
        if (terminalZuKlein() && (event.what & (evKeyboard | evMouse))) {
            event = TEvent{};
            return;
        }
        // Position and buttons are remembered for the automatic events below, which have no driver
        // event to take them from.
        if (event.what & evMouse) {
            mausPosition_ = event.where;
            if (event.what == evMouseDown) mausKnoepfe_ = event.buttons;
            else if (event.what == evMouseUp) mausKnoepfe_ = 0;
        }
        return;
    }
    event = TEvent{};
    // The wait ran out with a button still held: repeat it at the last known position, so held
    // arrows and page areas keep scrolling.
    if (mausKnoepfe_) event = TEvent::maus(evMouseAuto, mausPosition_, mausKnoepfe_);
}

void TProgram::bieteStatuszeileAn(TEvent& event) {
    if (!statusLine) return;
    bool anbieten = event.what == evKeyDown;
    // A click counts only if the status line is the first view that firstThat() finds under the
    // mouse; a view found before it keeps the click.
    if (event.what == evMouseDown)
        anbieten = firstThat([&](TView* v) { return v->containsMouse(event); }) == statusLine;
    if (anbieten) statusLine->handleEvent(event);
}

void TProgram::putEvent(const TEvent& event) { pending = event; }

// Polls with a wait of 0 and parks what it fetched in the pending slot, so that asking does not
// lose the event.
bool TProgram::eventAvail() {
    if (pending.what != evNothing) return true;
    TEvent e;
    holeQuellereignis(e, 0);
    if (e.what != evNothing) putEvent(e);
    return e.what != evNothing;
}

// Alt-1 to Alt-9 go to the desktop as a broadcast with the window number, for example 3 for Alt-3.
// Only if something there clears the broadcast is the key used up; otherwise it goes on to the
// views. F6 and cmQuit come after the group, so a view can take them first.
void TProgram::handleEvent(TEvent& event) {
    if (event.what == evKeyDown) {
        uint8_t c = zeichenFuerAltCode(event.keyCode);
        if (c >= '1' && c <= '9' && deskTop) {
            TEvent wahl = TEvent::befehl(cmSelectWindowNum, nullptr, evBroadcast);
            wahl.infoLong = c - '0';
            deskTop->handleEvent(wahl);
            if (wahl.what == evNothing) clearEvent(event);
        }
    }
    TGroup::handleEvent(event);
    wechsleFensterMitTaste(event);
    if (event.what == evCommand && event.command == cmQuit) {
        endModal(cmQuit);
        clearEvent(event);
    }
}

// The key is used up even when the command is disabled; it then simply has no effect.
void TProgram::wechsleFensterMitTaste(TEvent& event) {
    if (event.what != evKeyDown || !deskTop) return;
    if (event.keyCode != kbF6 && event.keyCode != kbShiftF6) return;
    TEvent wechsel = TEvent::befehl(event.keyCode == kbF6 ? cmNext : cmPrev);
    clearEvent(event);
    if (commandEnabled(wechsel.command)) deskTop->handleEvent(wechsel);
}

// The flag is cleared before the broadcast, so a command change made by a receiver is kept for the
// next idle() instead of being lost.
void TProgram::idle() {
    if (statusLine) statusLine->update();
    if (commandSetChanged) {
        commandSetChanged = false;
        message(this, evBroadcast, cmCommandSetChanged, nullptr);
    }
}

void TProgram::outOfMemory() {}

TPalette TProgram::getPalette() const { return gibAnwendungspalette(appPalette); }

void TProgram::eventError(TEvent&) {}

bool TProgram::lowMemory() { return speicherKnapp && speicherKnapp(); }

// The view is released before outOfMemory() runs, so that its memory is already free for whatever
// the override does.
std::unique_ptr<TView> TProgram::validView(std::unique_ptr<TView> view) {
    if (!view) return nullptr;
    if (lowMemory()) {
        view.reset();
        outOfMemory();
        return nullptr;
    }
    if (!view->valid(cmValid)) return nullptr;
    return view;
}

// Without colours a shadow cannot be told apart, so monochrome uses markers and no shadow;
// apBlackWhite is treated like colour here.
void TProgram::setScreenMode(uint16_t palette) {
    appPalette = palette;
    if (palette == apMonochrome) {
        shadowSize = {0, 0};
        showMarkers = true;
    } else {
        shadowSize = {2, 1};
        showMarkers = false;
    }
    if (initialisiert_) redraw();
}

// Writes to the buffer only. The array starts at x1 even if that is off screen: with x1 = -3 the
// first cell drawn is zellen[3] at column 0. x2 is exclusive.
void TProgram::zeigeZeile(int y, int x1, int x2, const TCell* zellen) {
    if (y < 0 || y >= bildschirm_.hoehe()) return;
    for (int x = std::max(x1, 0); x < x2 && x < bildschirm_.breite(); ++x) bildschirm_.at(x, y) = zellen[x - x1];
}

// Each axis is taken by itself: a 100 x 20 terminal with a minimum of 80 x 25 gives a layout of
// 100 x 25.
TPoint TProgram::gibLayoutgroesse() const {
    return {std::max(terminalgroesse_.x, mindestgroesse.x), std::max(terminalgroesse_.y, mindestgroesse.y)};
}

bool TProgram::terminalZuKlein() const {
    return terminalgroesse_.x < mindestgroesse.x || terminalgroesse_.y < mindestgroesse.y;
}

std::string TProgram::gibGroessenhinweis(TPoint groesse) const {
    return "Screen too small: " + std::to_string(groesse.x) + " x " + std::to_string(groesse.y) + ", at least " +
           std::to_string(mindestgroesse.x) + " x " + std::to_string(mindestgroesse.y) + " needed.";
}

// Uses a buffer of its own in the terminal's size, so the layout in bildschirm_ stays intact for
// when there is room again. Rows past the bottom are dropped.
void TProgram::zeigeGroessenhinweis() {
    const TPoint g = terminalgroesse_;
    TScreenBuffer hinweis(g.x, g.y);
    // Whole words to a row, as a static text breaks them.
    bool zentriert = false;
    const std::vector<std::string> zeilen = TStaticText::brichUm(gibGroessenhinweis(g), g.x, zentriert);
    for (int y = 0; y < g.y && y < int(zeilen.size()); ++y)
        for (std::size_t x = 0; x < zeilen[std::size_t(y)].size(); ++x)
            hinweis.at(int(x), y).ch = uint8_t(zeilen[std::size_t(y)][x]);
    anzeige_->zeige(hinweis);
    anzeige_->setzeCursor({0, 0}, false, false);
}

void TProgram::zeigeBildschirm() {
    if (!gestartet_) return;
    if (terminalZuKlein()) return zeigeGroessenhinweis();
    anzeige_->zeige(bildschirm_);
    // Follows the current views down to the innermost one, whose cursor is the one shown. It stays
    // hidden if that view lacks the focus or if another view covers the spot.
    TView* v = this;
    while (auto* g = dynamic_cast<TGroup*>(v)) {
        if (!g->current) break;
        v = g->current;
    }
    bool sichtbar = v != this && (v->state & sfCursorVis) && (v->state & sfFocused) && punktSichtbar(v, v->cursor);
    anzeige_->setzeCursor(sichtbar ? v->makeGlobal(v->cursor) : TPoint{0, 0}, sichtbar, (v->state & sfCursorIns) != 0);
}

void TProgram::pruefeGroesse() {
    if (!gestartet_ || !anzeige_->groesseGeaendert()) return;
    terminalgroesse_ = begrenzt(anzeige_->gibGroesse());
    const TPoint g = gibLayoutgroesse();
    // The buffer is resized before the views, since they draw into it while they change. If the
    // layout stays at the minimum size, only the redraw is needed.
    if (g != size) {
        bildschirm_.setzeGroesse(g.x, g.y);
        changeBounds(TRect(0, 0, g.x, g.y));
    }
    redraw();
}

// --- TApplication

std::function<void(const std::string&)> TApplication::shellStarter = [](const std::string& programm) {
    // Ctrl+C and Ctrl+\ in the shell reach the whole process group: like system(), the
    // program ignores them while it waits, and the shell gets the default handling back.
    struct sigaction ignorieren {};
    ignorieren.sa_handler = SIG_IGN;
    sigemptyset(&ignorieren.sa_mask);
    struct sigaction altInt {};
    struct sigaction altQuit {};
    sigaction(SIGINT, &ignorieren, &altInt);
    sigaction(SIGQUIT, &ignorieren, &altQuit);

    posix_spawnattr_t attribute;
    posix_spawnattr_init(&attribute);
    sigset_t standard;
    sigemptyset(&standard);
    sigaddset(&standard, SIGINT);
    sigaddset(&standard, SIGQUIT);
    // Ignored signals stay ignored across exec, so without this set and its flag the shell could
    // not be interrupted from the keyboard.
    posix_spawnattr_setsigdefault(&attribute, &standard);
    posix_spawnattr_setflags(&attribute, POSIX_SPAWN_SETSIGDEF);

    pid_t kind = 0;
    char* argumente[] = {const_cast<char*>(programm.c_str()), nullptr};
    if (posix_spawn(&kind, programm.c_str(), nullptr, &attribute, argumente, environ) == 0) {
        int status = 0;
        // A signal can interrupt the wait; without the retry the program would take the terminal
        // back while the shell still runs.
        while (waitpid(kind, &status, 0) < 0 && errno == EINTR) {}
    }
    posix_spawnattr_destroy(&attribute);
    sigaction(SIGINT, &altInt, nullptr);
    sigaction(SIGQUIT, &altQuit, nullptr);
};

TApplication::TApplication() = default;

// The path must be absolute because posix_spawn() does not search PATH; a bare name would be
// looked up in the current directory.
std::string TApplication::gibShell() {
    const char* shell = std::getenv("SHELL");
    if (shell && shell[0] == '/' && access(shell, X_OK) == 0) return shell;
    return "/bin/sh";
}

// The driver must let go of the terminal before the hint is printed, and std::endl flushes it
// before the shell writes its prompt.
void TApplication::dosShell() {
    anzeige().unterbrechen();
    std::cout << cp437ZuUtf8("Mit »exit« kehren Sie zum Programm zurück."_cp) << std::endl;
    shellStarter(gibShell());
    anzeige().fortsetzen();
    redraw();
}

TRect TApplication::getTileRect() { return deskTop ? deskTop->getExtent() : getExtent(); }

void TApplication::tile() {
    if (deskTop) deskTop->tile(getTileRect());
}

void TApplication::cascade() {
    if (deskTop) deskTop->cascade(getTileRect());
}

// The base class goes first, so a view that handles one of these commands and clears it prevents
// the default action.
void TApplication::handleEvent(TEvent& event) {
    TProgram::handleEvent(event);
    if (event.what != evCommand) return;
    switch (event.command) {
        case cmDosShell:
            dosShell();
            clearEvent(event);
            break;
        case cmTile:
            tile();
            clearEvent(event);
            break;
        case cmCascade:
            cascade();
            clearEvent(event);
            break;
        default: break;
    }
}
