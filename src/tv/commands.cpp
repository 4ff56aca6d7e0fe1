/*
 * Sets or clears inclusive ranges; the 32-bit counter ends even when bis is 65535.
 */
#include "tv/commands.h"

void TCommandSet::enableBereich(uint16_t von, uint16_t bis) {
    for (uint32_t b = von; b <= bis; ++b) bits_.set(b);
}

void TCommandSet::disableBereich(uint16_t von, uint16_t bis) {
    for (uint32_t b = von; b <= bis; ++b) bits_.reset(b);
}
