/*
 * Keeps the graphics state behind the drawing calls. Pixels and images pass through the viewport
 * into the frame buffer and set a changed mark; zeigeAn turns the buffer into terminal cells and
 * hands them to the output while the graphics mode is on. initialisiere has to succeed before
 * setzeGrafikmodus is accepted, and failures wait in a single result value that gibErgebnis reads
 * and resets.
 */
#include "grafik/grafik.h"

#include "dos/dateien.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

std::string liesTreiberdatei(std::string_view verzeichnis, bool& gefunden) {
    std::string name(verzeichnis);
    // An empty directory gets no separator, which would turn the current directory into the root.
    if (!name.empty() && name.back() != '/' && name.back() != '\\') name += '/';
    name += kTreiberdateiName;
    const auto pfad = loeseDateiname(name);
    std::ifstream datei;
    if (pruefeLesedatei(pfad) == 0) datei.open(pfad, std::ios::binary);
    gefunden = datei.is_open();
    std::string inhalt;
    if (!datei) return inhalt;
    // Reads at most one byte more than kTreiberHoechstgroesse, so an oversized file shows by its
    // length (4097) without being loaded whole.
    inhalt.resize(kTreiberHoechstgroesse + 1);
    datei.read(inhalt.data(), std::streamsize(inhalt.size()));
    // A shorter file ends the read early; gcount cuts the string to the bytes that arrived.
    inhalt.resize(std::size_t(datei.gcount()));
    return inhalt;
}

// Low byte first: 639 (0x027F) is stored as 7F 02.
void schreibeWort(std::vector<uint8_t>& ziel, uint16_t wert) {
    ziel.push_back(uint8_t(wert & 0xFF));
    ziel.push_back(uint8_t(wert >> 8));
}

// The caller makes sure that stelle + 1 lies within the data.
uint16_t liesWort(std::span<const uint8_t> quelle, std::size_t stelle) {
    return uint16_t(quelle[stelle] | (quelle[stelle + 1] << 8));
}

}  // namespace

ty_Grafik::ty_Grafik(std::unique_ptr<ty_Grafikausgabe> ausgabe)
    : ausgabe_(ausgabe ? std::move(ausgabe) : std::make_unique<ty_Anzeigegrafik>()) {}

ty_Grafik::~ty_Grafik() { stelleTextmodusHer(); }

// The old output ends its mode before it is destroyed. If the graphics mode was on, the new output
// begins it and gets the kept frame buffer at once, but the viewport is reset.
void ty_Grafik::setzeAusgabe(std::unique_ptr<ty_Grafikausgabe> ausgabe) {
    const bool warAn = grafikmodus_;
    stelleTextmodusHer();
    ausgabe_ = ausgabe ? std::move(ausgabe) : std::make_unique<ty_Anzeigegrafik>();
    if (warAn) setzeGrafikmodus(grVGAHoch);
}

void ty_Grafik::initialisiere(int16_t& treiber, int16_t& modus, std::string_view verzeichnis) {
    if (treiber != grAutomatisch && treiber != grVGA) {
        ergebnis_ = grKeinGeraet;
        return;
    }
    // Until the file has been read and accepted, no member but the result changes, so a failed
    // call keeps the earlier palette and leaves treiber and modus as passed.
    bool gefunden = false;
    const std::string inhalt = liesTreiberdatei(verzeichnis, gefunden);
    if (!gefunden) {
        ergebnis_ = grTreiberFehlt;
        return;
    }
    const auto daten = leseTreiberdaten(inhalt);
    if (!daten) {
        ergebnis_ = grTreiberUngueltig;
        return;
    }
    treiber_ = *daten;
    if (treiber == grAutomatisch) {
        treiber = grVGA;
        modus = grVGAHoch;
    }
    // Has to come before setzeGrafikmodus, which refuses otherwise. With grVGA and a mode other
    // than grVGAHoch the library is initialised, yet the mode is refused with grModusUngueltig.
    initialisiert_ = true;
    hintergrund_ = 0;
    puffer_.fuelle(0, 0, gibMaxX(), gibMaxY(), 0);
    setzeGrafikmodus(modus);
}

int16_t ty_Grafik::gibErgebnis() {
    const int16_t ergebnis = ergebnis_;
    ergebnis_ = grOk;
    return ergebnis;
}

void ty_Grafik::setzeGrafikmodus(int16_t modus) {
    if (!initialisiert_) {
        ergebnis_ = grNichtInitialisiert;
        return;
    }
    if (modus != grVGAHoch) {
        ergebnis_ = grModusUngueltig;
        return;
    }
    sicht_ = {};
    // Calls beginne only when coming from text mode, so that it stays paired with beende; a
    // repeated call just resets the viewport and shows the picture again.
    if (!grafikmodus_) ausgabe_->beginne();
    grafikmodus_ = true;
    // Forces a picture even if no pixel has changed, since the output may have just taken over the
    // screen.
    geaendert_ = true;
    zeigeAn();
}

// The early return lets the destructor, schliesse and setzeAusgabe call this in any state without
// a second beende.
void ty_Grafik::stelleTextmodusHer() {
    if (!grafikmodus_) return;
    grafikmodus_ = false;
    ausgabe_->beende();
}

void ty_Grafik::schliesse() {
    stelleTextmodusHer();
    initialisiert_ = false;
}

void ty_Grafik::loescheBildschirm() {
    puffer_.fuelle(0, 0, gibMaxX(), gibMaxY(), 0);
    sicht_ = {};
    geaendert_ = true;
    zeigeAn();
}

void ty_Grafik::setzeSichtfenster(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool abschneiden) {
    // A rectangle reaching over the edge is cut to the screen.
    x1 = std::max<int16_t>(x1, 0);
    y1 = std::max<int16_t>(y1, 0);
    x2 = std::min(x2, gibMaxX());
    y2 = std::min(y2, gibMaxY());
    // Checked after cutting: x1 = 700 with x2 = 800 becomes 700 to 639, which is empty. The old
    // viewport then stays in force.
    if (x1 > x2 || y1 > y2) {
        ergebnis_ = grModusUngueltig;
        return;
    }
    sicht_ = {x1, y1, x2, y2, abschneiden};
}

void ty_Grafik::loescheSichtfenster() {
    puffer_.fuelle(sicht_.links, sicht_.oben, sicht_.rechts, sicht_.unten, 0);
    geaendert_ = true;
    zeigeAn();
}

// No pixel is rewritten; colour 0 is replaced when the picture is rastered, so a new picture is
// enough.
void ty_Grafik::setzeHintergrund(uint8_t farbe) {
    hintergrund_ = uint8_t(farbe % kFarbenzahl);
    geaendert_ = true;
    zeigeAn();
}

// Without clipping every point passes here, and the frame buffer itself drops those outside the
// screen.
bool ty_Grafik::imSichtfenster(int32_t x, int32_t y) const {
    return !sicht_.abschneiden || (x >= sicht_.links && x <= sicht_.rechts && y >= sicht_.oben && y <= sicht_.unten);
}

void ty_Grafik::setzeAbsolut(int32_t x, int32_t y, uint8_t farbe) {
    if (!imSichtfenster(x, y)) return;
    puffer_.setze(x, y, farbe);
    geaendert_ = true;
}

void ty_Grafik::setzePixel(int16_t x, int16_t y, uint8_t farbe) {
    // Added in 32 bits, as x = 32767 in a viewport starting at 100 gives 32867, beyond int16_t.
    setzeAbsolut(int32_t(x) + sicht_.links, int32_t(y) + sicht_.oben, farbe);
}

// Clipping does not apply to reading: a point outside the viewport but on screen returns its
// colour.
uint8_t ty_Grafik::gibPixel(int16_t x, int16_t y) const {
    return puffer_.gib(int32_t(x) + sicht_.links, int32_t(y) + sicht_.oben);
}

// Accepts the corners in either order: (0, 0) to (9, 4) gives 10 × 5 pixels plus 4 header bytes,
// 54 in all.
uint32_t ty_Grafik::abbildGroesse(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const {
    const int32_t breite = std::abs(int32_t(x2) - x1) + 1;
    const int32_t hoehe = std::abs(int32_t(y2) - y1) + 1;
    return 4 + uint32_t(breite) * uint32_t(hoehe);
}

void ty_Grafik::holeAbbild(int16_t x1, int16_t y1, int16_t x2, int16_t y2, std::vector<uint8_t>& abbild) const {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    abbild.clear();
    abbild.reserve(abbildGroesse(x1, y1, x2, y2));
    schreibeWort(abbild, uint16_t(x2 - x1));
    schreibeWort(abbild, uint16_t(y2 - y1));
    // The 32-bit counters can step past a corner at 32767. Points off the screen are stored as 0,
    // so the size always matches the header.
    for (int32_t y = y1; y <= y2; ++y)
        for (int32_t x = x1; x <= x2; ++x) abbild.push_back(puffer_.gib(x + sicht_.links, y + sicht_.oben));
}

void ty_Grafik::setzeAbbild(int16_t x, int16_t y, std::span<const uint8_t> abbild) {
    if (abbild.size() < 4) return;
    const std::size_t breite = std::size_t(liesWort(abbild, 0)) + 1;
    const std::size_t hoehe = std::size_t(liesWort(abbild, 2)) + 1;
    // The exact match keeps the index below inside the data: a header of 9 and 4 needs 4 + 10 × 5
    // = 54 bytes. Colour 0 is drawn like the others, not left transparent.
    if (abbild.size() != 4 + breite * hoehe) return;
    const int32_t x0 = int32_t(x) + sicht_.links;
    const int32_t y0 = int32_t(y) + sicht_.oben;
    for (std::size_t zeile = 0; zeile < hoehe; ++zeile)
        for (std::size_t spalte = 0; spalte < breite; ++spalte)
            setzeAbsolut(x0 + int32_t(spalte), y0 + int32_t(zeile), abbild[4 + zeile * breite + spalte]);
    geaendert_ = true;
    zeigeAn();
}

void ty_Grafik::zeigeAn() {
    // In text mode the changed mark stays set, so nothing drawn meanwhile is lost.
    if (!grafikmodus_ || !geaendert_) return;
    int16_t spalten = 80, zeilen = 25;
    ausgabe_->gibGroesse(spalten, zeilen);
    ausgabe_->zeige(rastereHalbbloecke(puffer_, spalten, zeilen, hintergrund_, treiber_.palette));
    geaendert_ = false;
}

// Built at the first call and destroyed at program exit, where the destructor leaves the graphics
// mode.
ty_Grafik& grafik() {
    static ty_Grafik bibliothek;
    return bibliothek;
}
