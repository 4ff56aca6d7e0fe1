#pragma once
// The help window: a text window titled "Hilfe" that shows one help page of the resource file
// at a time, with the page's links as buttons, a history of the topics shown, going back, and
// paging on through a chain of pages with PgDn.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "oberflaeche/textfenster.h"

class ty_Anwendungszugang;
class ty_Hilfeseite;
class ty_Verweis;
class TScrollBar;
class TStreamRegistry;
struct TEvent;

// Free memory (in one block) that opening a help window needs, and that a topic change needs.
inline constexpr std::size_t kHilfefensterSpeicher = 16384;
inline constexpr std::size_t kHilfethemaSpeicher = 9216;

class ty_Hilfefenster : public ty_Textfenster {
public:
    // An 80 × 23 window with an empty text view and a vertical scroll bar that takes the cursor
    // keys, showing `thema`. `meldeSpeichermangel` is told when a topic change finds too little
    // memory (the program tells the screen saver); empty: nobody listens.
    ty_Hilfefenster(ty_Anwendungszugang& app, std::string_view thema, std::function<void()> meldeSpeichermangel = {});
    ~ty_Hilfefenster() override;

    // Replaces the page by the page "hilfe" + thema of the resource file and appends the topic
    // to `verlauf`. A missing page is reported and the window keeps its page; with too little
    // memory nothing changes. True when the page changed.
    bool zeigeThema(std::string_view thema);
    // Shows the topic before the current one of `verlauf` (the current one again when it is the
    // only one); `verlauf` then ends with the topic shown.
    void zurueck();

    // The help window's keys first (PgDn at the end of a page, Tab and Shift-Tab through the
    // links), then the window's; then its commands.
    void handleEvent(TEvent& event) override;
    TPalette getPalette() const override;

    // The page shown, none before the first page is loaded.
    ty_Hilfeseite* seite() const { return seite_; }

    // The link buttons on screen, sorted by row, then column: replaced by the page each time it
    // draws.
    void entferneVerweise();
    void setzeVerweise(std::vector<std::unique_ptr<ty_Verweis>> verweise);

    std::vector<ty_Verweis*> verweisKnoepfe;
    TScrollBar* rollbalken = nullptr;
    std::vector<std::string> verlauf;

private:
    bool behandleTaste(TEvent& event);
    void waehleVerweis(bool vorwaerts);
    void zeigeVerweisziel(const void* knopf);

    ty_Anwendungszugang& app_;
    std::function<void()> meldeSpeichermangel_;
    ty_Hilfeseite* seite_ = nullptr;
};

// Opens a help window on the topic and runs it modally on the desktop until it is closed; when
// `zuerst` is given, that event is put into the queue just before, so that the window receives
// it first. Less than 16,384 bytes in one block, also after the application's OutOfMemory: no
// window. True when the window ran. `meldeSpeichermangel` as for the window.
bool oeffneHilfefenster(ty_Anwendungszugang& app, std::string_view thema, const TEvent* zuerst = nullptr,
                        std::function<void()> meldeSpeichermangel = {});

// Registers the stream types of the help.
void registriereHilfetypen(TStreamRegistry& registry);
