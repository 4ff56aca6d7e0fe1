/*
 * Enters the loaders of the two collection types and the string list in the given registry, under
 * stream numbers 50 to 52.
 */
#include "streams/streamtypen.h"

#include "streams/collection.h"
#include "streams/stringlist.h"

void registriereStreamtypen(TStreamRegistry& registry) {
    registry.registriere<TCollection>(stTCollection, "TCollection");
    registry.registriere<TStringCollection>(stTStringCollection, "TStringCollection");
    registry.registriere<TStringList>(stTStringList, "TStringList");
}
