/*
 * Turns a BMP file into pixel rows and then into an image the graphics library can put on the
 * screen quickly. lade checks the headers against the screen and the memory before it reads rows;
 * zeige draws them once and captures the result, which later moves reuse. The flag ok links the
 * two: call zeige only after lade has left it true, since a failed load leaves no usable buffers.
 */
#include "screensaver/bild.h"

#include "dos/speicher.h"
#include "grafik/grafik.h"
#include "oberflaeche/meldungen.h"

#include <fstream>

namespace {

constexpr uint16_t kBitsJePunkt = 4;

// Puts the number together with the lowest byte first, whatever the machine's own byte order: the
// bytes 0x34 0x12 give 0x1234.
uint32_t leseWert(const uint8_t* stelle, std::size_t bytes) {
    uint32_t wert = 0;
    for (std::size_t i = 0; i < bytes; ++i) wert |= uint32_t(stelle[i]) << (8 * i);
    return wert;
}

// A short read counts as failure, so a truncated file is noticed at the first incomplete header or
// row.
bool lies(std::ifstream& datei, uint8_t* ziel, std::size_t anzahl) {
    datei.read(reinterpret_cast<char*>(ziel), std::streamsize(anzahl));
    return datei && std::size_t(datei.gcount()) == anzahl;
}

}  // namespace

uint32_t ty_Bild::dateikopfWert(std::size_t stelle, std::size_t bytes) const {
    return leseWert(dateikopf.data() + stelle, bytes);
}

uint32_t ty_Bild::infokopfWert(std::size_t stelle, std::size_t bytes) const {
    return leseWert(infokopf.data() + stelle, bytes);
}

// Only 4 bits per pixel are drawn; a picture must leave the screen room to drift in (its entry
// column not left of the screen, its rows not reaching both edges) and fit into one segment.
bool ty_Bild::passt(uint16_t weite, uint16_t hoch, uint16_t bitsJePunkt, const ty_Grafik& bibliothek) const {
    if (bitsJePunkt != kBitsJePunkt || weite == 0 || hoch == 0) return false;
    if (weite > bibliothek.gibMaxX() || hoch >= bibliothek.gibMaxY()) return false;
    // Adding 7 rounds up to whole bytes: 5 pixels are 20 bits, and 27 / 8 gives 3 bytes.
    const uint32_t bytesJeZeile = (uint32_t(weite) * bitsJePunkt + 7) / 8;
    // By this limit 640 × 200 passes with 320 * 200 = 64000 bytes, and 640 × 480 fails with
    // 153600.
    return bytesJeZeile * hoch <= kHoechsteDatengroesse;
}

void ty_Bild::lade(const std::string& name, const ty_Grafik& bibliothek) {
    gibFrei();
    ok = true;
    std::ifstream datei;
    if (oeffneDatei(datei, name, false) != 0) {
        ok = false;
        return;
    }
    // A damaged picture is skipped like any other unusable one: the saver must never end the program.
    if (!lies(datei, dateikopf.data(), dateikopf.size()) || !lies(datei, infokopf.data(), infokopf.size())) {
        gibFrei();
        return;
    }

    const auto weite = uint16_t(infokopfWert(4, 2));
    const auto hoch = uint16_t(infokopfWert(8, 2));
    const auto bitsJePunkt = uint16_t(infokopfWert(14, 2));
    // Checked before the sizes are stored, so a refused picture leaves breite and hoehe as they
    // were.
    if (!passt(weite, hoch, bitsJePunkt, bibliothek)) {
        ok = false;
        return;
    }
    breite = int16_t(weite);
    hoehe = int16_t(hoch);
    zeilenBytes = int16_t((breite * bitsJePunkt) / 8 + ((breite * bitsJePunkt) % 8 != 0 ? 1 : 0));
    // File rows are padded to a multiple of 4 bytes: 3 bytes need 1 more. The outer % 4 turns the
    // 4 that a full row would give into 0.
    const int16_t fuellung = int16_t((4 - zeilenBytes % 4) % 4);
    datenGroesse = uint32_t(zeilenBytes) * uint32_t(hoehe);
    abbildGroesse = bibliothek.abbildGroesse(0, 0, int16_t(breite - 1), int16_t(hoehe - 1));

    // The file header holds the offset of the pixels; going there skips the colour table in
    // between.
    datei.seekg(std::streamoff(dateikopfWert(10, 4)));
    if (aktuellerSpeicher().groessterBlock() <= datenGroesse + kBildReserve) {
        ok = false;
        return;
    }
    daten.assign(datenGroesse, 0);
    // BMP stores the bottom row first, so filling from the last row upwards leaves the top row
    // first in daten.
    for (int16_t zeile = int16_t(hoehe - 1); zeile >= 0; --zeile) {
        if (!lies(datei, daten.data() + std::size_t(zeile) * std::size_t(zeilenBytes), std::size_t(zeilenBytes))) {
            gibFrei();
            return;
        }
        datei.seekg(fuellung, std::ios::cur);
    }
    datei.close();
    if (aktuellerSpeicher().gesamtFrei() > abbildGroesse + kBildReserve) {
        // Only room is set aside; abbild stays empty until zeige captures the drawn picture.
        abbild.reserve(abbildGroesse);
    } else {
        ok = false;
    }
}

void ty_Bild::zeige(ty_Grafik& bibliothek, int16_t nachX, int16_t nachY) {
    // The number of colours, used to fold values into the range of the graphics mode. The high
    // half of a byte is the left pixel: 0xA7 gives 10 and 7, or 0 and 1 with two colours.
    const int n = bibliothek.gibMaxFarbe() + 1;
    for (int16_t i = 0; i < hoehe; ++i) {
        for (int16_t j = 0; j < zeilenBytes; ++j) {
            const uint8_t v = daten[std::size_t(i) * std::size_t(zeilenBytes) + std::size_t(j)];
            bibliothek.setzePixel(int16_t(nachX + 2 * j), int16_t(nachY + i), uint8_t((v / 16) % n));
            bibliothek.setzePixel(int16_t(nachX + 2 * j + 1), int16_t(nachY + i), uint8_t((v % 16) % n));
        }
    }
    bibliothek.holeAbbild(nachX, nachY, int16_t(nachX + breite - 1), int16_t(nachY + hoehe - 1), abbild);
    bibliothek.zeigeAn();
    x = nachX;
    y = nachY;
}

// Size and position keep their last values; ok alone tells whether they belong to a loaded
// picture.
void ty_Bild::gibFrei() {
    daten = {};
    abbild = {};
    ok = false;
}
