/*
 * Tests the text of an input line and, for number ranges, converts it to and from four bytes in a
 * record. validate() is the final test: it asks isValid and lets error() report a failure. The
 * filter and range validators also check characters during typing through isValidInput, whereas
 * the lookup validators keep its default and judge only the final text.
 */
#include "tv/validator.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "dos/codepage.h"
#include "tv/msgbox.h"

namespace {

// Writes the lowest byte first whatever the machine's byte order, and needs no alignment of rec:
// 258 becomes the bytes 2, 1, 0, 0.
void schreibeLong(void* rec, int32_t wert) {
    auto* p = static_cast<uint8_t*>(rec);
    auto u = static_cast<uint32_t>(wert);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}

int32_t leseLong(const void* rec) {
    const auto* p = static_cast<const uint8_t*>(rec);
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(p[i]) << (8 * i);
    return static_cast<int32_t>(u);
}

}  // namespace

void TValidator::error() {}

bool TValidator::isValidInput(std::string&, bool) { return true; }

bool TValidator::isValid(const std::string&) { return true; }

std::size_t TValidator::transfer(std::string&, void*, TVTransfer) { return 0; }

bool TValidator::validate(const std::string& s) {
    if (isValid(s)) return true;
    error();
    return false;
}

TFilterValidator::TFilterValidator(std::string_view validChars) : zeichen(validChars) {
    // The unsigned type matters: a character above 127 could otherwise give a negative index.
    for (unsigned char c : zeichen) erlaubt[c] = true;
}

bool TFilterValidator::alleErlaubt(std::string_view s) const {
    // An empty text passes, as it holds no forbidden character.
    return std::all_of(s.begin(), s.end(), [this](char c) { return erlaubt[static_cast<uint8_t>(c)]; });
}

void TFilterValidator::error() { messageBox("Ungültiges Zeichen in der Eingabe."_cp, mfError | mfOKButton); }

bool TFilterValidator::isValidInput(std::string& s, bool) { return alleErlaubt(s); }

bool TFilterValidator::isValid(const std::string& s) { return alleErlaubt(s); }

bool leseZahl(std::string_view s, int32_t& wert) {
    std::size_t i = 0;
    bool negativ = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativ = s[i++] == '-';
    // An empty text or a sign alone is no number.
    if (i == s.size()) return false;
    int64_t n = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        n = n * 10 + (s[i] - '0');
        // Stopping at 2147483648 keeps n from overflowing, yet lets "-2147483648" through; the
        // test after the sign is applied rejects the positive value.
        if (n > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
    }
    if (negativ) n = -n;
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return false;
    // Written only on success, so a caller's value survives a failed read.
    wert = static_cast<int32_t>(n);
    return true;
}

// A minus sign is admitted only when the minimum is negative.
TRangeValidator::TRangeValidator(int32_t min, int32_t max)
    : TFilterValidator(min >= 0 ? "+0123456789" : "+-0123456789"), min(min), max(max) {
    if (min > max) status = vsSyntax;
}

void TRangeValidator::error() {
    messageBox("Wert liegt nicht im Bereich " + std::to_string(min) + " bis " + std::to_string(max) + ".",
               mfError | mfOKButton);
}

bool TRangeValidator::isValid(const std::string& s) {
    int32_t wert = 0;
    // The filter comes first: with min = 0, "-0" fails although its value is in range. A lone "+"
    // passes the filter and fails in leseZahl.
    return alleErlaubt(s) && leseZahl(s, wert) && wert >= min && wert <= max;
}

std::size_t TRangeValidator::transfer(std::string& s, void* rec, TVTransfer flag) {
    // The result 0 leaves the transfer to the input line. Otherwise each request returns 4, and
    // vtDataSize touches neither s nor rec.
    if ((options & voTransfer) == 0) return 0;
    switch (flag) {
        case TVTransfer::vtGetData: {
            int32_t wert = 0;
            // A text that is no number, such as an empty one, is stored as 0. The range is not
            // tested here; that is isValid's part.
            if (!leseZahl(s, wert)) wert = 0;
            schreibeLong(rec, wert);
            break;
        }
        case TVTransfer::vtSetData: s = std::to_string(leseLong(rec)); break;
        case TVTransfer::vtDataSize: break;
    }
    return 4;
}

// Derived classes change the test by overriding lookup alone.
bool TLookupValidator::isValid(const std::string& s) { return lookup(s); }

bool TLookupValidator::lookup(const std::string&) { return true; }

TStringLookupValidator::TStringLookupValidator(std::vector<std::string> strings) { newStringList(std::move(strings)); }

void TStringLookupValidator::newStringList(std::vector<std::string> strings) {
    liste = std::move(strings);
    // The binary search in lookup depends on this order.
    std::sort(liste.begin(), liste.end());
}

void TStringLookupValidator::error() {
    messageBox("Die Eingabe ist nicht in der Liste der gültigen Werte."_cp, mfError | mfOKButton);
}

bool TStringLookupValidator::lookup(const std::string& s) { return std::binary_search(liste.begin(), liste.end(), s); }
