/*
 * Checks the range, filter and lookup validators directly, without screen or application. isValid
 * judges a finished text, isValidInput a text still being typed, and transfer moves a value
 * between text and record bytes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tv/validator.h"

// Covers both limits and their neighbours, an explicit plus sign, empty text, trailing letters and
// a number too large for 32 bits.
TEST(WidgetsValidator, RangeValidatorTable) {
    TRangeValidator v(1, 31);
    struct Fall {
        const char* text;
        bool gueltig;
    } faelle[] = {{"1", true}, {"31", true},  {"+7", true},  {"0", false},          {"32", false},
                  {"", false}, {"-1", false}, {"1a", false}, {"99999999999", false}};
    for (const auto& f : faelle) EXPECT_EQ(v.isValid(f.text), f.gueltig) << f.text;
    std::string eingabe = "12-";
    EXPECT_FALSE(v.isValidInput(eingabe, false));  // no sign for a range without negatives
    TRangeValidator negativ(-10, 10);
    eingabe = "-5";
    EXPECT_TRUE(negativ.isValidInput(eingabe, false));
    EXPECT_TRUE(negativ.isValid("-10"));
}

TEST(WidgetsValidator, RangeTransferOnlyWithTheOption) {
    TRangeValidator v(0, 9999);
    std::string s = "1996";
    uint8_t rec[4] = {};
    // Without voTransfer the return value 0 says that the validator moved nothing.
    EXPECT_EQ(v.transfer(s, rec, TVTransfer::vtGetData), 0u);
    v.options |= voTransfer;
    EXPECT_EQ(v.transfer(s, rec, TVTransfer::vtDataSize), 4u);
    EXPECT_EQ(v.transfer(s, rec, TVTransfer::vtGetData), 4u);
    // The record is little-endian: 1996 is 0x07CC, stored as CC 07 00 00.
    EXPECT_EQ(rec[0] | rec[1] << 8 | rec[2] << 16 | rec[3] << 24, 1996);
    const uint8_t minus2[4] = {0xFE, 0xFF, 0xFF, 0xFF};
    std::memcpy(rec, minus2, 4);
    v.transfer(s, rec, TVTransfer::vtSetData);
    // Setting data does not apply the range: -2 lies outside 0 to 9999 and still becomes text.
    EXPECT_EQ(s, "-2");
    s = "kaputt";
    v.transfer(s, rec, TVTransfer::vtGetData);
    // Text that is no number is stored as 0, replacing the -2 left in rec.
    EXPECT_EQ(rec[0] | rec[1] << 8, 0);
}

TEST(WidgetsValidator, FilterAndLookup) {
    TFilterValidator f(" 0123456789Ff");
    std::string s = "F10";
    EXPECT_TRUE(f.isValidInput(s, false));
    s = "G1";
    EXPECT_FALSE(f.isValidInput(s, false));

    TStringLookupValidator l({"Heute", "Anderer Tag", "Details"});
    // The list is kept sorted, whatever order it was given in.
    EXPECT_EQ(l.strings(), (std::vector<std::string>{"Anderer Tag", "Details", "Heute"}));
    EXPECT_TRUE(l.isValid("Details"));
    EXPECT_FALSE(l.isValid("details"));
    EXPECT_FALSE(l.isValid(""));
}
