#pragma once
// Where the graphics screen is shown: a display driver (the terminal) while the graphics mode
// is on; tests use the memory output.
#include <cstdint>
#include <functional>

#include "grafik/halbbloecke.h"
#include "tv/display/anzeige.h"

class ty_Grafikausgabe {
public:
    virtual ~ty_Grafikausgabe() = default;
    // The size in cells that the picture is scaled to.
    virtual void gibGroesse(int16_t& spalten, int16_t& zeilen) = 0;
    virtual void beginne() = 0;
    virtual void zeige(const ty_Zellbild& bild) = 0;
    virtual void beende() = 0;
};

// The graphics screen on a display driver, which takes the terminal from the text screen
// while the graphics mode is on. `anzeige` names the driver when the mode goes on (the one in
// use unless given); `zurueck` runs once the text screen is back (e.g. to redraw it).
class ty_Anzeigegrafik : public ty_Grafikausgabe {
public:
    explicit ty_Anzeigegrafik(std::function<TAnzeigetreiber&()> anzeige = aktuelleAnzeige,
                              std::function<void()> zurueck = {});
    void gibGroesse(int16_t& spalten, int16_t& zeilen) override;
    void beginne() override;
    void zeige(const ty_Zellbild& bild) override;
    void beende() override;

private:
    TAnzeigetreiber& treiber();
    std::function<TAnzeigetreiber&()> anzeige_;
    std::function<void()> zurueck_;
    TAnzeigetreiber* aktiv_ = nullptr;
};

// Keeps the last picture shown (tests).
class ty_Speichergrafik : public ty_Grafikausgabe {
public:
    ty_Speichergrafik(int16_t spalten = 80, int16_t zeilen = 25) : spalten_(spalten), zeilen_(zeilen) {}
    void gibGroesse(int16_t& spalten, int16_t& zeilen) override {
        spalten = spalten_;
        zeilen = zeilen_;
    }
    void beginne() override { aktiv = true; }
    void zeige(const ty_Zellbild& bild) override {
        letztes = bild;
        ++anzeigen;
    }
    void beende() override { aktiv = false; }

    bool aktiv = false;
    int anzeigen = 0;
    ty_Zellbild letztes;

private:
    int16_t spalten_;
    int16_t zeilen_;
};
