/*
 * Lets the user pick the rule for anniversaries from a group of radio buttons. The rule travels as
 * a number in the dialog's data record, and that number is also the index of the button and of the
 * short text. The enum and both text tables must therefore keep the same order.
 */
#include "shell/jahrestagsdialog.h"

#include <cstddef>

#include "basis/befehle.h"
#include "dos/codepage.h"
#include "oberflaeche/hilfedialog.h"
#include "oberflaeche/textdienste.h"
#include "tv/button.h"
#include "tv/cluster.h"
#include "tv/commands.h"
#include "tv/datensatz.h"
#include "tv/statictext.h"

namespace {

// The buttons of the rules, in the order of ty_Jahrestagsregel.
constexpr std::array<std::string_view, anzahlJahrestagsregeln> regelKnoepfe = {
    "~w~ie gefeiert (Geburtstage)",
    "als ~J~ahrzeit (Todestage)",
    "Jahrzeit, ~b~eide Adar",
    "nur ~g~enau am Tag",
};

}  // namespace

// The rule is used directly as an index and must be one of the enum's values. The reference stays
// valid because the table is static.
const std::string& gibRegeltext(ty_Jahrestagsregel regel) {
    static const std::array<std::string, anzahlJahrestagsregeln> texte = {"wie gefeiert", "als Jahrzeit",
                                                                          "Jahrzeit, beide Adar", "nur genau am Tag"};
    return texte[std::size_t(regel)];
}

std::unique_ptr<ty_Dialog> erzeugeJahrestagsdialog() {
    auto dialog = std::make_unique<ty_Dialog>(TRect(0, 0, 56, 14), "Jahrestage");
    dialog->options |= ofCentered;
    dialog->helpCtx = hcGedenkfenster;
    dialog->insert(std::make_unique<TStaticText>(
        TRect(2, 2, 54, 5),
        "In Jahren ohne ihren Tag (Adar im Schaltjahr, ein fehlender 30., der 29. Februar) "
        "zeigt TAGMERK die Gedenktage dieses Satzes:"));
    std::vector<std::string> knoepfe;
    // The source text is UTF-8 while the views draw code page 437, so each label is converted
    // first.
    for (std::string_view k : regelKnoepfe) knoepfe.push_back(utf8ZuCp437(k));
    auto* wahl = dialog->insert(std::make_unique<TRadioButtons>(TRect(8, 6, 48, 10), knoepfe));
    baueKnopfreihe(*dialog, 6, 11, 12, 3,
                   {{{"O~K~", cmOK, bfDefault}, {"Abbruch", cmCancel, bfNormal}, {"~H~ilfe", cmHelp, bfNormal}}});
    // Selected last so that the dialog opens with the choice focused, not a button.
    wahl->select();
    return dialog;
}

// The two bytes are the 16-bit value of the radio buttons, the only data in the dialog. A rule
// with the value 2 opens with the third button marked, "Jahrzeit, beide Adar". The caller's rule
// changes only on OK; any other end leaves it as it was.
bool waehleJahrestagsregel(ty_Jahrestagsregel& regel) {
    auto dialog = erzeugeJahrestagsdialog();
    std::array<std::byte, 2> daten{};
    setzeSatzwort(daten, 0, uint8_t(regel));
    if (fuehreDialogAus(*dialog, daten) != cmOK) return false;
    regel = gibJahrestagsregelVonWert(uint8_t(liesSatzwort(daten, 0)));
    return true;
}
