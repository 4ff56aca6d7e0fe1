#pragma once
// The standard file dialog: a name line, the list of the files of a directory that match the
// wildcard (regardless of case) with its subdirectories and "..", and an information pane on
// the focused entry. Typing a wildcard or a directory into the name line and confirming lists
// that; confirming a file name ends the dialog.
#include <string>

#include "tv/dateiliste.h"
#include "tv/dialog.h"
#include "tv/inputline.h"
#include "tv/listviewer.h"

// Options: which buttons the dialog has (the cancel button it always has).
enum : uint16_t {
    fdOKButton = 0x0001,
    fdOpenButton = 0x0002,
    fdReplaceButton = 0x0004,
    fdClearButton = 0x0008,
    fdHelpButton = 0x0010,
    fdNoLoadDir = 0x0100,
};

enum : uint16_t {
    cmFileOpen = 800,
    cmFileReplace = 801,
    cmFileClear = 802,
    // Broadcasts of the file list: an entry got the focus (info: the TDateiEintrag), an entry
    // was chosen by a double click or the space bar.
    cmFileFocused = 810,
    cmFileDoubleClicked = 811,
};

// The name line shows the entry focused in the list while it does not have the focus itself.
class TFileInputLine : public TInputLine {
public:
    TFileInputLine(const TRect& bounds, int maxLen);
    void handleEvent(TEvent& event) override;
};

class TFileList : public TListViewer {
public:
    TFileList(const TRect& bounds, TScrollBar* hScrollBar);

    std::string getText(int item, int maxLen) override;
    void focusItem(int item) override;
    void selectItem(int item) override;
    std::size_t dataSize() override { return 0; }
    void getData(std::span<std::byte>) override {}
    void setData(std::span<const std::byte>) override {}

    // Lists the directory (ending with "/") for the wildcard; warns "Zu viele Dateien." when
    // it holds more entries than are listed.
    void readDirectory(const std::string& verzeichnis, const std::string& wildcard);
    const TDateiEintrag* eintrag(int item) const;
    const std::vector<TDateiEintrag>& eintraege() const { return liste.eintraege; }

    std::string wildcard;

private:
    TDateiliste liste;
};

// Two rows: the directory with the wildcard, and the focused entry's name, size, date and time.
class TFileInfoPane : public TView {
public:
    explicit TFileInfoPane(const TRect& bounds);
    void draw() override;
    TPalette getPalette() const override;
    void handleEvent(TEvent& event) override;

    std::string verzeichnis;
    std::string wildcard;
    bool hatEintrag = false;
    TDateiEintrag eintrag;
};

class TFileDialog : public TDialog {
public:
    struct Argumente {
        std::string wildCard;
        std::string title;
        std::string inputName;
        uint16_t options = 0;
    };

    // `wildCard` may carry a directory ("daten/*.zkr"); `inputName` labels the name line.
    // The history number is accepted for the callers' sake; the dialog keeps no history lists.
    TFileDialog(std::string_view wildCard, std::string title, const std::string& inputName, uint16_t options,
                uint8_t histId);
    // Stored as its construction: wildcard, title, label of the name line, options.
    explicit TFileDialog(TStream& s);
    explicit TFileDialog(const Argumente& a);
    uint16_t streamTyp() const override;
    void store(TStream& s) const override;

    void handleEvent(TEvent& event) override;
    bool valid(uint16_t command) override;
    // The chosen file as a full path; a name without extension gets that of the wildcard when
    // the wildcard has a fixed one.
    std::string getFileName() const;
    // The dialog's data is the name line's text.
    std::size_t dataSize() override;
    void getData(std::span<std::byte> rec) override;
    void setData(std::span<const std::byte> rec) override;
    // Puts a name (or pattern) into the name line.
    void setzeDateiname(std::string_view name);

    // Lists `directory` for `wildCard` again.
    void readDirectory();

    TFileInputLine* fileName = nullptr;
    TFileList* fileList = nullptr;
    TFileInfoPane* infoPane = nullptr;
    std::string wildCard;
    std::string directory;
    std::string eingabeName;
    uint16_t dialogOptionen = 0;

private:
    bool pruefeEingabe();
};
