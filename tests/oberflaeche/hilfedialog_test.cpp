// The dialog base of the program: commands of its ending set end a modal run, the tutorial's
// command is handed on to the application, the stored form of the set.
#include "oberflaeche/hilfedialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "basis/befehle.h"
#include "streams/memorystream.h"
#include "tv/button.h"
#include "tv/display/speicheranzeige.h"
#include "tv/program.h"

namespace {

// Fixture with a dialog of two buttons; SetUp puts nothing into its ending set, so a test adds the
// commands it needs. einsatz holds on to anzeige, which is therefore declared before it and
// destroyed after it.
class HilfeDialog : public ::testing::Test {
protected:
    void SetUp() override {
        anzeige.leerlaufGrenze = 200;
        app = std::make_unique<TApplication>();
        app->initProgram();
        dialog = std::make_unique<ty_Dialog>(TRect(0, 0, 40, 10), "Probe");
        dialog->insert(std::make_unique<TButton>(TRect(2, 2, 14, 4), "~E~nde", 100, bfDefault));
        dialog->insert(std::make_unique<TButton>(TRect(2, 5, 14, 7), "~L~ernen", cmLernprogramm, bfNormal));
    }
    // The dialog goes while the application still stands, and shutDownProgram runs before the
    // object it works on is freed.
    void TearDown() override {
        dialog.reset();
        app->shutDownProgram();
        app.reset();
    }

    // The fixture keeps owning the dialog, so a test can still look at it after the run.
    uint16_t laufe() { return TProgram::deskTop->execView(*dialog); }

    TSpeicheranzeige anzeige{80, 25};
    TAnzeigeEinsatz einsatz{anzeige};
    std::unique_ptr<TApplication> app;
    std::unique_ptr<ty_Dialog> dialog;
};

TEST_F(HilfeDialog, BefehlDerEndemengeBeendet) {
    dialog->endeBefehle.set(100);
    anzeige.taste(kbAltE);
    EXPECT_EQ(laufe(), 100);
}

TEST_F(HilfeDialog, BefehlAusserhalbDerEndemengeBeendetNicht) {
    // The button raises 100, which is not in the ending set here; the run goes on to the Esc and
    // returns cmCancel.
    anzeige.taste(kbAltE);
    anzeige.taste(kbEsc);
    EXPECT_EQ(laufe(), cmCancel);
}

TEST_F(HilfeDialog, LernprogrammGehtNachDemSchliessenAnDieAnwendung) {
    dialog->endeBefehle.set(cmLernprogramm);
    anzeige.taste(kbAltL);
    EXPECT_EQ(laufe(), cmLernprogramm);
    // The command has to arrive twice: as the result of the run and as the next event the
    // application fetches.
    TEvent danach;
    app->getEvent(danach);
    EXPECT_EQ(danach.what, evCommand);
    EXPECT_EQ(danach.command, cmLernprogramm);
}

TEST_F(HilfeDialog, HilfeBefehlWirdVerbrauchtUndBeendetNicht) {
    // Being in the ending set does not let cmHelp end the run: the event is cleared, and it takes
    // the queued Esc to finish.
    dialog->endeBefehle.set(cmHelp);
    TEvent hilfe = TEvent::befehl(cmHelp);
    dialog->handleEvent(hilfe);
    EXPECT_EQ(hilfe.what, evNothing);
    anzeige.befehl(cmHelp);
    anzeige.taste(kbEsc);
    EXPECT_EQ(laufe(), cmCancel);
}

TEST_F(HilfeDialog, GespeicherteFormDerEndemenge) {
    dialog->endeBefehle.set(0);
    dialog->endeBefehle.set(9);
    dialog->endeBefehle.set(253);
    const auto bytes = dialog->gibEndeBefehlsbytes();
    // Command n is bit n % 8 of byte n / 8: 0 gives 0x01 in byte 0, 9 gives bit 1 (0x02) in byte
    // 1, and 253 gives bit 5 (0x20) in byte 31.
    EXPECT_EQ(bytes[0], 0x01);
    EXPECT_EQ(bytes[1], 0x02);
    EXPECT_EQ(bytes[31], 0x20);
    ty_Dialog anderer(TRect(0, 0, 10, 5), "");
    anderer.setzeEndeBefehlsbytes(bytes);
    EXPECT_EQ(anderer.endeBefehle, dialog->endeBefehle);
}

TEST_F(HilfeDialog, StromformMitEndemenge) {
    TStreamRegistry typen;
    registriereDialog(typen);
    dialog->endeBefehle.set(100);
    dialog->endeBefehle.set(cmLernprogramm);
    dialog->helpCtx = hcDatumsfenster;
    TMemoryStream aus(typen);
    aus.put(*dialog);
    ASSERT_TRUE(aus.ok());

    TMemoryStream ein(aus.daten(), typen);
    auto geladen = ein.getAs<ty_Dialog>();
    ASSERT_TRUE(ein.ok());
    ASSERT_NE(geladen, nullptr);
    EXPECT_EQ(geladen->title, "Probe");
    EXPECT_EQ(geladen->helpCtx, hcDatumsfenster);
    EXPECT_EQ(geladen->endeBefehle, dialog->endeBefehle);
    EXPECT_EQ(geladen->subviews().size(), dialog->subviews().size());

    // The ending set cut short: the stream is in error and no dialog comes back.
    std::vector<char> kurz(aus.daten().begin(), aus.daten().end() - 5);
    TMemoryStream abgeschnitten(kurz, typen);
    EXPECT_EQ(abgeschnitten.getAs<ty_Dialog>(), nullptr);
    EXPECT_FALSE(abgeschnitten.ok());
}

}  // namespace
