#pragma once
// The one event record of the framework, its kinds, the mouse buttons and the key codes of the
// PC keyboard (scan code in the high byte, character in code page 437 in the low byte). Lesson
// scripts store events as four 16-bit words, so the numbers here are fixed.
#include <array>
#include <cstdint>

#include "tv/geometry.h"

enum : uint16_t {
    evNothing = 0x0000,
    evMouseDown = 0x0001,
    evMouseUp = 0x0002,
    evMouseMove = 0x0004,
    evMouseAuto = 0x0008,
    evKeyDown = 0x0010,
    evCommand = 0x0100,
    evBroadcast = 0x0200,

    evMouse = 0x000F,
    evKeyboard = 0x0010,
    evMessage = 0xFF00,
};

enum : uint8_t {
    mbLeftButton = 0x01,
    mbRightButton = 0x02,
};

struct TEvent {
    uint16_t what = evNothing;
    // evKeyDown: scan code × 256 + character.
    uint16_t keyCode = 0;
    // evCommand, evBroadcast: the command and its info, a pointer or a number (the two
    // info words of a lesson script, low word first).
    uint16_t command = 0;
    void* infoPtr = nullptr;
    int32_t infoLong = 0;
    // Mouse events: position in screen coordinates, buttons held, double click.
    TPoint where;
    uint8_t buttons = 0;
    bool doubleClick = false;

    uint8_t charCode() const { return static_cast<uint8_t>(keyCode & 0xFF); }
    uint8_t scanCode() const { return static_cast<uint8_t>(keyCode >> 8); }

    static TEvent taste(uint16_t keyCode);
    static TEvent befehl(uint16_t command, void* infoPtr = nullptr, uint16_t what = evCommand);
    static TEvent maus(uint16_t what, TPoint where, uint8_t buttons, bool doubleClick = false);

    // The four words of a lesson script: kind; key code, command, or buttons (low byte) with
    // the double-click flag (high byte); then the two info words or the mouse position.
    static TEvent ausWorten(const std::array<uint16_t, 4>& worte);
    std::array<uint16_t, 4> alsWorte() const;
};

// Key codes of the PC keyboard.
enum : uint16_t {
    kbNoKey = 0x0000,
    kbEsc = 0x011B,
    kbBack = 0x0E08,
    kbTab = 0x0F09,
    kbShiftTab = 0x0F00,
    kbEnter = 0x1C0D,
    kbSpace = 0x3920,
    kbCtrlEnter = 0x1C0A,
    kbCtrlBack = 0x0E7F,

    // The keys in rows as on the keyboard (function keys with each shift, cursor block, letters, digits).
    // clang-format off
    kbF1 = 0x3B00, kbF2 = 0x3C00, kbF3 = 0x3D00, kbF4 = 0x3E00, kbF5 = 0x3F00,
    kbF6 = 0x4000, kbF7 = 0x4100, kbF8 = 0x4200, kbF9 = 0x4300, kbF10 = 0x4400,
    kbShiftF1 = 0x5400, kbShiftF2 = 0x5500, kbShiftF3 = 0x5600, kbShiftF4 = 0x5700,
    kbShiftF5 = 0x5800, kbShiftF6 = 0x5900, kbShiftF7 = 0x5A00, kbShiftF8 = 0x5B00,
    kbShiftF9 = 0x5C00, kbShiftF10 = 0x5D00,
    kbCtrlF1 = 0x5E00, kbCtrlF2 = 0x5F00, kbCtrlF3 = 0x6000, kbCtrlF4 = 0x6100,
    kbCtrlF5 = 0x6200, kbCtrlF6 = 0x6300, kbCtrlF7 = 0x6400, kbCtrlF8 = 0x6500,
    kbCtrlF9 = 0x6600, kbCtrlF10 = 0x6700,
    kbAltF1 = 0x6800, kbAltF2 = 0x6900, kbAltF3 = 0x6A00, kbAltF4 = 0x6B00,
    kbAltF5 = 0x6C00, kbAltF6 = 0x6D00, kbAltF7 = 0x6E00, kbAltF8 = 0x6F00,
    kbAltF9 = 0x7000, kbAltF10 = 0x7100,

    kbUp = 0x4800, kbDown = 0x5000, kbLeft = 0x4B00, kbRight = 0x4D00,
    kbPgUp = 0x4900, kbPgDn = 0x5100, kbHome = 0x4700, kbEnd = 0x4F00,
    kbIns = 0x5200, kbDel = 0x5300,
    kbCtrlLeft = 0x7300, kbCtrlRight = 0x7400, kbCtrlHome = 0x7700, kbCtrlEnd = 0x7500,
    kbCtrlPgUp = 0x8400, kbCtrlPgDn = 0x7600, kbCtrlUp = 0x8D00, kbCtrlDown = 0x9100,
    kbShiftIns = 0x0500, kbShiftDel = 0x0700, kbCtrlIns = 0x0400, kbCtrlDel = 0x0600,

    kbAltQ = 0x1000, kbAltW = 0x1100, kbAltE = 0x1200, kbAltR = 0x1300, kbAltT = 0x1400,
    kbAltY = 0x1500, kbAltU = 0x1600, kbAltI = 0x1700, kbAltO = 0x1800, kbAltP = 0x1900,
    kbAltA = 0x1E00, kbAltS = 0x1F00, kbAltD = 0x2000, kbAltF = 0x2100, kbAltG = 0x2200,
    kbAltH = 0x2300, kbAltJ = 0x2400, kbAltK = 0x2500, kbAltL = 0x2600,
    kbAltZ = 0x2C00, kbAltX = 0x2D00, kbAltC = 0x2E00, kbAltV = 0x2F00, kbAltB = 0x3000,
    kbAltN = 0x3100, kbAltM = 0x3200,
    kbAlt1 = 0x7800, kbAlt2 = 0x7900, kbAlt3 = 0x7A00, kbAlt4 = 0x7B00, kbAlt5 = 0x7C00,
    kbAlt6 = 0x7D00, kbAlt7 = 0x7E00, kbAlt8 = 0x7F00, kbAlt9 = 0x8000, kbAlt0 = 0x8100,
    // clang-format on
};

// The scan code of the key that types the character (0 for a character without a key of its
// own, such as the umlauts); letters of both cases share their key.
uint8_t scanCodeFuerZeichen(uint8_t zeichen);
// The key code of typing the character: scan code × 256 + character.
uint16_t tastencodeFuerZeichen(uint8_t zeichen);
// The key code of Alt with a letter or digit (0 when the character has none).
uint16_t altCodeFuerZeichen(uint8_t zeichen);
// The letter or digit of an Alt key code in upper case, 0 when it is none.
uint8_t zeichenFuerAltCode(uint16_t keyCode);
// The key code of Ctrl with a letter: the letter's scan code and the control character 1..26.
uint16_t ctrlCodeFuerZeichen(uint8_t zeichen);
