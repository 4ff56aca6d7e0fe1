/*
 * Expands a percent pattern into text in a single pass from left to right. formatStr copies plain
 * characters and takes each conversion apart into flags, width and letter. It then fetches the
 * next parameter, lets alsZahlText or alsText turn it into text and has fuelleAuf pad the result.
 * Literal percent signs and unknown letters use up no parameter, so the following conversions keep
 * their places.
 */
#include "tv/format.h"

#include <cstdio>
#include <vector>

namespace {

// A null pointer and a text value both leave zahl at 0, so the callers need no check of their own.
std::string alsZahlText(const TFormatWert* wert, char art) {
    int32_t zahl = 0;
    if (wert && std::holds_alternative<int32_t>(*wert)) zahl = std::get<int32_t>(*wert);
    // The longest result, "-2147483648", takes 11 characters and the terminator.
    char puffer[16];
    // Hexadecimal shows the bit pattern without a sign: -1 becomes "ffffffff".
    if (art == 'x' || art == 'X')
        std::snprintf(puffer, sizeof puffer, art == 'x' ? "%x" : "%X", static_cast<uint32_t>(zahl));
    else std::snprintf(puffer, sizeof puffer, "%d", static_cast<int>(zahl));
    return puffer;
}

std::string alsText(const TFormatWert* wert) {
    if (!wert) return {};
    if (std::holds_alternative<std::string>(*wert)) return std::get<std::string>(*wert);
    return alsZahlText(wert, 'd');
}

// Pads only and never shortens; left alignment wins over zeros, since zeros on the right would
// change the number.
std::string fuelleAuf(std::string text, std::size_t breite, bool links, bool nullen) {
    if (text.size() >= breite) return text;
    std::size_t fehlt = breite - text.size();
    if (links) return text + std::string(fehlt, ' ');
    if (nullen) {
        // The sign stays in front of the zeros.
        std::size_t vorzeichen = (!text.empty() && text[0] == '-') ? 1 : 0;
        // "-5" with width 4 lacks 2 characters and becomes "-005".
        return text.substr(0, vorzeichen) + std::string(fehlt, '0') + text.substr(vorzeichen);
    }
    return std::string(fehlt, ' ') + text;
}

}  // namespace

std::string formatStr(std::string_view format, std::initializer_list<TFormatWert> werte) {
    // The pointers refer to the elements of the initializer list, which live until the call
    // returns.
    std::vector<const TFormatWert*> parameter;
    for (const auto& w : werte) parameter.push_back(&w);
    std::size_t naechster = 0;
    auto nimm = [&]() -> const TFormatWert* { return naechster < parameter.size() ? parameter[naechster++] : nullptr; };

    std::string ergebnis;
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c != '%') {
            ergebnis += c;
            ++i;
            continue;
        }
        std::size_t anfang = i++;
        bool links = false;
        bool nullen = false;
        while (i < format.size() && (format[i] == '-' || format[i] == '0')) {
            (format[i] == '-' ? links : nullen) = true;
            ++i;
        }
        std::size_t breite = 0;
        // Stops once the width reaches 1000, so it stays below 10000; in "%12345d" the 5 is then
        // taken as the conversion letter.
        while (i < format.size() && format[i] >= '0' && format[i] <= '9' && breite < 1000)
            breite = breite * 10 + static_cast<std::size_t>(format[i++] - '0');
        // A pattern that ends inside a conversion keeps that piece as it stands: "50%" stays
        // "50%".
        if (i >= format.size()) {
            ergebnis.append(format.substr(anfang));
            break;
        }
        char art = format[i++];
        switch (art) {
            case '%': ergebnis += '%'; break;
            case 's': ergebnis += fuelleAuf(alsText(nimm()), breite, links, false); break;
            case 'd':
            case 'x':
            case 'X': ergebnis += fuelleAuf(alsZahlText(nimm(), art), breite, links, nullen); break;
            case 'c': {
                const TFormatWert* w = nimm();
                std::string zeichen;
                if (w && std::holds_alternative<int32_t>(*w))
                    zeichen.assign(1, static_cast<char>(std::get<int32_t>(*w)));
                else if (w) zeichen = std::get<std::string>(*w).substr(0, 1);
                ergebnis += fuelleAuf(zeichen, breite, links, false);
                break;
            }
            default: ergebnis.append(format.substr(anfang, i - anfang)); break;
        }
    }
    return ergebnis;
}
