#pragma once
// Static texts and labels. A static text breaks its lines at LF (or CR) and between words;
// the character 3 at the start of a line centres it and every line after it.
#include <string>

#include "streams/streamable.h"
#include "tv/view.h"

inline constexpr char zentriermarke = '\x03';

class TStaticText : public TView, public TStreamable {
public:
    TStaticText(const TRect& bounds, std::string text);
    explicit TStaticText(TStream& s);

    void draw() override;
    TPalette getPalette() const override;
    virtual std::string getText() const { return text; }
    void setText(std::string neu);

    // The lines the text takes in a width (without the centring), for drawing and tests.
    static std::vector<std::string> brichUm(std::string_view text, int breite, bool& zentriert);

    uint16_t streamTyp() const override;
    void store(TStream& s) const override;

protected:
    std::string text;
};

// A label names a control: its hot key ("~x~", Alt+x or x alone after the focused view let it
// pass) and a click on it focus the linked control; it lights up while that control is focused.
class TLabel : public TStaticText {
public:
    TLabel(const TRect& bounds, std::string text, TView* link);
    // The link is stored as the index of the linked control in the dialog and connected by
    // the dialog after loading.
    explicit TLabel(TStream& s);

    void draw() override;
    TPalette getPalette() const override;
    void handleEvent(TEvent& event) override;

    uint16_t streamTyp() const override;
    void store(TStream& s) const override;

    TView* link;
    bool light = false;
    mutable uint16_t linkIndex = 0xFFFF;

private:
    void fokussiereLink();
};
