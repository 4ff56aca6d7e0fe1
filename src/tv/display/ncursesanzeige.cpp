/*
 * Drives a terminal through ncurses: cells of the screen buffer go out, keys and mouse reports
 * come back as events. zeige only writes changed cells into the curses screen; setzeCursor then
 * sends them together with the cursor, so it has to follow each zeige. holeEreignis turns curses
 * input into key codes and queues mouse events, as one report can yield several. For a shell or
 * the graphics screen, unterbrechen and fortsetzen bracket the time in which curses does not own
 * the terminal. The shared state lives in Zustand, and `gestartet` guards the methods that need
 * curses running.
 */
#include "tv/display/ncursesanzeige.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <langinfo.h>
#include <ncursesw/curses.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

#include "dos/codepage.h"
#include "dos/laufzeitfehler.h"
#include "tv/display/ascii_zeile.h"
#include "tv/display/terminaleingabe.h"
#include "tv/display/terminalgrafik.h"
#include "tv/display/terminalgroesse.h"

namespace {

// PC colour numbers (black, blue, green, cyan, red, magenta, brown, light gray) in curses order.
constexpr short pcZuCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                 COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

struct Sondertaste {
    int curses;
    uint16_t code;
};

// Several curses keys may lead to one code: KEY_HOME and the keypad's KEY_A1 both give kbHome.
constexpr Sondertaste sondertasten[] = {
    {KEY_UP, kbUp},        {KEY_DOWN, kbDown},    {KEY_LEFT, kbLeft},     {KEY_RIGHT, kbRight},    {KEY_HOME, kbHome},
    {KEY_END, kbEnd},      {KEY_PPAGE, kbPgUp},   {KEY_NPAGE, kbPgDn},    {KEY_IC, kbIns},         {KEY_DC, kbDel},
    {KEY_SIC, kbShiftIns}, {KEY_SDC, kbShiftDel}, {KEY_BTAB, kbShiftTab}, {KEY_BACKSPACE, kbBack}, {KEY_ENTER, kbEnter},
    {KEY_B2, 0x4C00},      {KEY_A1, kbHome},      {KEY_A3, kbPgUp},       {KEY_C1, kbEnd},         {KEY_C3, kbPgDn},
};

struct BenannteTaste {
    const char* name;
    uint16_t code;
};

// Keys that terminfo only knows by name (Ctrl with the cursor keys).
constexpr BenannteTaste benannteTasten[] = {
    {"kLFT5", kbCtrlLeft}, {"kRIT5", kbCtrlRight}, {"kUP5", kbCtrlUp},    {"kDN5", kbCtrlDown}, {"kHOM5", kbCtrlHome},
    {"kEND5", kbCtrlEnd},  {"kPRV5", kbCtrlPgUp},  {"kNXT5", kbCtrlPgDn}, {"kDC5", kbCtrlDel},  {"kIC5", kbCtrlIns},
};

// Curses numbers function keys with modifiers onward from F12, in blocks of twelve: 13 is
// Shift+F1, 25 Ctrl+F1, 49 Alt+F1. Within a block the code rises by 0x100 per key, so 14 gives
// kbShiftF1 + 0x100. Numbers without a code give 0, which the caller treats as unknown.
uint16_t funktionstaste(int n) {
    if (n >= 1 && n <= 10) return static_cast<uint16_t>(kbF1 + (n - 1) * 0x100);
    if (n == 11) return 0x8500;
    if (n == 12) return 0x8600;
    if (n >= 13 && n <= 22) return static_cast<uint16_t>(kbShiftF1 + (n - 13) * 0x100);
    if (n >= 25 && n <= 34) return static_cast<uint16_t>(kbCtrlF1 + (n - 25) * 0x100);
    if (n >= 49 && n <= 58) return static_cast<uint16_t>(kbAltF1 + (n - 49) * 0x100);
    return 0;
}

// A typed character (a Unicode code point) as a key code.
uint16_t zeichentaste(wint_t ch) {
    switch (ch) {
        case 27: return kbEsc;
        case 13:
        case 10: return kbEnter;
        case 9: return kbTab;
        case 8:
        case 127: return kbBack;
        default: break;
    }
    // Backspace, Tab and both Enter codes are also Ctrl+H, I, J and M; the switch above has to
    // claim them first. What remains maps by position, for example 3 to 'A' + 2 = 'C'.
    if (ch >= 1 && ch <= 26) return ctrlCodeFuerZeichen(static_cast<uint8_t>('A' + ch - 1));
    if (ch < 32) return 0;
    uint8_t b = ch < 128 ? static_cast<uint8_t>(ch) : unicodeZuCp437(static_cast<char32_t>(ch));
    return tastencodeFuerZeichen(b);
}

// The rest of a control sequence that curses does not know (a key with modifiers the terminal
// description lacks): read up to its final byte and dropped, so that it neither arrives as Esc
// (which would cancel a dialog) nor types its characters.
void verwerfeSteuerfolge() {
    // Does not wait, since the rest of a sequence arrives together with its start. The setting
    // stays at 0 until holeEreignis sets its own wait again.
    timeout(0);
    // The limit keeps a sequence without a final byte from swallowing input endlessly.
    for (int i = 0; i < 32; ++i) {
        wint_t ch = 0;
        int r = get_wch(&ch);
        if (r != OK) {
            // A key that curses did recognise is not part of the sequence and goes back for the
            // next read.
            if (r == KEY_CODE_YES) ungetch(static_cast<int>(ch));
            return;
        }
        // Parameters such as "1;5" lie below 0x40, so the first character in this range ends the
        // sequence.
        if (ch >= 0x40 && ch <= 0x7E) return;
    }
}

// The ACS names read a table that curses fills when the terminal is opened, so they are looked up
// at run time and only after starte.
chtype gibLinienzeichen(ty_Liniensymbol symbol) {
    switch (symbol) {
        case ty_Liniensymbol::waagrecht: return ACS_HLINE;
        case ty_Liniensymbol::senkrecht: return ACS_VLINE;
        case ty_Liniensymbol::obenLinks: return ACS_ULCORNER;
        case ty_Liniensymbol::obenRechts: return ACS_URCORNER;
        case ty_Liniensymbol::untenLinks: return ACS_LLCORNER;
        case ty_Liniensymbol::untenRechts: return ACS_LRCORNER;
        case ty_Liniensymbol::teeLinks: return ACS_LTEE;
        case ty_Liniensymbol::teeRechts: return ACS_RTEE;
        case ty_Liniensymbol::teeOben: return ACS_TTEE;
        case ty_Liniensymbol::teeUnten: return ACS_BTEE;
        case ty_Liniensymbol::kreuz: return ACS_PLUS;
        case ty_Liniensymbol::raster: return ACS_CKBOARD;
        case ty_Liniensymbol::block: return ACS_BLOCK;
        case ty_Liniensymbol::pfeilHoch: return ACS_UARROW;
        case ty_Liniensymbol::pfeilRunter: return ACS_DARROW;
        case ty_Liniensymbol::pfeilLinks: return ACS_LARROW;
        case ty_Liniensymbol::pfeilRechts: return ACS_RARROW;
        case ty_Liniensymbol::punkt: return ACS_BULLET;
        case ty_Liniensymbol::grad: return ACS_DEGREE;
        case ty_Liniensymbol::plusMinus: return ACS_PLMINUS;
        case ty_Liniensymbol::raute: return ACS_DIAMOND;
        case ty_Liniensymbol::keins: break;
    }
    return ' ';
}

}  // namespace

// All state of the driver, kept out of the header together with the curses types.
struct TNcursesAnzeige::Zustand {
    bool gestartet = false;
    // Set by a resize key or by fortsetzen; groesseGeaendert reports it once and resets it.
    bool groesseNeu = false;
    bool farbe = false;
    bool sechzehn = false;
    // The terminal's character set is not UTF-8 (LANG=C): frames with its line-drawing
    // characters, umlauts written out.
    bool ohneUtf8 = false;
    // Marks, by pair number, which colour pairs have already been defined with init_pair.
    std::vector<bool> paare;
    // The cells last handed to curses, row by row with `breite` cells each. Clearing it makes the
    // next zeige draw everything.
    std::vector<TCell> letzte;
    int breite = 0;
    int hoehe = 0;
    // Mouse events not yet fetched; holeEreignis empties this queue before it reads new input.
    std::deque<TEvent> wartend;
    // The buttons currently held, carried along in each mouse event.
    uint8_t knoepfe = 0;
    std::chrono::steady_clock::time_point letzterKlick{};
    TPoint letzterKlickOrt{-1, -1};
    TPoint cursor{-1, -1};
    // 0 hidden, 1 normal, 2 block; -1 means unknown and forces the form to be sent again.
    int cursorArt = -1;
    bool ungezeigt = false;  // cells drawn by zeige that no refresh has sent yet
    ty_Terminalgrafik grafik{STDOUT_FILENO};
    std::unique_ptr<ty_Terminaleingabe> roheingabe;

    // Finds the colour pair for a PC attribute and defines it on first use. Numbers start at 1
    // because curses reserves pair 0 for the default colours. Attribute 0x1F gives 1 + 1 * 16 + 15
    // = 32 with sixteen colours, and 1 + 1 * 8 + 7 = 16 with eight, where attribute() supplies the
    // brightness as bold.
    short paar(uint8_t attr) {
        int vg = attr & 0x0F, hg = (attr >> 4) & 0x0F;
        if (!sechzehn) {
            vg &= 7;
            hg &= 7;
        }
        int n = sechzehn ? 1 + hg * 16 + vg : 1 + hg * 8 + vg;
        if (static_cast<std::size_t>(n) >= paare.size()) return 0;
        if (!paare[static_cast<std::size_t>(n)]) {
            // Bright colours follow the eight basic ones in the same order: PC colour 9 becomes
            // COLOR_BLUE + 8.
            auto farbe16 = [](int pc) { return static_cast<short>(pcZuCurses[pc & 7] + ((pc & 8) ? 8 : 0)); };
            init_pair(static_cast<short>(n), farbe16(vg), farbe16(hg));
            paare[static_cast<std::size_t>(n)] = true;
        }
        return static_cast<short>(n);
    }

    // With eight colours bold stands in for a bright foreground. Without colour, any background
    // other than black becomes reverse video, and foreground 1 or 9 on black is underlined.
    attr_t attribute(uint8_t attr) {
        if (farbe) return (!sechzehn && (attr & 0x08)) ? A_BOLD : A_NORMAL;
        attr_t a = A_NORMAL;
        if (attr & 0x70) a |= A_REVERSE;
        if (attr & 0x08) a |= A_BOLD;
        if ((attr & 0x77) == 0x01) a |= A_UNDERLINE;
        return a;
    }

    void mausAn() {
        mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);
        // Curses would otherwise hold back a press to see whether it becomes a click; double
        // clicks are recognised in maus() instead.
        mouseinterval(0);
        // Motion reports while a button is held, so that windows can be dragged.
        std::fputs("\033[?1002h", stdout);
        // The sequence bypasses the curses output, so it is flushed at once.
        std::fflush(stdout);
    }

    void mausAus() {
        std::fputs("\033[?1002l", stdout);
        std::fflush(stdout);
        mousemask(0, nullptr);
    }

    // Translates one curses mouse report into queued events, updating `knoepfe` before each press
    // or release is queued.
    void maus() {
        MEVENT me;
        if (getmouse(&me) != OK) return;
        TPoint wo{me.x, me.y};
        mmask_t b = me.bstate;
        auto runter = [&](uint8_t knopf) {
            auto jetzt = std::chrono::steady_clock::now();
            bool doppelt = wo == letzterKlickOrt && jetzt - letzterKlick < std::chrono::milliseconds(350);
            // After a double click the time is reset, so a third quick press counts as a new first
            // one: presses at 0, 200 and 400 ms are single, double, single.
            letzterKlick = doppelt ? std::chrono::steady_clock::time_point{} : jetzt;
            letzterKlickOrt = wo;
            knoepfe |= knopf;
            wartend.push_back(TEvent::maus(evMouseDown, wo, knoepfe, doppelt));
        };
        auto hoch = [&](uint8_t knopf) {
            knoepfe &= static_cast<uint8_t>(~knopf);
            wartend.push_back(TEvent::maus(evMouseUp, wo, knoepfe));
        };
        if (b & (BUTTON1_PRESSED | BUTTON1_DOUBLE_CLICKED)) runter(mbLeftButton);
        if (b & BUTTON3_PRESSED) runter(mbRightButton);
        // Curses may merge press and release into one click; the views expect both events, in this
        // order.
        if (b & BUTTON1_CLICKED) {
            runter(mbLeftButton);
            hoch(mbLeftButton);
        }
        if (b & BUTTON3_CLICKED) {
            runter(mbRightButton);
            hoch(mbRightButton);
        }
        if (b & BUTTON1_RELEASED) hoch(mbLeftButton);
        if (b & BUTTON3_RELEASED) hoch(mbRightButton);
        // A report that also carries a press has already delivered its position.
        if ((b & REPORT_MOUSE_POSITION) && !(b & (BUTTON1_PRESSED | BUTTON3_PRESSED)))
            wartend.push_back(TEvent::maus(evMouseMove, wo, knoepfe));
    }
};

TNcursesAnzeige::TNcursesAnzeige() : z_(std::make_unique<Zustand>()) {}

TNcursesAnzeige::~TNcursesAnzeige() { beende(); }

// The order matters: the locale must be set before curses opens the terminal, because it decides
// the character encoding, and the colours can only be queried afterwards. A second call does
// nothing.
void TNcursesAnzeige::starte() {
    if (z_->gestartet) return;
    const char* ort = std::setlocale(LC_CTYPE, nullptr);
    // Only the default "C" locale is replaced by the one from the environment; a locale the
    // program has chosen itself stays.
    if (!ort || std::strcmp(ort, "C") == 0 || std::strcmp(ort, "POSIX") == 0) {
        if (!std::setlocale(LC_CTYPE, "")) std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    // Asks for the character set of the locale now in effect, hence after setlocale.
    z_->ohneUtf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0;
    // The size comes from the terminal itself, also after a resize: LINES and COLUMNS left in
    // the environment by a parent would hold the screen at their size (curses prefers them).
    unsetenv("LINES");
    unsetenv("COLUMNS");
    // Unlike initscr, newterm returns on failure instead of ending the program, so the error can
    // be thrown; `gestartet` is still false then.
    if (!newterm(nullptr, stdout, stdin))
        throw ty_Ausnahme("Das Terminal lässt sich nicht als Bildschirm verwenden (TERM?)."_cp);
    // Ctrl+C and similar keys arrive as characters instead of raising signals.
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    // Curses waits only 25 ms after Esc for the rest of a key sequence, so that a single Esc
    // responds quickly.
    set_escdelay(25);
    leaveok(stdscr, FALSE);
    curs_set(0);
    // Until the screen has once been left and taken back, curses treats the program as a
    // low-level terminfo user and writes out at every cursor move; after it, an update is
    // gathered in its output buffer and written at its end.
    endwin();
    refresh();
    z_->farbe = false;
    if (has_colors()) {
        start_color();
        // COLORS and COLOR_PAIRS are known only after start_color().
        z_->farbe = COLORS >= 8;
    }
    if (z_->farbe) {
        // 16 * 16 combinations plus the reserved pair 0 make 257; with eight colours it is 8 * 8 +
        // 1 = 65.
        z_->sechzehn = COLORS >= 16 && COLOR_PAIRS >= 257;
        z_->paare.assign(z_->sechzehn ? 257 : 65, false);
    }
    z_->mausAn();
    z_->gestartet = true;
    z_->letzte.clear();
    z_->cursor = {-1, -1};
    z_->cursorArt = -1;
}

// Also called by the destructor; the guard makes a repeated call harmless.
void TNcursesAnzeige::beende() {
    if (!z_->gestartet) return;
    z_->mausAus();
    curs_set(1);
    endwin();
    z_->gestartet = false;
}

void TNcursesAnzeige::unterbrechen() {
    if (!z_->gestartet) return;
    z_->mausAus();
    // Saves the curses terminal modes that fortsetzen restores. `gestartet` stays true, because
    // curses is only suspended.
    def_prog_mode();
    curs_set(1);
    endwin();
}

void TNcursesAnzeige::fortsetzen() {
    if (!z_->gestartet) return;
    reset_prog_mode();
    // A resize while the shell or the graphics screen held the terminal is not known to curses.
    if (const auto fenster = gibTerminalgroesse(STDOUT_FILENO);
        fenster && (fenster->y != LINES || fenster->x != COLS)) {
        resizeterm(fenster->y, fenster->x);
        z_->groesseNeu = true;
    }
    z_->mausAn();
    // Both memories of the screen are dropped: curses repaints the terminal in full, and the
    // emptied `letzte` makes zeige write its cells anew.
    clearok(curscr, TRUE);
    z_->letzte.clear();
    // unterbrechen changed the cursor's form, so the next setzeCursor must send it again.
    z_->cursorArt = -1;
    refresh();
}

TPoint TNcursesAnzeige::gibGroesse() {
    // A default size for callers that ask before curses is running.
    if (!z_->gestartet) return {80, 25};
    int h = 0, w = 0;
    getmaxyx(stdscr, h, w);
    return {w, h};
}

bool TNcursesAnzeige::groesseGeaendert() {
    bool neu = z_->groesseNeu;
    z_->groesseNeu = false;
    return neu;
}

bool TNcursesAnzeige::hatFarbe() { return z_->gestartet ? z_->farbe : (has_colors() != 0); }

void TNcursesAnzeige::zeige(const TScreenBuffer& puffer) {
    if (!z_->gestartet) return;
    TPoint g = gibGroesse();
    // After a resize, buffer and terminal can differ in size for a while; only the part common to
    // both is drawn.
    int w = std::min(puffer.breite(), g.x), h = std::min(puffer.hoehe(), g.y);
    if (z_->breite != puffer.breite() || z_->hoehe != puffer.hoehe() ||
        z_->letzte.size() != static_cast<std::size_t>(puffer.breite()) * puffer.hoehe()) {
        z_->breite = puffer.breite();
        z_->hoehe = puffer.hoehe();
        // Starts from filler cells, so the comparison below no longer refers to the old picture.
        z_->letzte.assign(static_cast<std::size_t>(z_->breite) * z_->hoehe, TCell{0, 0xFF});
        clearok(curscr, TRUE);
    }
    bool geaendert = false;
    for (int y = 0; y < h; ++y) {
        if (z_->ohneUtf8) {
            // The call stands on the left of || so that each row is drawn even after an earlier
            // one has changed.
            geaendert = zeigeAsciiZeile(puffer, y, w) || geaendert;
            continue;
        }
        for (int x = 0; x < w; ++x) {
            const TCell& zelle = puffer.at(x, y);
            TCell& alt = z_->letzte[static_cast<std::size_t>(y) * z_->breite + x];
            if (alt == zelle) continue;
            alt = zelle;
            geaendert = true;
            wchar_t zeichen[2] = {static_cast<wchar_t>(cp437Glyphe(zelle.ch)), 0};
            cchar_t cc;
            short p = z_->farbe ? z_->paar(zelle.attr) : 0;
            setcchar(&cc, zeichen, z_->attribute(zelle.attr), p, nullptr);
            mvadd_wch(y, x, &cc);
        }
    }
    // Shown with the cursor by setzeCursor.
    if (geaendert) z_->ungezeigt = true;
}

// A row whose cells changed is written again as a whole: written-out umlauts move the
// characters beside them.
bool TNcursesAnzeige::zeigeAsciiZeile(const TScreenBuffer& puffer, int y, int w) {
    // The loop runs to the end even after a difference, since `letzte` and `zeichen` must both
    // hold the complete row.
    bool geaendert = false;
    std::vector<uint8_t> zeichen(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x) {
        const TCell& zelle = puffer.at(x, y);
        TCell& alt = z_->letzte[static_cast<std::size_t>(y) * z_->breite + x];
        if (!(alt == zelle)) geaendert = true;
        alt = zelle;
        zeichen[static_cast<std::size_t>(x)] = zelle.ch;
    }
    if (!geaendert) return false;
    const auto zeile = gibAsciiZeile(zeichen);
    for (std::size_t x = 0; x < zeile.size(); ++x) {
        const ty_Ausgabezeichen& a = zeile[x];
        // The colours come from the source cell: both letters of a written-out "ü" take those of
        // its one cell.
        const TCell& zelle = puffer.at(static_cast<int>(a.quelle), y);
        const chtype grund = a.symbol == ty_Liniensymbol::keins ? chtype(uint8_t(a.zeichen))
                                                                : gibLinienzeichen(a.symbol);
        const short p = z_->farbe ? z_->paar(zelle.attr) : 0;
        mvaddch(y, static_cast<int>(x), grund | z_->attribute(zelle.attr) | COLOR_PAIR(p));
    }
    return true;
}

// The cells that zeige changed and the cursor go out in one refresh: the cursor's form through
// its capability into the curses output buffer (curs_set would write it on its own at once).
void TNcursesAnzeige::setzeCursor(TPoint wo, bool sichtbar, bool block) {
    if (!z_->gestartet) return;
    int art = sichtbar ? (block ? 2 : 1) : 0;
    // A hidden cursor has one fixed position, so moving it while hidden causes no refresh.
    TPoint ziel = sichtbar ? wo : TPoint{-1, -1};
    // Cells still waiting from zeige need the refresh even if the cursor itself is unchanged.
    if (art == z_->cursorArt && ziel == z_->cursor && !z_->ungezeigt) return;
    if (art != z_->cursorArt) schalteCursor(art);
    z_->cursorArt = art;
    z_->cursor = ziel;
    if (sichtbar) move(wo.y, wo.x);
    refresh();
    z_->ungezeigt = false;
}

void TNcursesAnzeige::schalteCursor(int art) {
    static constexpr const char* faehigkeiten[] = {"civis", "cnorm", "cvvis"};
    const char* folge = tigetstr(faehigkeiten[art]);
    // tigetstr gives null for a capability the terminal lacks and -1 for a name that is no string
    // capability; curs_set takes over in both cases.
    if (folge == nullptr || folge == reinterpret_cast<const char*>(-1)) curs_set(art);
    else putp(folge);
}

// Loops until an event is ready or the wait runs out. Input that yields no event sets the wait to
// 0, so ignored keys do not prolong the call beyond the time asked for.
bool TNcursesAnzeige::holeEreignis(TEvent& event, int wartezeitMs) {
    if (!z_->gestartet) return false;
    for (;;) {
        if (!z_->wartend.empty()) {
            event = z_->wartend.front();
            z_->wartend.pop_front();
            return true;
        }
        // Set again on each pass, because the Esc handling below leaves it at 0.
        timeout(wartezeitMs);
        wint_t ch = 0;
        int r = get_wch(&ch);
        if (r == ERR) return false;
        if (r == KEY_CODE_YES) {
            if (ch == KEY_RESIZE) {
                z_->groesseNeu = true;
                // No event, so that the caller gets a chance to ask groesseGeaendert.
                return false;
            }
            if (ch == KEY_MOUSE) {
                z_->maus();
                wartezeitMs = 0;
                continue;
            }
            uint16_t code = 0;
            if (ch >= KEY_F(1) && ch <= KEY_F(63)) code = funktionstaste(static_cast<int>(ch - KEY_F0));
            for (const auto& t : sondertasten)
                if (static_cast<wint_t>(t.curses) == ch) code = t.code;
            // Curses assigns numbers to these extended keys at run time, so only the name can be
            // compared.
            if (!code) {
                if (const char* name = keyname(static_cast<int>(ch))) {
                    for (const auto& t : benannteTasten)
                        if (std::strcmp(name, t.name) == 0) code = t.code;
                }
            }
            if (!code) {
                wartezeitMs = 0;
                continue;
            }
            event = TEvent::taste(code);
            return true;
        }
        if (ch == 27) {
            // Esc followed at once by a character is Alt with that character.
            timeout(0);
            wint_t folge = 0;
            int r2 = get_wch(&folge);
            if (r2 == OK && folge == '[') {
                verwerfeSteuerfolge();
                wartezeitMs = 0;
                continue;
            }
            // Anything else that followed (a second Esc, Enter, a cursor key) stays for the next
            // call, so that keys arriving together are not lost.
            if (r2 == OK) {
                // Only ASCII characters have an Alt code here; with 0 the character is put back
                // and Esc is delivered alone.
                uint16_t alt = folge < 128 ? altCodeFuerZeichen(static_cast<uint8_t>(folge)) : 0;
                if (alt) {
                    event = TEvent::taste(alt);
                    return true;
                }
                unget_wch(static_cast<wchar_t>(folge));
            } else if (r2 == KEY_CODE_YES) {
                ungetch(static_cast<int>(folge));
            }
            event = TEvent::taste(kbEsc);
            return true;
        }
        uint16_t code = zeichentaste(ch);
        if (!code) {
            wartezeitMs = 0;
            continue;
        }
        event = TEvent::taste(code);
        return true;
    }
}

// The curses screen is suspended before the graphics output takes over, and beendeGrafik undoes
// this in reverse order; the check on aktiv() keeps the pair balanced when either is called twice.
void TNcursesAnzeige::beginneGrafik() {
    if (z_->grafik.aktiv()) return;
    unterbrechen();
    z_->grafik.beginne();
}

void TNcursesAnzeige::zeigeGrafik(const ty_Zellbild& bild) { z_->grafik.zeige(bild); }

void TNcursesAnzeige::beendeGrafik() {
    if (!z_->grafik.aktiv()) return;
    z_->grafik.beende();
    fortsetzen();
}

// Asked of the terminal directly, since curses does not learn of a resize while suspended; 80 by
// 25 if it gives no answer.
TPoint TNcursesAnzeige::gibGrafikGroesse() { return gibTerminalgroesse(STDOUT_FILENO).value_or(TPoint{80, 25}); }

void TNcursesAnzeige::beginneRoheingabe() {
    // A reader already in use is kept, so a repeated call does not start a second one.
    if (z_->roheingabe) return;
    z_->roheingabe = std::make_unique<ty_Terminaleingabe>(STDIN_FILENO, STDOUT_FILENO);
    z_->roheingabe->beginne();
}

// Without a preceding beginneRoheingabe there is no reader and the answer is false.
bool TNcursesAnzeige::holeRoheingabe() { return z_->roheingabe && z_->roheingabe->hole(); }

// Destroys the reader; without one this does nothing.
void TNcursesAnzeige::beendeRoheingabe() { z_->roheingabe.reset(); }
