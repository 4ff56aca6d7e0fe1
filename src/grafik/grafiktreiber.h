#pragma once
// The located graphics driver file "EGAVGA.BGI" with the state of the graphics mode.
#include <cstdint>
#include <string>
#include <string_view>

#include "dos/dateisuche.h"

class ty_Grafik;

class ty_Grafiktreiber : public ty_Dateisuche {
public:
    // Locates the driver file (`zusatz`: a further place, see ty_Dateisuche); `bibliothek` is the graphics library it drives (the program's
    // one unless a test gives another).
    explicit ty_Grafiktreiber(std::string_view name, const std::string& zusatz = {}, ty_Grafik* bibliothek = nullptr);
    // Leaves the graphics mode and closes the library, so a program that ends in graphics mode
    // returns to the text screen first.
    ~ty_Grafiktreiber() override;

    // Graphics mode on: the first time the library is initialised from the driver directory
    // (grSpeicherFehlt when less than 16,384 bytes are free in one block), later the mode is set
    // again. The library's result is kept in grafikErgebnis.
    virtual void grafikEin();
    // Back to the text screen.
    virtual void grafikAus();
    // Text screen and the library closed.
    virtual void grafikSchliessen();

    int16_t grafikErgebnis = 0;
    int16_t treiber = 0;
    int16_t modus = 0;
    bool grafikAn = false;
    bool grafikGeladen = false;

private:
    ty_Grafik& bibliothek_;
};

// The memory the graphics library needs in one block.
inline constexpr std::size_t kGrafikSpeicher = 16384;
