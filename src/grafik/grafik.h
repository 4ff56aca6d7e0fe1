#pragma once
// The graphics library of the program: initialisation from the driver file, graphics and text
// mode, a viewport with clipping, pixels, images and the background colour on the 640 × 480 × 16
// frame buffer, shown through a ty_Grafikausgabe while the graphics mode is on.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grafik/ausgabe.h"
#include "grafik/bildpuffer.h"
#include "grafik/treiberdatei.h"

// Results of the library (`gibErgebnis`).
enum : int16_t {
    grOk = 0,
    grNichtInitialisiert = -1,
    grKeinGeraet = -2,
    grTreiberFehlt = -3,
    grTreiberUngueltig = -4,
    grSpeicherFehlt = -5,
    grModusUngueltig = -10,
};

// Driver and mode numbers: 0 asks for automatic detection, which finds the VGA in its
// 640 × 480 mode.
enum : int16_t { grAutomatisch = 0, grVGA = 9, grVGAHoch = 2 };

inline constexpr std::string_view kTreiberdateiName = "EGAVGA.BGI";

struct ty_Sichtfenster {
    int16_t links = 0;
    int16_t oben = 0;
    int16_t rechts = kBildBreite - 1;
    int16_t unten = kBildHoehe - 1;
    bool abschneiden = true;
};

class ty_Grafik {
public:
    // Without an output the graphics go to the display driver in use.
    explicit ty_Grafik(std::unique_ptr<ty_Grafikausgabe> ausgabe = nullptr);
    ~ty_Grafik();
    ty_Grafik(const ty_Grafik&) = delete;
    ty_Grafik& operator=(const ty_Grafik&) = delete;

    void setzeAusgabe(std::unique_ptr<ty_Grafikausgabe> ausgabe);

    // Reads the driver file "EGAVGA.BGI" from `verzeichnis` (empty: the current directory),
    // detects the device when `treiber` is grAutomatisch and switches to graphics mode. The
    // result is left for gibErgebnis.
    void initialisiere(int16_t& treiber, int16_t& modus, std::string_view verzeichnis);
    // The result of the last operation that reports one; reading it resets it to grOk.
    int16_t gibErgebnis();
    void setzeGrafikmodus(int16_t modus);
    void stelleTextmodusHer();
    void schliesse();
    bool istInitialisiert() const { return initialisiert_; }
    bool istGrafikmodus() const { return grafikmodus_; }

    int16_t gibMaxX() const { return kBildBreite - 1; }
    int16_t gibMaxY() const { return kBildHoehe - 1; }
    int16_t gibMaxFarbe() const { return kFarbenzahl - 1; }

    // Clears the screen in colour 0 (shown as the background colour) and resets the viewport
    // to the whole screen.
    void loescheBildschirm();
    // Coordinates of pixels and images are relative to the viewport's top left corner; with
    // `abschneiden` nothing is drawn outside it. An invalid viewport is refused (grModusUngueltig).
    void setzeSichtfenster(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool abschneiden);
    ty_Sichtfenster gibSichtfenster() const { return sicht_; }
    void loescheSichtfenster();

    // Colour 0 of the frame buffer is shown in the background colour.
    void setzeHintergrund(uint8_t farbe);
    uint8_t gibHintergrund() const { return hintergrund_; }

    void setzePixel(int16_t x, int16_t y, uint8_t farbe);
    uint8_t gibPixel(int16_t x, int16_t y) const;

    // An image: width − 1 and height − 1 (two words), then one byte per pixel, row by row.
    uint32_t abbildGroesse(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const;
    void holeAbbild(int16_t x1, int16_t y1, int16_t x2, int16_t y2, std::vector<uint8_t>& abbild) const;
    // Copies an image with its top left corner at (x, y); an image whose size does not match its
    // header is not drawn.
    void setzeAbbild(int16_t x, int16_t y, std::span<const uint8_t> abbild);

    // Shows the changes made since the last picture (drawing pixels shows nothing by itself).
    void zeigeAn();

    const ty_Bildpuffer& puffer() const { return puffer_; }

private:
    bool imSichtfenster(int32_t x, int32_t y) const;
    void setzeAbsolut(int32_t x, int32_t y, uint8_t farbe);

    std::unique_ptr<ty_Grafikausgabe> ausgabe_;
    ty_Bildpuffer puffer_;
    ty_Treiberdaten treiber_;
    ty_Sichtfenster sicht_;
    uint8_t hintergrund_ = 0;
    int16_t ergebnis_ = grOk;
    bool initialisiert_ = false;
    bool grafikmodus_ = false;
    bool geaendert_ = false;
};

// The program's graphics library.
ty_Grafik& grafik();
