/*
 * Lets number fields accept spaces by stripping them before the framework's range test and before
 * the number is read, so that both see the same digits.
 */
#include "shell/bereichspruefer.h"

#include "dos/codepage.h"
#include "dos/zeichenketten.h"
#include "oberflaeche/meldungen.h"
#include "tv/statictext.h"

ty_BereichPruefer::ty_BereichPruefer(int32_t minimum, int32_t maximum) : TRangeValidator(minimum, maximum) {
    zeichen += ' ';
    erlaubt[uint8_t(' ')] = true;
}

std::string gibBereichMeldung() {
    return std::string(1, zentriermarke) + "Wert liegt nicht im Bereich zwischen %d und %d.";
}

void ty_BereichPruefer::error() { zeigeMeldung(gibBereichMeldung(), {min, max}, mfError | mfOKButton); }

bool ty_BereichPruefer::isValid(const std::string& s) { return TRangeValidator::isValid(ohne(" ", s)); }

std::size_t ty_BereichPruefer::transfer(std::string& s, void* rec, TVTransfer flag) {
    if ((options & voTransfer) == 0 || flag != TVTransfer::vtGetData) return TRangeValidator::transfer(s, rec, flag);
    int32_t wert = 0;
    if (!leseZahl(ohne(" ", s), wert)) wert = 0;
    auto* ziel = static_cast<uint8_t*>(rec);
    const auto u = static_cast<uint32_t>(wert);
    // The lowest byte goes first, whatever the machine's byte order: 300 is stored as 44, 1, 0, 0.
    // The record must have room for four bytes.
    for (int i = 0; i < 4; ++i) ziel[i] = uint8_t(u >> (8 * i));
    return 4;
}
