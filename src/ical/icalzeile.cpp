/*
 * Builds a property's line through libical once and appends the kept copy.
 */
#include "ical/icalzeile.h"

#include <libical/ical.h>

void ty_Icalzeile::haengeAn(std::string& text) {
    if (text_.empty()) {
        char* zeile = icalproperty_as_ical_string_r(p_);
        text_ = zeile;
        icalmemory_free_buffer(zeile);
    }
    text += text_;
}
