/*
 * Fills program name and version into the status line, and can paint the items of another help
 * context for a while. The painting works by swapping the line's items pointer, drawing, and
 * swapping it back.
 */
#include "shell/statuszeile.h"

#include "basis/programmdaten.h"
#include "tv/program.h"
#include "tv/statusline.h"

#include <algorithm>

namespace {

constexpr std::string_view platzhalter = "~~ .";

}  // namespace

std::string kurzeVersion() {
    const std::size_t punkt = versionsText.find('.');
    // Without a full stop the text up to the first comma is taken, or all of it if there is no
    // comma either.
    if (punkt == std::string::npos) return versionsText.substr(0, versionsText.find(','));
    const std::string nachPunkt = versionsText.substr(punkt + 1);
    // "2.15" gives "2.1" with versionsStellen 1. A negative count is raised to 0, since as
    // std::size_t it would become huge and take the whole rest.
    return versionsText.substr(0, punkt) + "." + nachPunkt.substr(0, std::size_t(std::max<int16_t>(versionsStellen, 0)));
}

void ergaenzeVersion(TStatusLine& statuszeile) {
    const std::string ersatz = "~" + programmName + "~ " + kurzeVersion();
    for (auto& definition : statuszeile.defs) {
        if (!definition || definition->items.empty()) continue;
        std::string& text = definition->items.front().text;
        const std::size_t stelle = text.find(platzhalter);
        if (stelle != std::string::npos) text.replace(stelle, platzhalter.size(), ersatz);
    }
}

void zeigeStatusKontextIn(TStatusLine& statuszeile, uint16_t kontext) {
    const auto* gemerkt = statuszeile.items;
    const TStatusDef* definition = statuszeile.findeDefinition(kontext);
    statuszeile.items = definition ? &definition->items : nullptr;
    statuszeile.drawView();
    // Only the pointer is restored; drawing here would wipe out the line just painted.
    statuszeile.items = gemerkt;
}

void zeigeStatusKontext(uint16_t kontext) {
    if (TProgram::statusLine) zeigeStatusKontextIn(*TProgram::statusLine, kontext);
}
