#pragma once
// The framed box in which the tutorial explains the step it is about to perform: five text
// lines in a double-line frame; a line that begins with the centring mark is centred.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "tv/view.h"

class ty_Meldungsrahmen : public TView {
public:
    static constexpr int anzahlZeilen = 5;
    static constexpr std::size_t maxZeilenlaenge = 80;

    explicit ty_Meldungsrahmen(const TRect& grenzen);

    void draw() override;
    TPalette getPalette() const override;

    // Removes all lines, stores `s` as line i (1 to 5), shows the view and draws it.
    void setzeText(int i, std::string_view s);
    // Replaces line i only; draws the view when it is visible.
    void setzeZeile(int i, std::string_view s);

    // Line i, none when it is not set.
    const std::optional<std::string>& zeile(int i) const { return zeilen_[std::size_t(i - 1)]; }

private:
    std::array<std::optional<std::string>, anzahlZeilen> zeilen_;
};
