#pragma once
// Where the graphics screen is shown. The terminal output takes the terminal over while the
// graphics mode is on; tests use the memory output.
#include <cstdint>
#include <functional>
#include <string>

#include "grafik/halbbloecke.h"

class ty_Grafikausgabe {
public:
    virtual ~ty_Grafikausgabe() = default;
    // The size in cells that the picture is scaled to.
    virtual void gibGroesse(int16_t& spalten, int16_t& zeilen) = 0;
    virtual void beginne() = 0;
    virtual void zeige(const ty_Zellbild& bild) = 0;
    virtual void beende() = 0;
};

// ANSI output to a terminal: the text screen is handed over by `abgeben` (e.g. the text
// display suspends itself) and taken back by `zuruecknehmen`; only changed cells are sent.
class ty_Terminalgrafik : public ty_Grafikausgabe {
public:
    explicit ty_Terminalgrafik(int dateinummer = 1, std::function<void()> abgeben = {},
                               std::function<void()> zuruecknehmen = {});
    void gibGroesse(int16_t& spalten, int16_t& zeilen) override;
    void beginne() override;
    void zeige(const ty_Zellbild& bild) override;
    void beende() override;

    // The escape sequences that turn `vorher` into `bild` (everything when the sizes differ).
    static std::string gibAnsiFolge(const ty_Zellbild& vorher, const ty_Zellbild& bild);

private:
    void schreibe(const std::string& text);
    int dateinummer_;
    std::function<void()> abgeben_;
    std::function<void()> zuruecknehmen_;
    ty_Zellbild gezeigt_;
    bool aktiv_ = false;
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
