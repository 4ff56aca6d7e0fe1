#pragma once
// The building blocks of message boxes and the standard texts that follow the language
// (German, or English when the program switches to it).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "tv/geometry.h"

class TDialog;

// Message box options: the kind in bits 0–1 selects the title.
inline constexpr uint16_t mfWarning = 0x0000;
inline constexpr uint16_t mfError = 0x0001;
inline constexpr uint16_t mfInformation = 0x0002;
inline constexpr uint16_t mfConfirmation = 0x0003;
inline constexpr uint16_t mfInsertInApp = 0x0080;
inline constexpr uint16_t mfYesButton = 0x0100;
inline constexpr uint16_t mfNoButton = 0x0200;
inline constexpr uint16_t mfOKButton = 0x0400;
inline constexpr uint16_t mfCancelButton = 0x0800;
inline constexpr uint16_t mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton;
inline constexpr uint16_t mfOKCancel = mfOKButton | mfCancelButton;

// The language of the standard texts: false German (the default), true English.
void setzeEnglisch(bool englisch);
bool englischeTexte();

// Titles and button texts of the current language.
std::string meldungsTitel(uint16_t optionen);
std::string knopfJa();
// A text of the program's own in the language of the standard dialogs (both code page 437).
std::string nachSprache(std::string_view deutsch, std::string_view englisch);
std::string knopfNein();
std::string knopfOK();
std::string knopfAbbruch();

// Texts of the file dialog that follow the language.
enum class TDateidialogText { oeffnen, ersetzen, loeschen, abbruch, hilfe, dateien };
std::string dateidialogText(TDateidialogText welcher);

// A message box dialog in the given bounds: the title of the kind, the text as a static text at
// (3, 2)–(width − 2, height − 3), and the buttons Yes, No, OK, Cancel that the options select,
// each 10 × 2, two columns apart, the row centred on y = height − 3; the first one has the focus.
// Bounds too small for the whole text grow about their centre, within the screen.
std::unique_ptr<TDialog> baueMeldungsdialog(const TRect& grenzen, std::string_view text, std::string_view jaText,
                                            std::string_view neinText, uint16_t optionen);
// Runs a box modally in the application (mfInsertInApp) or on the desktop; the command that
// ended it (cmCancel for Esc or closing). Without an application: cmCancel.
uint16_t fuehreMeldungAus(TDialog& dialog, uint16_t optionen);
// Bounds of a box of the given size centred on the application or the desktop.
TRect meldungsgrenzen(int breite, int hoehe, uint16_t optionen);

// The message box of the framework's own messages (validators, editor, file dialog). The
// program may install its own; the default runs meldungsdialog on the desktop, centred,
// 40 × 9 (on the whole screen with mfInsertInApp).
using TMeldungsfunktion = uint16_t (*)(std::string_view text, uint16_t optionen);
void setzeMeldungsfunktion(TMeldungsfunktion funktion);
uint16_t messageBox(std::string_view text, uint16_t optionen);
