#pragma once
// Ownership of what libical hands out: a component with all it holds, a parser, a text it made.
#include <libical/ical.h>

#include <memory>

struct ty_Icalfreigabe {
    void operator()(icalcomponent* k) const { icalcomponent_free(k); }
    void operator()(icalparser* p) const { icalparser_free(p); }
    void operator()(char* text) const { icalmemory_free_buffer(text); }
};
using ty_Komponente = std::unique_ptr<icalcomponent, ty_Icalfreigabe>;
