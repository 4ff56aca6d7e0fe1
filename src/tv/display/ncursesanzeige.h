#pragma once
// The terminal driver on wide-character ncurses: code page 437 cells shown as Unicode, UTF-8
// input turned into code page 437 key codes, 16 colours (8 with bold on smaller terminals, the
// monochrome attributes without colours), mouse reporting and resizing. A terminal that curses
// cannot drive makes starte() throw std::runtime_error with a German reason. A terminal whose
// character set is not UTF-8 gets its own line-drawing characters and written-out umlauts.
// The graphics screen is written as ANSI half blocks on the alternate screen while curses is
// suspended, and read raw from the terminal.
#include <memory>

#include "tv/display/anzeige.h"

class TNcursesAnzeige : public TAnzeigetreiber {
public:
    TNcursesAnzeige();
    ~TNcursesAnzeige() override;

    void starte() override;
    void beende() override;
    void unterbrechen() override;
    void fortsetzen() override;
    TPoint gibGroesse() override;
    bool groesseGeaendert() override;
    bool hatFarbe() override;
    void zeige(const TScreenBuffer& puffer) override;
    void setzeCursor(TPoint wo, bool sichtbar, bool block) override;
    bool holeEreignis(TEvent& event, int wartezeitMs) override;
    void beginneGrafik() override;
    void zeigeGrafik(const ty_Zellbild& bild) override;
    void beendeGrafik() override;
    TPoint gibGrafikGroesse() override;
    void beginneRoheingabe() override;
    bool holeRoheingabe() override;
    void beendeRoheingabe() override;

private:
    bool zeigeAsciiZeile(const TScreenBuffer& puffer, int y, int w);
    void schalteCursor(int art);
    struct Zustand;
    std::unique_ptr<Zustand> z_;
};
