/*
 * Keeps one error until it can be shown, then turns its number and texts into a message box. The
 * number selects a format from the resource file, the texts fill it, and showing it empties the
 * record.
 */
#include "shell/fehlerliste.h"

#include "oberflaeche/meldungen.h"
#include "streams/resourcefile.h"
#include "streams/stringlist.h"
#include "tv/format.h"
#include "tv/program.h"
#include "tv/statictext.h"

namespace {

constexpr std::size_t maxFehlertext = 80;

// Returns a view into one of its arguments, so the result must not outlive them.
std::string_view oder(std::string_view text, const std::string& ersatz) {
    return text.empty() ? std::string_view(ersatz) : text;
}

}  // namespace

void ty_Fehler::setzeFehler(uint16_t nummer, std::string_view text1, std::string_view text2) {
    fehlerNummer = nummer;
    fehlerText1 = std::string(text1.substr(0, maxFehlertext));
    fehlerText2 = std::string(text2.substr(0, maxFehlertext));
}

std::string gibFehlertext(TResourceFile* ressourcen, uint16_t nummer, std::string_view text1, std::string_view text2,
                          const ty_Fehler& satz) {
    if (nummer == 0) nummer = satz.fehlerNummer;
    std::string format;
    if (ressourcen) {
        if (auto liste = ressourcen->getAs<TStringList>("Fehlerliste")) format = liste->get(nummer);
    }
    return formatStr(format, {std::string(oder(text1, satz.fehlerText1)), std::string(oder(text2, satz.fehlerText2))});
}

uint16_t zeigeFehler(ty_Fehler& satz, TResourceFile* ressourcen) {
    if (!satz.fehlerVorhanden()) return 0;
    const std::string meldung = gibFehlertext(ressourcen, 0, {}, {}, satz);
    // Cleared after the text is built but before the box runs, so the same error is not shown
    // twice and one recorded meanwhile is kept.
    satz.setzeFehler(0, {}, {});
    TRect kasten(0, 0, 48, 11);
    if (const TView* desktop = TProgram::deskTop) {
        const TRect d = desktop->getExtent();
        // Centres the box: on a desktop of 80 × 23 it moves to column 16 and row 6.
        kasten.move((d.b.x - d.a.x + kasten.a.x - kasten.b.x) / 2 - kasten.a.x,
                    (d.b.y - d.a.y + kasten.a.y - kasten.b.y) / 2 - kasten.a.y);
    }
    return zeigeMeldungIn(kasten, std::string(1, zentriermarke) + meldung, {}, mfError | mfOKButton);
}
