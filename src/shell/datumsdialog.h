#pragma once
// The date dialog: a day entered in one of eight forms (date mode), or the range and condition
// of a year list (condition mode). A name list, a number field and the kind buttons keep each
// other in step through the broadcasts cmListeFokus and cmArtGeaendert.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "oberflaeche/hilfedialog.h"
#include "shell/tagesbefehle.h"
#include "tv/cluster.h"
#include "tv/inputline.h"
#include "tv/listviewer.h"

// One table of names for the name list; it refers to a constant table and owns nothing.
struct ty_Namenreihe {
    std::span<const std::string> namen;
};

// The names of the date mode, one table per input kind in kind order (12, 13, 12, 13, 12, 35,
// 35, 37 names), and those of the condition mode, one per condition (35, 35, 6, 6).
std::vector<ty_Namenreihe> gibDatumsnamenreihen();
std::vector<ty_Namenreihe> gibBedingungsnamenreihen();

// An input line for a number of at most 2 digits that follows the focused item of a name list
// and, when its value is loaded from the record, makes the list follow it.
class ty_Nummernfeld : public TInputLine {
public:
    explicit ty_Nummernfeld(const TRect& grenzen);

    void handleEvent(TEvent& event) override;
    void setData(std::span<const std::byte> rec) override;
};

// A year field that takes as many digits as the highest year it accepts has (five for Jewish
// input, four otherwise): a digit more is refused with the year check's message
// instead of being dropped, which would silently turn 10000 into 1000. `art` links to the
// dialog's input kind; without it the field takes years up to 9999.
class ty_Jahresfeld : public TInputLine {
public:
    ty_Jahresfeld(const TRect& grenzen, const uint32_t* art);

    void handleEvent(TEvent& event) override;
    // The digits the field takes for the current input kind.
    int gibStellen() const;

    const uint32_t* art = nullptr;
    // `art` is a year-list condition, whose years are those of gibBedingungsjahresart.
    bool bedingung = false;

private:
    int16_t gibEingabeart() const;
    bool wuerdeLaenger() const;
};

// A list box over one list of names per kind; it shows the names of the kind selected in the
// kind buttons and follows and updates its partner number field. No data of its own.
class ty_Namenliste : public TListViewer {
public:
    ty_Namenliste(const TRect& grenzen, int spalten, TScrollBar* vBalken, const std::vector<ty_Namenreihe>& reihen,
                  ty_Nummernfeld* partner);

    std::string getText(int item, int maxLen) override;
    // Focuses the item and broadcasts cmListeFokus.
    void focusItem(int item) override;
    void handleEvent(TEvent& event) override;
    std::size_t dataSize() override { return 0; }
    void getData(std::span<std::byte>) override {}
    void setData(std::span<const std::byte>) override {}

    // Shows the names of kind `art` (clamped to the kinds there are), keeping the focused item
    // where the new list is long enough.
    void waehleArt(int art);
    int gibArt() const { return art_; }

    ty_Nummernfeld* partner;

private:
    // The number field asks for item `item`: a number beyond the list shown is kept for a list
    // of another kind without scrolling; below 0 nothing happens.
    void folgeNummer(int item);

    std::vector<std::vector<const std::string*>> listen_;
    int art_ = 0;
};

// Radio buttons that broadcast cmArtGeaendert to their owner after each press, each move of
// the selection and each loading of their value.
class ty_Artknoepfe : public TRadioButtons {
public:
    using TRadioButtons::TRadioButtons;

    void press(int item) override;
    void movedTo(int item) override;
    void setData(std::span<const std::byte> rec) override;

private:
    void meldeArt();
};

inline constexpr int16_t dmBedingung = 0;
inline constexpr int16_t dmDatum = 1;

// The dialog in its date mode (modus 1) or condition mode (modus 0); run it with
// fuehreDatumsdialogAus. Its record is a ty_Datumseingabe: tag, monat, jahr (32 bits each), art.
class ty_Datumsdialog : public ty_Dialog {
public:
    explicit ty_Datumsdialog(int16_t modus);

    // Cancel always closes; otherwise the third input field, the number field and the first
    // input field are checked in this order (the first invalid one takes the focus and shows
    // its message), then every control.
    bool valid(uint16_t command) override;

    // For descendants with controls of their own (the memorial-day window): an empty dialog in
    // these bounds; they set the links below to their fields (none where they have no such
    // field) and so share the order of validation.
    ty_Datumsdialog(const TRect& grenzen, std::string titel);

    TInputLine* erstesFeld = nullptr;       // "~T~ag" or "~V~on"
    ty_Nummernfeld* nummernfeld = nullptr;  // "~M~onat" or "~N~r.in Liste"
    TInputLine* drittesFeld = nullptr;      // "~J~ahr" or "~b~is Jahr"
    ty_Artknoepfe* artknoepfe = nullptr;
    ty_Namenliste* namenliste = nullptr;
};

// The size of the record the dialog's controls transfer.
inline constexpr std::size_t datumssatzGroesse = 14;

// Loads the record into the dialog, runs it modally on the desktop and, unless it ends with
// cmCancel, writes the values back. The command that ended it.
uint16_t fuehreDatumsdialogAus(ty_Datumsdialog& dialog, ty_Datumseingabe& eingabe);
