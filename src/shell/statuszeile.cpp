/*
 * Writes the version into the status line's definitions in place, and paints another help
 * context's items for a while by swapping the line's item pointer around a single draw.
 */
#include "shell/statuszeile.h"

#include "basis/programmdaten.h"
#include "tv/program.h"
#include "tv/statusline.h"

#include <algorithm>

namespace {

constexpr std::string_view platzhalter = "~~ .";

}  // namespace

std::string kurzeVersion(std::string_view versionsangabe) {
    const std::size_t punkt = versionsangabe.find('.');
    // Without a full stop the text up to the first comma counts, or all of it when there is no
    // comma: "7, beta" gives "7".
    if (punkt == std::string::npos) return std::string(versionsangabe.substr(0, versionsangabe.find(',')));
    const std::string_view nachPunkt = versionsangabe.substr(punkt + 1);
    // The lower limit of 0 keeps a negative count from turning into a huge size_t, which would
    // take the whole rest.
    return std::string(versionsangabe.substr(0, punkt)) + "." +
           std::string(nachPunkt.substr(0, std::size_t(std::max<int16_t>(kVersionsStellen, 0))));
}

void ergaenzeVersion(TStatusLine& statuszeile) {
    const std::string ersatz = "~" + std::string(kProgrammName) + "~ " + kurzeVersion(gibVersionsangabe());
    for (auto& definition : statuszeile.defs) {
        // An empty item list must be skipped, since front() on it is undefined.
        if (!definition || definition->items.empty()) continue;
        std::string& text = definition->items.front().text;
        const std::size_t stelle = text.find(platzhalter);
        if (stelle != std::string::npos) text.replace(stelle, platzhalter.size(), ersatz);
    }
}

void zeigeStatusKontextIn(TStatusLine& statuszeile, uint16_t kontext) {
    const auto* gemerkt = statuszeile.items;
    const TStatusDef* definition = statuszeile.findeDefinition(kontext);
    // The pointer only borrows the definition's list, so nothing is copied or freed here.
    statuszeile.items = definition ? &definition->items : nullptr;
    statuszeile.drawView();
    statuszeile.items = gemerkt;
}

void zeigeStatusKontext(uint16_t kontext) {
    if (TProgram::statusLine) zeigeStatusKontextIn(*TProgram::statusLine, kontext);
}
