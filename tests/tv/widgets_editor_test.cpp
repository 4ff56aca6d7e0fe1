/*
 * Drives the text editor and its windows on an in-memory screen and checks buffer text,
 * selections, files on disk and enabled commands. The fixture sends the editor's dialog requests
 * through the global editorDialog hook to a scripted handler, which logs them and answers from a
 * record that the running test fills in. Tests call editor methods directly, or queue keys,
 * commands and check lambdas that the application or a modal dialog consumes later. The hook, the
 * flags and the clipboard are global, so set up puts hook and flags into a known state and tear
 * down resets the hook and the clipboard.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dos/dateischreiben.h"
#include "testverzeichnis.h"
#include "tv/editor.h"
#include "widgets_umgebung.h"

namespace {

// A scripted editor dialog: records the requests, answers the find/replace dialogs with the
// prepared records and the replace questions with the prepared answers.
struct Skript {
    // Kept in call order, notices such as edSearchFailed included; tests clear it just before the
    // step whose requests they compare.
    std::vector<int> anfragen;
    TFindDialogRec suche;
    TReplaceDialogRec ersetze;
    // Used up from the front, one per replace prompt.
    std::vector<uint16_t> antworten;
    std::string speichernAls;
    // Answers both save questions, edSaveModify and edSaveUntitled.
    uint16_t frage = cmYes;
};
// The hook receives nothing but the dialog number and the info pointer, so it reaches the running
// test's script through this global.
Skript* skript = nullptr;

// The dialog number alone decides what info points to, and the casts are unchecked: a find record,
// a replace record or, for edSaveAs, a std::string.
uint16_t skriptDialog(int dialog, void* info) {
    skript->anfragen.push_back(dialog);
    switch (dialog) {
        case edFind: *static_cast<TFindDialogRec*>(info) = skript->suche; return cmOK;
        case edReplace: *static_cast<TReplaceDialogRec*>(info) = skript->ersetze; return cmOK;
        case edReplacePrompt: {
            // A prompt beyond the prepared answers cancels; front() on an empty vector would be
            // undefined behaviour.
            if (skript->antworten.empty()) return cmCancel;
            uint16_t a = skript->antworten.front();
            skript->antworten.erase(skript->antworten.begin());
            return a;
        }
        case edSaveAs: *static_cast<std::string*>(info) = skript->speichernAls; return cmOK;
        case edSaveModify:
        case edSaveUntitled: return skript->frage;
        // Notices such as edSearchFailed and edWriteError carry no decision, so being logged above
        // is enough.
        default: return cmOK;
    }
}

class WidgetsEditor : public WidgetsUmgebung {
protected:
    void SetUp() override {
        WidgetsUmgebung::SetUp();
        skript = &s;
        editorDialog = skriptDialog;
        TEditor::editorFlags = 0;
    }
    void TearDown() override {
        // The hook is restored before skript becomes null, so a request raised during the base
        // shutdown cannot reach skriptDialog and dereference a null pointer.
        editorDialog = standardEditorDialog;
        skript = nullptr;
        // Tests own their clipboard editor in a local unique_ptr, which is already destroyed here;
        // the static pointer must not carry over into the next test.
        TEditor::clipboard = nullptr;
        WidgetsUmgebung::TearDown();
    }
    // Opens an untitled window and hands back its editor. The desktop takes over the window, so
    // the reference holds only while that window stays inserted; the raw pointer has to be fetched
    // before the move.
    TEditor& editor(std::string_view text) {
        auto w = std::make_unique<TEditWindow>(TRect(0, 0, 60, 15), "", wnNoNumber);
        TFileEditor* e = w->editor;
        TProgram::deskTop->insert(std::move(w));
        e->setzeText(text);
        return *e;
    }
    Skript s;
};

}  // namespace

// The words start at offsets 4, 13, 22 and 27. Case sensitivity drops "tag" at 13 and "TAG" at 22,
// whole words drops the start of "Tagmerk" at 27, and both together leave 4.
TEST_F(WidgetsEditor, FindSelectsTheNextMatchWithItsOptions) {
    TEditor& e = editor("Ein Tag, ein tag, EIN TAG. Tagmerk");
    struct Fall {
        uint16_t optionen;
        std::vector<std::size_t> funde;
    } faelle[] = {
        {0, {4, 13, 22, 27}},
        {efCaseSensitive, {4, 27}},
        {efWholeWordsOnly, {4, 13, 22}},
        {efCaseSensitive | efWholeWordsOnly, {4}},
    };
    for (const auto& f : faelle) {
        // Searching starts at the cursor, which the previous row left behind its last match.
        e.setCurPtr(0, false);
        s.suche = {"Tag", f.optionen};
        s.anfragen.clear();
        e.find();
        std::vector<std::size_t> gefunden;
        // find() logs edFind first, so back() has an element to read. Later hits log nothing, and
        // a miss appends edSearchFailed and ends the loop; the limit of 6 stops a search that
        // never fails.
        while (s.anfragen.back() != edSearchFailed && gefunden.size() < 6) {
            gefunden.push_back(e.puffer().selStart());
            // The cursor stands behind the match, so the next search moves on instead of finding
            // the same place again.
            EXPECT_EQ(e.puffer().cursor(), e.puffer().selEnd());
            e.doSearchReplace();
        }
        EXPECT_EQ(gefunden, f.funde) << f.optionen;
        EXPECT_EQ(s.anfragen.back(), edSearchFailed);
    }
}

TEST_F(WidgetsEditor, ReplaceWithConfirmationAndReplaceAll) {
    TEditor& e = editor("a-a-a-a");
    s.ersetze = {"a", "bb", efPromptOnReplace | efReplaceAll};
    // One answer per "a": the first and third are replaced, the second is kept, and the cancel at
    // the fourth ends the run with the earlier changes in place.
    s.antworten = {cmYes, cmNo, cmYes, cmCancel};
    e.replace();
    EXPECT_EQ(e.puffer().text(), "bb-a-bb-a");
    EXPECT_TRUE(e.modified);

    // Without a question everything at once, and no "not found" at the end.
    e.setCurPtr(0, false);
    s.anfragen.clear();
    s.ersetze = {"bb", "c", efReplaceAll};
    e.replace();
    EXPECT_EQ(e.puffer().text(), "c-a-c-a");
    EXPECT_EQ(std::count(s.anfragen.begin(), s.anfragen.end(), edSearchFailed), 0);
    // A replacement that contains the search text is not searched again.
    e.setCurPtr(0, false);
    s.ersetze = {"a", "aa", efReplaceAll};
    e.replace();
    EXPECT_EQ(e.puffer().text(), "c-aa-c-aa");
    // Undo takes back the last replacement.
    e.undo();
    // Undo covers a single replacement, not the whole run: the second "aa" returns to "a" while
    // the first stays.
    EXPECT_EQ(e.puffer().text(), "c-aa-c-a");
}

// The input is only queued until app->run() at the end; the lambdas check the state between the
// events. "!" makes the second line "zwei!", cutting the marked "zwei" leaves "!", and pasting at
// the top of the text gives "zweieins".
TEST_F(WidgetsEditor, TypingCursorKeysClipboardAndUndo) {
    auto ablage = std::make_unique<TFileEditor>(TRect(0, 0, 10, 5), nullptr, nullptr, nullptr, "");
    ablage->canUndo = false;
    TEditor::clipboard = ablage.get();
    TEditor& e = editor("eins\nzwei\n");
    e.select();
    anzeige.taste(kbDown);
    anzeige.taste(kbEnd);
    anzeige.text("!");
    anzeige.taste(kbHome);
    // Ctrl-K B, cursor right 4, Ctrl-K K: marks "zwei".
    anzeige.taste(ctrlCodeFuerZeichen('K'));
    anzeige.taste(tastencodeFuerZeichen('b'));
    for (int i = 0; i < 4; ++i) anzeige.taste(kbRight);
    anzeige.taste(ctrlCodeFuerZeichen('K'));
    anzeige.taste(tastencodeFuerZeichen('k'));
    anzeige.befehl(cmCut);
    anzeige.taste(kbCtrlPgUp);
    anzeige.befehl(cmPaste);
    anzeige.aktion([&] {
        EXPECT_EQ(e.puffer().text(), "zweieins\n!\n");
        EXPECT_EQ(TEditor::clipboard->puffer().text(), "zwei");
        // The indicator on the frame shows line and column of the cursor.
        EXPECT_TRUE(zeigt(" 1:5 "));
        EXPECT_TRUE(zeigt("zweieins"));
    });
    anzeige.befehl(cmUndo);
    // One undo removes the paste but not the cut before it, so "zwei" is missing from both lines.
    anzeige.aktion([&] { EXPECT_EQ(e.puffer().text(), "eins\n!\n"); });
    // Quitting asks about the changed text; No drops it.
    s.frage = cmNo;
    anzeige.befehl(cmQuit);
    app->run();
    // The window has no file name, hence edSaveUntitled and not edSaveModify.
    EXPECT_EQ(std::count(s.anfragen.begin(), s.anfragen.end(), edSaveUntitled), 1);
}

TEST_F(WidgetsEditor, FileEditorSavesWithBackupAndAsksOnClose) {
    const ty_Tempverzeichnis ort("tvw_editor");
    const auto& ordner = ort.pfad();
    auto datei = ordner / "probe.zkr";
    std::ofstream(datei, std::ios::binary) << "alt\r\nzeile\r\n";

    TEditor::editorFlags = efBackupFiles;
    auto w = std::make_unique<TEditWindow>(TRect(0, 0, 60, 15), datei.string(), 1);
    TFileEditor* e = w->editor;
    EXPECT_EQ(w->getTitle(200), datei.string());
    TProgram::deskTop->insert(std::move(w));
    // Loading turns CR LF into LF; the byte comparisons below show that saving writes CR LF again.
    EXPECT_EQ(e->puffer().text(), "alt\nzeile\n");
    e->setCurPtr(0, false);
    e->insertText("neu ", false);
    EXPECT_TRUE(e->modified);

    s.frage = cmCancel;
    // valid(cmClose) asks because the text is modified: Cancel refuses the close, Yes saves first
    // and then allows it.
    EXPECT_FALSE(e->valid(cmClose));
    s.frage = cmYes;
    EXPECT_TRUE(e->valid(cmClose));
    EXPECT_FALSE(e->modified);
    std::ifstream neu(datei, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(neu), {}), "neu alt\r\nzeile\r\n");
    // The backup takes the file's name with the extension replaced by BAK and holds the content
    // from before the save.
    std::ifstream bak(ordner / "probe.BAK", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bak), {}), "alt\r\nzeile\r\n");

    // A save that fails on the way reports the write error and leaves the file as it was.
    struct Volle : ty_Schreibstoerung {
        // Fails the writing step alone and lets the other steps of a save go ahead.
        bool scheitert(ty_Schreibschritt schritt, const std::filesystem::path&) override {
            return schritt == ty_Schreibschritt::schreiben;
        }
    } volle;
    {
        // The disturbance is confined to this block; the untitled editor further down has to save
        // normally.
        ty_SchreibstoerungEinsatz einsatz(volle);
        e->insertText("x", false);
        s.anfragen.clear();
        EXPECT_FALSE(e->save());
        EXPECT_EQ(s.anfragen, (std::vector<int>{edWriteError}));
        // The text still counts as modified, so the unsaved "x" is not taken for stored.
        EXPECT_TRUE(e->modified);
    }
    std::ifstream unveraendert(datei, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(unveraendert), {}), "neu alt\r\nzeile\r\n");

    // An untitled editor asks for a name when saved.
    TEditor& leer = editor("x");
    // The cast holds because editor() returns the TFileEditor of its window as a TEditor
    // reference.
    auto* fe = static_cast<TFileEditor*>(&leer);
    s.speichernAls = (ordner / "unbenannt.txt").string();
    leer.insertText("y", false);
    s.anfragen.clear();
    EXPECT_TRUE(fe->valid(cmClose));
    // frage is still cmYes from above, so the save question leads on to the name request, which
    // speichernAls answers.
    EXPECT_EQ(s.anfragen, (std::vector<int>{edSaveUntitled, edSaveAs}));
    EXPECT_TRUE(std::filesystem::exists(ordner / "unbenannt.txt"));
}

// The editor's questions with Yes, No and Cancel are confirmation boxes.
TEST_F(WidgetsEditor, FragenDesEditorsSindBestaetigungen) {
    for (const int frage : {edSaveModify, edSaveUntitled}) {
        bool titel = false;
        // standardEditorDialog blocks until its box closes, so the look at the screen and the Esc
        // are queued beforehand and the result is kept in titel.
        anzeige.aktion([&] { titel = zeigt("Bestätigung") && !zeigt("Information"); });
        anzeige.taste(kbEsc);
        const std::string name = "a.txt";
        std::string kopie = name;
        EXPECT_EQ(standardEditorDialog(frage, &kopie), cmCancel);
        EXPECT_TRUE(titel) << frage;
    }
}

// A link planted under the backup's name is replaced, never written through.
TEST_F(WidgetsEditor, BackupReplacesAPlantedLink) {
    const ty_Tempverzeichnis ort("tvw_editor_bak");
    const auto& ordner = ort.pfad();
    auto datei = ordner / "probe.zkr";
    std::ofstream(datei, std::ios::binary) << "alt\r\n";
    std::ofstream(ordner / "opfer", std::ios::binary) << "unberuehrt";
    // Writing through the link would overwrite "opfer", whose content is compared after the save.
    std::filesystem::create_symlink(ordner / "opfer", ordner / "probe.BAK");

    TEditor::editorFlags = efBackupFiles;
    auto w = std::make_unique<TEditWindow>(TRect(0, 0, 60, 15), datei.string(), 1);
    TFileEditor* e = w->editor;
    TProgram::deskTop->insert(std::move(w));
    e->insertText("neu ", false);
    EXPECT_TRUE(e->save());
    auto lies = [](const std::filesystem::path& p) {
        std::ifstream ein(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(ein), {});
    };
    EXPECT_EQ(lies(ordner / "opfer"), "unberuehrt");
    EXPECT_FALSE(std::filesystem::is_symlink(ordner / "probe.BAK"));
    EXPECT_EQ(lies(ordner / "probe.BAK"), "alt\r\n");
    EXPECT_EQ(lies(datei), "neu alt\r\n");
}

TEST_F(WidgetsEditor, StandardFindDialogCarriesTextAndOptions) {
    editorDialog = standardEditorDialog;
    TEditor& e = editor("abc Wort wort");
    e.setCurPtr(0, false);
    // find() runs the dialog modally, so the check and the keys must be queued before the call.
    anzeige.aktion([&] { EXPECT_TRUE(zeigt("Suchen")); });
    anzeige.text("wort");
    anzeige.taste(kbTab);
    anzeige.taste(kbSpace);  // "~G~roß/klein beachten"
    anzeige.taste(kbEnter);
    e.find();
    EXPECT_EQ(TEditor::findStr, "wort");
    // A search ignoring case would stop at "Wort" at offset 4; 9 proves that the ticked option
    // took effect.
    EXPECT_EQ(e.puffer().selStart(), 9u);
    EXPECT_EQ(TEditor::editorFlags & efCaseSensitive, efCaseSensitive);

    anzeige.aktion([&] { EXPECT_TRUE(zeigt("Suchtext nicht gefunden.")); });
    anzeige.taste(kbEnter);
    e.doSearchReplace();
}

TEST_F(WidgetsEditor, ActiveEditorEnablesItsCommandsAndTakesThemAlong) {
    // Switched off first, so that finding them enabled later is the editor's doing; the base
    // fixture restores the command set afterwards.
    TView::disableCommands({cmCut, cmFind, cmSave});
    auto ablage = std::make_unique<TFileEditor>(TRect(0, 0, 10, 5), nullptr, nullptr, nullptr, "");
    TEditor::clipboard = ablage.get();
    TEditor& e = editor("abc");
    EXPECT_TRUE(TView::commandEnabled(cmFind));
    EXPECT_TRUE(TView::commandEnabled(cmSave));
    // Cut also needs a selection, which the next step provides.
    EXPECT_FALSE(TView::commandEnabled(cmCut));
    e.setSelect(0, 2, false);
    EXPECT_TRUE(TView::commandEnabled(cmCut));
    // Destroys the window together with its editor, so e must not be used from here on.
    TProgram::deskTop->destroy(e.owner);
    EXPECT_FALSE(TView::commandEnabled(cmFind));
    EXPECT_FALSE(TView::commandEnabled(cmCut));
}
