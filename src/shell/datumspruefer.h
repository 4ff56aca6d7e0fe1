#pragma once
// The validators of the date dialog's fields: the range validator of the program extended by
// the checks of the input kinds (year, month or list entry, day) and by a list whose length
// bounds the number of "~N~r.in Liste". Each field transfers its value as a 32-bit integer.
#include <cstdint>
#include <string>

#include "shell/bereichspruefer.h"

class TListViewer;

// Common to the year, month and day validators: the link to the dialog's input kind (the value
// of its kind buttons) and the message of the last check, shown centred in an error box.
class ty_Datumspruefer : public ty_BereichPruefer {
public:
    explicit ty_Datumspruefer(const uint32_t* art);

    void error() override;
    const std::string& gibMeldung() const { return meldung; }

protected:
    int16_t gibArt() const;
    // Keeps the outcome's message (at most 120 characters) and returns whether it is valid.
    bool uebernimm(bool gueltig, const std::string& text);

    const uint32_t* art;
    std::string meldung;
};

// The year field: the years of the input kind's calendar that hold days from 1.1.3 to
// 31.12.9999. With `bedingung` the link is to a year-list condition, whose years are those of
// gibBedingungsjahresart.
class ty_Jahrpruefer : public ty_Datumspruefer {
public:
    explicit ty_Jahrpruefer(const uint32_t* art, bool bedingung = false)
        : ty_Datumspruefer(art), bedingung_(bedingung) {}
    bool isValid(const std::string& s) override;

private:
    bool bedingung_;
};

// The month field: a number from 1 to the length of the list shown, WeAdar only in Jewish leap
// years, the Roman bis-sextum day only in leap years.
class ty_Monatspruefer : public ty_Datumspruefer {
public:
    ty_Monatspruefer(const uint32_t* art, const TListViewer* liste, const std::string* jahrText);
    bool isValid(const std::string& s) override;

private:
    const TListViewer* liste_;
    const std::string* jahrText_;
};

// The day field: the day against the month and year fields and the input kind.
class ty_Tagpruefer : public ty_Datumspruefer {
public:
    ty_Tagpruefer(const uint32_t* art, const std::string* monatText, const std::string* jahrText);
    bool isValid(const std::string& s) override;

private:
    const std::string* monatText_;
    const std::string* jahrText_;
};

// "~N~r.in Liste": a number from 1 to the length of the linked list; the range validator's own
// message.
class ty_Listennummerpruefer : public ty_BereichPruefer {
public:
    explicit ty_Listennummerpruefer(const TListViewer* liste);
    bool isValid(const std::string& s) override;

private:
    const TListViewer* liste_;
};
