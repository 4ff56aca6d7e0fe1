#include "text/tagesfolge.h"

#include <sstream>
#include <string>

#include "templates/musterdatei.h"
#include "templates/vorlagenprogramm.h"

namespace {

// Output is handed on in blocks of about this size.
constexpr std::size_t kBlockgroesse = std::size_t(1) << 20;

bool schreibeBlock(std::ostream& aus, std::string& block) {
    aus.write(block.data(), std::streamsize(block.size()));
    aus.flush();
    block.clear();
    return bool(aus);
}

}  // namespace

bool schreibeTagesfolge(ty_Datumsgruppe& gruppe, int32_t letzter, std::string_view vorlage,
                        ty_Gedenkbestand* bestand, ty_Steuerzeichen art, std::ostream& aus,
                        const ty_Festeinstellungen& feste) {
    auto programm = ty_Vorlagenprogramm::uebersetze(vorlage);
    if (programm) programm->setzeFesteinstellungen(feste);
    ty_Musterdatei muster;
    muster.setzeFesteinstellungen(feste);
    std::ostringstream einzeln;
    std::string tag;
    std::string block;
    block.reserve(kBlockgroesse + 3 * kTextbereichGroesse);
    for (int32_t tageszahl = gruppe.gregorianisch().julianischerTag;; ++tageszahl) {
        tag.clear();
        if (!programm || !programm->rendere(gruppe, bestand, tag)) {
            einzeln.str({});
            muster.verarbeiteText(vorlage, einzeln, gruppe, bestand);
            tag = einzeln.view();
        }
        haengeUtf8An(block, tag, art);
        if (block.size() >= kBlockgroesse && !schreibeBlock(aus, block)) return false;
        if (tageszahl >= letzter) break;
        gruppe.geheTagVor();
    }
    return schreibeBlock(aus, block);
}
