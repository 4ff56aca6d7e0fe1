// Every dialog that a menu entry opens: each hot key (the marked letter of a label, button or
// radio button) is taken once, and the buttons OK (or Yes), No, Cancel and Help come in that
// order.
#include "shell/anwendung.h"

#include "tv/button.h"
#include "tv/cluster.h"
#include "tv/commands.h"
#include "tv/dialog.h"
#include "tv/display/speicheranzeige.h"
#include "tv/menus.h"
#include "tv/menuview.h"
#include "tv/program.h"
#include "tv/statictext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dos/codepage.h"
#include "programmumgebung.h"

namespace {

class Tastenkuerzel : public ty_Programmumgebung {
protected:
    Tastenkuerzel() : ty_Programmumgebung("tastenkuerzel") {}
};

// The dialog in front: the innermost dialog along the chain of current views.
TDialog* gibVordersterDialog() {
    // Follows current from the application inwards. A dialog further in replaces the one found
    // before, and the walk ends at a view that is no group or at a null pointer. Without a dialog
    // the result is null.
    TDialog* gefunden = nullptr;
    TView* v = TProgram::application;
    while (auto* gruppe = dynamic_cast<TGroup*>(v)) {
        if (auto* dialog = dynamic_cast<TDialog*>(gruppe)) gefunden = dialog;
        v = gruppe->current;
    }
    return gefunden;
}

// What sammle finds in one dialog: the texts under each hot key, where two texts under one key are
// a clash, and the place and command of the buttons.
struct ty_Befund {
    std::map<uint8_t, std::vector<std::string>> kuerzel;
    std::vector<std::pair<TPoint, uint16_t>> knoepfe;
};

void sammle(const TGroup& gruppe, ty_Befund& befund) {
    gruppe.forEach([&](TView* v) {
        const auto merke = [&](const std::string& text) {
            // A text without a marked letter gives 0 and is left out.
            if (const uint8_t k = hotKey(text)) befund.kuerzel[k].push_back(cp437ZuUtf8(text));
        };
        if (auto* knopf = dynamic_cast<TButton*>(v)) {
            merke(knopf->title);
            befund.knoepfe.push_back({knopf->origin, knopf->command});
        } else if (auto* marke = dynamic_cast<TLabel*>(v)) {
            merke(marke->getText());
        } else if (auto* knoepfe = dynamic_cast<TCluster*>(v)) {
            for (const std::string& s : knoepfe->strings) merke(s);
        } else if (auto* innen = dynamic_cast<TGroup*>(v)) {
            // The views of an inner group go into the same record, because their keys compete with
            // those of the dialog around them.
            sammle(*innen, befund);
        }
    });
}

// The rank of a button in the common order; 0 for a button of the dialog's own.
int gibRang(uint16_t befehl) {
    switch (befehl) {
        case cmOK:
        // OK and Yes share a rank, so a dialog with both would fail the strict comparison below.
        case cmYes: return 1;
        case cmNo: return 2;
        case cmCancel: return 3;
        case cmHelp: return 4;
        default: return 0;
    }
}

TEST_F(Tastenkuerzel, EindeutigInJedemDialogUndKnoepfeInEinerReihenfolge) {
    starte();
    anzeige_.leerlaufGrenze = 500;
    std::vector<std::pair<uint16_t, std::string>> befehle;
    // A std::function, because the lambda calls itself for submenus.
    std::function<void(const TMenu&)> durchlaufe = [&](const TMenu& menue) {
        for (const auto& punkt : menue.items) {
            // Separators have no command. Quitting would end the loop before the remaining
            // entries, and the DOS shell would leave the program.
            if (punkt->subMenu) durchlaufe(*punkt->subMenu);
            else if (punkt->command != 0 && punkt->command != cmQuit && punkt->command != cmDosShell)
                befehle.push_back({punkt->command, cp437ZuUtf8(punkt->name)});
        }
    };
    durchlaufe(*TProgram::menuBar->menu);
    anzeige_.taste(kbDown);
    int dialoge = 0;
    for (const auto& [befehl, name] : befehle) {
        // Nothing is opened yet: for each entry the command, the inspection and the Esc keys are
        // queued, and laufe works through them below.
        anzeige_.befehl(befehl);
        anzeige_.aktion([&, name = name] {
            TDialog* dialog = gibVordersterDialog();
            // An entry that opens no dialog is passed over and not counted.
            if (!dialog) return;
            ++dialoge;
            ty_Befund befund;
            sammle(*dialog, befund);
            for (const auto& [taste, texte] : befund.kuerzel)
                EXPECT_EQ(texte.size(), 1u) << name << ": " << char(taste) << " in " << testing::PrintToString(texte);
            auto knoepfe = befund.knoepfe;
            // Sorts into reading order, by row and then from left to right, whatever the order of
            // insertion was.
            std::stable_sort(knoepfe.begin(), knoepfe.end(), [](const auto& a, const auto& b) {
                return a.first.y != b.first.y ? a.first.y < b.first.y : a.first.x < b.first.x;
            });
            int rang = 0;
            for (const auto& [ort, knopfbefehl] : knoepfe) {
                const int r = gibRang(knopfbefehl);
                // Buttons of the dialog's own may stand anywhere and do not change the rank
                // reached so far.
                if (r == 0) continue;
                // Ranks may be skipped but must rise: OK, Cancel, Help gives 1, 3, 4, while Cancel
                // before OK fails with 1 after 3.
                EXPECT_GT(r, rang) << name << ": Knopf " << knopfbefehl << " steht vor einem, der ihm folgt";
                rang = r;
            }
        });
        // Several Esc keys, so that what the command opened is closed before the next one comes.
        for (int i = 0; i < 3; ++i) anzeige_.taste(kbEsc);
    }
    laufe();
    // Without this the test would also pass if no dialog had opened.
    EXPECT_GT(dialoge, 10);
}

}  // namespace
