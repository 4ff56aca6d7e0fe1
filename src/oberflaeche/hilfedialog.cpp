/*
 * Runs dialogs and turns commands into their end: fuehreDialogAus fills the controls and hands the
 * dialog to the desktop, and handleEvent compares the commands that reach it with endeBefehle.
 * That set travels through a stream as bytes behind the base dialog's data, so store and the
 * reading constructor must keep the same order.
 */
#include "oberflaeche/hilfedialog.h"

#include "basis/befehle.h"
#include "basis/programmrahmen.h"
#include "streams/stream.h"
#include "tv/program.h"
#include "tv/widgetstreams.h"

ty_Dialog::ty_Dialog(const TRect& grenzen, std::string titel) : TDialog(grenzen, std::move(titel)) {}

ty_Dialog::ty_Dialog(TStream& s) : TDialog(s) {
    std::array<uint8_t, 32> bytes{};
    for (auto& b : bytes) b = s.liesByte();
    // After a failed read the set stays empty instead of taking half-read bytes.
    if (s.ok()) setzeEndeBefehlsbytes(bytes);
}

void ty_Dialog::store(TStream& s) const {
    TDialog::store(s);
    for (uint8_t b : gibEndeBefehlsbytes()) s.schreibeByte(b);
}

void ty_Dialog::handleEvent(TEvent& event) {
    TDialog::handleEvent(event);
    if (event.what != evCommand) return;
    if (event.command == cmHelp) {
        clearEvent(event);
        if (ty_Programmrahmen* rahmen = programmrahmen()) rahmen->zeigeHilfeZuKontext(helpCtx);
        return;
    }
    // The size is compared first because test throws for a number of 256 or more.
    if (!(state & sfModal) || event.command >= endeBefehle.size() || !endeBefehle.test(event.command)) return;
    const TEvent befehl = event;
    endModal(befehl.command);
    // The copy is queued, since clearEvent below consumes the original.
    if (befehl.command == cmLernprogramm) putEvent(befehl);
    clearEvent(event);
}

std::array<uint8_t, 32> ty_Dialog::gibEndeBefehlsbytes() const {
    std::array<uint8_t, 32> bytes{};
    // Command 10, for example, sets bit 2 of byte 1, which adds 4 to it.
    for (std::size_t n = 0; n < endeBefehle.size(); ++n)
        if (endeBefehle.test(n)) bytes[n / 8] = static_cast<uint8_t>(bytes[n / 8] | 1u << (n % 8));
    return bytes;
}

void ty_Dialog::setzeEndeBefehlsbytes(const std::array<uint8_t, 32>& bytes) {
    for (std::size_t n = 0; n < endeBefehle.size(); ++n) endeBefehle.set(n, (bytes[n / 8] >> (n % 8) & 1) != 0);
}

void registriereDialog(TStreamRegistry& registry) {
    registriereWidgetStreamtypen(registry);
    registry.registriere<ty_Dialog>(stDialog, "ty_Dialog");
}

uint16_t fuehreDialogAus(TDialog& dialog, std::span<std::byte> satz) {
    if (!TProgram::deskTop) return cmCancel;
    dialog.setData(satz);
    const uint16_t ende = TProgram::deskTop->execView(dialog);
    if (ende != cmCancel) dialog.getData(satz);
    return ende;
}
