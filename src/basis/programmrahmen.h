#pragma once
// What the program's dialogs and text windows ask of the application that runs them. The
// application implements it; the running one is found through the framework's application.
#include <cstdint>

class ty_Textfenster;

class ty_Programmrahmen {
public:
    // Opens the help page of a help context (the "~H~ilfe" button of a dialog).
    virtual void zeigeHilfeZuKontext(uint16_t kontext) = 0;
    // A text window is going away: the application forgets it where it keeps it.
    virtual void vergissTextfenster(const ty_Textfenster& fenster) = 0;

protected:
    ~ty_Programmrahmen() = default;
};

// The running application as a ty_Programmrahmen; none while no application runs or the one that
// runs is not the program's (a test's bare framework application).
ty_Programmrahmen* programmrahmen();
