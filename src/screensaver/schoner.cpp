/*
 * Runs the animation of a drifting picture. starteNeu prepares the screen, loads the picture and
 * builds the file listing; laufe then repeats macheSchritt until input comes or the shared state
 * word leaves szNormal; beende restores the display. Movement goes through verschiebe, which
 * clears the uncovered strip and puts the captured image at its new place. The state word belongs
 * to the caller, who must set it back to szNormal before beende, or that call does nothing.
 */
#include "screensaver/schoner.h"

#include "grafik/grafik.h"
#include "grafik/grafiktreiber.h"
#include "oberflaeche/textdienste.h"
#include "screensaver/schonerdienste.h"
#include "tv/program.h"

namespace {

constexpr std::string_view kBildmuster = "*.bmp";
constexpr int kSchrittpause = 50;

// Keyboard and mouse are read from the terminal itself only while the animation runs.
class ty_Eingabezeit {
public:
    // Tied to a scope, so that raw input ends on every way out of laufe, an exception included.
    explicit ty_Eingabezeit(ty_Schonerdienste& dienste) : dienste_(dienste) { dienste_.beginneEingabe(); }
    ~ty_Eingabezeit() { dienste_.beendeEingabe(); }
    ty_Eingabezeit(const ty_Eingabezeit&) = delete;
    ty_Eingabezeit& operator=(const ty_Eingabezeit&) = delete;

private:
    ty_Schonerdienste& dienste_;
};

void zeichneAnwendungNeu() {
    if (TProgram::application && TProgram::application->istInitialisiert()) TProgram::application->redraw();
}

}  // namespace

ty_Schoner::ty_Schoner(std::string_view name, const std::string& wurzel, ty_Grafik& bibliothek,
                       ty_Schonerdienste& dienste, int16_t& zustand)
    : ty_Dateisuche(name, wurzel), bibliothek_(bibliothek), dienste_(dienste), zustand_(zustand) {}

void ty_Schoner::starteNeu(ty_Grafiktreiber& treiber) {
    // Remembered for beende, which must know whether to leave graphics on or return to text.
    grafikWarAn = treiber.grafikAn;
    if (grafikWarAn) {
        hintergrund = bibliothek_.gibHintergrund();
        bibliothek_.loescheBildschirm();
    } else {
        treiber.grafikEin();
    }
    if (treiber.grafikErgebnis != grOk) return;

    // Loaded only once graphics are on, because lade measures the picture against the limits of
    // the screen.
    bild.lade(fundort + dateiName, bibliothek_);
    bibliothek_.setzeHintergrund(0);
    bibliothek_.setzeSichtfenster(0, 0, bibliothek_.gibMaxX(), bibliothek_.gibMaxY(), true);
    beginneSuche();
    schritt = -1;
    dienste_.mischeZufall();
    if (bild.ok) {
        zeigeBild(int16_t(bibliothek_.gibMaxY() / 2));
    } else {
        zustand_ = szBildUnbrauchbar;
    }
}

void ty_Schoner::laufe() {
    const ty_Eingabezeit eingabe(dienste_);
    for (;;) {
        macheSchritt();
        // The state is tested before input, so a picture that failed to load ends the loop without
        // another step.
        if (zustand_ != szNormal) return;
        if (dienste_.holeEingabe()) return;
    }
}

void ty_Schoner::macheSchritt() {
    // Of 20 equally likely values, 0 to 2 move the picture along schritt, 3 moves it against
    // schritt, and the other 16 move it one column left.
    const int16_t r = dienste_.zufall(20);
    if (r <= 2) {
        verschiebe(0, schritt);
    } else if (r == 3) {
        verschiebe(0, int16_t(-schritt));
    } else {
        verschiebe(-1, 0);
    }
    dienste_.warte(kSchrittpause);

    // At the left edge the picture is wiped whole, since its next place does not adjoin this one.
    // In two of three cases it enters again at the same height; otherwise another is chosen.
    if (bild.x == 0) {
        loescheRechteck(bild.x, bild.y, int16_t(bild.x + bild.breite - 1), int16_t(bild.y + bild.hoehe - 1));
        if (dienste_.zufall(3) != 0) {
            bibliothek_.setzeAbbild(startX, bild.y, bild.abbild);
            bild.x = startX;
        } else {
            wechsleBild(dienste_.zufall(3));
        }
    }
    // After a failed change there is no image left for the edge checks below to move.
    if (zustand_ != szNormal) return;

    // Turns back at the lower edge: with a largest y of 199 and a height of 50, reaching 149 moves
    // the picture to 148 and flips the sign of schritt.
    if (bild.y >= bibliothek_.gibMaxY() - bild.hoehe) {
        verschiebe(0, -1);
        schritt = int16_t(-schritt);
    }
    if (bild.y == 0) {
        verschiebe(0, 1);
        schritt = int16_t(-schritt);
    }
}

// Clears before drawing, because for a positive dx or dy the strip's last column or row already
// belongs to the new place. With x = 100, breite = 40 and dx = -1, columns 139 to 140 are cleared
// and the picture then covers 99 to 138.
void ty_Schoner::verschiebe(int16_t dx, int16_t dy) {
    const int16_t x = bild.x, y = bild.y, b = bild.breite, h = bild.hoehe;
    if (dx > 0) loescheRechteck(x, y, int16_t(x + dx), int16_t(y + h));
    if (dx < 0) loescheRechteck(int16_t(x + dx + b), y, int16_t(x + b), int16_t(y + h));
    if (dy > 0) loescheRechteck(x, y, int16_t(x + b), int16_t(y + dy));
    if (dy < 0) loescheRechteck(x, int16_t(y + dy + h), int16_t(x + b), int16_t(y + h));
    bild.x = int16_t(x + dx);
    bild.y = int16_t(y + dy);
    bibliothek_.setzeAbbild(bild.x, bild.y, bild.abbild);
}

// With ueberspringen = 0 the file at the current place in the listing is loaded.
void ty_Schoner::wechsleBild(int16_t ueberspringen) {
    for (int16_t i = 0; i < ueberspringen; ++i) naechsteDatei();
    const int16_t nachY = bild.y;
    bild.gibFrei();
    // With an empty listing nothing is loaded, ok stays false from gibFrei, and the state becomes
    // szBildUnbrauchbar.
    if (suche.gueltig()) bild.lade(fundort + suche.eintraege[suche.stelle].name, bibliothek_);
    if (bild.ok) {
        zeigeBild(nachY);
    } else {
        zustand_ = szBildUnbrauchbar;
    }
}

void ty_Schoner::beende(ty_Grafiktreiber& treiber) {
    if (zustand_ != szNormal) return;
    // The buffers are not kept between runs; starteNeu loads the picture again.
    bild.gibFrei();
    if (grafikWarAn) {
        bibliothek_.setzeHintergrund(uint8_t(hintergrund));
        bibliothek_.loescheBildschirm();
        zeichneAnwendungNeu();
        if (TProgram::deskTop) zeichneGepuffertNeu(*TProgram::deskTop);
    } else {
        // Giving the terminal back to the text display also switches its mouse reporting on again.
        treiber.grafikAus();
        zeichneAnwendungNeu();
    }
}

void ty_Schoner::zeigeBild(int16_t nachY) {
    // The picture enters fully visible: a largest x of 639 and a width of 100 give startX = 539.
    startX = int16_t(bibliothek_.gibMaxX() - bild.breite);
    bild.zeige(bibliothek_, startX, nachY);
}

// Clearing a rectangle: the viewport set to it, cleared, and the previous viewport put back. A
// rectangle wholly off the screen clears nothing and leaves no result behind in the library.
void ty_Schoner::loescheRechteck(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    const ty_Sichtfenster vorher = bibliothek_.gibSichtfenster();
    bibliothek_.setzeSichtfenster(x1, y1, x2, y2, true);
    if (bibliothek_.gibErgebnis() == grOk) bibliothek_.loescheSichtfenster();
    bibliothek_.setzeSichtfenster(vorher.links, vorher.oben, vorher.rechts, vorher.unten, vorher.abschneiden);
    bibliothek_.gibErgebnis();
}

// Directories whose names end in ".bmp" are left out: they hold no picture.
void ty_Schoner::beginneSuche() {
    suche.eintraege.clear();
    for (auto& eintrag : sucheDateien(fundort, kBildmuster))
        if (!eintrag.verzeichnis) suche.eintraege.push_back(std::move(eintrag));
    suche.stelle = 0;
}

void ty_Schoner::naechsteDatei() {
    ++suche.stelle;
    // Wrapping round reads the directory afresh, so files added or removed meanwhile are taken
    // into account.
    if (!suche.gueltig()) beginneSuche();
}
