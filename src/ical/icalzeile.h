#pragma once
// One content line as libical writes a property, kept until the property gets a new value: an
// export of many alike events writes most of their lines from the text of the one before. A
// text property that keeps its value as well, so that a value as it stands is not set again.
#include <string>

typedef struct icalproperty_impl icalproperty;

class ty_Icalzeile {
public:
    // `p` stays owned by the component it is added to.
    explicit ty_Icalzeile(icalproperty* p) : p_(p) {}

    icalproperty* get() const { return p_; }
    // To be called after the property got a new value.
    void veraltet() { text_.clear(); }
    // Appends the line with its line end.
    void haengeAn(std::string& text);

private:
    icalproperty* p_;
    std::string text_;  // empty while not made: a written line is never empty
};

// A text property and the value last given to it: a value as it stands is not set again, and
// its line is written from the text made before.
class ty_Textfeld {
public:
    using ty_Setzen = void (*)(icalproperty*, const char*);
    // `p` holds the empty text.
    ty_Textfeld(icalproperty* p, ty_Setzen setzen) : zeile_(p), setzen_(setzen) {}

    void setze(const std::string& wert) {
        if (wert == wert_) return;
        setzen_(zeile_.get(), wert.c_str());
        zeile_.veraltet();
        wert_ = wert;
    }
    void haengeAn(std::string& text) { zeile_.haengeAn(text); }

private:
    ty_Icalzeile zeile_;
    ty_Setzen setzen_;
    std::string wert_;
};
