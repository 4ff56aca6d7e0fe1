/*
 * Wraps file name and reason into the German damage text and throws it as ty_Datenfehler.
 */
#include "memorial/datenfehler.h"

#include "dos/codepage.h"

void meldeBeschaedigt(std::string_view datei, std::string_view grund, std::string_view ort) {
    throw ty_Datenfehler("Die Datei "_cp + std::string(datei) + " ist beschädigt: "_cp + std::string(grund), ort,
                         std::string(datei));
}
