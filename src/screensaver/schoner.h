#pragma once
// The screen saver: a picture that enters the black graphics screen from the right and drifts
// to the left edge, wandering up and down, then enters again or gives way to another ".bmp" file
// of its directory, until a key or the mouse ends it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dos/dateien.h"
#include "dos/dateisuche.h"
#include "screensaver/bild.h"

class ty_Grafik;
class ty_Grafiktreiber;
class ty_Schonerdienste;

// The state of the saver: 0 normal; 1 the picture was not usable or the graphics did not start;
// 2 the driver file was not found; 3 the picture was not found. The saver's control owns it and
// lends it to the saver it creates.
enum : int16_t { szNormal = 0, szBildUnbrauchbar = 1, szOhneTreiber = 2, szOhneBild = 3 };

// Position in the listing of the "*.bmp" files of the picture directory.
struct ty_Bildsuche {
    std::vector<ty_Fundeintrag> eintraege;
    std::size_t stelle = 0;
    bool gueltig() const { return stelle < eintraege.size(); }
};

class ty_Schoner : public ty_Dateisuche {
public:
    // Locates the picture `name` (see ty_Dateisuche; `wurzel` is a further place to look in);
    // `zustand` is the state word the saver reads and sets.
    ty_Schoner(std::string_view name, const std::string& wurzel, ty_Grafik& bibliothek, ty_Schonerdienste& dienste,
               int16_t& zustand);

    // Graphics on (or the screen cleared when they are on already), the found picture loaded
    // and shown entering from the right at half the screen's height. Stops early when the
    // graphics do not start; sets szBildUnbrauchbar when the picture is not usable.
    void starteNeu(ty_Grafiktreiber& treiber);
    // Steps until the state is no longer normal or a key or mouse event comes (it is consumed).
    void laufe();
    // One step of the picture's drift.
    void macheSchritt();
    // Moves the picture, clearing the strip it uncovers.
    void verschiebe(int16_t dx, int16_t dy);
    // Moves `ueberspringen` places on in the listing of pictures (from its start again when it
    // runs out) and shows that picture at the same height.
    void wechsleBild(int16_t ueberspringen);
    // Back to the screen that was there before: the text screen of the application, or the
    // graphics screen cleared in its background colour.
    void beende(ty_Grafiktreiber& treiber);

    int16_t startX = 0;
    int16_t schritt = -1;
    int16_t hintergrund = 0;
    ty_Bild bild;
    ty_Bildsuche suche;
    bool grafikWarAn = false;

private:
    void zeigeBild(int16_t nachY);
    void loescheRechteck(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    void beginneSuche();
    void naechsteDatei();

    ty_Grafik& bibliothek_;
    ty_Schonerdienste& dienste_;
    int16_t& zustand_;
};
