/*
 * Renders one template for a run of consecutive days into a shared UTF-8 buffer that goes out in
 * large blocks. Each day is first offered to the compiled program; if the template did not compile
 * or the program declines the day, the interpreter renders it instead. Both paths read the same
 * date group, which is carried on between days only as far as the compiled program needs.
 */
#include "text/tagesfolge.h"

#include <sstream>
#include <string>

#include "templates/musterdatei.h"
#include "templates/vorlagenprogramm.h"

namespace {

// Output is handed on in blocks of about this size.
constexpr std::size_t kBlockgroesse = std::size_t(1) << 20;

// The block is emptied even when the write failed, so the result is the only sign that text was
// lost.
bool schreibeBlock(std::ostream& aus, std::string& block) {
    aus.write(block.data(), std::streamsize(block.size()));
    aus.flush();
    block.clear();
    return bool(aus);
}

void alsUtf8Roh(std::string& ziel, std::string_view cp437) { haengeUtf8An(ziel, cp437, ty_Steuerzeichen::roh); }
void alsUtf8MitSymbolen(std::string& ziel, std::string_view cp437) {
    haengeUtf8An(ziel, cp437, ty_Steuerzeichen::alsSymbole);
}

}  // namespace

bool schreibeTagesfolge(ty_Datumsgruppe& gruppe, int32_t letzter, std::string_view vorlage, ty_Gedenkbestand* bestand,
                        ty_Steuerzeichen art, std::ostream& aus, const ty_Festeinstellungen& feste,
                        const ty_Kuerzungsmeldung& gekuerzt) {
    auto programm = ty_Vorlagenprogramm::uebersetze(vorlage);
    if (programm) programm->setzeFesteinstellungen(feste);
    ty_Musterdatei muster;
    muster.setzeFesteinstellungen(feste);
    std::ostringstream einzeln;
    std::string block;
    // The size is tested only after a whole day was appended, so the reserve leaves room above the
    // threshold; a code page 437 character takes at most three bytes in UTF-8.
    block.reserve(kBlockgroesse + 3 * kTextbereichGroesse);
    const ty_Vorlagenprogramm::ty_Umsetzung umsetzung = art == ty_Steuerzeichen::roh ? alsUtf8Roh : alsUtf8MitSymbolen;
    for (int32_t tageszahl = gruppe.gregorianisch().julianischerTag;; ++tageszahl) {
        if (!programm || !programm->rendere(gruppe, bestand, block, umsetzung)) {
            // The interpreter may read calendars that were not carried on with the days, so they
            // are brought up to date first.
            gruppe.holeNach();
            einzeln.str({});
            muster.verarbeiteText(vorlage, einzeln, gruppe, bestand);
            if (muster.weggelassen() > 0 && gekuerzt) {
                if (!schreibeBlock(aus, block)) return false;
                gekuerzt(gruppe, muster.weggelassen());
            }
            haengeUtf8An(block, einzeln.view(), art);
        }
        if (block.size() >= kBlockgroesse && !schreibeBlock(aus, block)) {
            gruppe.holeNach();
            return false;
        }
        // Tested before the step, so the group ends on letzter itself and is not moved past it.
        if (tageszahl >= letzter) break;
        // Only the calendars the compiled template reads are carried on.
        if (programm) gruppe.geheTagVor(programm->gibKalender());
        else gruppe.geheTagVor();
    }
    gruppe.holeNach();
    return schreibeBlock(aus, block);
}
