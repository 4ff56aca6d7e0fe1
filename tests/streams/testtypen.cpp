/*
 * Builds one registry on first use, shared by all callers and holding the three test types plus
 * those that registriereStreamtypen adds, and gives tests an object's stored bytes to compare with
 * lists of integers.
 */
#include "testtypen.h"

#include "streams/streamtypen.h"

TStreamRegistry& testRegistry() {
    static TStreamRegistry registry = [] {
        TStreamRegistry r;
        r.registriere<Punkt>(1000, "Punkt");
        r.registriere<Kiste>(1001, "Kiste");
        r.registriere<NurLesbar>(1002, "NurLesbar");
        registriereStreamtypen(r);
        return r;
    }();
    return registry;
}

std::vector<char> bytes(std::initializer_list<int> werte) {
    std::vector<char> v;
    for (int w : werte) v.push_back(static_cast<char>(w));
    return v;
}

std::vector<char> gespeichert(const TStreamable& objekt) {
    TMemoryStream s(testRegistry());
    objekt.store(s);
    s.pruefe();
    return s.daten();
}
