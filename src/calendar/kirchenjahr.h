#pragma once
#include <cstdint>

// The anchors of a church year (days of the year): Baptism of Christ, Easter Sunday, First
// Sunday of Advent, Christmas.
struct ty_Kirchenjahr {
    int16_t taufe = 0;
    int16_t ostern = 0;
    int16_t advent = 0;
    int16_t weihnachten = 0;
};
ty_Kirchenjahr gibKirchenjahr(char sonntagsbuchstabe, uint8_t t, int16_t ostern);
