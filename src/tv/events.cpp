/*
 * Builds event records, converts them to and from four 16-bit words, and translates characters
 * into key codes and back. The factories fill only the fields of their kind and leave the rest at
 * the defaults. The key functions share the scan code tables below, with scanCodeFuerZeichen as
 * the common lookup for typed, Alt and Ctrl codes.
 */
#include "tv/events.h"

#include <cstddef>

TEvent TEvent::taste(uint16_t keyCode) {
    TEvent e;
    e.what = evKeyDown;
    e.keyCode = keyCode;
    return e;
}

TEvent TEvent::befehl(uint16_t command, void* infoPtr, uint16_t what) {
    TEvent e;
    e.what = what;
    e.command = command;
    e.infoPtr = infoPtr;
    return e;
}

TEvent TEvent::maus(uint16_t what, TPoint where, uint8_t buttons, bool doubleClick) {
    TEvent e;
    e.what = what;
    e.where = where;
    e.buttons = buttons;
    e.doubleClick = doubleClick;
    return e;
}

// Counterpart of alsWorte. The masks are tested rather than single kinds, so all mouse events
// share one layout, as do commands and broadcasts.
TEvent TEvent::ausWorten(const std::array<uint16_t, 4>& worte) {
    TEvent e;
    e.what = worte[0];
    if (e.what & evMouse) {
        e.buttons = static_cast<uint8_t>(worte[1] & 0xFF);
        e.doubleClick = (worte[1] >> 8) != 0;
        e.where = {worte[2], worte[3]};
    } else if (e.what & evKeyDown) {
        e.keyCode = worte[1];
    } else if (e.what & evMessage) {
        e.command = worte[1];
        // The low word comes first: 0x5678 and 0x1234 give 0x12345678. The casts to unsigned keep
        // the shift clear of the sign bit.
        e.infoLong = static_cast<int32_t>(static_cast<uint32_t>(worte[2]) | (static_cast<uint32_t>(worte[3]) << 16));
    }
    return e;
}

// A double click with the left button gives 0x0101 as second word. Of a message only infoLong is
// stored; infoPtr has no place in the words.
std::array<uint16_t, 4> TEvent::alsWorte() const {
    if (what & evMouse)
        return {what, static_cast<uint16_t>(buttons | (doubleClick ? 0x100 : 0)), static_cast<uint16_t>(where.x),
                static_cast<uint16_t>(where.y)};
    if (what & evKeyDown) return {what, keyCode, 0, 0};
    if (what & evMessage) {
        auto info = static_cast<uint32_t>(infoLong);
        return {what, command, static_cast<uint16_t>(info & 0xFFFF), static_cast<uint16_t>(info >> 16)};
    }
    return {what, 0, 0, 0};
}

namespace {

// Scan codes of the PC keyboard's letter rows, for 'A'..'Z'.
constexpr uint8_t buchstabenScan[26] = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};

// Scan codes of the digit row, for '0'..'9'.
constexpr uint8_t ziffernScan[10] = {0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A};

// Pairs a character with the scan code of its key. Characters on the same key, such as '-' and
// '_', have the same code.
struct ZeichenScan {
    char zeichen;
    uint8_t scan;
};

constexpr ZeichenScan satzzeichenScan[] = {
    {' ', 0x39}, {'-', 0x0C},  {'_', 0x0C},  {'=', 0x0D},  {'+', 0x0D},    {'[', 0x1A}, {'{', 0x1A}, {']', 0x1B},
    {'}', 0x1B}, {';', 0x27},  {':', 0x27},  {'\'', 0x28}, {'"', 0x28},    {'`', 0x29}, {'~', 0x29}, {'\\', 0x2B},
    {'|', 0x2B}, {',', 0x33},  {'<', 0x33},  {'.', 0x34},  {'>', 0x34},    {'/', 0x35}, {'?', 0x35}, {'!', 0x02},
    {'@', 0x03}, {'#', 0x04},  {'$', 0x05},  {'%', 0x06},  {'^', 0x07},    {'&', 0x08}, {'*', 0x09}, {'(', 0x0A},
    {')', 0x0B}, {'\r', 0x1C}, {'\t', 0x0F}, {'\b', 0x0E}, {'\x1B', 0x01},
};

// Alt with a digit: 1..9 then 0, following the digit row.
constexpr uint16_t altZiffer[10] = {kbAlt0, kbAlt1, kbAlt2, kbAlt3, kbAlt4, kbAlt5, kbAlt6, kbAlt7, kbAlt8, kbAlt9};

}  // namespace

uint8_t scanCodeFuerZeichen(uint8_t zeichen) {
    if (zeichen >= 'a' && zeichen <= 'z') return buchstabenScan[zeichen - 'a'];
    if (zeichen >= 'A' && zeichen <= 'Z') return buchstabenScan[zeichen - 'A'];
    if (zeichen >= '0' && zeichen <= '9') return ziffernScan[zeichen - '0'];
    for (const auto& eintrag : satzzeichenScan)
        if (static_cast<uint8_t>(eintrag.zeichen) == zeichen) return eintrag.scan;
    return 0;
}

// 'a' gives 0x1E61 and 'A' 0x1E41; a character without a scan code keeps a high byte of 0.
uint16_t tastencodeFuerZeichen(uint8_t zeichen) {
    return static_cast<uint16_t>((scanCodeFuerZeichen(zeichen) << 8) | zeichen);
}

uint16_t altCodeFuerZeichen(uint8_t zeichen) {
    // Alt with a digit has codes of its own, not the scan code of the digit row: '1' gives 0x7800,
    // not 0x0200.
    if (zeichen >= '0' && zeichen <= '9') return altZiffer[zeichen - '0'];
    if ((zeichen >= 'a' && zeichen <= 'z') || (zeichen >= 'A' && zeichen <= 'Z'))
        return static_cast<uint16_t>(scanCodeFuerZeichen(zeichen) << 8);
    return 0;
}

uint8_t zeichenFuerAltCode(uint16_t keyCode) {
    // Alt codes carry no character, so a low byte other than 0 rules them out.
    if ((keyCode & 0xFF) != 0) return 0;
    for (int i = 0; i < 26; ++i)
        if (buchstabenScan[i] << 8 == keyCode) return static_cast<uint8_t>('A' + i);
    for (int i = 0; i < 10; ++i)
        if (altZiffer[i] == keyCode) return static_cast<uint8_t>('0' + i);
    return 0;
}

uint16_t ctrlCodeFuerZeichen(uint8_t zeichen) {
    // Folded to upper case so that both cases give the same control character: 'c' becomes 'C' and
    // then 0x2E03.
    if (zeichen >= 'a' && zeichen <= 'z') zeichen = static_cast<uint8_t>(zeichen - 'a' + 'A');
    if (zeichen < 'A' || zeichen > 'Z') return 0;
    return static_cast<uint16_t>((scanCodeFuerZeichen(zeichen) << 8) | (zeichen - 'A' + 1));
}
