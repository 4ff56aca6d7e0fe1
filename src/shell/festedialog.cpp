/*
 * Lets the user choose which feasts and holidays are shown, and saves the choice. The settings are
 * packed into a record of four 16-bit words, the dialog edits that record, and after confirmation
 * it is unpacked, given to the application and written to the configuration file. gibFestsatz,
 * liesFestsatz and the order of the controls in baueFestedialog share one layout and must change
 * together.
 */
#include "shell/festedialog.h"

#include <string>
#include <string_view>
#include <vector>

#include "basis/befehle.h"
#include "dos/codepage.h"
#include "einstellungen/einstellungen.h"
#include "oberflaeche/hilfedialog.h"
#include "oberflaeche/textdienste.h"
#include "shell/anwendung.h"
#include "tv/button.h"
#include "tv/cluster.h"
#include "tv/datensatz.h"
#include "tv/program.h"
#include "tv/statictext.h"

namespace {

// The names of the Länder (UTF-8) in the order of the engine's codes (gibLaendercodes).
constexpr std::array<std::string_view, anzahlLaender> laendernamen{
    "Baden-Württemberg",
    "Bayern",
    "Berlin",
    "Brandenburg",
    "Bremen",
    "Hamburg",
    "Hessen",
    "Mecklenburg-Vorpommern",
    "Niedersachsen",
    "Nordrhein-Westfalen",
    "Rheinland-Pfalz",
    "Saarland",
    "Sachsen",
    "Sachsen-Anhalt",
    "Schleswig-Holstein",
    "Thüringen",
};

// The position is the number of the radio button, so the order must match the captions in
// baueFestedialog.
constexpr std::array<ty_JuedischeFeste, 3> juedischeWahl{ty_JuedischeFeste::diaspora, ty_JuedischeFeste::israel,
                                                         ty_JuedischeFeste::aus};

// Check box i of a group sets bit i, so these values follow the order of the captions. The last
// constant belongs to a group of its own, with its own word.
constexpr uint16_t bitRoschChodesch = 1;
constexpr uint16_t bitIslamisch = 2;
constexpr uint16_t bitKoptisch = 4;
constexpr uint16_t bitPerikopen = 1;

constexpr int kBreite = 64;
constexpr int kHoehe = 22;
constexpr int kLandzeilen = 9;

// "keines" takes button 0, which moves the Länder to 1 to 16. The names are converted from UTF-8
// because the screen texts use code page 437.
std::vector<std::string> landnamen() {
    std::vector<std::string> namen{"keines"};
    for (std::string_view name : laendernamen) namen.push_back(utf8ZuCp437(name));
    return namen;
}

}  // namespace

ty_Festsatz gibFestsatz(const ty_Festeinstellungen& e) {
    ty_Festsatz satz{};
    // Stays 0, the button "keines", when the stored code is empty or unknown; the first code gives
    // 1.
    uint16_t land = 0;
    const auto codes = gibLaendercodes();
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == e.auswahl.land) land = uint16_t(i + 1);
    uint16_t juedisch = 0;
    for (std::size_t i = 0; i < juedischeWahl.size(); ++i)
        if (juedischeWahl[i] == e.auswahl.juedisch) juedisch = uint16_t(i);
    setzeSatzwort(satz, 0, land);
    setzeSatzwort(satz, 2, juedisch);
    // Rosch Chodesch and Coptic feasts together give 1 | 4 = 5.
    setzeSatzwort(satz, 4,
                  uint16_t((e.auswahl.roschChodesch ? bitRoschChodesch : 0) | (e.auswahl.islamisch ? bitIslamisch : 0) |
                           (e.auswahl.koptisch ? bitKoptisch : 0)));
    setzeSatzwort(satz, 6, e.perikopen ? bitPerikopen : 0);
    return satz;
}

ty_Festeinstellungen liesFestsatz(const ty_Festsatz& satz) {
    ty_Festeinstellungen e;
    const uint16_t land = liesSatzwort(satz, 0);
    const auto codes = gibLaendercodes();
    // The bounds are checked before subtracting 1, so 0 and numbers beyond the codes give an empty
    // code, meaning no Land.
    e.auswahl.land = land >= 1 && land <= codes.size() ? std::string(codes[land - 1]) : std::string();
    const uint16_t juedisch = liesSatzwort(satz, 2);
    // A number outside the table falls back to the diaspora.
    e.auswahl.juedisch = juedisch < juedischeWahl.size() ? juedischeWahl[juedisch] : ty_JuedischeFeste::diaspora;
    const uint16_t weitere = liesSatzwort(satz, 4);
    e.auswahl.roschChodesch = weitere & bitRoschChodesch;
    e.auswahl.islamisch = weitere & bitIslamisch;
    e.auswahl.koptisch = weitere & bitKoptisch;
    e.perikopen = liesSatzwort(satz, 6) & bitPerikopen;
    return e;
}

std::unique_ptr<ty_Dialog> baueFestedialog() {
    auto dialog = std::make_unique<ty_Dialog>(TRect(0, 0, kBreite, kHoehe), "Feste und Feiertage");
    dialog->options |= ofCentered;
    dialog->helpCtx = hcFeste;

    // The 17 buttons in 9 rows wrap into a second column. The four groups are inserted in the
    // order of the record's words, at offsets 0, 2, 4 and 6.
    auto land = std::make_unique<TRadioButtons>(TRect(3, 2, kBreite - 3, 2 + kLandzeilen), landnamen());
    // The plain pointer is taken before the dialog receives ownership; the label and the final
    // select need it.
    auto* landfeld = land.get();
    dialog->insert(
        std::make_unique<TLabel>(TRect(2, 1, kBreite - 3, 2), "~L~and mit seinen gesetzlichen Feiertagen:", landfeld));
    dialog->insert(std::move(land));

    auto juedisch = std::make_unique<TRadioButtons>(TRect(3, 13, 25, 16),
                                                    std::vector<std::string>{"in der Diaspora", "in Israel", "keine"});
    dialog->insert(std::make_unique<TLabel>(TRect(2, 12, 25, 13), "~J~üdische Feste:"_cp, juedisch.get()));
    dialog->insert(std::move(juedisch));

    auto weitere = std::make_unique<TCheckBoxes>(
        TRect(27, 13, kBreite - 3, 16),
        std::vector<std::string>{"Rosch Chodesch", "islamische Feste", "koptische Feste"});
    dialog->insert(std::make_unique<TLabel>(TRect(26, 12, kBreite - 3, 13), "~W~eitere Feste:", weitere.get()));
    dialog->insert(std::move(weitere));

    auto perikopen = std::make_unique<TCheckBoxes>(
        TRect(3, 17, kBreite - 3, 18),
        std::vector<std::string>{"Evangelische Sonntagsnamen nach der ~P~erikopenordnung"});
    dialog->insert(std::move(perikopen));

    baueKnopfreihe(*dialog, 9, 19, 14, 2,
                   {{{"O~K~", cmOK, bfDefault}, {"Abbruch", cmCancel, bfNormal}, {"~H~ilfe", cmHelp, bfNormal}}});
    landfeld->select();
    return dialog;
}

void zeigeFestedialog(ty_Anwendung& app) {
    auto dialog = app.validView(baueFestedialog());
    if (!dialog) return;
    ty_Festsatz satz = gibFestsatz(app.feste());
    const uint16_t ende = fuehreDialogAus(*dialog, satz);
    dialog.reset();
    // Cancelling leaves both the settings and the file untouched.
    if (ende == cmCancel) return;

    app.setzeFeste(liesFestsatz(satz));
    std::vector<std::string> zeilen;
    // The existing lines are read first because the whole list is written back. A missing or empty
    // file starts with the application's settings line, and the feast line is then set in either
    // case.
    if (!liesTextzeilenFallsVorhanden(kKonfigurationsdatei, zeilen) || zeilen.empty())
        zeilen = {app.einstellungszeile()};
    setzeFestzeile(zeilen, app.feste());
    schreibeTextzeilen(kKonfigurationsdatei, zeilen);
    // Redraws the desktop so that open windows can reflect the new choice.
    if (TProgram::deskTop) TProgram::deskTop->drawView();
}
