#pragma once
// What the program checks before it takes over the screen: the command-line parameters, the
// program file's check value and the messages for files it cannot do without.
#include <cstdint>

#include "dos/pruefwert.h"
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class ty_Programmdaten;

// True when a parameter is exactly "/english", "/ENGLISH" or "--english".
bool istEnglischVerlangt(std::span<const std::string> parameter);

// The base name of the memorial-day files from the first parameter (after the program name)
// that begins with "daten:" in any case; at most the longest path of the file system. None without such a parameter.
std::optional<std::string> gibDatenbasis(std::span<const std::string> parameter);

// Sets the names of the memorial-day files of `daten` from the parameters.
void setzeDatennamen(std::span<const std::string> parameter, ty_Programmdaten& daten);

// The three lines written to standard output when a file the program needs is missing (UTF-8).
std::string gibFehlendeDateiMeldung(std::string_view datei);

// True when the program file's check value matches its check file: beside the program, else in
// the shared folder ../share/tagmerk of an installed one.
bool istProgrammUnveraendert(const std::filesystem::path& programm);

// The warning written when the program file has changed (UTF-8).
std::string gibVeraendertMeldung();
