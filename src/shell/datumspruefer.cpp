/*
 * Connects the dialog's input fields to the calendar's checks. A year, month or day validator
 * hands its text, the current kind and the texts it depends on to a check function, keeps the
 * resulting message and leaves it to error() to show it. The list number validator uses the plain
 * range check with a bound taken from the list.
 */
#include "shell/datumspruefer.h"

#include <algorithm>

#include "calendar/eingabe.h"
#include "oberflaeche/meldungen.h"
#include "tv/listviewer.h"
#include "tv/statictext.h"

namespace {

constexpr std::size_t maxMeldung = 120;
constexpr int32_t kleinsterWert = 1;
constexpr int32_t groessterWert = 9999;

}  // namespace

ty_Datumspruefer::ty_Datumspruefer(const uint32_t* art) : ty_BereichPruefer(kleinsterWert, groessterWert), art(art) {
    options |= voTransfer;
}

// Shows the message kept by the last isValid, so a check must have run before.
void ty_Datumspruefer::error() { zeigeMeldung(std::string(1, zentriermarke) + "%s", {meldung}, mfError | mfOKButton); }

// Without a link the kind counts as 0.
int16_t ty_Datumspruefer::gibArt() const { return art ? static_cast<int16_t>(*art) : 0; }

bool ty_Datumspruefer::uebernimm(bool gueltig, const std::string& text) {
    meldung = text.substr(0, maxMeldung);
    return gueltig;
}

bool ty_Jahrpruefer::isValid(const std::string& s) {
    const ty_Pruefung p = pruefeJahrfeld(bedingung_ ? gibBedingungsjahresart(gibArt()) : gibArt(), s);
    return uebernimm(p.gueltig, p.meldung);
}

ty_Monatspruefer::ty_Monatspruefer(const uint32_t* art, const TListViewer* liste, const std::string* jahrText)
    : ty_Datumspruefer(art), liste_(liste), jahrText_(jahrText) {}

bool ty_Monatspruefer::isValid(const std::string& s) {
    // Refreshed at each check because the list's length changes with the kind, for instance from
    // 12 to 13 names.
    max = liste_ ? liste_->range : gibListenlaenge(gibArt());
    const ty_Pruefung p =
        pruefeMonatsfeld(gibArt(), s, jahrText_ ? *jahrText_ : std::string(), static_cast<int16_t>(max));
    return uebernimm(p.gueltig, p.meldung);
}

ty_Tagpruefer::ty_Tagpruefer(const uint32_t* art, const std::string* monatText, const std::string* jahrText)
    : ty_Datumspruefer(art), monatText_(monatText), jahrText_(jahrText) {}

bool ty_Tagpruefer::isValid(const std::string& s) {
    const std::string leer;
    const ty_Pruefung p = pruefeTagfeld(gibArt(), s, monatText_ ? *monatText_ : leer, jahrText_ ? *jahrText_ : leer);
    return uebernimm(p.gueltig, p.meldung);
}

// The initial upper bound is at least 1, even for an empty list; isValid replaces it with the
// current length.
ty_Listennummerpruefer::ty_Listennummerpruefer(const TListViewer* liste)
    : ty_BereichPruefer(kleinsterWert, liste ? std::max(liste->range, 1) : kleinsterWert), liste_(liste) {
    options |= voTransfer;
}

bool ty_Listennummerpruefer::isValid(const std::string& s) {
    if (liste_) max = liste_->range;
    return ty_BereichPruefer::isValid(s);
}
