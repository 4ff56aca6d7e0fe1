#pragma once
// The text window: a window with one scrolling text view that ordinary stream output writes to.
// Rendered templates, year lists and the overview of memorial days are shown in it.
#include <cstdint>
#include <memory>
#include <string>

#include "streams/streamable.h"
#include "tv/terminal.h"
#include "tv/textstream.h"
#include "tv/window.h"

inline constexpr uint16_t stTextanzeige = 1005;

// The scrolling text view of a text window; stored with the terminal's data (scroller data,
// buffer size, write and read position, the used bytes).
class ty_Textanzeige : public TTerminal, public TStreamable {
public:
    ty_Textanzeige(const TRect& grenzen, TScrollBar* hBalken, TScrollBar* vBalken, uint16_t puffer);
    explicit ty_Textanzeige(TStream& s);

    uint16_t streamTyp() const override { return stTextanzeige; }
    void store(TStream& s) const override { storeTerminal(s); }
};

class ty_Textfenster : public TWindow {
public:
    // `titel` is cut to 80 characters; `hRollen` and `vRollen` are the options of a standard
    // horizontal and vertical scroll bar (0: none); `puffer` is the text buffer's size in bytes.
    // The window covers the desktop.
    ty_Textfenster(const std::string& titel, uint16_t hRollen, uint16_t vRollen, uint16_t puffer);
    // Done: closes `ausgabe`; the application forgets the window when it was its newest.
    ~ty_Textfenster() override;

    // Makes the text view for the window's interior unless one exists, connects `ausgabe` to it
    // and inserts it.
    virtual void erzeugeAnzeige(const TRect& grenzen, TScrollBar* hBalken, TScrollBar* vBalken, uint16_t puffer);

    ty_Textanzeige* anzeige = nullptr;
    TTextStream ausgabe;

protected:
    struct ohneAnzeige {};
    // For descendants that make their own text view: the scroll bars are made, the view is not.
    ty_Textfenster(const std::string& titel, uint16_t hRollen, uint16_t vRollen, ohneAnzeige);

    TScrollBar* hBalken_ = nullptr;
    TScrollBar* vBalken_ = nullptr;
};

// Registers the stream type of the text view.
void registriereTextanzeige();
