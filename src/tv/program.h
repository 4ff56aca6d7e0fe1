#pragma once
// TProgram and TApplication: the group that fills the screen with the menu bar (top line),
// the desktop and the status line (bottom line), runs the event loop and owns the screen.
//
// Construction does not touch the terminal. initProgram() takes the screen over and builds the
// three views through the virtual initMenuBar, initStatusLine and initDeskTop; call it at the end
// of the constructor of the class that overrides them (run() calls it when nobody did).
// shutDown() gives the terminal back (the destructor does it too).
#include <functional>
#include <memory>
#include <string>

#include "tv/desktop.h"
#include "tv/display/anzeige.h"
#include "tv/group.h"
#include "tv/menuview.h"
#include "tv/statusline.h"

// The longest waits of an idle fetch: a tick while something is timed (a held mouse button, a
// lesson that plays), a second otherwise.
inline constexpr int kTaktMs = 50;
inline constexpr int kRuheMs = 1000;

class TProgram : public TGroup {
public:
    TProgram();
    ~TProgram() override;

    void initProgram();
    bool istInitialisiert() const { return initialisiert_; }
    void shutDownProgram();

    virtual std::unique_ptr<TStatusLine> initStatusLine(const TRect& r);
    virtual std::unique_ptr<TMenuBar> initMenuBar(const TRect& r);
    virtual std::unique_ptr<TDesktop> initDeskTop(const TRect& r);

    // The event loop: runs until cmQuit (or another endModal of the application).
    virtual void run();

    // The pending event first (one slot), else an event from the display driver, which
    // siebeQuellereignis sees first; when there is none, idle(). Key presses and clicks on the
    // status line are offered to it first.
    void getEvent(TEvent& event) override;
    // Stores the event in the one pending slot (a second call before the next fetch replaces
    // the first).
    void putEvent(const TEvent& event) override;
    bool eventAvail() override;
    void handleEvent(TEvent& event) override;
    // F6 and Shift-F6 that no menu short cut or status item took move to the next and the
    // previous window, whatever window (a text window, a sheet, an editor) is in front.
    void wechsleFensterMitTaste(TEvent& event);
    // Status line update and the command-set broadcast.
    virtual void idle();
    // Called when a view cannot be created safely; nothing by default.
    virtual void outOfMemory();
    TPalette getPalette() const override;
    void eventError(TEvent& event) override;

    // The event sources without the pending slot and without idle(): draws the screen, then
    // polls the driver, waiting at most `wartezeitMs` (negative: gibWartezeitMs()), and produces
    // evMouseAuto while a button is held.
    void holeQuellereignis(TEvent& event, int wartezeitMs = -1);
    // How long a fetch waits for the terminal when nothing happens: a tick while a mouse button
    // is held (for evMouseAuto), otherwise a second, which is all the idle work needs.
    virtual int gibWartezeitMs() const;
    // Offers a key press or a click on the status line to the status line.
    void bieteStatuszeileAn(TEvent& event);

    // True when memory runs short: asks `speicherKnapp` (none: never).
    bool lowMemory();
    // nullptr for nullptr; releases the view and calls outOfMemory() when memory is short; a
    // view that is not valid(cmValid) is released; otherwise the view.
    std::unique_ptr<TView> validView(std::unique_ptr<TView> view);
    template <class T>
    std::unique_ptr<T> validView(std::unique_ptr<T> view) {
        auto ergebnis = validView(std::unique_ptr<TView>(std::move(view)));
        return std::unique_ptr<T>(static_cast<T*>(ergebnis.release()));
    }

    // Chooses the application palette (apColor, apBlackWhite, apMonochrome) and the shadow
    // and marker settings that go with it; redraws when the screen is up.
    void setScreenMode(uint16_t palette);
    // Sends the screen to the driver (changed cells only) and places the cursor.
    void zeigeBildschirm();
    // The screen that views draw into.
    const TScreenBuffer& bildschirm() const { return bildschirm_; }
    // The smallest terminal the program is laid out for (0 x 0: any). On a smaller one the
    // program keeps its layout at that size, shows only gibGroessenhinweis and takes no keys or
    // clicks until the terminal is large enough again.
    TPoint mindestgroesse{0, 0};
    bool terminalZuKlein() const;
    // The text (code page 437) shown on a terminal of `groesse` that is too small.
    virtual std::string gibGroessenhinweis(TPoint groesse) const;
    TAnzeigetreiber& anzeige() { return *anzeige_; }

    static TProgram* application;
    static TDesktop* deskTop;
    static TMenuBar* menuBar;
    static TStatusLine* statusLine;
    static uint16_t appPalette;
    // The seam for the low-memory check (tests set it to reach the low-memory paths).
    static std::function<bool()> speicherKnapp;

protected:
    void zeigeZeile(int y, int x1, int x2, const TCell* zellen) override;
    void pruefeGroesse();
    // The size the views are laid out for: the terminal's, at least mindestgroesse.
    TPoint gibLayoutgroesse() const;
    // The hint of a terminal that is too small, word-wrapped to its width.
    void zeigeGroessenhinweis();
    // Sees each event fetched from the display driver (not the pending one) before it is
    // handled; it may change or swallow it. Nothing by default.
    virtual void siebeQuellereignis(TEvent& event);

    TEvent pending;

private:
    TAnzeigetreiber* anzeige_ = nullptr;
    TScreenBuffer bildschirm_;
    TPoint terminalgroesse_{0, 0};
    bool initialisiert_ = false;
    bool gestartet_ = false;
    uint8_t mausKnoepfe_ = 0;
    TPoint mausPosition_;
};

class TApplication : public TProgram {
public:
    TApplication();
    void handleEvent(TEvent& event) override;
    // Gives the terminal to the user's shell ($SHELL, else /bin/sh) and takes it back.
    virtual void dosShell();
    virtual void tile();
    virtual void cascade();
    // The desktop's area for tile and cascade.
    virtual TRect getTileRect();

    // The program that dosShell() runs: $SHELL when it names an absolute path, else /bin/sh.
    static std::string gibShell();
    // Runs a program without arguments and waits for it (a seam for tests).
    static std::function<void(const std::string& programm)> shellStarter;
};
