/*
 * Makes ty_Textliste known to a stream registry under number 1001.
 */
#include "shell/textliste.h"

void registriereShellStreamtypen(TStreamRegistry& registry) {
    registry.registriere<ty_Textliste>(stTextliste, "ty_Textliste");
}
