#pragma once
// The check value of the program file: written beside the program at build time (and installed
// into the shared folder), compared at start so that a changed program file is noticed.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view pruefdateiName = "TAGMERK.PRF";

// CRC-32 of a file's content: for a program file (ELF) of the bytes it loads into memory apart
// from its file header, so that stripping or installing it leaves the value alone; for any
// other file of its whole content. None when it cannot be read or is a damaged program file.
std::optional<uint32_t> berechnePruefwert(const std::filesystem::path& datei);

// The check file's content for a check value: eight hexadecimal digits and a line end.
std::string gibPruefdateiText(uint32_t pruefwert);
