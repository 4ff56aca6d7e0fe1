/*
 * Lets the user choose the screen mode and the screen saver's delay and stores a change.
 * stelleBildschirmEin calls waehleBildschirm, which builds a fresh dialog for each round and
 * exchanges a six-byte record with it. The palette is switched through the caller's function, and
 * TProgram::appPalette is the state that tells whether anything has changed. The settings line is
 * rebuilt and written only after a confirmed change.
 */
#include "shell/bildschirmdialog.h"

#include "basis/befehle.h"
#include "dos/codepage.h"
#include "einstellungen/einstellungen.h"
#include "oberflaeche/meldungen.h"
#include "shell/bereichspruefer.h"
#include "shell/palette.h"
#include "tv/button.h"
#include "tv/cluster.h"
#include "tv/commands.h"
#include "tv/datensatz.h"
#include "tv/dialog.h"
#include "tv/inputline.h"
#include "tv/program.h"
#include "tv/statictext.h"

#include <algorithm>
#include <array>
#include <cstddef>

std::unique_ptr<TDialog> erzeugeBildschirmdialog() {
    auto dialog = std::make_unique<TDialog>(TRect(0, 0, 48, 12), "Einstellung des Bildschirms");
    dialog->options |= ofCentered;
    dialog->helpCtx = hcBildschirm;
    // The order of insertion matters: the framework moves the data through the controls in this
    // order, so the mode comes before the delay in the record.
    auto* wahl = dialog->insert(std::make_unique<TRadioButtons>(
        TRect(14, 2, 34, 5), std::vector<std::string>{"~F~arbig", "~S~chwarzweiß"_cp, "~M~onochrom"}));
    auto pruefer = std::make_unique<ty_BereichPruefer>(0, kGroessteSchonerWartezeit);
    // With voTransfer the field exchanges a 32-bit number instead of its text, which the six-byte
    // record relies on.
    pruefer->options |= voTransfer;
    auto* wartezeit = dialog->insert(std::make_unique<TInputLine>(TRect(38, 6, 45, 7), 4, std::move(pruefer)));
    dialog->insert(std::make_unique<TLabel>(TRect(3, 6, 38, 7), "Bildschirmschoner ~n~ach Sekunden:", wartezeit));
    dialog->insert(std::make_unique<TStaticText>(TRect(4, 7, 46, 8), "0 schaltet den Bildschirmschoner aus."));
    dialog->insert(std::make_unique<TButton>(TRect(11, 9, 23, 11), "O~K~", cmOK, bfDefault));
    dialog->insert(std::make_unique<TButton>(TRect(25, 9, 37, 11), "Abbruch", cmCancel, bfNormal));
    wahl->select();
    return dialog;
}

bool waehleBildschirm(const std::function<bool(int16_t)>& setzePalette, int32_t& schonerWartezeit) {
    // Both values live outside the loop, so a refused palette brings the dialog back with what was
    // entered last.
    uint16_t modus = TProgram::appPalette;
    int32_t wartezeit = schonerWartezeit;
    for (;;) {
        auto dialog = erzeugeBildschirmdialog();
        std::array<std::byte, 6> daten{};
        // Bytes 0 and 1 hold the mode, bytes 2 to 5 the delay; offsets and array size must match
        // the dialog's controls.
        setzeSatzwort(daten, 0, modus);
        setzeSatzlang(daten, 2, wartezeit);
        dialog->setData(daten);
        TGroup& ort = TProgram::deskTop ? static_cast<TGroup&>(*TProgram::deskTop) : *TProgram::application;
        const uint16_t ergebnis = ort.execView(*dialog);
        if (ergebnis == cmCancel) return false;
        dialog->getData(daten);
        modus = liesSatzwort(daten, 0);
        wartezeit = std::clamp<int32_t>(liesSatzlang(daten, 2), 0, kGroessteSchonerWartezeit);
        const bool neuePalette = modus != TProgram::appPalette;
        // An unchanged mode skips setzePalette, so changing only the delay cannot be refused. The
        // caller's delay is written only on success; cancelling after a refusal leaves it
        // untouched.
        if (!neuePalette || setzePalette(int16_t(modus))) {
            if (neuePalette && TProgram::application) TProgram::application->redraw();
            schonerWartezeit = wartezeit;
            return true;
        }
        zeigeHinweis(std::string(1, zentriermarke) + "Farbmonitore sind im Fachhandel erhältlich."_cp);
    }
}

void stelleBildschirmEin(std::string& einstellungen, bool sommerzeitAutomatisch,
                         const std::function<bool(int16_t)>& setzePalette, int32_t& schonerWartezeit) {
    const uint16_t vorher = TProgram::appPalette;
    const int32_t vorherWartezeit = schonerWartezeit;
    if (!waehleBildschirm(setzePalette, schonerWartezeit)) return;
    // Confirming without a change leaves the file alone. The old values had to be saved before the
    // dialog, since waehleBildschirm changes both in place.
    if (TProgram::appPalette == vorher && schonerWartezeit == vorherWartezeit) return;
    einstellungen = gibEinstellungszeile(TProgram::appPalette, sommerzeitAutomatisch, schonerWartezeit);
    ersetzeZeile(einstellungen, 1, kKonfigurationsdatei, 1);
}
