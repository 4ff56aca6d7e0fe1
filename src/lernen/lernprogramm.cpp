/*
 * Runs the tutorial: two dialogs choose and confirm a lesson, then a player replays its script.
 * Lesson 2 exchanges the user's memorial-day set for a practice set, while the file names in the
 * program data stay those of the user. The way back can take several event fetches, so the end of
 * a lesson marks it as due, and the event filter keeps trying until no other view lies on top of
 * the program.
 */
#include "lernen/lernprogramm.h"

#include <string_view>

#include "basis/befehle.h"
#include "basis/programmdaten.h"
#include "dos/codepage.h"
#include "dos/datenverzeichnis.h"
#include "dos/laufzeitfehler.h"
#include "memorial/gedenkdatei.h"
#include "oberflaeche/hilfedialog.h"
#include "oberflaeche/meldungen.h"
#include "oberflaeche/textdienste.h"
#include "tv/button.h"
#include "tv/program.h"
#include "tv/statictext.h"

namespace {

// A button of the choice with its two lines of explanation; `befehl` is the command that closes
// the dialog and so tells which lesson was chosen.
struct ty_Lektionsknopf {
    const char* titel;
    uint16_t befehl;
    const char* zeile1;
    const char* zeile2;
};

// The commands serve merely as distinct answers. waehleLektion turns cmOK, cmYes and cmNo into 1,
// 2 and 3, so a change here has to be made there as well.
constexpr ty_Lektionsknopf lektionsknoepfe[] = {
    {"Lektion ~1~", cmOK, "zeigt die Umrechnung eines jüdischen Datums (15. Nisan 5750)",
     "in das Gregorian., Julian., islamische und koptische Datum."},
    {"Lektion ~2~", cmYes, "zeigt das Eingeben, Ändern und Löschen der Termine,",
     "an die Sie sich vom Programm erinnern lassen können."},
    {"Lektion ~3~", cmNo, "zeigt die Auflösung einer mittelalterlichen Datumsangabe",
     "am Beispiel \"Invocavit 1522\"."},
};

// The texts of the choice above the buttons, from row 2 on; empty rows stay empty.
constexpr const char* auswahlText[] = {
    "Das Lernprogramm soll Ihnen die wichtigsten Funktionen zeigen.",
    "",
    "Indem Sie die Taste ESC drücken, können Sie es jederzeit abbrechen.",
    "",
    "Sie werden aufgefordert, bestimmte Tasten zu drücken. Wenn Sie nach",
    "einer längeren Wartezeit noch keine Taste gedrückt haben, führt das",
    "Programm die Aktion von sich aus durch. So haben Sie die Möglichkeit,",
    "zunächst einmal zuzuschauen, was passiert.",
};

// One row per lesson, indexed with the lesson number less 1.
constexpr const char* lektionsText[3][3] = {
    {"Lektion 1 zeigt Ihnen, wie Sie aus einem jüdischen Datum", "die Datumsangabe der anderen Kalender berechnen.",
     "Als Beispiel dient der 15. Nisan 5750."},
    {"Lektion 2 zeigt Ihnen, wie Sie einen der Termine, an die das Programm",
     "Sie erinnern kann, eingeben, ändern und schließlich wieder löschen.",
     "Als Beispiel dient der Geburtstag von Tante Wilma (30.11.1920)."},
    {"Lektion 3 zeigt Ihnen, wie Sie aus der früher üblichen Datierung nach",
     "beweglichen Festen das Datum nach dem Julian. Kalender berechnen.",
     "Als Beispiel dient der Sonntag Invocavit 1522."},
};

// The instructions common to the three lessons, after an empty row below the lesson's text.
constexpr const char* hinweisText[] = {
    "Oft werden Sie aufgefordert, eine bestimmte Taste zu drücken. Dies",
    "ist jeweils die Taste desjenigen Buchstabens, der in der Bezeichnung",
    "des entsprechenden Feldes hervorgehoben dargestellt ist.",
    "Es gibt natürlich auch die Möglichkeit, TAGMERK mit der Maus",
    "zu bedienen. Auch gibt es oft andere Tasten, die Sie an Stelle",
    "der angegebenen Taste drücken könnten. Im Lernprogramm ist allerdings",
    "weder die Maus einsetzbar noch besteht die Möglichkeit, andere Tasten",
    "als die angegebenen zu benutzen.",
    "",
    "Mit ESC können Sie das Lernprogramm jederzeit abbrechen.",
    "Drücken Sie die EINGABETASTE, um fortzufahren.",
};

// The width is taken after the conversion, when each character is one byte and fills one column;
// in UTF-8 an umlaut would count twice. An empty text inserts no view, but the callers still move
// on a row, which leaves the gap.
void setzeText(TGroup& dialog, int x, int y, std::string_view text) {
    if (text.empty()) return;
    const std::string cp = utf8ZuCp437(text);
    dialog.insert(std::make_unique<TStaticText>(TRect(x, y, x + int(cp.size()), y + 1), cp));
}

std::unique_ptr<ty_Dialog> erzeugeDialog(int breite, int hoehe, std::string_view titel) {
    auto dialog = std::make_unique<ty_Dialog>(TRect(0, 0, breite, hoehe), std::string(titel));
    dialog->options |= ofCentered;
    dialog->helpCtx = hcLernprogramm;
    return dialog;
}

// Without a desktop the answer is cmCancel, which both dialogs take as giving up, so no lesson
// starts.
uint16_t fuehreAus(TDialog& dialog) {
    if (!TProgram::deskTop) return cmCancel;
    return TProgram::deskTop->execView(dialog);
}

}  // namespace

ty_Lernprogramm::ty_Lernprogramm(ty_Anwendungszugang& app) : app_(app), spieler_(app.programm()) {
    // Both the callback and the player belong to this object; the callback holds `this`, so the
    // object must stay at its address.
    spieler_.beendeLektion = [this] { app_.beendeLektion(); };
    spieler_.meldeFehler = [](std::string_view text) { zeigeMeldung(text, {}, mfError | mfOKButton); };
}

int ty_Lernprogramm::waehleLektion() {
    auto dialog = erzeugeDialog(76, 21, "Lernprogramm");
    int zeile = 2;
    for (const char* text : auswahlText) setzeText(*dialog, 2, zeile++, text);
    // The first button, inserted first, has the focus.
    zeile = 11;
    // Each button takes two rows, with its explanation beside it: rows 11, 13 and 15 for the three
    // lessons, which leaves row 17 empty above the closing line in row 18.
    for (const auto& knopf : lektionsknoepfe) {
        dialog->insert(std::make_unique<TButton>(TRect(1, zeile, 14, zeile + 2), knopf.titel, knopf.befehl, bfNormal));
        setzeText(*dialog, 15, zeile, knopf.zeile1);
        setzeText(*dialog, 16, zeile + 1, knopf.zeile2);
        zeile += 2;
    }
    setzeText(*dialog, 2, 18, "Drücken Sie je nach gewünschter Lektion auf 1, 2 oder 3.");
    switch (fuehreAus(*dialog)) {
        case cmOK: return 1;
        case cmYes: return 2;
        case cmNo: return 3;
        default: return 0;
    }
}

// `nummer` must be 1 to 3, as it indexes the lesson texts. The lesson's text fills rows 2 to 4 and
// the instructions rows 6 to 16, so one more line of instructions would reach row 17, right above
// the buttons.
bool ty_Lernprogramm::bestaetigeLektion(int nummer) {
    auto dialog = erzeugeDialog(74, 21, "Lernprogramm - Lektion " + std::to_string(nummer));
    int zeile = 2;
    for (const char* text : lektionsText[nummer - 1]) setzeText(*dialog, 2, zeile++, text);
    ++zeile;
    for (const char* text : hinweisText) setzeText(*dialog, 2, zeile++, text);
    baueKnopfreihe(*dialog, 23, 18, 12, 4,
                   {{{"O~K~", cmOK, bfDefault}, {"Abbruch", cmCancel, bfNormal}, {}, {}, {}, {}, {}, {}}});
    return fuehreAus(*dialog) != cmCancel;
}

// Opens the set named by `dateiINH`. The three names are copied first and written back at the end,
// so they are the same afterwards whatever opening does to them. When no set is open after that, a
// quit command is queued, since the program is not to go on without one.
void ty_Lernprogramm::oeffneBenutzersatz() {
    ty_Programmdaten& daten = app_.programmdaten();
    const std::string idx = daten.dateiIDX, inh = daten.dateiINH, vrs = daten.dateiVRS;
    app_.setzeSatz(app_.oeffneSatz(inh));
    if (!app_.offenerSatz()) app_.programm().putEvent(TEvent::befehl(cmQuit));
    daten.dateiIDX = idx;
    daten.dateiINH = inh;
    daten.dateiVRS = vrs;
}

bool ty_Lernprogramm::oeffneLernsatz() {
    ty_Programmdaten& daten = app_.programmdaten();
    const std::string idx = daten.dateiIDX, inh = daten.dateiINH, vrs = daten.dateiVRS;
    // The user's set is given up before the practice set is opened; from here on each way out has
    // to leave a set in place again.
    app_.setzeSatz(nullptr);
    std::unique_ptr<ty_Gedenkdatei> lernsatz;
    // The lesson works on the data directory's own copy of the set, never on a shipped one.
    for (const std::string_view name : kLernsatz) stelleKopieBereit(name);
    try {
        lernsatz = ty_Gedenkdatei::oeffne(kLernsatz[0], kLernsatz[1], kLernsatz[2], false, app_.rueckfrage());
    } catch (const ty_Laufzeitfehler&) {
        // A damaged tutorial set only keeps lesson 2 from starting; the user's set stays as it was.
        lernsatz.reset();
    }
    if (lernsatz) {
        // Has to be set before the move, which hands the set over to the application.
        lernsatz->verwerfen = true;
        app_.setzeSatz(std::move(lernsatz));
    }
    // The names of the memorial-day files stay those of the user's set.
    daten.dateiIDX = idx;
    daten.dateiINH = inh;
    daten.dateiVRS = vrs;
    if (app_.offenerSatz()) return true;
    // Reads `dateiINH`, so the user's names must be back in place before this call. The set is
    // restored before the message appears, so that the message does not wait over a program
    // without a set.
    oeffneBenutzersatz();
    zeigeMeldung(
        std::string(1, zentriermarke) +
            "Die Übungsdaten der Lektion 2 (lernen.idx, lernen.inh, lernen.vrs) können nicht geöffnet werden."_cp,
        {}, mfError | mfOKButton);
    return false;
}

void ty_Lernprogramm::starteLernprogramm() {
    if (spieler_.spielt) return;
    const int nummer = waehleLektion();
    // The order matters: 0 means no choice, and bestaetigeLektion must not be called with it.
    if (nummer == 0 || !bestaetigeLektion(nummer)) return;
    spieler_.lektionsName = std::string(kLektionsdateien[std::size_t(nummer - 1)]);
    // Lesson 2 alone works on the practice set; when that cannot be opened, the user's set is back
    // and playback does not start.
    if (nummer == 2 && !oeffneLernsatz()) return;
    // Every lesson chosen here starts from 1 January 1995, whatever date was shown before.
    app_.zeigeGregorianisch(1, 1, 1995);
    spieler_.starteWiedergabe();
}

void ty_Lernprogramm::beendeLektion() {
    // Lesson 2 is known by the name of its script. The flag comes first, because kehreZurueck does
    // nothing without it; if views are still open, the return stays due after playback has ended.
    if (gleichOhneFall(spieler_.lektionsName, kLektionsdateien[1])) rueckkehrFaellig_ = true;
    kehreZurueck();
    spieler_.beendeWiedergabe();
}

void ty_Lernprogramm::kehreZurueck() {
    if (!rueckkehrFaellig_) return;
    // The memorial-day window or a question of it may still hold the tutorial set (Escape in a
    // question closes only the question): they are closed first, one at each fetch, so that
    // nothing the user types goes into data that is discarded; then the user's set comes back.
    if (TView* oben = TView::TopView(); oben != &app_.programm()) {
        // With a question over the memorial-day window, the first call ends the question, a later
        // one the window, and the call that finds the program itself on top changes the set.
        // Without any top view nothing is closed and the flag stays for the next call.
        if (oben) oben->endModal(cmCancel);
        return;
    }
    // Cleared before the sets are changed, so that later calls return at once and the user's set
    // is opened once for each return.
    rueckkehrFaellig_ = false;
    app_.setzeSatz(nullptr);
    oeffneBenutzersatz();
}

// The player has its turn first, then a return still due is tried again. This runs for events
// after the end of playback too, which is what finishes a return that needed several fetches.
void ty_Lernprogramm::filtereEreignis(TEvent& event) {
    spieler_.spieleSchritt(event);
    kehreZurueck();
}

// Plays the script the player has in `lektionsName` at that time, without the dialogs, the
// practice set or the starting date of starteLernprogramm.
void ty_Lernprogramm::starteLektion() { spieler_.starteWiedergabe(); }

std::unique_ptr<ty_Lerndienst> erzeugeLernprogramm(ty_Anwendungszugang& app) {
    return std::make_unique<ty_Lernprogramm>(app);
}
