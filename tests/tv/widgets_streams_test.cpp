/*
 * Writes dialogs to a memory stream, reads them back and checks that the copy holds the same data,
 * links and focus and can be operated. The widget types are entered in a registry first, and that
 * registry serves both the writing and the reading stream. Damaged input is covered too: shortened
 * data and a forged control count must be refused.
 */
#include <gtest/gtest.h>

#include "streams/memorystream.h"
#include "tv/button.h"
#include "tv/cluster.h"
#include "tv/dialog.h"
#include "tv/filedialog.h"
#include "tv/inputline.h"
#include "tv/listviewer.h"
#include "tv/statictext.h"
#include "tv/widgetstreams.h"
#include "widgets_umgebung.h"

using WidgetsStreams = WidgetsUmgebung;

namespace {

// Builds a dialog holding the control kinds under test. The insertion order fixes the layout of
// the data record, so the record in the round trip test must follow it.
std::unique_ptr<TDialog> baueDialog() {
    auto d = std::make_unique<TDialog>(TRect(5, 2, 55, 20), "Gespeichert");
    d->helpCtx = 0xFEE2;
    // A leading \x03 centres static text; the escape ends before "M", which is no hex digit.
    d->insert(std::make_unique<TStaticText>(TRect(2, 1, 40, 2), "\x03Mitte"));
    auto tag = std::make_unique<TRangeValidator>(1, 31);
    // With voTransfer the line exchanges a 4-byte integer instead of a string.
    tag->options |= voTransfer;
    auto* zeile = d->insert(std::make_unique<TInputLine>(TRect(3, 3, 8, 4), 2, std::move(tag)));
    d->insert(std::make_unique<TLabel>(TRect(2, 2, 8, 3), "~T~ag", zeile));
    d->insert(std::make_unique<TInputLine>(
        TRect(10, 3, 30, 4), 11,
        std::make_unique<TStringLookupValidator>(std::vector<std::string>{"Heute", "Details"})));
    d->insert(
        std::make_unique<TInputLine>(TRect(32, 3, 40, 4), 3, std::make_unique<TFilterValidator>(" 0123456789Ff")));
    d->insert(std::make_unique<TRadioButtons>(TRect(3, 5, 20, 8), std::vector<std::string>{"~A~", "~B~", "~C~"}));
    d->insert(std::make_unique<TCheckBoxes>(TRect(22, 5, 40, 7), std::vector<std::string>{"~X~", "~Y~"}));
    // The scroll bar comes before the list, whose constructor takes the pointer to it.
    auto* balken = d->insert(std::make_unique<TScrollBar>(TRect(30, 9, 31, 14)));
    auto* liste = d->insert(std::make_unique<TListBox>(TRect(3, 9, 30, 14), 2, balken));
    liste->newList({"eins", "zwei", "drei"});
    d->insert(std::make_unique<TButton>(TRect(35, 10, 47, 12), "~O~K", cmOK, bfDefault));
    // Done last, so that the focus is on the day line when the dialog is stored.
    zeile->select();
    return d;
}

// The buffer is sized by dataSize(), so getData has room for the whole record.
std::vector<std::byte> datenVon(TDialog& d) {
    std::vector<std::byte> r(d.dataSize());
    d.getData(r);
    return r;
}

}  // namespace

TEST_F(WidgetsStreams, DialogWithEveryControlRoundTrips) {
    TStreamRegistry registry;
    registriereWidgetStreamtypen(registry);
    auto original = baueDialog();
    // 26 bytes in insertion order: day 4, lookup text 12, filter text 4, then 2 each for radio
    // buttons, check boxes and list. The values pick the third radio button, the first check box
    // and "drei". Static text, label, scroll bar and button add nothing.
    std::vector<std::byte> satz;
    haengeAn(satz, lang(17));
    haengeAn(satz, pascalText("Details", 11));
    haengeAn(satz, pascalText("F5", 3));
    haengeAn(satz, wort(2));
    haengeAn(satz, wort(1));
    haengeAn(satz, wort(2));
    original->setData(satz);

    TMemoryStream aus(registry);
    aus.put(original.get());
    ASSERT_TRUE(aus.ok()) << aus.fehlertext();

    TMemoryStream ein(aus.daten(), registry);
    auto geladen = ein.getAs<TDialog>();
    ASSERT_TRUE(geladen) << ein.fehlertext();
    EXPECT_EQ(geladen->title, "Gespeichert");
    EXPECT_EQ(geladen->helpCtx, 0xFEE2);
    EXPECT_EQ(geladen->getBounds(), original->getBounds());
    EXPECT_EQ(geladen->dataSize(), original->dataSize());
    // Compares the whole record, so a control loaded in another order or with another size would
    // show up here.
    EXPECT_EQ(datenVon(*geladen), satz);

    // Links are connected again: the label to its input line, the list to its scroll bar, and
    // the validators work as before.
    TLabel* label = nullptr;
    TListBox* liste = nullptr;
    std::vector<TInputLine*> zeilen;
    // Pointers in the copy are new, so the controls are found by type; the input lines come in
    // insertion order.
    for (TView* v : geladen->subviews()) {
        if (auto* l = dynamic_cast<TLabel*>(v)) label = l;
        if (auto* l = dynamic_cast<TListBox*>(v)) liste = l;
        if (auto* z = dynamic_cast<TInputLine*>(v)) zeilen.push_back(z);
    }
    ASSERT_TRUE(label && liste && zeilen.size() == 3);
    EXPECT_EQ(label->link, zeilen[0]);
    EXPECT_EQ(geladen->current, zeilen[0]);
    ASSERT_NE(liste->vScrollBar, nullptr);
    EXPECT_EQ(liste->list(), (std::vector<std::string>{"eins", "zwei", "drei"}));
    EXPECT_FALSE(zeilen[0]->validator->isValid("32"));
    // The trailing blank makes it a different string; the lookup wants an exact entry.
    EXPECT_FALSE(zeilen[1]->validator->isValid("Heute "));
    EXPECT_TRUE(zeilen[1]->validator->isValid("Heute"));
    // isValidInput takes the text as a variable, not a literal, hence the named string.
    std::string g = "G";
    EXPECT_FALSE(zeilen[2]->validator->isValidInput(g, false));

    // The loaded dialog runs: Alt+B chooses the second radio button, Enter ends it.
    anzeige.taste(altCodeFuerZeichen('B'));
    anzeige.taste(kbEnter);
    EXPECT_EQ(TProgram::deskTop->execView(*geladen), cmOK);
    // Offset 20 is the low byte of the radio value, behind 4 + 12 + 4 bytes of input lines. It was
    // 2 and becomes 1 with Alt+B; Enter then presses the default button, which yields cmOK.
    EXPECT_EQ(datenVon(*geladen)[4 + 12 + 4], std::byte{1});
}

TEST_F(WidgetsStreams, FileDialogStoresItsConstruction) {
    TStreamRegistry registry;
    registriereWidgetStreamtypen(registry);
    TFileDialog d("/tmp/*.zkr", "Laden", "Datei~n~ame:", fdOKButton, 0);
    d.helpCtx = 0xFEE0;
    TMemoryStream aus(registry);
    aus.put(&d);
    TMemoryStream ein(aus.daten(), registry);
    auto geladen = ein.getAs<TFileDialog>();
    ASSERT_TRUE(geladen) << ein.fehlertext();
    EXPECT_EQ(geladen->wildCard, "*.zkr");
    EXPECT_EQ(geladen->directory, "/tmp/");
    EXPECT_EQ(geladen->title, "Laden");
    EXPECT_EQ(geladen->helpCtx, 0xFEE0);
}

TEST_F(WidgetsStreams, DamagedDialogsAreRefusedAtEveryLength) {
    TStreamRegistry registry;
    registriereWidgetStreamtypen(registry);
    auto original = baueDialog();
    TMemoryStream aus(registry);
    aus.put(original.get());
    const std::vector<char>& ganz = aus.daten();
    // Tries each proper prefix, from the empty stream to one byte short of the full data.
    for (std::size_t n = 0; n < ganz.size(); ++n) {
        TMemoryStream ein(std::vector<char>(ganz.begin(), ganz.begin() + static_cast<std::ptrdiff_t>(n)), registry);
        auto d = ein.getAs<TDialog>();
        // A failed stream or a missing dialog counts as refusal; just a dialog from a stream still
        // in order is an error.
        EXPECT_FALSE(ein.ok() && d) << "Länge " << n;
    }
    // A huge control count is refused before anything is read.
    std::vector<char> kaputt = ganz;
    // Position of the control count: 11 bytes of title plus 19 bytes of other fields give 30. A
    // change to the stored layout or to the dialog's title moves it.
    const std::size_t anzahl = 2 + 8 + 1 + "Gespeichert"_cp.size() + 2 + 1 + 2 + 1 + 1 + 1;
    // Low byte first, the two bytes make 0x7FFF, a count of 32767.
    kaputt[anzahl] = static_cast<char>(0xFF);
    kaputt[anzahl + 1] = static_cast<char>(0x7F);
    TMemoryStream ein(kaputt, registry);
    EXPECT_FALSE(ein.getAs<TDialog>());
    EXPECT_FALSE(ein.ok());
}
