// Groups: focus and tab order, validation on leaving a field, broadcasts, modal execution with
// the command that ended it, data records in and out.
#include <gmock/gmock.h>

#include <cstring>

#include "core_testapp.h"

using ::testing::ElementsAre;

namespace {

// A selectable field with a number as its data; it may refuse to lose the focus.
class Feld : public TView {
public:
    // Fields given the same vector log into it together, so the order across them can be checked.
    // The vector is held by reference and must outlive their use.
    Feld(const TRect& r, std::vector<std::string>& protokoll, std::string name)
        : TView(r), protokoll_(protokoll), name_(std::move(name)) {
        options |= ofSelectable;
        eventMask |= evBroadcast;
    }
    // Refuses just the question whether the focus may leave, so `sperrt` does not block other
    // commands such as closing. The question is logged whatever the answer.
    bool valid(uint16_t command) override {
        if (command == cmReleasedFocus) protokoll_.push_back(name_ + " gefragt");
        return command != cmReleasedFocus || !sperrt;
    }
    void handleEvent(TEvent& event) override {
        TView::handleEvent(event);
        // cmReceivedFocus reaches the sibling fields too; infoPtr names the view that got the
        // focus, and without the comparison the siblings would log it as well.
        if (event.what == evBroadcast && event.command == cmReceivedFocus && event.infoPtr == this)
            protokoll_.push_back(name_ + " fokus");
        if (event.what == evBroadcast && event.command == cmTestB) {
            protokoll_.push_back(name_ + " rundruf");
            // Clearing the event ends the broadcast and makes message() return this view.
            if (schluckt) clearEvent(event);
        }
    }
    // The record is the raw bytes of `wert`, copied with memcpy so that it need not be aligned
    // within the group's record.
    std::size_t dataSize() override { return sizeof(int32_t); }
    void getData(std::span<std::byte> rec) override { std::memcpy(rec.data(), &wert, sizeof wert); }
    void setData(std::span<const std::byte> rec) override { std::memcpy(&wert, rec.data(), sizeof wert); }

    bool sperrt = false;
    bool schluckt = false;
    int32_t wert = 0;

private:
    std::vector<std::string>& protokoll_;
    std::string name_;
};

// A window that ends its modal run on cmOK or cmCancel, and refuses cmCancel while `halten`.
class Dialogfenster : public TWindow {
public:
    Dialogfenster() : TWindow(TRect(0, 0, 40, 10), "Dialog", wnNoNumber) {
        options |= ofCentered;
        palette = wpGrayWindow;
    }
    // TWindow sees the event first. endModal then ends the run with the command as the result of
    // execView. cmYes counts as well, which gives the nested runs a result distinct from cmOK.
    void handleEvent(TEvent& event) override {
        TWindow::handleEvent(event);
        if (event.what == evCommand && (event.command == cmOK || event.command == cmCancel || event.command == cmYes)) {
            endModal(event.command);
            clearEvent(event);
        }
    }
    // `halten` counts down on cmCancel alone, as && does not evaluate it for other commands. With
    // halten = 1 the first cancel finds 1 > 0 and is refused; a second would find 0 > 0 and go on
    // to TWindow::valid.
    bool valid(uint16_t command) override { return !(command == cmCancel && halten-- > 0) && TWindow::valid(command); }
    int halten = 0;
};

class GruppeTest : public TvTest {
protected:
    // The window owns the fields; a, b and c just point at them. Inserted first, a gets the focus
    // at once and logs "a fokus", which is why some tests clear the log afterwards.
    TWindow* mitFeldern() {
        TWindow* w = fenster(TRect(2, 2, 50, 14), "Felder");
        a = w->insert(std::make_unique<Feld>(TRect(2, 2, 20, 3), protokoll, "a"));
        b = w->insert(std::make_unique<Feld>(TRect(2, 4, 20, 5), protokoll, "b"));
        c = w->insert(std::make_unique<Feld>(TRect(2, 6, 20, 7), protokoll, "c"));
        return w;
    }
    std::vector<std::string> protokoll;
    Feld* a = nullptr;
    Feld* b = nullptr;
    Feld* c = nullptr;
};

TEST_F(GruppeTest, TabFolgtDerEinfuegereihenfolge) {
    TWindow* w = mitFeldern();
    EXPECT_EQ(w->current, a);
    EXPECT_TRUE(a->getState(sfFocused));
    std::vector<TView*> folge;
    // Keys and actions are queued and run by laufe(), so an action after each key records the
    // field before the next key moves on.
    for (uint16_t t : {kbTab, kbTab, kbTab, kbShiftTab, kbShiftTab}) {
        anzeige.taste(t);
        anzeige.aktion([&] { folge.push_back(w->current); });
    }
    laufe();
    EXPECT_THAT(folge, ElementsAre(b, c, a, c, b));
    EXPECT_TRUE(b->getState(sfFocused | sfSelected));
    EXPECT_FALSE(a->getState(sfFocused));
}

TEST_F(GruppeTest, GesperrteUndVersteckteFelderWerdenUebersprungen) {
    TWindow* w = mitFeldern();
    b->setState(sfDisabled, true);
    anzeige.taste(kbTab);
    anzeige.aktion([&] { EXPECT_EQ(w->current, c); });
    anzeige.aktion([&] {
        b->setState(sfDisabled, false);
        c->hide();
    });
    // Two Tabs between the two fields left return to the start, so ending on b shows that hiding c
    // had moved the focus there.
    anzeige.taste(kbTab);
    anzeige.taste(kbTab);
    laufe();
    EXPECT_EQ(w->current, b);
}

TEST_F(GruppeTest, ValidierungHaeltDenFokus) {
    mitFeldern();
    a->options |= ofValidate;
    a->sperrt = true;
    anzeige.taste(kbTab);
    anzeige.klick(5, 9);  // on field c: desktop row 1 + window row 2 + field row 6
    laufe();
    EXPECT_TRUE(a->getState(sfFocused));
    // ofValidate makes the group ask the field before the focus leaves; Tab and click ask once
    // each, and no "c fokus" follows.
    EXPECT_THAT(protokoll, ElementsAre("a fokus", "a gefragt", "a gefragt"));
}

TEST_F(GruppeTest, KlickWaehltDasFeld) {
    TWindow* w = mitFeldern();
    protokoll.clear();
    anzeige.klick(5, 9);
    laufe();
    EXPECT_EQ(w->current, c);
    EXPECT_THAT(protokoll, ElementsAre("c fokus"));
}

TEST_F(GruppeTest, RundrufErreichtAlleBisEinerIhnNimmt) {
    mitFeldern();
    protokoll.clear();
    EXPECT_EQ(message(TProgram::application, evBroadcast, cmTestB, nullptr), nullptr);
    b->schluckt = true;
    EXPECT_EQ(message(TProgram::application, evBroadcast, cmTestB, nullptr), b);
    EXPECT_THAT(protokoll, ElementsAre("a rundruf", "b rundruf", "c rundruf", "a rundruf", "b rundruf"));
}

TEST_F(GruppeTest, ModalerLaufGibtDenBefehlZurueck) {
    struct Fall {
        std::vector<uint16_t> befehle;
        int halten;
        uint16_t erwartet;
    };
    const Fall faelle[] = {
        {{cmOK}, 0, cmOK},
        {{cmCancel}, 0, cmCancel},
        {{cmCancel, cmYes}, 1, cmYes},  // the first cancel is refused by valid()
    };
    for (const Fall& f : faelle) {
        // The dialog lives on the stack and is just lent to the desktop, so execView must hand it
        // back without an owner. The commands are queued beforehand and must be used up by the
        // run.
        Dialogfenster dialog;
        dialog.halten = f.halten;
        anzeige.aktion([&] {
            EXPECT_EQ(TView::TopView(), &dialog);
            EXPECT_TRUE(anzeige.enthaelt(" Dialog "));
        });
        for (uint16_t b : f.befehle) anzeige.befehl(b);
        EXPECT_EQ(TProgram::deskTop->execView(dialog), f.erwartet);
        EXPECT_EQ(dialog.owner, nullptr);
        // Centred in the desktop of 80 × 23 cells.
        EXPECT_EQ(dialog.origin, (TPoint{20, 6}));
        EXPECT_FALSE(dialog.getState(sfModal));
        EXPECT_EQ(TView::TopView(), app.get());
        EXPECT_TRUE(anzeige.warteschlangeLeer());
    }
    bool nochDa = false;
    for (int y = 0; y < 25; ++y) nochDa |= app->bildschirm().text(y).find(" Dialog ") != std::string::npos;
    EXPECT_FALSE(nochDa);
}

TEST_F(GruppeTest, ModalerDialogSiehtEreignisseUndGibtDenFokusZurueck) {
    TWindow* w = mitFeldern();
    Dialogfenster dialog;
    std::vector<std::string> imDialog;
    auto* feld = dialog.insert(std::make_unique<Feld>(TRect(2, 2, 20, 3), imDialog, "d"));
    anzeige.aktion([&] {
        EXPECT_EQ(TView::TopView(), &dialog);
        EXPECT_TRUE(feld->getState(sfFocused));
        EXPECT_FALSE(a->getState(sfFocused));
    });
    anzeige.taste(kbAlt1);  // the application's keys do not reach it
    anzeige.befehl(cmOK);
    EXPECT_EQ(TProgram::deskTop->execView(dialog), cmOK);
    EXPECT_EQ(TProgram::deskTop->current, w);
    EXPECT_TRUE(a->getState(sfFocused));
}

TEST_F(GruppeTest, FensterWaehrendDesModalenLaufsGeschlossen) {
    TWindow* unten = fenster(TRect(0, 0, 30, 10), "Unten");
    TWindow* w = fenster(TRect(5, 2, 40, 12), "Weg");
    Dialogfenster dialog;
    // The window that had the focus before the run is destroyed during it, so execView cannot give
    // the focus back to it; the remaining window takes over.
    anzeige.aktion([&] { TProgram::deskTop->destroy(w); });
    anzeige.befehl(cmOK);
    EXPECT_EQ(TProgram::deskTop->execView(dialog), cmOK);
    EXPECT_EQ(TProgram::deskTop->current, unten);
    EXPECT_TRUE(unten->getState(sfActive));
}

TEST_F(GruppeTest, VerschachtelteModaleLaeufe) {
    Dialogfenster aussen;
    Dialogfenster innen;
    uint16_t innenErgebnis = 0;
    anzeige.aktion([&] {
        // cmYes is queued for the inner run; cmOK follows once that run has returned, so it ends
        // the outer one.
        anzeige.befehl(cmYes);
        innenErgebnis = TProgram::deskTop->execView(innen);
        EXPECT_EQ(TView::TopView(), &aussen);
        anzeige.befehl(cmOK);
    });
    EXPECT_EQ(TProgram::deskTop->execView(aussen), cmOK);
    EXPECT_EQ(innenErgebnis, cmYes);
}

TEST_F(GruppeTest, DatenInTabreihenfolge) {
    mitFeldern();
    TWindow* w = static_cast<TWindow*>(TProgram::deskTop->current);
    ASSERT_EQ(w->dataSize(), 3 * sizeof(int32_t));
    int32_t ein[3] = {7, -8, 9};
    w->setData(std::as_bytes(std::span(ein)));
    EXPECT_EQ(a->wert, 7);
    EXPECT_EQ(b->wert, -8);
    EXPECT_EQ(c->wert, 9);
    c->wert = 99;
    int32_t aus[3] = {};
    w->getData(std::as_writable_bytes(std::span(aus)));
    EXPECT_EQ(aus[2], 99);
    EXPECT_EQ(aus[0], 7);
    // Eight bytes cannot hold the record of twelve; getData has to throw rather than write past
    // the end.
    int32_t zuKlein[2] = {};
    EXPECT_THROW(w->getData(std::as_writable_bytes(std::span(zuKlein))), std::invalid_argument);
}

TEST_F(GruppeTest, BefehlssatzAenderungWirdImLeerlaufGemeldet) {
    int meldungen = 0;
    struct Lauscher : TView {
        int& n;
        Lauscher(int& z) : TView(TRect(0, 0, 1, 1)), n(z) { eventMask |= evBroadcast; }
        void handleEvent(TEvent& e) override {
            if (e.what == evBroadcast && e.command == cmCommandSetChanged) ++n;
        }
    };
    TProgram::deskTop->insert(std::make_unique<Lauscher>(meldungen));
    anzeige.leerlauf();
    anzeige.aktion([&] {
        TView::disableCommand(cmTestA);
        TView::disableCommand(cmTestA);  // no change: no second report
        TView::disableCommand(cmTestB);
    });
    anzeige.leerlauf();
    anzeige.aktion([&] { TView::enableCommand(cmTestA); });
    anzeige.leerlauf();
    laufe();
    // Changes are gathered until the next idle phase: the two commands disabled in one action give
    // one report, enabling cmTestA again gives the second.
    EXPECT_EQ(meldungen, 2);
    EXPECT_TRUE(TView::commandEnabled(cmTestA));
    EXPECT_FALSE(TView::commandEnabled(cmTestB));
}

TEST_F(GruppeTest, AnsichtWechseltDieGruppeMitIhremBesitz) {
    TWindow* a = fenster(TRect(0, 0, 30, 10), "A");
    TWindow* b = fenster(TRect(30, 0, 60, 10), "B");
    auto* f = a->insert(std::make_unique<Feld>(TRect(2, 2, 20, 3), protokoll, "f"));
    // insertView takes the view out of its old group together with the ownership, so the raw
    // pointer stays valid. With its single field gone, the old window has no current view.
    b->insertView(*f);
    EXPECT_EQ(f->owner, b);
    EXPECT_FALSE(a->owns(f));
    EXPECT_TRUE(b->owns(f));
    EXPECT_EQ(a->current, nullptr);
    auto weg = b->remove(f);
    EXPECT_EQ(weg.get(), f);
    EXPECT_EQ(f->owner, nullptr);
}

TEST_F(GruppeTest, RundrufSchliesstEinSpaeteresFenster) {
    // A window that closes the window above it on a broadcast and lets the broadcast go on:
    // the group must not hand the broadcast to the released window.
    struct Schliesser : TWindow {
        using TWindow::TWindow;
        TView* ziel = nullptr;
        void handleEvent(TEvent& e) override {
            if (e.what == evBroadcast && e.command == cmTestB && ziel) {
                // The event is not cleared, so the group goes on walking its views after one of
                // them was destroyed. Resetting `ziel` prevents a second destroy through a dead
                // pointer.
                owner->destroy(ziel);
                ziel = nullptr;
                return;
            }
            TWindow::handleEvent(e);
        }
    };
    // This window has to be inserted before its target, so that the broadcast reaches it first.
    auto* s = TProgram::deskTop->insert(std::make_unique<Schliesser>(TRect(0, 0, 20, 8), "S", 0));
    s->ziel = fenster(TRect(30, 0, 50, 8), "Z");
    message(TProgram::deskTop, evBroadcast, cmTestB, nullptr);
    ASSERT_EQ(TProgram::deskTop->subviews().size(), 2u);
    EXPECT_EQ(TProgram::deskTop->subviews().back(), s);
}

TEST(Befehlssatz, BereicheUndMengen) {
    TCommandSet s;
    // Both bounds belong to a range: 1455 is in, 1456 is not, and 1401 survives disabling 1300 to
    // 1400.
    s.enableBereich(1200, 1455);
    EXPECT_TRUE(s.has(1200));
    EXPECT_TRUE(s.has(1455));
    EXPECT_FALSE(s.has(1456));
    s.disableBereich(1300, 1400);
    EXPECT_FALSE(s.has(1350));
    EXPECT_TRUE(s.has(1401));
    TCommandSet t{cmOK, cmCancel};
    s.enable(t);
    EXPECT_TRUE(s.has(cmOK));
    s.disable(t);
    EXPECT_FALSE(s.has(cmCancel));
    EXPECT_TRUE(TCommandSet().isEmpty());
}

}  // namespace
