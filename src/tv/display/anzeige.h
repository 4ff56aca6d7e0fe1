#pragma once
// The display driver behind one small interface: the terminal (ncurses) or memory (tests).
// It shows a screen buffer, places the cursor, and delivers key and mouse events; for the
// graphics screen it shows pictures of half-block cells and reads keys and the mouse raw.
#include <cstdint>

#include "tv/display/zellbild.h"
#include "tv/drawbuffer.h"
#include "tv/events.h"

class TAnzeigetreiber {
public:
    virtual ~TAnzeigetreiber() = default;

    // Takes the screen over; ends giving it back.
    virtual void starte() = 0;
    virtual void beende() = 0;
    // Gives the terminal back for a while (the shell command) and takes it again; after
    // fortsetzen() the whole screen is sent anew.
    virtual void unterbrechen() = 0;
    virtual void fortsetzen() = 0;

    virtual TPoint gibGroesse() = 0;
    // True once after the size of the screen changed.
    virtual bool groesseGeaendert() = 0;
    virtual bool hatFarbe() = 0;

    // Shows the buffer; only cells that differ from what is shown are sent.
    virtual void zeige(const TScreenBuffer& puffer) = 0;
    virtual void setzeCursor(TPoint wo, bool sichtbar, bool block) = 0;

    // The next key or mouse event, waiting at most `wartezeitMs` milliseconds; false when
    // there is none.
    virtual bool holeEreignis(TEvent& event, int wartezeitMs) = 0;

    // The graphics screen takes the terminal from the text screen and gives it back; after
    // beendeGrafik() the whole text screen is sent anew. Only cells that differ from the
    // picture shown are sent.
    virtual void beginneGrafik() = 0;
    virtual void zeigeGrafik(const ty_Zellbild& bild) = 0;
    virtual void beendeGrafik() = 0;
    // The size in cells of the screen as it is now, for the next picture.
    virtual TPoint gibGrafikGroesse() = 0;

    // Keys and the mouse while the graphics screen is shown, read without the text screen's
    // input (which would paint the text screen over the picture). holeRoheingabe() is true for
    // a key or any mouse event, which it consumes; it does not wait.
    virtual void beginneRoheingabe() = 0;
    virtual bool holeRoheingabe() = 0;
    virtual void beendeRoheingabe() = 0;
};

// The driver in use: the terminal unless a TAnzeigeEinsatz has installed another.
TAnzeigetreiber& aktuelleAnzeige();

// Installs a driver for its lifetime (tests install the memory driver).
class TAnzeigeEinsatz {
public:
    explicit TAnzeigeEinsatz(TAnzeigetreiber& treiber);
    ~TAnzeigeEinsatz();
    TAnzeigeEinsatz(const TAnzeigeEinsatz&) = delete;
    TAnzeigeEinsatz& operator=(const TAnzeigeEinsatz&) = delete;

private:
    TAnzeigetreiber* vorher_;
};
