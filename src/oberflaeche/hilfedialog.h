#pragma once
// The common base of every dialog of the program: the "~H~ilfe" button opens the help page of
// the dialog's help context, and a set of commands can end the dialog while it runs modally.
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "tv/dialog.h"

inline constexpr uint16_t stDialog = 1203;

class TStreamRegistry;

class ty_Dialog : public TDialog {
public:
    ty_Dialog(const TRect& grenzen, std::string titel);
    // The stored form: the framework dialog's, then the 32 bytes of endeBefehle.
    explicit ty_Dialog(TStream& s);

    uint16_t streamTyp() const override { return stDialog; }
    void store(TStream& s) const override;

    // After the framework's dialog: cmHelp opens the help on the topic of the help context;
    // a command of endeBefehle ends the modal run (cmLernprogramm is also handed on to the
    // application, which carries it out once the dialog has closed).
    void handleEvent(TEvent& event) override;

    // The stored form of endeBefehle: bit n of byte n / 8 for command n.
    std::array<uint8_t, 32> gibEndeBefehlsbytes() const;
    void setzeEndeBefehlsbytes(const std::array<uint8_t, 32>& bytes);

    // Commands 0 to 255 that end the dialog.
    std::bitset<256> endeBefehle;
};

// Registers the stream type of ty_Dialog (with the framework's controls it holds).
void registriereDialog(TStreamRegistry& registry);

// The framework's execute-dialog: loads the record into the controls, runs the dialog modally
// on the desktop and, unless it ends with cmCancel, writes the controls' values back into it.
// Without a desktop the result is cmCancel.
uint16_t fuehreDialogAus(TDialog& dialog, std::span<std::byte> satz);
