/*
 * Builds a modal dialog, fills it from a byte record, runs it on the desktop and reads the record
 * back for a message. The controls take their parts of the record in the order in which they were
 * inserted, so the inserts, the layout constants and the offsets used for the message must change
 * together. The desktop must exist before the call.
 */
#include "dialog_demo.h"

#include <memory>
#include <string>
#include <vector>

#include "dos/codepage.h"
#include "tv/button.h"
#include "tv/cluster.h"
#include "tv/dialog.h"
#include "tv/inputline.h"
#include "tv/listviewer.h"
#include "tv/msgbox.h"
#include "tv/program.h"
#include "tv/scrollbar.h"
#include "tv/statictext.h"

namespace {

// The record: name (length byte + 20), day (32 bits), kind (word), options (word), list item (word).
constexpr std::size_t nameLaenge = 20;
// 31 bytes: the name field takes 0 to 20, the day starts at 21, the kind at 25, the options at 27
// and the list item at 29.
constexpr std::size_t satzGroesse = nameLaenge + 1 + 4 + 2 + 2 + 2;

std::string leseName(const std::vector<std::byte>& r) {
    // The length byte is capped at 20, so a larger value cannot read on into the day.
    std::size_t n = std::min(static_cast<std::size_t>(r[0]), nameLaenge);
    return std::string(reinterpret_cast<const char*>(r.data()) + 1, n);
}

// Puts the number together from its lowest byte up: 2C 01 gives 0x2C + 0x100 = 300. breite may be
// at most 4; two-byte values are never negative.
int leseZahl(const std::vector<std::byte>& r, std::size_t an, std::size_t breite) {
    uint32_t w = 0;
    for (std::size_t i = 0; i < breite; ++i) w |= static_cast<uint32_t>(r[an + i]) << (8 * i);
    return static_cast<int>(static_cast<int32_t>(w));
}

}  // namespace

uint16_t zeigeSteuerelementeDialog() {
    auto d = std::make_unique<TDialog>(TRect(0, 0, 62, 20), "Alle Steuerelemente");
    d->options |= ofCentered;
    d->insert(std::make_unique<TStaticText>(TRect(2, 1, 60, 2),
                                            std::string(1, zentriermarke) + "Ein Dialog mit jedem Steuerelement"));
    auto* name = d->insert(std::make_unique<TInputLine>(TRect(12, 3, 34, 4), nameLaenge));
    d->insert(std::make_unique<TLabel>(TRect(2, 3, 11, 4), "~N~ame:", name));
    auto pruefer = std::make_unique<TRangeValidator>(1, 31);
    // Makes the day travel as a 32-bit number instead of text, as satzGroesse expects.
    pruefer->options |= voTransfer;
    auto* tag = d->insert(std::make_unique<TInputLine>(TRect(12, 5, 17, 6), 2, std::move(pruefer)));
    d->insert(std::make_unique<TLabel>(TRect(2, 5, 11, 6), "~T~ag:", tag));
    auto* art = d->insert(std::make_unique<TRadioButtons>(
        TRect(3, 8, 24, 11), std::vector<std::string>{"~G~regorianisch", "J~u~lianisch", "Jü~d~isch"_cp}));
    d->insert(std::make_unique<TLabel>(TRect(2, 7, 12, 8), "~K~alender", art));
    auto* schalter = d->insert(
        std::make_unique<TCheckBoxes>(TRect(26, 8, 46, 10), std::vector<std::string>{"~F~este", "~G~edenktage"}));
    d->insert(std::make_unique<TLabel>(TRect(25, 7, 37, 8), "~A~nzeigen", schalter));
    auto* balken = d->insert(std::make_unique<TScrollBar>(TRect(45, 13, 46, 18)));
    auto* liste = d->insert(std::make_unique<TListBox>(TRect(3, 13, 45, 18), 2, balken));
    liste->newList({"Januar", "Februar", "März"_cp, "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
                    "November", "Dezember"});
    d->insert(std::make_unique<TLabel>(TRect(2, 12, 14, 13), "~M~onate", liste));
    d->insert(std::make_unique<TButton>(TRect(48, 3, 60, 5), "O~K~", cmOK, bfDefault));
    d->insert(std::make_unique<TButton>(TRect(48, 6, 60, 8), "Abbruch", cmCancel, bfNormal));
    name->select();

    std::vector<std::byte> satz(satzGroesse);
    // This is the lowest byte of the day; zero would lie outside the validator's range.
    satz[nameLaenge + 1] = std::byte{1};  // day 1
    d->setData(satz);
    uint16_t ergebnis = TProgram::deskTop->execView(*d);
    if (ergebnis == cmCancel) return ergebnis;
    d->getData(satz);
    std::size_t an = nameLaenge + 1;
    // The list item counts from 0 and is shown from 1: März is item 2 and appears as Monat 3.
    std::string text = "Name " + leseName(satz) + ", Tag " + std::to_string(leseZahl(satz, an, 4)) + ", Art " +
                       std::to_string(leseZahl(satz, an + 4, 2)) + ", Schalter " +
                       std::to_string(leseZahl(satz, an + 6, 2)) + ", Monat " +
                       std::to_string(leseZahl(satz, an + 8, 2) + 1);
    messageBox(text, mfInformation | mfOKButton);
    return ergebnis;
}
