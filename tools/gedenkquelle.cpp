/*
 * Turns the text of the memorial days into a list of entries. leseGedenktage cuts the source into
 * lines and hands each line with content to leseZeile, which splits it at the bars and converts
 * field by field. The helpers throw ty_Quellfehler with the reason alone; leseGedenktage catches
 * it and puts file name and line number in front. The first bad line ends the reading, so a caller
 * gets the whole list or an exception.
 */
#include "gedenkquelle.h"

#include "ressourcenquelle.h"

#include "dos/codepage.h"
#include "memorial/eintrag.h"

#include <array>
#include <charconv>

namespace {

// The position of a name is the number stored in the entry: "bdHistorisch" gives 0, "bdHochfest"
// 8. Reordering the names changes the data.
constexpr std::array<std::string_view, anzahlBedeutungen> kBedeutungen{
    "bdHistorisch",         "bdGeburtstag", "bdNamenstag",  "bdPersoenlich", "bdGedenktag",
    "bdGebotenerGedenktag", "bdFest",       "bdHerrenfest", "bdHochfest"};
constexpr std::array<std::string_view, anzahlBereiche> kBereiche{"brAllgemein", "brChristlich", "brJuedisch",
                                                                 "brIslamisch", "brKatholisch", "brEvangelisch",
                                                                 "brRegional",  "brDioezesan",  "brLokal"};

std::string_view beschnitten(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

template <std::size_t N>
int16_t nummerIn(const std::array<std::string_view, N>& namen, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (namen[i] == name) return int16_t(i);
    throw ty_Quellfehler("unbekannter Name " + std::string(name));
}

int32_t zahl(std::string_view text) {
    int32_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // from_chars stops at the first character that is no digit, so the end must be reached too:
    // "12a" is refused, as is an empty field.
    if (fehler != std::errc() || ende != text.data() + text.size())
        throw ty_Quellfehler("keine Zahl: " + std::string(text));
    return wert;
}

ty_Dtneintrag leseZeile(std::string_view zeile) {
    std::vector<std::string_view> teile;
    for (std::size_t ab = 0;;) {
        const std::size_t strich = zeile.find('|', ab);
        teile.push_back(
            beschnitten(zeile.substr(ab, strich == std::string_view::npos ? std::string_view::npos : strich - ab)));
        if (strich == std::string_view::npos) break;
        ab = strich + 1;
    }
    if (teile.size() != 5) throw ty_Quellfehler("fünf Felder erwartet");
    const std::string_view datum = teile[0];
    const std::size_t punkt = datum.find('.');
    // For "24.12." punkt is 2, the day is "24" and the month the 6 - 2 - 2 = 2 characters from
    // position 3.
    if (punkt == std::string_view::npos || !datum.ends_with(".")) throw ty_Quellfehler("\"<Tag>.<Monat>.\" erwartet");
    ty_Dtneintrag e;
    e.tag = zahl(datum.substr(0, punkt));
    e.monat = zahl(datum.substr(punkt + 1, datum.size() - punkt - 2));
    e.vorausTage = zahl(teile[1]);
    e.bedeutung = nummerIn(kBedeutungen, teile[2]);
    e.bereich = nummerIn(kBereiche, teile[3]);
    e.beschreibung = utf8ZuCp437(teile[4]);
    // Converting back must give the same text, otherwise a character was lost.
    if (cp437ZuUtf8(e.beschreibung) != teile[4]) throw ty_Quellfehler("Zeichen ohne Form in Codepage 437");
    if (e.beschreibung.empty() || e.beschreibung.size() > 50)
        throw ty_Quellfehler("die Beschreibung hat 1 bis 50 Zeichen");
    return e;
}

}  // namespace

std::vector<ty_Dtneintrag> leseGedenktage(std::string_view quelle, std::string_view dateiname) {
    std::vector<ty_Dtneintrag> eintraege;
    std::size_t nummer = 0;
    while (!quelle.empty()) {
        const std::size_t lf = quelle.find('\n');
        const std::string_view zeile = beschnitten(quelle.substr(0, lf));
        quelle = lf == std::string_view::npos ? std::string_view() : quelle.substr(lf + 1);
        // Skipped lines count too, so that messages give the line number of the source.
        ++nummer;
        if (zeile.empty() || zeile.front() == '#') continue;
        try {
            eintraege.push_back(leseZeile(zeile));
        } catch (const ty_Quellfehler& fehler) {
            throw ty_Quellfehler(std::string(dateiname) + ":" + std::to_string(nummer) + ": " + fehler.what());
        }
    }
    return eintraege;
}
