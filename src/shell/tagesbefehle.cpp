/*
 * Fills the date dialog's record, formats its title and picks the input kind the dialog reopens
 * on.
 */
#include "shell/tagesbefehle.h"

namespace {

// Just holds a two-digit day and month with a four-digit year: 31.12.1996.
constexpr std::size_t maxTitel = 10;

}  // namespace

void ty_Datumseingabe::Init(int32_t neuTag, int32_t neuMonat, int32_t neuJahr) {
    tag = neuTag;
    monat = neuMonat;
    jahr = neuJahr;
    art = 0;
}

std::string ty_Datumseingabe::gibTitel() const {
    return (std::to_string(tag) + "." + std::to_string(monat) + "." + std::to_string(jahr)).substr(0, maxTitel);
}

int16_t gibKalenderZuArt(int16_t art) {
    switch (art) {
        case 5:
        case 7: return 0;
        case 6: return 4;
        default: return art;
    }
}
