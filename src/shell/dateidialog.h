#pragma once
// The program's file dialog, its save dialog with the overwrite question, and the dialog hook of
// the framework's editor.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "tv/filedialog.h"

inline constexpr uint16_t stDateidialog = 1004;

class ty_Dateidialog : public TFileDialog {
public:
    // The framework's file dialog with a default button named after the title ("Laden" gives
    // "~L~aden") unless `knopf` names it, three rows below its first button; the name line has
    // the focus.
    ty_Dateidialog(std::string_view name, const std::string& titel, const std::string& beschriftung, uint16_t optionen,
                   uint8_t verlauf, const std::string& knopf = {});

    // The help command goes to the application as a broadcast; the tutorial command closes the
    // dialog and is put back, so that the tutorial starts once the dialog is gone.
    void handleEvent(TEvent& event) override;
};

// The button text made from a dialog title: "~" + first character + "~" + characters 2 to 9,
// cut before the first space.
std::string gibKnopftext(std::string_view titel);

// Runs the dialog until a name is chosen that does not exist or may be overwritten. `name` goes
// in and comes out; for the existence test a name without "." gets "." and `endung`. Result:
// the dialog's command, cmYes after "overwrite", cmCancel. The dialog is released.
uint16_t speichereUnter(std::unique_ptr<TFileDialog> dialog, std::string& name, std::string_view endung);

// The framework's editor dialog hook of the program: "save as" asks with speichereUnter on
// kMusterMaske, everything else goes to the framework's own dialogs.
uint16_t editorDialogDesProgramms(int dialog, void* info);

// The question before overwriting a file, in the language chosen.
std::string gibUeberschreibenFrage(bool englisch);
