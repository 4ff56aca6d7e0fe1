// A small program on the framework for the end-to-end test in a terminal: a menu bar, a status
// line and a window with umlauts and box characters.
#include <iostream>

#include "dialog_demo.h"
#include "dos/codepage.h"
#include "tv/program.h"
#include "tv/window.h"

namespace {

class Textansicht : public TView {
public:
    Textansicht(const TRect& r, std::string text) : TView(r), text_(std::move(text)) {
        // The right and lower edges follow the window, so the text area keeps filling it when its
        // size changes.
        growMode = gfGrowHiX | gfGrowHiY;
    }
    // Paints every cell of the view, as old contents would otherwise remain. Row 0 gets the text
    // from column 1 on, cut at size.x; the same buffer, blanked again, then serves for the other
    // size.y - 1 rows.
    void draw() override {
        TDrawBuffer b;
        b.moveChar(0, ' ', mapColor(6), size.x);
        b.moveStr(1, text_, mapColor(6));
        writeLine(0, 0, size.x, 1, b);
        b.moveChar(0, ' ', mapColor(6), size.x);
        writeLine(0, 1, size.x, size.y - 1, b);
    }

private:
    std::string text_;
};

class Demo : public TApplication {
public:
    // Called here and not in a base constructor, so that virtual calls reach this class's menu and
    // status line.
    Demo() { initProgram(); }

    std::unique_ptr<TMenuBar> initMenuBar(const TRect& r) override {
        TRect zeile(r.a.x, r.a.y, r.b.x, r.a.y + 1);
        auto menu = menuAus(newSubMenu("~D~atei", hcNoContext,
                                       menuAus(newItem("~F~enster öffnen"_cp, "F3", kbF3, cmNew),
                                               newItem("~D~ialog", "F4", kbF4, cmDialogDemo),
                                               newItem("~S~hell", "", kbNoKey, cmDosShell), newLine(),
                                               newItem("~B~eenden", "Alt-X", kbAltX, cmQuit))),
                            newSubMenu("~F~enster", hcNoContext,
                                       menuAus(newItem("~N~ebeneinander", "", kbNoKey, cmTile),
                                               newItem("~G~estaffelt", "", kbNoKey, cmCascade),
                                               newItem("~S~chließen"_cp, "Alt-F3", kbAltF3, cmClose))));
        return std::make_unique<TMenuBar>(zeile, std::move(menu));
    }

    std::unique_ptr<TStatusLine> initStatusLine(const TRect& r) override {
        TRect zeile(r.a.x, r.b.y - 1, r.b.x, r.b.y);
        std::vector<std::unique_ptr<TStatusDef>> defs;
        // One definition covers the whole range of help contexts. Entries with an empty text are
        // there for their keys alone.
        defs.push_back(newStatusDef(0, 0xFFFF,
                                    {{"~Alt-X~ Beenden", kbAltX, cmQuit},
                                     {"~F3~ Neues Fenster", kbF3, cmNew},
                                     {"", kbF10, cmMenu},
                                     {"", kbAltF3, cmClose},
                                     {"", kbF5, cmZoom},
                                     {"", kbF6, cmNext}}));
        return std::make_unique<TStatusLine>(zeile, std::move(defs));
    }

    // The base class sees the event first. clearEvent() ends an event that was dealt with, so the
    // check for cmNew no longer applies once the dialog has run.
    void handleEvent(TEvent& event) override {
        TApplication::handleEvent(event);
        if (event.what == evCommand && event.command == cmDialogDemo) {
            zeigeSteuerelementeDialog();
            clearEvent(event);
        }
        if (event.what == evCommand && event.command == cmNew) {
            neuesFenster();
            clearEvent(event);
        }
    }

    void neuesFenster() {
        ++zaehler_;
        // The first window covers (4, 2) to (52, 13); each further one stands two columns to the
        // right and one row lower, still 48 by 11 in size.
        TRect r(2 + zaehler_ * 2, 1 + zaehler_, 50 + zaehler_ * 2, 12 + zaehler_);
        // The title keeps counting, while the window number starts again at 0 with the tenth
        // window.
        auto f =
            std::make_unique<TWindow>(r, "Grüße "_cp + std::to_string(zaehler_), static_cast<int16_t>(zaehler_ % 10));
        f->options |= ofTileable;
        TRect innen = f->innenflaeche();
        f->insert(std::make_unique<Textansicht>(innen, "Äpfel, Öl und Übermut: größer √ ½"_cp));
        // From here on the desktop owns the window and, through it, the text view.
        deskTop->insert(std::move(f));
    }

private:
    int zaehler_ = 0;
};

}  // namespace

int main() {
    try {
        // Lives inside the try block, so unwinding destroys the application before the handler
        // prints its message.
        Demo demo;
        demo.neuesFenster();
        demo.run();
        demo.shutDownProgram();
    } catch (const std::exception& fehler) {
        // The message is held in code page 437 and has to be converted for a UTF-8 terminal.
        std::cerr << cp437ZuUtf8(fehler.what()) << '\n';
        return 1;
    }
    return 0;
}
