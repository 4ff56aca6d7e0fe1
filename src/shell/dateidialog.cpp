/*
 * Adapts the framework's file dialog to the program and builds "save as" on top of it. The
 * constructor rearranges the finished framework dialog, adding a default button that ends it with
 * cmOK. speichereUnter repeats a dialog until the name is free, overwriting is allowed or the user
 * cancels; editorDialogDesProgramms leads the editor's "save as" request there and passes other
 * requests on.
 */
#include "shell/dateidialog.h"

#include "basis/befehle.h"
#include "basis/programmdaten.h"
#include "dos/codepage.h"
#include "dos/dateien.h"
#include "oberflaeche/meldungen.h"
#include "tv/button.h"
#include "tv/commands.h"
#include "tv/editor.h"
#include "tv/msgbox.h"
#include "tv/program.h"

ty_Dateidialog::ty_Dateidialog(std::string_view name, const std::string& titel, const std::string& beschriftung,
                               uint16_t optionen, uint8_t verlauf, const std::string& knopf)
    : TFileDialog(name, titel, beschriftung, optionen, verlauf) {
    helpCtx = hcDateidialog;
    // The button of the dialog's own action comes first, above the framework's buttons (Cancel,
    // Help), as OK does in every other dialog.
    TButton* oberster = nullptr;
    forEach([&](TView* v) {
        if (auto* schalter = dynamic_cast<TButton*>(v)) {
            if (!oberster || schalter->origin.y < oberster->origin.y) oberster = schalter;
            schalter->moveTo(schalter->origin.x, schalter->origin.y + 3);
        }
    });
    TRect grenzen = oberster ? oberster->getBounds() : TRect(size.x - 14, 6, size.x - 4, 8);
    // Takes back the shift of three rows, so the new button gets the place the other one had
    // before. If the dialog has no button, the substitute rows 6 to 8 become 3 to 5.
    grenzen.move(0, -3);
    insert(std::make_unique<TButton>(grenzen, knopf.empty() ? gibKnopftext(titel) : knopf, cmOK, bfDefault));
    if (fileName) fileName->select();
}

void ty_Dateidialog::handleEvent(TEvent& event) {
    if (event.what == evCommand && event.command == cmLernprogramm) {
        endModal(cmCancel);
        // The event is queued before clearEvent, which would otherwise wipe the command that is to
        // be delivered again.
        putEvent(event);
        clearEvent(event);
        return;
    }
    TFileDialog::handleEvent(event);
}

std::string gibKnopftext(std::string_view titel) {
    if (titel.empty()) return {};
    // Takes at most eight characters after the first: "Daten wechseln" gives "aten wec", is cut at
    // the space and becomes "~D~aten". For a title of one character the rest is empty.
    std::string rest(titel.substr(1, 8));
    const std::size_t leer = rest.find(' ');
    if (leer != std::string::npos) rest.resize(leer);
    return "~" + std::string(1, titel.front()) + "~" + rest;
}

std::string gibUeberschreibenFrage(bool englisch) {
    return englisch ? std::string("File exists. Overwrite ?")
                    : "Die Datei existiert bereits. Soll sie überschrieben werden?"_cp;
}

uint16_t speichereUnter(std::unique_ptr<TFileDialog> dialog, std::string& name, std::string_view endung) {
    uint16_t ergebnis = cmCancel;
    for (;;) {
        if (!TProgram::application) break;
        dialog = TProgram::application->validView(std::move(dialog));
        if (!dialog) return cmCancel;
        dialog->setzeDateiname(name);
        TGroup& ort = TProgram::deskTop ? static_cast<TGroup&>(*TProgram::deskTop) : *TProgram::application;
        ergebnis = ort.execView(*dialog);
        if (ergebnis == cmCancel) break;
        name = dialog->getFileName();
        // The ending is added to a copy for the test only: "BRIEF" with ending "TXT" is looked up
        // as "BRIEF.TXT", but the caller gets "BRIEF" back.
        std::string probe = name;
        if (namensTeil(probe).find('.') == std::string::npos && !endung.empty()) {
            probe += '.';
            probe += endung;
        }
        if (!dateiExistiertOhneFall(probe)) break;
        const uint16_t antwort = zeigeMeldung(gibUeberschreibenFrage(englischeTexte()), {},
                                              mfConfirmation | mfYesButton | mfNoButton | mfCancelButton);
        // No starts another round with the chosen name filled in. Cancel ends the loop with `name`
        // already replaced, so callers must check the result before using it.
        if (antwort == cmYes || antwort == cmCancel) {
            ergebnis = antwort;
            break;
        }
    }
    return ergebnis;
}

uint16_t editorDialogDesProgramms(int dialog, void* info) {
    if (dialog != edSaveAs || !info) return standardEditorDialog(dialog, info);
    // For edSaveAs, `info` must point to a std::string; it supplies the suggested name and
    // receives the chosen one.
    auto& name = *static_cast<std::string*>(info);
    return speichereUnter(
        std::make_unique<TFileDialog>(std::string(kMusterMaske), "Speichern unter", "~N~ame", fdOKButton, 101), name,
        "");
}
