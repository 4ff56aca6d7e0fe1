/*
 * Carries out the commands that show or save the memorial-day overview and that save a text
 * window. Both overview commands need an open set, start from uebersichtStandard and let the user
 * change the options, one in a small dialog, the other in a widened file dialog. The active window
 * is closed only after confirmation; then schreibeUebersicht writes into the new window's stream
 * or into a string that becomes the file. speichereFenstertext instead saves text already standing
 * in a window.
 */
#include "shell/uebersichtsbefehle.h"

#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/dateischreiben.h"
#include "dos/laufzeitfehler.h"
#include "memorial/uebersicht.h"
#include "oberflaeche/hilfedialog.h"
#include "oberflaeche/textdienste.h"
#include "oberflaeche/textfenster.h"
#include "shell/anwendung.h"
#include "shell/dateidialog.h"
#include "shell/statuszeile.h"
#include "tv/button.h"
#include "tv/cluster.h"
#include "tv/msgbox.h"
#include "tv/program.h"
#include "tv/scrollbar.h"
#include "tv/statictext.h"

#include <sstream>

namespace {

constexpr uint16_t uebersichtPuffer = 65280;

// Each box stands for one bit, in the order of the labels. The standard value 7 is 1 + 2 + 4, so
// the first three boxes start checked and the detailed form, bit 8, does not.
std::unique_ptr<TCheckBoxes> baueOptionen(const TRect& grenzen, uint16_t optionen) {
    auto boxen = std::make_unique<TCheckBoxes>(
        grenzen, std::vector<std::string>{"~C~hristliche Daten", "~J~üdische Daten"_cp, "~I~slamische Daten",
                                          "A~u~sführliche Form"_cp});
    boxen->value = optionen;
    return boxen;
}

// The options dialog of the overview window; false when it was cancelled.
bool waehleOptionen(uint16_t& optionen) {
    ty_Dialog dialog(meldungsgrenzen(40, 11, 0), "Übersicht"_cp);
    dialog.helpCtx = hcUebersicht;
    auto* boxen = dialog.insert(baueOptionen(TRect(8, 3, 32, 7), optionen));
    dialog.insert(std::make_unique<TLabel>(TRect(8, 2, 32, 3), "~A~nzeigen:", boxen));
    dialog.insert(std::make_unique<TButton>(TRect(1, 8, 13, 10), "O~K~", cmOK, bfDefault));
    dialog.insert(std::make_unique<TButton>(TRect(14, 8, 26, 10), "Abbruch", cmCancel, bfNormal));
    dialog.insert(std::make_unique<TButton>(TRect(27, 8, 39, 10), "~H~ilfe", cmHelp, bfNormal));
    boxen->select();
    // Returning before the assignment leaves the caller's options as they were.
    if (TProgram::deskTop->execView(dialog) == cmCancel) return false;
    optionen = uint16_t(boxen->value);
    return true;
}

// The file dialog of the saved overview, widened for the options; they are handed out when the
// dialog closes with a chosen file.
class ty_Uebersichtsdialog : public TFileDialog {
public:
    // The boxes start from `optionen`, and valid writes back to the same variable, so it must
    // outlive the dialog.
    explicit ty_Uebersichtsdialog(uint16_t& optionen)
        : TFileDialog("*.txt", "Datei zum Speichern der Übersicht"_cp, "Datei~n~ame:", fdOKButton | fdHelpButton, 0),
          optionen_(optionen) {
        helpCtx = hcUebersicht;
        growTo(65, 19);
        boxen_ = insert(baueOptionen(TRect(36, 11, 63, 15), optionen));
        insert(std::make_unique<TLabel>(TRect(36, 10, 62, 11), "~O~ptionen", boxen_));
        fileName->select();
    }

    // The base class checks first, so a refused file name changes no options; an accepted cancel
    // leaves them alone too.
    bool valid(uint16_t befehl) override {
        if (!TFileDialog::valid(befehl)) return false;
        if (befehl != cmCancel) optionen_ = uint16_t(boxen_->value);
        return true;
    }

private:
    uint16_t& optionen_;
    TCheckBoxes* boxen_ = nullptr;
};

}  // namespace

void zeigeUebersicht(ty_Anwendung& app) {
    if (!app.gedenkdatei()) return;
    uint16_t optionen = uebersichtStandard;
    if (!waehleOptionen(optionen)) return;
    app.schliesseOberstesFenster();
    auto neu = app.validView(std::make_unique<ty_Textfenster>("Übersicht über die Gedenktage"_cp,
                                                              sbHorizontal | sbHandleKeyboard,
                                                              sbVertical | sbHandleKeyboard, uebersichtPuffer));
    if (!neu) return;
    auto* fenster = TProgram::deskTop->insert(std::move(neu));
    app.merkeTextfenster(fenster);
    schreibeUebersicht(fenster->ausgabe, optionen, *app.gedenkdatei(), app.fehlermelder());
    // Pushes out text the stream still holds, so that the whole overview is in the window before
    // it scrolls back to the top.
    fenster->ausgabe.flush();
    fenster->anzeige->scrollTo(0, 0);
}

void speichereUebersicht(ty_Anwendung& app) {
    if (!app.gedenkdatei()) return;
    uint16_t optionen = uebersichtStandard;
    std::string name = "*.txt";
    auto dialog = app.validView(std::make_unique<ty_Uebersichtsdialog>(optionen));
    if (!dialog || speichereUnter(std::move(dialog), name, "txt") == cmCancel) return;
    app.schliesseOberstesFenster();
    zeigeStatusKontext(hcArbeit);
    // The overview is made in code page 437 and written in UTF-8.
    std::ostringstream text;
    // Collected in memory first and outside the try block: only a failure while resolving,
    // converting or writing the file becomes error 121.
    schreibeUebersicht(text, optionen, *app.gedenkdatei(), app.fehlermelder());
    try {
        schreibeAusgabe(loeseDateiname(name), cp437ZuUtf8(text.view()));
    } catch (const ty_Laufzeitfehler&) {
        app.fehlermelder().setzeFehler(121, {}, {});
    }
}

void speichereFenstertext(ty_Anwendung& app) {
    if (!app.textfenster() || !app.textfenster()->anzeige) return;
    std::string name = "*.txt";
    auto dialog = app.validView(std::make_unique<ty_Dateidialog>("*.txt", "Speichern", "Datei~n~ame", 0, 0));
    if (!dialog || speichereUnter(std::move(dialog), name, "txt") == cmCancel) return;
    // Asked again because the dialog ran in between, and the window checked at the start may be
    // gone.
    if (!app.textfenster() || !app.textfenster()->anzeige) return;
    // A file that cannot be created is reported as for the overview, not passed over in silence.
    if (speichereText(name, *app.textfenster()->anzeige) != 0) app.fehlermelder().setzeFehler(121, {}, {});
}
