#pragma once
// A help page: a text view whose buffer holds the page text with its markup (see
// seitenzeile.h), stored in the resource file under "hilfe" + topic. Drawing a page makes the
// link buttons of the lines on screen in its help window.
#include <string>

#include "help/hilfeseite_strom.h"
#include "oberflaeche/textfenster.h"

class ty_Hilfeseite : public ty_Textanzeige {
public:
    // The stored form: the text view's, then `naechsteSeite` (length 0: none).
    explicit ty_Hilfeseite(TStream& s);

    uint16_t streamTyp() const override { return stHilfeseite; }
    void store(TStream& s) const override;

    // Draws the lines on screen and, inside a help window, replaces its link buttons by those
    // of these lines; then the page has the focus again. Does nothing while `zeichnet` is set.
    void draw() override;
    // The scroll bar stays while a link of the page has the focus, so the keys still scroll.
    void setState(uint16_t aState, bool enable) override;

    // The topic that PgDn at the end of the page shows; empty: none.
    std::string naechsteSeite;
    // Set while the page draws or its window removes link buttons.
    bool zeichnet = false;
};

// Registers the stream type of help pages.
void registriereHilfeseite(TStreamRegistry& registry);
