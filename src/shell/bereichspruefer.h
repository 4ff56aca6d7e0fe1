#pragma once
// The range validator of the program's number fields: spaces may be typed and are ignored, an
// invalid value is reported with its bounds.
#include <cstdint>
#include <string>

#include "tv/validator.h"

inline constexpr uint16_t stBereichPruefer = 1008;

class ty_BereichPruefer : public TRangeValidator {
public:
    ty_BereichPruefer(int32_t minimum, int32_t maximum);

    // "Wert liegt nicht im Bereich zwischen %d und %d." in an error box.
    void error() override;
    // The framework's range test on the text without its spaces.
    bool isValid(const std::string& s) override;
    // With voTransfer, reading the field gives the number without spaces (0 when unreadable)
    // as 32 bits; writing it and everything else is the framework's.
    std::size_t transfer(std::string& s, void* rec, TVTransfer flag) override;
};

std::string gibBereichMeldung();
