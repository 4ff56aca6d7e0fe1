#pragma once
// The window "Kalenderblatt": the month of a day in one of the five calendars, weeks from
// Monday to Sunday, with marks for today, Sundays (and the Sabbath on the Jewish sheet),
// liturgical feasts and memorial days, a cursor that moves by day, week, month and year, and the
// cursor day in every calendar below. At 132 columns or more it shows the months before and
// after beside it. Enter shows the day with the template of "~A~nderer Tag", the Details
// template command shows it with that template; the sheet stays open.
#include <cstdint>
#include <memory>

#include "calendar/monatsblatt.h"
#include "oberflaeche/hilfedialog.h"
#include "templates/festeinstellungen.h"
#include "tv/view.h"

class ty_Anwendung;
class ty_Artknoepfe;
class ty_Blattumgebung;
class ty_Gedenkdatei;

inline constexpr uint16_t stKalenderblatt = 1012;

// The grid, the legend and the lines of the cursor day; it fills the window below the buttons.
class ty_Blattansicht : public TView {
public:
    // Rows of the view: title, weekdays, six weeks, legend and the six lines of the cursor day.
    static constexpr int hoehe = 17;

    // Without `umgebung` the sheet marks no memorial days, the default feasts, and shows no day
    // with a template.
    ty_Blattansicht(const TRect& grenzen, ty_Kalenderart kalender, int32_t tageszahl, ty_Blattumgebung* umgebung);

    void draw() override;
    void handleEvent(TEvent& event) override;
    TPalette getPalette() const override;

    // The calendar of the sheet; the cursor day stays, within the days that calendar may show.
    void setzeKalender(ty_Kalenderart kalender);
    // Moves the cursor (within the days of the calendar) and redraws.
    void setzeCursor(int32_t tageszahl);
    ty_Kalenderart kalender() const { return kalender_; }
    int32_t cursor() const { return cursor_; }
    // Three months side by side when the view is wide enough.
    int blaetter() const;

private:
    // Draws the month at block `block` (0 = the left one) of the view.
    void zeichneBlatt(const ty_Monatsblatt& blatt, int block, std::vector<TDrawBuffer>& zeilen) const;
    void zeichneLegende(TDrawBuffer& zeile) const;
    void zeichneCursortag(std::vector<TDrawBuffer>& zeilen) const;
    ty_Gedenkdatei* gibGedenkdatei() const;
    const ty_Festauswahl& gibFestauswahl() const;
    int blockbreite() const;
    int gitterLinks() const;
    // The cursor day in a window of the template of "~A~nderer Tag".
    void zeigeCursortag();
    // The day under a point of the view, or 0.
    int32_t tagAn(TPoint p) const;

    ty_Blattumgebung* umgebung_;
    ty_Kalenderart kalender_;
    int32_t cursor_;
    int32_t heute_ = 0;
};

class ty_Kalenderblatt : public ty_Dialog {
public:
    // The window for the desktop's width: 80 columns, or 132 and three months from 132 on; it
    // marks and shows days through `umgebung`, which outlives it.
    ty_Kalenderblatt(ty_Kalenderart kalender, int32_t tageszahl, int desktopBreite, ty_Blattumgebung& umgebung);
    // The stored form: bounds (4 integers), the calendar (word) and the cursor day (long). A sheet
    // read back has no application to work through.
    explicit ty_Kalenderblatt(TStream& s);

    uint16_t streamTyp() const override { return stKalenderblatt; }
    void store(TStream& s) const override;
    // The Details template commands show the cursor day; Esc closes the window.
    void handleEvent(TEvent& event) override;
    TPalette getPalette() const override;
    // A resized desktop lays the sheet out again: 132 columns and three months from 132 columns
    // of desktop on, else 80, centred.
    void calcBounds(TRect& bounds, TPoint delta) override;
    void changeBounds(const TRect& bounds) override;

    ty_Blattansicht* ansicht = nullptr;
    ty_Artknoepfe* knoepfe = nullptr;

private:
    ty_Blattumgebung* umgebung_;
    struct ty_Zustand {
        TRect grenzen;
        ty_Kalenderart kalender;
        int32_t tageszahl;
    };
    ty_Kalenderblatt(const ty_Zustand& zustand, ty_Blattumgebung* umgebung);
    static ty_Zustand liesZustand(TStream& s);
};

// The command of the Extras menu: a sheet in the calendar of the last input with the day shown.
void zeigeKalenderblatt(ty_Anwendung& app);
void registriereKalenderblatt(TStreamRegistry& registry);
