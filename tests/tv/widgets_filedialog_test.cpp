/*
 * Checks the file dialog's listing, its name line and the name it returns against a small
 * directory tree built anew for each test. Keys and check lambdas are queued on the display first;
 * execView then runs the dialog modally and works through them in order, so a lambda sees the
 * state after the keys queued before it. The language setting is global and is put back to German
 * after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <utime.h>

#include "testverzeichnis.h"
#include "tv/filedialog.h"
#include "tv/msgbox.h"
#include "widgets_umgebung.h"

namespace {

class WidgetsFileDialog : public WidgetsUmgebung {
protected:
    void SetUp() override {
        WidgetsUmgebung::SetUp();
        // The subdirectory must exist before the loop, because ofstream does not create
        // directories.
        std::filesystem::create_directories(ordner / "Unter");
        // The names cover mixed case, another extension, a hidden file and a file one level down.
        // The content is five bytes long, which is the size shown in the information line.
        for (const char* n : {"b.zkr", "A.ZKR", "c.txt", ".versteckt.zkr", "Unter/d.zkr"})
            std::ofstream(ordner / n) << "12345";
        pfad = ordner.string() + "/";
    }
    void TearDown() override {
        setzeEnglisch(false);
        WidgetsUmgebung::TearDown();
    }
    static std::vector<std::string> namen(const TFileDialog& d) {
        std::vector<std::string> n;
        for (int i = 0; i < d.fileList->range; ++i) n.push_back(d.fileList->getText(i, 80));
        return n;
    }
    ty_Tempverzeichnis ort{"tvw_dateien"};
    // Initialised from ort, so it must stay declared after it.
    const std::filesystem::path ordner = ort.pfad();
    std::string pfad;
};

}  // namespace

TEST_F(WidgetsFileDialog, ListsMatchingFilesRegardlessOfCaseThenDirectories) {
    TFileDialog d(pfad + "*.zkr", "Laden", "Datei~n~ame:", fdOKButton, 0);
    EXPECT_EQ(d.directory, pfad);
    EXPECT_EQ(d.wildCard, "*.zkr");
    // "c.txt" fails the wildcard, and ".versteckt.zkr" is left out although its extension matches.
    EXPECT_EQ(namen(d), (std::vector<std::string>{"A.ZKR", "b.zkr", "Unter/", "../"}));
    EXPECT_EQ(d.fileName->text(), "*.zkr");
    // The information pane shows the directory with the wildcard and the first entry.
    EXPECT_EQ(d.infoPane->verzeichnis + d.infoPane->wildcard, pfad + "*.zkr");
    EXPECT_EQ(d.infoPane->eintrag.name, "A.ZKR");
    // The size ends in column 15: 6 characters of blank and name, 8 blanks, then the "5"; with 10
    // more blanks that makes the 25 compared.
    EXPECT_EQ(infoZeile(d.infoPane->eintrag).substr(0, 25),
              " A.ZKR" + std::string(8, ' ') + "5" + std::string(10, ' '));
}

TEST_F(WidgetsFileDialog, ParentEntryCarriesTheParentDirectorysTime) {
    std::tm ortszeit{};
    ortszeit.tm_year = 2020 - 1900;
    // tm_mon counts from 0, so 2 is March; tm_isdst = -1 below lets mktime work out daylight
    // saving time itself.
    ortszeit.tm_mon = 2;
    ortszeit.tm_mday = 15;
    ortszeit.tm_hour = 12;
    ortszeit.tm_min = 30;
    ortszeit.tm_isdst = -1;
    std::time_t zeit = std::mktime(&ortszeit);
    const struct utimbuf zeiten = {zeit, zeit};
    // Set after the tree is built, since creating entries would change the directory's time again.
    ASSERT_EQ(::utime(ordner.c_str(), &zeiten), 0);

    TDateiliste liste = leseDateiliste(pfad + "Unter/", "*.zkr");
    ASSERT_FALSE(liste.eintraege.empty());
    const TDateiEintrag& hoch = liste.eintraege.back();
    ASSERT_EQ(hoch.name, "..");
    EXPECT_EQ(hoch.zeit, zeit);
    EXPECT_NE(infoZeile(hoch).find("15. Mär. 2020  12:30"_cp), std::string::npos) << infoZeile(hoch);
}

TEST_F(WidgetsFileDialog, TypedWildcardAndDirectoryAreListedAndAFileEndsTheDialog) {
    TFileDialog d(pfad + "*.zkr", "Laden", "Datei~n~ame:", fdOKButton, 0);
    anzeige.text("*.TXT");
    anzeige.taste(kbEnter);
    anzeige.aktion([&] {
        // The typed "*.TXT" replaces the old wildcard and finds "c.txt" regardless of case;
        // directories are listed whatever the wildcard.
        EXPECT_EQ(namen(d), (std::vector<std::string>{"c.txt", "Unter/", "../"}));
        EXPECT_TRUE(zeigt("c.txt"));
    });
    // Matches "Unter" despite the lower case; the dialog changes into it and keeps the wildcard
    // typed before.
    anzeige.text("unter");
    anzeige.taste(kbEnter);
    anzeige.aktion([&] {
        EXPECT_EQ(d.directory, pfad + "Unter/");
        EXPECT_EQ(d.fileName->text(), "*.TXT");
    });
    anzeige.text("neu");
    anzeige.taste(kbEnter);
    // The queued input is processed here. The file "neu.TXT" does not exist, yet the name is
    // accepted.
    EXPECT_EQ(TProgram::deskTop->execView(d), cmFileOpen);
    EXPECT_EQ(d.getFileName(), pfad + "Unter/neu.TXT");  // the wildcard's extension
}

TEST_F(WidgetsFileDialog, FocusedEntryFillsTheNameLineAndDoubleClickChooses) {
    TFileDialog d(pfad + "*.zkr", "Laden", "Datei~n~ame:", fdOKButton, 0);
    d.fileList->select();
    anzeige.taste(kbDown);
    anzeige.aktion([&] { EXPECT_EQ(d.fileName->text(), "b.zkr"); });
    anzeige.taste(kbDown);
    // A focused directory is shown with the wildcard appended, so choosing it lists that directory
    // with the same filter.
    anzeige.aktion([&] { EXPECT_EQ(d.fileName->text(), "Unter/*.zkr"); });
    anzeige.taste(kbSpace);  // chooses the directory: lists it
    anzeige.aktion([&] { EXPECT_EQ(namen(d), (std::vector<std::string>{"d.zkr", "../"})); });
    // Puts the focus back on the list and on its first entry, "d.zkr", so that the next Space
    // chooses a file.
    anzeige.aktion([&] {
        d.fileList->select();
        d.fileList->focusItemNum(0);
    });
    anzeige.taste(kbSpace);
    // Choosing in the list ends with cmOK, whereas Enter on a typed name ends with cmFileOpen in
    // the neighbouring tests.
    EXPECT_EQ(TProgram::deskTop->execView(d), cmOK);
    EXPECT_EQ(d.getFileName(), pfad + "Unter/d.zkr");
}

TEST_F(WidgetsFileDialog, BadNamesAndDirectoriesAreRefused) {
    struct Fall {
        const char* eingabe;
        const char* meldung;
    } faelle[] = {
        {"a;b", "Ungültiger Dateiname."},
        {"fehlt/x.zkr", "Ungültiges Laufwerk oder"},
        {"fehlt/*.zkr", "Ungültiges Laufwerk oder"},
    };
    for (const auto& f : faelle) {
        TFileDialog d(pfad + "*.zkr", "Laden", "Datei~n~ame:", fdOKButton, 0);
        anzeige.text(f.eingabe);
        anzeige.taste(kbEnter);
        anzeige.aktion([&] { EXPECT_TRUE(zeigt(f.meldung)) << f.eingabe; });
        // This Enter closes the message box, not the dialog: the dialog goes on with the name line
        // focused, and Esc is needed to leave it.
        anzeige.taste(kbEnter);
        anzeige.aktion([&] { EXPECT_EQ(d.current, d.fileName); });
        anzeige.taste(kbEsc);
        EXPECT_EQ(TProgram::deskTop->execView(d), cmCancel) << f.eingabe;
    }
}

TEST_F(WidgetsFileDialog, ButtonTextsFollowTheLanguageAndTheExtensionIsAdded) {
    for (bool englisch : {false, true}) {
        // Switched before the dialog is constructed, so that building and drawing it both happen
        // in the same language.
        setzeEnglisch(englisch);
        TFileDialog d(pfad + "*.zkr", "Laden", "~N~ame", fdOpenButton | fdHelpButton, 0);
        anzeige.aktion([&] {
            const std::vector<std::string> texte =
                englisch ? std::vector<std::string>{"Open", "Cancel", "Help", "Files"}
                         : std::vector<std::string>{"Öffnen", "Abbruch", "Hilfe", "Dateien"};
            for (const auto& t : texte) EXPECT_TRUE(zeigt(t)) << t;
        });
        anzeige.text("fest");
        anzeige.taste(kbEnter);
        EXPECT_EQ(TProgram::deskTop->execView(d), cmFileOpen);
        // "fest" has no extension of its own and takes ".zkr" from the wildcard.
        EXPECT_EQ(d.getFileName(), pfad + "fest.zkr");
    }
}
