#pragma once
// The memory driver: tests queue events (keys, commands, clicks, text, actions) and read the
// screen as text lines and attributes. When the queue is empty it reports no event; after
// `leerlaufGrenze` empty polls in a row it throws, so a test whose events run out fails instead
// of hanging in a modal loop. The graphics screen keeps the last picture; its raw input is the
// next queued event.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dos/laufzeitfehler.h"
#include "tv/display/anzeige.h"

class TEreignisseErschoepft : public ty_Ausnahme {
public:
    TEreignisseErschoepft() : ty_Ausnahme("Die Testereignisse sind aufgebraucht.") {}
};

class TSpeicheranzeige : public TAnzeigetreiber {
public:
    explicit TSpeicheranzeige(int breite = 80, int hoehe = 25, bool farbe = true);

    void starte() override { gestartet_ = true; }
    void beende() override { gestartet_ = false; }
    void unterbrechen() override { ++unterbrechungen_; }
    void fortsetzen() override { ++fortsetzungen_; }
    TPoint gibGroesse() override { return {breite_, hoehe_}; }
    bool groesseGeaendert() override;
    bool hatFarbe() override { return farbe_; }
    void zeige(const TScreenBuffer& puffer) override;
    void setzeCursor(TPoint wo, bool sichtbar, bool block) override;
    bool holeEreignis(TEvent& event, int wartezeitMs) override;
    void beginneGrafik() override { grafikAn_ = true; }
    void zeigeGrafik(const ty_Zellbild& bild) override;
    void beendeGrafik() override { grafikAn_ = false; }
    TPoint gibGrafikGroesse() override { return {breite_, hoehe_}; }
    void beginneRoheingabe() override {}
    bool holeRoheingabe() override;
    void beendeRoheingabe() override {}

    // --- queueing input
    void ereignis(const TEvent& event);
    void taste(uint16_t keyCode);
    // Each character as a key press (code page 437 text).
    void text(std::string_view zeichen);
    void befehl(uint16_t command);
    // Press and release of a button at a screen position.
    void klick(int x, int y, uint8_t knoepfe = mbLeftButton, bool doppelt = false);
    void mausRunter(int x, int y, uint8_t knoepfe = mbLeftButton);
    void mausBewegen(int x, int y, uint8_t knoepfe = mbLeftButton);
    void mausHoch(int x, int y);
    // One poll without an event (the application runs its idle work).
    void leerlauf();
    // Runs `aktion` when the queue reaches it, after one idle poll (so the screen it sees is
    // drawn and the status line is up to date).
    void aktion(std::function<void()> aktion);
    // A new screen size, reported at the next poll.
    void aendereGroesse(int breite, int hoehe);
    bool warteschlangeLeer() const { return schlange_.empty(); }

    // --- reading the screen as last shown
    std::string zeile(int y) const { return bild_.text(y); }
    // Row y as the terminal shows it, in UTF-8 (for readable tests and failures).
    std::string zeileUtf8(int y) const;
    std::string attribute(int y) const { return bild_.attribute(y); }
    const TCell& zelle(int x, int y) const { return bild_.at(x, y); }
    const TScreenBuffer& bild() const { return bild_; }
    // The whole screen, rows joined by '\n', in UTF-8.
    std::string bildUtf8() const;
    bool enthaelt(std::string_view text) const;
    TPoint cursor() const { return cursor_; }
    bool cursorSichtbar() const { return cursorSichtbar_; }
    bool gestartet() const { return gestartet_; }
    int unterbrechungen() const { return unterbrechungen_; }
    int fortsetzungen() const { return fortsetzungen_; }
    // Cells sent by the last zeige() (to check that only changes are sent).
    int zuletztGeaendert() const { return zuletztGeaendert_; }
    // The longest wait the program asked for at the last poll.
    int letzteWartezeitMs() const { return letzteWartezeitMs_; }
    bool grafikAn() const { return grafikAn_; }
    // The last picture of the graphics screen and how many were shown.
    const ty_Zellbild& grafikbild() const { return grafikbild_; }
    int grafikbilder() const { return grafikbilder_; }

    int leerlaufGrenze = 100000;

private:
    struct Eintrag {
        TEvent event;
        std::function<void()> aktion;
        bool leer = false;
    };
    std::deque<Eintrag> schlange_;
    int breite_;
    int hoehe_;
    bool farbe_;
    bool gestartet_ = false;
    bool groesseNeu_ = false;
    int unterbrechungen_ = 0;
    int fortsetzungen_ = 0;
    int leerePolls_ = 0;
    int zuletztGeaendert_ = 0;
    int letzteWartezeitMs_ = -1;
    TScreenBuffer bild_;
    TPoint cursor_;
    bool cursorSichtbar_ = false;
    bool grafikAn_ = false;
    ty_Zellbild grafikbild_;
    int grafikbilder_ = 0;
};
