#pragma once
// One content line as libical writes a property, kept until the property gets a new value: an
// export of many alike events writes most of their lines from the text of the one before.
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
