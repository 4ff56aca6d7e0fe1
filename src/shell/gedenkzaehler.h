#pragma once
// The two small views of the memorial-day window: the counter on its bottom frame line, which
// shows the place of the displayed entry among all entries, and the view of an entry's ordinal
// among the entries of its day.
#include <cstdint>
#include <span>
#include <string>

#include "streams/streamable.h"
#include "tv/view.h"

class TStream;

inline constexpr uint16_t stZaehler = 1010;

// " Eintrag Nr. ~n~ von N " over a double line; past the total (the blank record after the
// last entry) in other colours.
class ty_Zaehler : public TView, public TStreamable {
public:
    // `gesamt` is the total the counter compares with; it is read at every drawing and must
    // outlive the view.
    ty_Zaehler(const TRect& grenzen, std::string titel, const int32_t* gesamt);
    // The stored form: the view part, the position (long) and the title (string); the total
    // is not stored, a loaded counter counts against 0 until `gesamt` is set.
    explicit ty_Zaehler(TStream& s);

    void draw() override;
    TPalette getPalette() const override;

    void setzePosition(int32_t n);
    void erhoehe() { setzePosition(position + 1); }
    void vermindere() { setzePosition(position - 1); }
    int32_t gibPosition() const { return position; }
    // The text drawn, with its "~" marks around the number.
    std::string gibText() const;

    uint16_t streamTyp() const override { return stZaehler; }
    void store(TStream& s) const override;

    // The memorial-day set moves it directly while it steps through the entries.
    int32_t position = 1;
    const int32_t* gesamt;
    std::string titel;
    // Shown instead of the place while the total is 0 (not stored).
    std::string leertext;
};

// The ordinal of an entry among the entries of its day: one byte of data, drawn as a number
// right-aligned in 4 columns followed by a full stop.
class ty_Nummernanzeige : public TView {
public:
    explicit ty_Nummernanzeige(const TRect& grenzen);

    void draw() override;
    TPalette getPalette() const override;
    std::size_t dataSize() override { return 1; }
    void getData(std::span<std::byte> rec) override;
    void setData(std::span<const std::byte> rec) override;

    uint8_t nummer = 0;
};
