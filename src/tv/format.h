#pragma once
// The string formatter: "%s" (text), "%d" (number), "%x"/"%X" (hexadecimal), "%c" (character),
// "%%" (the percent sign), each with an optional "-" (left aligned), "0" (fill with zeros) and
// a width, as in "%-10s" or "%02d". Parameters are taken in order; a missing one counts as
// empty or 0, a text parameter for a number conversion counts as 0 and a number for "%s" is
// written in decimal. Unknown conversions are copied unchanged.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

using TFormatWert = std::variant<int32_t, std::string>;

std::string formatStr(std::string_view format, std::initializer_list<TFormatWert> werte);
