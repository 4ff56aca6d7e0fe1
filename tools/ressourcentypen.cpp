/*
 * Fills the caller's registry through two group registrations plus one single type.
 */
#include "ressourcentypen.h"

#include "help/hilfeseite_strom.h"
#include "streams/streamtypen.h"
#include "tv/tvstreamtypen.h"

void registriereRessourcentypen(TStreamRegistry& registry) {
    registriereStreamtypen(registry);
    registriereTvStreamtypen(registry);
    // The name registered here differs from the C++ class name.
    registry.registriere<ty_Hilfeseitenquelle>(stHilfeseite, "ty_Hilfeseite");
}
