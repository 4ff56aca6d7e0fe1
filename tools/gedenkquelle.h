#pragma once
// The readable source (UTF-8) of the memorial days shipped in "TAGMERK.DTN": one line per day,
//
//   <day>.<month>. | <days of advance notice> | <kind> | <area> | <description>
//
// with the kind and area by their names (bdFest, brChristlich …). Empty lines and lines
// beginning with "#" are ignored; every other line that is not understood is a ty_Quellfehler.
#include <string_view>
#include <vector>

#include "memorial/einlesen.h"
#include "ressourcenquelle.h"

std::vector<ty_Dtneintrag> leseGedenktage(std::string_view quelle, std::string_view dateiname);
