#pragma once
// Validators check the text of an input line while it is typed and when its dialog closes,
// and may transfer the field's value to a data record in another form than its text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "streams/streamable.h"

// Options of a validator.
inline constexpr uint16_t voFill = 0x0001;
inline constexpr uint16_t voTransfer = 0x0002;
inline constexpr uint16_t voOnAppend = 0x0004;

// States of a validator: a validator that could not be built reports a syntax error.
inline constexpr uint16_t vsOk = 0;
inline constexpr uint16_t vsSyntax = 1;

enum class TVTransfer { vtDataSize, vtSetData, vtGetData };

class TValidator : public TStreamable {
public:
    TValidator() = default;
    explicit TValidator(TStream& s);
    ~TValidator() override = default;
    TValidator(const TValidator&) = delete;
    TValidator& operator=(const TValidator&) = delete;

    // Reports that a text is not valid; the default shows nothing.
    virtual void error();
    // Asked after each key typed; may complete or correct the text. The default accepts anything.
    virtual bool isValidInput(std::string& s, bool suppressFill);
    // The final test of a text. The default accepts anything.
    virtual bool isValid(const std::string& s);
    // Transfer of the field's value to and from a record: returns the number of bytes the
    // field takes in the record, 0 when the validator leaves the transfer to the input line.
    virtual std::size_t transfer(std::string& s, void* rec, TVTransfer flag);

    // The test of a closing dialog: an invalid text is reported by error().
    bool validate(const std::string& s);

    uint16_t streamTyp() const override;
    void store(TStream& s) const override;

    uint16_t status = vsOk;
    uint16_t options = 0;
};

// Accepts only texts whose every character is in a set.
class TFilterValidator : public TValidator {
public:
    explicit TFilterValidator(std::string_view validChars);
    explicit TFilterValidator(TStream& s);
    uint16_t streamTyp() const override;
    void store(TStream& s) const override;

    void error() override;
    bool isValidInput(std::string& s, bool suppressFill) override;
    bool isValid(const std::string& s) override;

    const std::string& validChars() const { return zeichen; }

protected:
    bool alleErlaubt(std::string_view s) const;
    std::string zeichen;
    bool erlaubt[256] = {};
};

// Whole numbers between a minimum and a maximum (32 bits). With voTransfer the field's data is
// the number as a 32-bit integer instead of the text.
class TRangeValidator : public TFilterValidator {
public:
    TRangeValidator(int32_t min, int32_t max);
    explicit TRangeValidator(TStream& s);
    uint16_t streamTyp() const override;
    void store(TStream& s) const override;

    void error() override;
    bool isValid(const std::string& s) override;
    std::size_t transfer(std::string& s, void* rec, TVTransfer flag) override;

    int32_t min;
    int32_t max;
};

// Reads a whole number with an optional sign; false when the text is no number or does not
// fit into 32 bits.
bool leseZahl(std::string_view s, int32_t& wert);

// Accepts exactly the texts of a list (byte comparison). The list is kept sorted.
class TLookupValidator : public TValidator {
public:
    TLookupValidator() = default;
    explicit TLookupValidator(TStream& s) : TValidator(s) {}
    bool isValid(const std::string& s) override;
    virtual bool lookup(const std::string& s);
};

class TStringLookupValidator : public TLookupValidator {
public:
    explicit TStringLookupValidator(std::vector<std::string> strings);
    explicit TStringLookupValidator(TStream& s);
    uint16_t streamTyp() const override;
    void store(TStream& s) const override;

    void error() override;
    bool lookup(const std::string& s) override;
    void newStringList(std::vector<std::string> strings);

    // The accepted texts in sorted order.
    const std::vector<std::string>& strings() const { return liste; }

private:
    std::vector<std::string> liste;
};
