/*
 * Rebuilds the template entries of the day menus from the configuration file while the program
 * runs. baueMusterMenue empties the menus, applies the settings in the first line, then gives each
 * template line a command number that links its table entry, its menu item and its status line
 * text. The menu bar, status line and table in ty_Musterstand are changed in place.
 */
#include "shell/mustermenue.h"

#include "dos/zeichenketten.h"
#include "einstellungen/einstellungen.h"
#include "shell/mustertabelle.h"
#include "shell/palette.h"
#include "templates/festeinstellungen.h"
#include "tv/menuview.h"
#include "tv/palette.h"
#include "tv/program.h"
#include "tv/statusline.h"

namespace {

// The one item of a template's status definition: its explanation, no key.
constexpr uint16_t kStatusbefehlMuster = 2;

TMenuItem* findeMenuepunkt(TMenu& menue, std::string_view name) {
    for (auto& punkt : menue.items)
        if (punkt && punkt->name == name) return punkt.get();
    return nullptr;
}

void neuerStatuseintrag(TStatusLine& statuszeile, uint16_t befehl, const std::string& erklaerung) {
    // After a rebuild the same command numbers come up again, so an existing definition gets the
    // new text instead of a duplicate.
    for (auto& definition : statuszeile.defs) {
        if (definition->min != befehl || definition->max != befehl) continue;
        if (definition->items.empty()) definition->items.push_back({erklaerung, 0, kStatusbefehlMuster});
        else definition->items.front().text = erklaerung;
        return;
    }
    // Inserted at the front because the status line takes the first definition whose range holds
    // the help context; behind a wider range it would not be found.
    statuszeile.defs.insert(statuszeile.defs.begin(),
                            newStatusDef(befehl, befehl, {{erklaerung, 0, kStatusbefehlMuster}}));
}

// Hangs the menu item of a template under its day menu: an entry without a submenu becomes a
// submenu holding the item.
void neuerMusterEintrag(TMenuBar& leiste, std::string_view titel, std::unique_ptr<TMenuItem> eintrag) {
    TMenu& oben = *leiste.menu;
    for (auto& punkt : oben.items) {
        if (!punkt || punkt->name != titel) continue;
        if (punkt->subMenu) {
            punkt->subMenu->items.push_back(std::move(eintrag));
            return;
        }
        // Both comparisons must precede the assignment to punkt, which destroys the old item;
        // afterwards the bar's pointers are moved to the new one so that they do not dangle.
        const bool warAktuell = leiste.current == punkt.get();
        const bool warVorgabe = oben.deflt == punkt.get();
        punkt = newSubMenu(punkt->name, 0, menuAus(std::move(eintrag)));
        if (warAktuell) leiste.current = punkt.get();
        if (warVorgabe) oben.deflt = punkt.get();
        return;
    }
}

void leereMustermenues(TMenuBar& leiste) {
    // Without this a rebuild would append the new items to the old ones. The entries themselves
    // stay and get a submenu again from neuerMusterEintrag.
    for (std::string_view titel : {kMenueHeute, kMenueAndererTag, kMenueDetails})
        if (TMenuItem* punkt = findeMenuepunkt(*leiste.menu, titel)) punkt->subMenu.reset();
}

void wendeEinstellungenAn(ty_Musterstand& stand) {
    const std::string& zeile = stand.einstellungen;
    const std::size_t doppelpunkt = zeile.find(':');
    // The letter follows the colon and the daylight saving sign follows the letter. In "12:M+" the
    // colon is at place 3, so p + 1 = 4 reads M and p + 2 = 5 reads the plus; without a colon
    // places 1 and 2 are read.
    const std::size_t p = doppelpunkt == std::string::npos ? 0 : doppelpunkt + 1;  // 1-based
    switch (gross(std::string(1, gibZeichenAn(zeile, p + 1)))[0]) {
        case 'F':
            if (TProgram::appPalette != apColor && stand.farbeMoeglich) stand.setzePalette(0);
            break;
        case 'M':
            if (TProgram::appPalette != apMonochrome) stand.setzePalette(2);
            break;
        case 'S':
            if (TProgram::appPalette != apBlackWhite) stand.setzePalette(1);
            break;
        default: break;
    }
    stand.sommerzeitAutomatisch = gibZeichenAn(zeile, p + 2) == '+';
    if (stand.schonerWartezeit) *stand.schonerWartezeit = gibSchonerWartezeit(zeile);
}

}  // namespace

bool baueMusterMenue(ty_Musterstand& stand) {
    // True means that the settings still hold and nothing was touched; false is returned after a
    // rebuild.
    if (pruefeEinstellungen(stand.einstellungen)) return true;
    leereMustermenues(stand.menueleiste);

    const std::vector<std::string> datei = liesTextzeilen(kKonfigurationsdatei);
    // With an empty result from reading, the settings become empty and the loop below does not
    // run, which leaves the day menus without templates.
    stand.einstellungen = datei.empty() ? std::string() : datei.front().substr(0, kEinstellungenLaenge);
    wendeEinstellungenAn(stand);

    stand.tabelle.leere();
    for (std::size_t i = 1; i < datei.size(); ++i) {
        // Feast lines are skipped before a number is assigned, so they use up no template command.
        if (istFestzeile(datei[i])) continue;
        const uint16_t befehl = stand.tabelle.vergibBefehl();
        if (befehl > cmMusterLetzter) break;
        const std::string& zeile = datei[i];
        // The first blank line ends the list; template lines after it are not read.
        if (istLeerzeile(zeile)) break;
        const ty_Musterzeile teile = zerlegeMusterzeile(zeile);
        stand.tabelle.trageEin(befehl, teile.datei, teile.menue);
        neuerStatuseintrag(stand.statuszeile, befehl, teile.erklaerung);
        neuerMusterEintrag(stand.menueleiste, gibMenuetitel(teile.menue),
                           newItem(teile.befehl, teile.taste, gibTastencode(teile.taste), befehl, befehl));
    }

    stand.menueleiste.drawView();
    // The definitions have changed, so the current one must be looked up again before drawing.
    stand.statuszeile.findItems();
    stand.statuszeile.drawView();
    return false;
}
