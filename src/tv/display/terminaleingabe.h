#pragma once
// Keys and mouse read straight from the terminal while the graphics screen holds it: the text
// display is suspended then, and reading through it would paint the text screen over the picture.
#include <memory>

class ty_Terminaleingabe {
public:
    explicit ty_Terminaleingabe(int eingabe = 0, int ausgabe = 1);
    ~ty_Terminaleingabe();
    ty_Terminaleingabe(const ty_Terminaleingabe&) = delete;
    ty_Terminaleingabe& operator=(const ty_Terminaleingabe&) = delete;

    // Bytes one by one without echo, and every mouse movement and click reported.
    void beginne();
    // True when a key or the mouse sent something; the whole sequence is consumed. A terminal that
    // is gone counts as input, so that the saver ends.
    bool hole();
    // The terminal's modes as they were.
    void beende();

private:
    struct Zustand;
    std::unique_ptr<Zustand> z_;
};
