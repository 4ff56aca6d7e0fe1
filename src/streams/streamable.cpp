/*
 * Maps stream type numbers to loaders and supplies the refusing default for store().
 * TStream::get() looks up the loader here and put() checks that the type is known, so both need
 * the type registered beforehand.
 */
#include "streams/streamable.h"

#include <stdexcept>

#include "dos/codepage.h"
#include "streams/stream.h"

void TStreamable::store(TStream& s) const {
    s.setzeFehler(ty_Streamstatus::nichtRegistriert,
                  "Objekttyp "_cp + std::to_string(streamTyp()) + " kann nicht gespeichert werden."_cp);
}

void TStreamRegistry::registriere(uint16_t typ, std::string_view name, TLoadFunction laden) {
    if (typ == 0) throw std::logic_error("stream type 0 cannot be registered");
    if (!laden) throw std::logic_error("stream type without load function");
    auto da = klassen_.find(typ);
    if (da != klassen_.end()) {
        if (da->second.name != name)
            throw std::logic_error("stream type " + std::to_string(typ) + " registered as " + da->second.name +
                                   " and " + std::string(name));
        return;
    }
    klassen_.emplace(typ, TStreamableClass{typ, std::string(name), std::move(laden)});
}

const TStreamableClass* TStreamRegistry::finde(uint16_t typ) const {
    auto da = klassen_.find(typ);
    // std::map keeps its nodes in place, so the pointer stays valid while further types are
    // registered.
    return da == klassen_.end() ? nullptr : &da->second;
}

TStreamRegistry& streamRegistry() {
    // Built at the first call, so registrations made during static initialisation find it ready.
    static TStreamRegistry registry;
    return registry;
}
