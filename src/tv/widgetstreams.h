#pragma once
// Stream type numbers of the dialogs, controls and validators, their registration, and their
// stored forms (all integers little-endian, strings as length byte + code page 437 text; an
// object is a word type number followed by its data, 0 for none).
//
//   view part      bounds a.x, a.y, b.x, b.y (4 integers), options (word), growMode (byte),
//                  helpCtx (word), disabled (Boolean)
//   TDialog 70     view part, title (string), window flags (byte), window palette (byte),
//                  N (word), N controls as objects (the frame is not stored), the index of
//                  the current control (word, 0xFFFF: none)
//   TStaticText 71 view part, text
//   TLabel 72      view part, text, index of the linked control in its dialog (word, 0xFFFF)
//   TInputLine 73  view part, maxLen (word), text, validator (object)
//   TButton 74     view part, title, command (word), flags (byte)
//   TRadioButtons 75, TCheckBoxes 76
//                  view part, value (long), selected item (word), N (word), N item texts
//   TListBox 77    view part, columns (word), index of its scroll bar in the dialog (word,
//                  0xFFFF), N (word), N item texts, focused item (word)
//   TScrollBar 78  view part, value, minimum, maximum, page step, arrow step (5 integers)
//   TFileDialog 79 wildcard, title, label of the name line, options (word), helpCtx (word)
//   TValidator 80  options (word)
//   TFilterValidator 81       options, valid characters (string)
//   TRangeValidator 82        options, valid characters, minimum (long), maximum (long)
//   TStringLookupValidator 83 options, N (word), N strings
//
// Damaged data (counts beyond the remaining bytes, an object of the wrong kind) put the stream
// into a format error; nothing is guessed.
#include <cstdint>

#include "streams/streamable.h"

enum : uint16_t {
    stTDialog = 70,
    stTStaticText = 71,
    stTLabel = 72,
    stTInputLine = 73,
    stTButton = 74,
    stTRadioButtons = 75,
    stTCheckBoxes = 76,
    stTListBox = 77,
    stTScrollBar = 78,
    stTFileDialog = 79,
    stTValidator = 80,
    stTFilterValidator = 81,
    stTRangeValidator = 82,
    stTStringLookupValidator = 83,
};

// Registers the types above (idempotent).
void registriereWidgetStreamtypen(TStreamRegistry& registry = streamRegistry());
