/*
 * Gives dialogs context help and a set of commands that end them when modal, and converts that set
 * to and from 32 bytes. A helper runs a dialog on a data record, which keeps its old contents
 * after a cancel or without a desktop.
 */
#include "shell/hilfedialog.h"

#include "shell/anwendung.h"
#include "shell/befehle.h"
#include "shell/befehlstabelle.h"
#include "tv/program.h"

ty_Dialog::ty_Dialog(const TRect& grenzen, std::string titel) : TDialog(grenzen, std::move(titel)) {}

void ty_Dialog::handleEvent(TEvent& event) {
    TDialog::handleEvent(event);
    if (event.what != evCommand) return;
    if (event.command == cmHelp) {
        clearEvent(event);
        if (ty_Anwendung* app = anwendung()) oeffneHilfe(*app, app->gibThemaZuKontext(helpCtx));
        return;
    }
    // The range test must precede test(), which throws for a number beyond the set.
    if (!(state & sfModal) || event.command >= endeBefehle.size() || !endeBefehle.test(event.command)) return;
    const TEvent befehl = event;
    endModal(befehl.command);
    // Put back so that the application receives the command once the dialog has ended.
    if (befehl.command == cmLernprogramm) putEvent(befehl);
    clearEvent(event);
}

// Command 10 is bit 2 of byte 1, value 4; setzeEndeBefehlsbytes reverses this.
std::array<uint8_t, 32> ty_Dialog::gibEndeBefehlsbytes() const {
    std::array<uint8_t, 32> bytes{};
    for (std::size_t n = 0; n < endeBefehle.size(); ++n)
        if (endeBefehle.test(n)) bytes[n / 8] = static_cast<uint8_t>(bytes[n / 8] | 1u << (n % 8));
    return bytes;
}

void ty_Dialog::setzeEndeBefehlsbytes(const std::array<uint8_t, 32>& bytes) {
    for (std::size_t n = 0; n < endeBefehle.size(); ++n) endeBefehle.set(n, (bytes[n / 8] >> (n % 8) & 1) != 0);
}

uint16_t fuehreDialogAus(TDialog& dialog, std::span<std::byte> satz) {
    if (!TProgram::deskTop) return cmCancel;
    dialog.setData(satz);
    const uint16_t ende = TProgram::deskTop->execView(dialog);
    if (ende != cmCancel) dialog.getData(satz);
    return ende;
}
