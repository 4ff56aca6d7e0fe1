#pragma once
// The program's message boxes. Titles and the OK and Cancel texts follow the language
// ("/english"); the message itself is always the program's own text. A text that begins with the
// centring mark (character 3) is shown centred.
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <string_view>

#include "tv/format.h"
#include "tv/geometry.h"
#include "tv/msgbox.h"

using ty_Meldungswerte = std::initializer_list<TFormatWert>;

// The box in 40 × 9 cells, centred on the application with mfInsertInApp, else on the desktop.
uint16_t zeigeMeldung(std::string_view text, ty_Meldungswerte parameter, uint16_t optionen);
// The box in the given bounds, with the language's texts for Yes and No.
uint16_t zeigeMeldungIn(const TRect& grenzen, std::string_view text, ty_Meldungswerte parameter, uint16_t optionen);
// The general form: the "%" parameters of the text are filled in by the string formatter; the
// buttons Yes, No, OK and Cancel that the options select stand in this order, 10 × 2 each, two
// columns apart, centred on the third row from the bottom; the first has the focus. The result
// is the command that ended the box (cmCancel for Esc or closing it).
uint16_t zeigeMeldungMit(const TRect& grenzen, std::string_view text, std::string_view jaText,
                         std::string_view neinText, ty_Meldungswerte parameter, uint16_t optionen);
// An information box with OK.
void zeigeHinweis(std::string_view text);

// Makes the program's message box the one the framework's dialogs use, in the language chosen.
void installiereMeldungen(bool englisch);

// Opens the file for reading. With pruefe a failure is a run-time error that names the file (its
// first 80 characters); without, the result is the I/O result (0 = success).
uint16_t oeffneDatei(std::ifstream& datei, std::string_view name, bool pruefe);
