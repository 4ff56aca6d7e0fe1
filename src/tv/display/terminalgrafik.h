#pragma once
// The graphics screen written to a terminal as ANSI sequences: the alternate screen without a
// cursor, each cell an upper half block in two of the 16 terminal colours; only changed cells
// are sent.
#include <string>

#include "tv/display/zellbild.h"

class ty_Terminalgrafik {
public:
    explicit ty_Terminalgrafik(int dateinummer = 1) : dateinummer_(dateinummer) {}

    void beginne();
    void zeige(const ty_Zellbild& bild);
    // Back to the normal screen with the cursor shown.
    void beende();
    bool aktiv() const { return aktiv_; }

    // The escape sequences that turn `vorher` into `bild` (everything when the sizes differ).
    static std::string gibAnsiFolge(const ty_Zellbild& vorher, const ty_Zellbild& bild);

private:
    void schreibe(const std::string& text);
    int dateinummer_;
    ty_Zellbild gezeigt_;
    bool aktiv_ = false;
};
