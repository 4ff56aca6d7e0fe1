#pragma once
// Palettes: a view's colour index (1-based) is looked up in its own palette, giving an index
// into its owner's palette, and so on up to the application, whose palette holds attributes.
// An empty palette passes the index on unchanged. Index 0 or one past a palette's end gives
// the error attribute.
//
// The application palettes (colour, black and white, monochrome) have these entries:
//   1      desktop background
//   2..7   menus and status line: normal, disabled, short cut, selected, selected disabled,
//          short cut selected
//   8..15  blue window, 16..23 cyan window, 24..31 gray window, each:
//          frame passive, frame active, frame icons, scroll bar page, scroll bar controls,
//          scroller normal text, scroller selected text, reserved
//   32..63 dialog (the 32 entries of cpDialog below, in this order):
//          1 frame passive, 2 frame active, 3 frame icons, 4 scroll bar page,
//          5 scroll bar controls, 6 static text, 7 label normal, 8 label selected,
//          9 label short cut, 10 button normal, 11 button default, 12 button selected,
//          13 button disabled, 14 button short cut, 15 button shadow, 16 cluster normal,
//          17 cluster selected, 18 cluster short cut, 19 input normal, 20 input selected,
//          21 input arrows, 22 history button, 23 history sides, 24 history scroll bar page,
//          25 history scroll bar controls, 26 list normal, 27 list focused, 28 list selected,
//          29 list divider, 30 information pane, 31 cluster disabled, 32 reserved
//   64..71 help window: frame passive, frame active, frame icons, scroll bar page,
//          scroll bar controls, text, link, selected link
//   72..79 month sheet: day, Sunday, feast, memorial day, today, cursor, heading, title
#include <cstdint>
#include <string_view>

using TPalette = std::string_view;

enum : uint16_t {
    apColor = 0,
    apBlackWhite = 1,
    apMonochrome = 2,
};

// The application palette of a mode.
TPalette gibAnwendungspalette(uint16_t modus);

// Palettes of the core views, as index strings into their owner's palette.
extern const TPalette cpBackground;  // 1 → application 1
extern const TPalette cpMenuView;    // 1..6 → application 2..7
extern const TPalette cpStatusLine;  // 1..6 → application 2..7
extern const TPalette cpBlueWindow;  // 1..8 → application 8..15
extern const TPalette cpCyanWindow;  // 1..8 → application 16..23
extern const TPalette cpGrayWindow;  // 1..8 → application 24..31
extern const TPalette cpDialog;      // 1..32 → application 32..63
extern const TPalette cpHelpWindow;  // 1..8 → application 64..71
extern const TPalette cpFrame;       // 1 passive, 2 active, 3 icons → window 1, 2, 3

// The attribute shown for a colour index that no palette holds.
inline constexpr uint8_t errorAttr = 0xCF;
