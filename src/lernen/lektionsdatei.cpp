/*
 * Reads and writes lesson scripts line by line. A small number reader splits a line into six
 * numbers and a text: the first four numbers become an event, the fifth a wait in ticks, the sixth
 * a row. Reading looks ahead past blank lines, so the caller learns together with the last step
 * that nothing follows. Reading errors go through melde, which keeps the message and sets `ende`;
 * after that no further step is read.
 */
#include "lernen/lektionsdatei.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "dos/codepage.h"
#include "dos/dateien.h"

namespace {

constexpr double hundertstelProTick = 5.4925494583731;
constexpr std::size_t maxTextlaenge = 255;

constexpr std::array<uint16_t, 8> bekannteArten = {evNothing,   evMouseDown, evMouseUp, evMouseMove,
                                                   evMouseAuto, evKeyDown,   evCommand, evBroadcast};

// The carriage return counts as a blank because the script is opened in binary mode and
// std::getline leaves it at the end of a CR LF line.
bool istLeerzeichen(char c) { return c == ' ' || c == '\t' || c == '\r'; }

int ziffernwert(char c, int basis) {
    int wert = -1;
    if (c >= '0' && c <= '9') wert = c - '0';
    else if (c >= 'a' && c <= 'f') wert = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') wert = c - 'A' + 10;
    // A letter is refused in base 10 by its value: 'a' gives 10 in base 16 but -1 in base 10.
    return wert < basis ? wert : -1;
}

// One whole number as text input reads it: blanks before it, a sign, decimal digits or "$" with
// hexadecimal digits, ending at a blank or the end of the line. Values beyond 32 bits are refused.
struct ty_Zahlenleser {
    std::string_view zeile;
    std::size_t pos = 0;

    // Moves `pos` past the blanks, so it has to be called before lies() and wort(), which both
    // start at `pos` and skip nothing.
    bool amEnde() {
        while (pos < zeile.size() && istLeerzeichen(zeile[pos])) ++pos;
        return pos >= zeile.size();
    }

    // The word at the current place (for the message about it).
    std::string_view wort() const {
        std::size_t ende = pos;
        while (ende < zeile.size() && !istLeerzeichen(zeile[ende])) ++ende;
        return zeile.substr(pos, ende - pos);
    }

    // `pos` moves on only when a number was read; after a failure it still stands on the word,
    // which wort() then gives for the message. "$1F" gives 1 * 16 + 15 = 31, "-$10" gives -16.
    std::optional<int32_t> lies() {
        std::size_t p = pos;
        bool negativ = false;
        if (p < zeile.size() && (zeile[p] == '+' || zeile[p] == '-')) negativ = zeile[p++] == '-';
        int basis = 10;
        if (p < zeile.size() && zeile[p] == '$') {
            basis = 16;
            ++p;
        }
        int64_t wert = 0;
        std::size_t ziffern = 0;
        for (; p < zeile.size() && !istLeerzeichen(zeile[p]); ++p, ++ziffern) {
            const int z = ziffernwert(zeile[p], basis);
            if (z < 0) return std::nullopt;
            wert = wert * basis + z;
            // One more than the largest value may pass here, since the sign is applied later:
            // -2147483648 is valid, while +2147483648 is refused below. Stopping at once also
            // keeps `wert` from overflowing on long rows of digits.
            if (wert > int64_t(std::numeric_limits<int32_t>::max()) + 1) return std::nullopt;
        }
        if (ziffern == 0) return std::nullopt;
        if (negativ) wert = -wert;
        if (wert > std::numeric_limits<int32_t>::max()) return std::nullopt;
        pos = p;
        return static_cast<int32_t>(wert);
    }
};

}  // namespace

// 100 hundredths are 18.2 ticks and give 18, -100 give -18; halves are rounded away from zero.
int32_t inTicks(int32_t hundertstel) {
    return static_cast<int32_t>(std::lround(static_cast<double>(hundertstel) / hundertstelProTick));
}

ty_Lektionsdatei::ty_Lektionsdatei(std::string_view name, bool schreibenAuf) : schreiben(schreibenAuf), name_(name) {
    const auto pfad = loeseDateiname(name);
    if (schreiben) {
        // A script open for writing counts as ended for reading from the start.
        ende = true;
        if (!oeffneZumSchreiben(schreiben_, pfad)) melde("Die Lektionsdatei %s kann nicht angelegt werden.");
        return;
    }
    // A pipe or a device in place of the script is refused before opening could wait.
    if (pruefeLesedatei(pfad) == 0) lesen_.open(pfad, std::ios::binary);
    if (!lesen_.is_open()) {
        ende = true;
        melde("Die Lektionsdatei %s kann nicht geöffnet werden.");
    }
}

ty_Lektionsdatei::~ty_Lektionsdatei() = default;

void ty_Lektionsdatei::melde(std::string_view grund) {
    std::string text = utf8ZuCp437(grund);
    const auto stelle = text.find("%s");
    // The name goes in after the conversion and is therefore not converted itself. Only the first
    // "%s" is replaced, so one in a word quoted from the script stays as it is.
    if (stelle != std::string::npos) text.replace(stelle, 2, name_);
    fehler_ = text;
    ende = true;
}

bool ty_Lektionsdatei::liesSchritt(TEvent& ereignis, int32_t& warten, uint8_t& zeile, std::string& text) {
    if (ende || schreiben) return ende = true;
    std::string inhalt;
    bool gelesen = false;
    while (!gelesen && std::getline(lesen_, inhalt)) {
        ++zeilennummer_;
        ty_Zahlenleser probe{inhalt};
        gelesen = !probe.amEnde();
    }
    if (!gelesen) {
        if (lesen_.bad()) melde("Die Lektionsdatei %s kann nicht gelesen werden.");
        return ende = true;
    }

    // Converted before the numbers are read, because `leser.pos` later cuts the text out of this
    // same string.
    if (istUtf8MitUmlauten(inhalt)) inhalt = utf8ZuCp437(inhalt);
    const std::string ort = "Die Lektionsdatei %s ist beschädigt: In Zeile " + std::to_string(zeilennummer_) + " ";
    ty_Zahlenleser leser{inhalt};
    std::array<int32_t, 6> zahlen{};
    for (std::size_t i = 0; i < zahlen.size(); ++i) {
        if (leser.amEnde()) {
            melde(ort + "fehlt die " + std::to_string(i + 1) + ". Zahl.");
            return ende;
        }
        const auto zahl = leser.lies();
        if (!zahl) {
            melde(ort + "ist \"" + cp437ZuUtf8(leser.wort()) + "\" keine ganze Zahl.");
            return ende;
        }
        zahlen[i] = *zahl;
    }
    const auto art = static_cast<uint16_t>(zahlen[0]);
    if (std::find(bekannteArten.begin(), bekannteArten.end(), art) == bekannteArten.end()) {
        melde(ort + "ist " + std::to_string(zahlen[0]) + " keine bekannte Ereignisart.");
        return ende;
    }

    // The results are set only here, after all six numbers and the event kind have passed; a
    // refused line leaves the caller's variables untouched.
    ereignis = TEvent::ausWorten(
        {art, static_cast<uint16_t>(zahlen[1]), static_cast<uint16_t>(zahlen[2]), static_cast<uint16_t>(zahlen[3])});
    warten = inTicks(zahlen[4]);
    zeile = static_cast<uint8_t>(zahlen[5]);
    std::string rest = inhalt.substr(leser.pos);
    while (!rest.empty() && istLeerzeichen(rest.back())) rest.pop_back();
    text = rest.substr(0, maxTextlaenge);

    // The end of the script: nothing but blank lines follows.
    std::string danach;
    bool weiterer = false;
    // The place after this step is kept so that the next call reads the following step again. The
    // lookahead does not count its lines: the next call counts them, blank ones included, and
    // messages name the right line.
    std::streampos stelle = lesen_.tellg();
    while (!weiterer && std::getline(lesen_, danach)) {
        ty_Zahlenleser probe{danach};
        weiterer = !probe.amEnde();
    }
    if (!weiterer) {
        if (lesen_.bad()) melde("Die Lektionsdatei %s kann nicht gelesen werden.");
        return ende = true;
    }
    lesen_.clear();
    lesen_.seekg(stelle);
    return ende;
}

bool ty_Lektionsdatei::schreibeSchritt(const TEvent& ereignis, int32_t warten, uint8_t zeile, std::string_view text) {
    if (!schreiben || !schreiben_) return false;
    const auto worte = ereignis.alsWorte();
    for (const uint16_t wort : worte) schreiben_ << wort << ' ';
    schreiben_ << warten << ' ' << unsigned(zeile);
    if (!text.empty()) schreiben_ << ' ' << text;
    schreiben_ << "\r\n";
    // Flushed at once, so that the returned state covers this line and not just its way into the
    // buffer.
    schreiben_.flush();
    return bool(schreiben_);
}
