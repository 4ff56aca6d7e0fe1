#pragma once
// The editor: TEditor edits a text (code page 437) with cursor movement, selection, the
// clipboard, undo, find and replace; TFileEditor loads and saves it as a file; TEditWindow
// shows a file editor with scroll bars and the cursor indicator. Questions and dialogs of the
// editor go through the hook `editorDialog`, which the program may replace.
#include <cstdint>
#include <memory>
#include <string>

#include "tv/dialog.h"
#include "tv/editpuffer.h"
#include "tv/scrollbar.h"
#include "tv/view.h"
#include "tv/window.h"

// Requests of the editor to its dialog hook, with the meaning of `info`.
enum : int {
    edOutOfMemory = 0,     // none
    edReadError = 1,       // const std::string*: the file name
    edWriteError = 2,      // const std::string*
    edCreateError = 3,     // const std::string*
    edSaveModify = 4,      // const std::string*
    edSaveUntitled = 5,    // none
    edSaveAs = 6,          // std::string*: the file name, in and out
    edFind = 7,            // TFindDialogRec*, in and out
    edSearchFailed = 8,    // none
    edReplace = 9,         // TReplaceDialogRec*, in and out
    edReplacePrompt = 10,  // const TPoint*: the cursor in screen coordinates
};

// Broadcast to the owner when the editor's file name changed.
inline constexpr uint16_t cmUpdateTitle = 820;

inline constexpr int maxFindStrLen = 80;
inline constexpr int maxReplaceStrLen = 80;

struct TFindDialogRec {
    std::string find;
    uint16_t options = 0;
};

struct TReplaceDialogRec {
    std::string find;
    std::string replace;
    uint16_t options = 0;
};

using TEditorDialog = uint16_t (*)(int dialog, void* info);
// The framework's editor dialogs: the German questions and messages, the find and replace
// dialogs, and a file dialog for "save as".
uint16_t standardEditorDialog(int dialog, void* info);
// The hook in use (standardEditorDialog unless the program installs its own).
extern TEditorDialog editorDialog;

// The find dialog ("Suchen") and the replace dialog ("Ersetzen"). Their data records: the
// search text as a length byte with 80 characters, (the new text the same,) then the options
// as a word: bit 0 case, bit 1 whole words, bit 2 prompt, bit 3 replace all.
std::unique_ptr<TDialog> createFindDialog();
std::unique_ptr<TDialog> createReplaceDialog();

// The cursor position " Zeile:Spalte " on the window's bottom frame line, and the mark of a
// modified text in front of it.
class TIndicator : public TView {
public:
    explicit TIndicator(const TRect& bounds);
    void draw() override;
    TPalette getPalette() const override;
    void setState(uint16_t aState, bool enable) override;
    void setValue(TPoint aLocation, bool aModified);

    TPoint location;
    bool modified = false;
};

class TEditor : public TView {
public:
    TEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, TIndicator* indicator);
    // An editor that goes while it has the focus takes its commands with it.
    ~TEditor() override;

    void draw() override;
    TPalette getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(uint16_t aState, bool enable) override;
    void changeBounds(const TRect& bounds) override;
    bool valid(uint16_t command) override;

    // --- text
    void setzeText(std::string_view dateiText);
    const TEditPuffer& puffer() const { return text; }
    bool insertText(std::string_view s, bool selectText);
    bool insertFrom(TEditor& quelle);
    void deleteSelect();
    bool hasSelection() const { return text.hatAuswahl(); }
    void setSelect(std::size_t von, std::size_t bis, bool cursorStart);
    void setCurPtr(std::size_t p, bool erweitern);
    bool isClipboard() const { return clipboard == this; }

    // --- clipboard and undo
    bool clipCopy();
    void clipCut();
    void clipPaste();
    void undo();

    // --- find and replace with the static search settings
    void find();
    void replace();
    // Searches again with the last settings; replaces when they say so (asking first when
    // efPromptOnReplace is set, everything at once with efReplaceAll).
    void doSearchReplace();

    // Keeps the cursor on the screen and tells the scroll bars and the indicator.
    void trackCursor(bool zentriert);
    virtual void updateCommands();
    void setModified(bool m);

    TScrollBar* hScrollBar;
    TScrollBar* vScrollBar;
    TIndicator* indicator;
    TPoint delta;
    TPoint limit;
    bool modified = false;
    bool isValid = true;
    bool canUndo = true;
    bool overwrite = false;
    bool autoIndent = true;

    static TEditor* clipboard;
    static std::string findStr;
    static std::string replaceStr;
    static uint16_t editorFlags;

protected:
    TEditPuffer text;
    std::size_t blockAnfang = std::string::npos;
    bool warStrgK = false;
    bool warStrgQ = false;

    void zeichenEingabe(uint8_t c);
    void neueZeile();
    bool tasteBehandelt(const TEvent& event);
    void geaendert();
    void aktualisiereGrenzen();
    TPoint cursorPosition() const;
    std::size_t positionBei(TPoint lokal) const;
    bool search(const std::string& muster, uint16_t optionen);
    static void schalteBefehleAus();
};

class TFileEditor : public TEditor {
public:
    TFileEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, TIndicator* indicator,
                std::string_view fileName);

    void handleEvent(TEvent& event) override;
    // cmValid: the file could be read. Another command with a modified text asks whether to
    // save it (Yes saves, No drops the changes, Cancel keeps the editor open).
    bool valid(uint16_t command) override;
    void updateCommands() override;

    bool loadFile();
    bool save();
    bool saveAs();
    bool saveFile();

    std::string fileName;
    // The file on disk is in UTF-8 (a new file is too); else in code page 437.
    bool inUtf8 = true;
};

class TEditWindow : public TWindow {
public:
    TEditWindow(const TRect& bounds, std::string_view fileName, int16_t number);

    void close() override;
    std::string getTitle(int maxSize) override;
    void handleEvent(TEvent& event) override;
    void sizeLimits(TPoint& min, TPoint& max) override;

    TFileEditor* editor = nullptr;
};
