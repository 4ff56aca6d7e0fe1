#pragma once
// The building blocks of message boxes and the standard texts that follow the language
// (German, or English when the program switches to it).
#include <cstdint>
#include <string>
#include <string_view>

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
std::string knopfNein();
std::string knopfOK();
std::string knopfAbbruch();

// The message box of the framework's own messages (validators, editor, file dialog). The
// program may install its own; the default runs meldungsdialog on the desktop, centred,
// 40 × 9 (on the whole screen with mfInsertInApp).
using TMeldungsfunktion = uint16_t (*)(std::string_view text, uint16_t optionen);
void setzeMeldungsfunktion(TMeldungsfunktion funktion);
uint16_t messageBox(std::string_view text, uint16_t optionen);
