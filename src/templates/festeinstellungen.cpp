/*
 * Turns the feast settings into one line of the configuration file and back, and looks up the
 * feasts these settings choose. Reading starts from the defaults and changes only values it
 * recognises, so a damaged line still gives usable settings. Writing replaces the first settings
 * line or appends one. The feast lookup keeps a stretch of computed days and recomputes it when a
 * day outside is asked for.
 */
#include "templates/festeinstellungen.h"

#include <algorithm>
#include <vector>

#include "dos/dateien.h"
#include "templates/blattmarken.h"

namespace {

constexpr std::string_view kAnfang = "Feste:";
// The days computed at a time from the first one asked for: one year, as a range goes forward.
constexpr int32_t kFestspanne = 366;
constexpr std::string_view kLand = "Land";
constexpr std::string_view kJuedisch = "Juedisch";
constexpr std::string_view kRoschChodesch = "RoschChodesch";
constexpr std::string_view kIslamisch = "Islamisch";
constexpr std::string_view kKoptisch = "Koptisch";
constexpr std::string_view kPerikopen = "Perikopen";
// Written as keinLand, as the tool's --land takes it; the shorter "kein" is read too.
constexpr std::string_view kKeinLandKurz = "kein";
constexpr std::string_view kJa = "ja";
constexpr std::string_view kNein = "nein";

// A configuration file is small; a longer one is read as having no settings of the feasts.
constexpr std::uintmax_t kDateigrenze = 1024 * 1024;

// Any other word, including "Ja" with a capital, leaves the target as it was.
void liesSchalter(std::string_view wert, bool& ziel) {
    if (wert == kJa) ziel = true;
    else if (wert == kNein) ziel = false;
}

// Unknown keys are passed over. If a key occurs twice, the later readable value wins.
void liesWert(std::string_view schluessel, std::string_view wert, ty_Festeinstellungen& e) {
    if (schluessel == kLand) {
        // An unknown code keeps the Land set so far; only the words for no Land clear it.
        if (istLaendercode(wert)) e.auswahl.land = std::string(wert);
        else if (wert == keinLand || wert == kKeinLandKurz) e.auswahl.land.clear();
    } else if (schluessel == kJuedisch) {
        if (const auto juedisch = gibJuedischeFesteVonName(wert)) e.auswahl.juedisch = *juedisch;
    } else if (schluessel == kRoschChodesch) {
        liesSchalter(wert, e.auswahl.roschChodesch);
    } else if (schluessel == kIslamisch) {
        liesSchalter(wert, e.auswahl.islamisch);
    } else if (schluessel == kKoptisch) {
        liesSchalter(wert, e.auswahl.koptisch);
    } else if (schluessel == kPerikopen) {
        liesSchalter(wert, e.perikopen);
    }
}

std::string_view schalter(bool wert) { return wert ? kJa : kNein; }

// Only blanks count: an empty line is blank too, a line with a tab is not.
bool istLeer(std::string_view zeile) { return zeile.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

bool istFestzeile(std::string_view zeile) { return zeile.starts_with(kAnfang); }

ty_Festeinstellungen liesFestzeile(std::string_view zeile) {
    ty_Festeinstellungen e;
    if (!istFestzeile(zeile)) return e;
    zeile.remove_prefix(kAnfang.size());
    while (!zeile.empty()) {
        const std::size_t ende = zeile.find(' ');
        const std::string_view teil = zeile.substr(0, ende);
        // Cuts off one piece per round. From "Land=BY Juedisch=diaspora" the first piece is
        // "Land=BY" and "Juedisch=diaspora" remains. Two blanks in a row give an empty piece,
        // which has no "=" and is ignored.
        zeile = ende == std::string_view::npos ? std::string_view() : zeile.substr(ende + 1);
        // The first "=" separates, so a value may itself contain one.
        const std::size_t gleich = teil.find('=');
        if (gleich != std::string_view::npos) liesWert(teil.substr(0, gleich), teil.substr(gleich + 1), e);
    }
    return e;
}

std::string gibFestzeile(const ty_Festeinstellungen& e) {
    std::string zeile(kAnfang);
    const auto paar = [&](std::string_view schluessel, std::string_view wert) {
        // The first pair follows the prefix directly; a blank comes only before later ones.
        if (zeile.size() > kAnfang.size()) zeile += ' ';
        zeile.append(schluessel).append("=").append(wert);
    };
    // No Land is written as a word, not as an empty value, which liesWert would not take as a
    // choice.
    paar(kLand, e.auswahl.land.empty() ? keinLand : std::string_view(e.auswahl.land));
    paar(kJuedisch, gibJuedischeFesteName(e.auswahl.juedisch));
    paar(kRoschChodesch, schalter(e.auswahl.roschChodesch));
    paar(kIslamisch, schalter(e.auswahl.islamisch));
    paar(kKoptisch, schalter(e.auswahl.koptisch));
    paar(kPerikopen, schalter(e.perikopen));
    return zeile;
}

ty_Festeinstellungen liesFesteinstellungen(const std::filesystem::path& datei) {
    uint16_t fehler = 0;
    const auto inhalt = liesGanzeDatei(datei, kDateigrenze, fehler);
    // The error code is not passed on: an unreadable file and one over the size limit both give
    // the defaults.
    if (!inhalt) return {};
    std::string_view rest(*inhalt);
    while (!rest.empty()) {
        const std::size_t ende = rest.find('\n');
        std::string_view zeile = rest.substr(0, ende);
        rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
        // Without this, the last value of a line ending in CR LF would be "nein\r" and match no
        // word.
        if (zeile.ends_with('\r')) zeile.remove_suffix(1);
        // The first settings line counts, the same one that setzeFestzeile replaces.
        if (istFestzeile(zeile)) return liesFestzeile(zeile);
    }
    return {};
}

void setzeFestzeile(std::vector<std::string>& zeilen, const ty_Festeinstellungen& einstellungen) {
    std::string neu = gibFestzeile(einstellungen);
    for (std::string& zeile : zeilen) {
        if (!istFestzeile(zeile)) continue;
        zeile = std::move(neu);
        return;
    }
    while (zeilen.size() > 1 && istLeer(zeilen.back())) zeilen.pop_back();
    // The blank lines at the end are gone by now, so exactly one separates the table from the
    // settings: "a", "", "" becomes "a", "", "Feste:…". An empty file gets a blank line first as
    // well.
    zeilen.emplace_back();
    zeilen.push_back(std::move(neu));
}

std::span<const ty_Fest> ty_Festumfeld::gibFeste(int32_t tageszahl) {
    // The initial range 1 to 0 contains no day, so the first call computes. Asked for day 1000, it
    // covers 1000 to 1365, and day 1366 starts the next stretch. Going backwards recomputes on
    // each step before the start.
    if (tageszahl < von_ || tageszahl > bis_) {
        von_ = tageszahl;
        bis_ = tageszahl + kFestspanne - 1;
        // Replaces the vector, so a span returned earlier is no longer valid once a new stretch is
        // computed.
        feste_ = gibBlattfeste(von_, bis_, einstellungen_.auswahl);
    }
    // The binary search relies on the feasts being sorted by day number; those of one day then
    // stand side by side.
    const auto erster = std::lower_bound(feste_.begin(), feste_.end(), tageszahl,
                                         [](const ty_Fest& f, int32_t t) { return f.tageszahl < t; });
    auto ende = erster;
    while (ende != feste_.end() && ende->tageszahl == tageszahl) ++ende;
    return {erster, ende};
}
