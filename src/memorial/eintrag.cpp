/*
 * Turns a memorial-day entry into its 283-byte record and back, gives its display texts, and
 * checks whether its values can form an entry. The texts come from fixed tables that are converted
 * to code page 437 once and then handed out by reference. Writing and reading share one set of
 * offsets, so a change to the layout must reach both directions. Reading takes any values as they
 * are; judging them is a separate step that callers run on the finished object. The area decides
 * the calendar, and with it the month names, the number of months and the check of the day.
 */
#include "memorial/eintrag.h"

#include "calendar/kalendertexte.h"
#include "calendar/tagesbereich.h"
#include "dos/codepage.h"
#include "memorial/kleinendian.h"

#include <algorithm>

namespace {

// The source texts are UTF-8 while the program displays code page 437, so each one is converted
// here. The position in the array is kept and becomes the lookup value.
template <std::size_t N>
std::array<std::string, N> tabelle(const std::array<const char*, N>& texte) {
    std::array<std::string, N> ergebnis;
    for (std::size_t i = 0; i < N; ++i) ergebnis[i] = utf8ZuCp437(texte[i]);
    return ergebnis;
}

const std::string& leererText() {
    static const std::string leer;
    return leer;
}

// The sign is tested before the cast, because a negative value would turn into a huge index. With
// 9 rows, 8 gives the last text, while 9 and -1 give the empty one.
template <std::size_t N>
const std::string& zeile(const std::array<std::string, N>& tab, int32_t wert) {
    if (wert < 0 || std::size_t(wert) >= N) return leererText();
    return tab[std::size_t(wert)];
}

// The rows follow the numeric order of ty_Bedeutung, as in the two tables after it; a new kind
// needs a row at the same place in all three. The table is built on the first call and lives until
// the program ends, so references into it stay valid.
const auto& bedeutungsLabels() {
    static const auto tab = tabelle<9>({"Histor. Ereignis", "Geburtstag", "Namenstag", "Persönl. Tag", "Gedenktag",
                                        "Gebotener Gedenktag", "Fest", "Herrenfest", "Hochfest"});
    return tab;
}

const auto& bedeutungsNamen() {
    static const auto tab = tabelle<9>({"Historisches Ereignis", "Geburtstag", "Namenstag", "Persönlicher Tag",
                                        "Gedenktag", "Gebotener Gedenktag", "Fest", "Herrenfest", "Hochfest"});
    return tab;
}

// Each text that is not empty ends in a blank, so a name can follow directly. The row of
// bdPersoenlich is empty on purpose: such an entry gets no prefix.
const auto& bedeutungsKurzformen() {
    static const auto tab = tabelle<9>({"Historisch: ", "Geburtstag von ", "Namenstag von ", "", "Gedenktag: ",
                                        "Gebotener Gedenktag: ", "Fest: ", "Herrenfest: ", "Hochfest: "});
    return tab;
}

// The rows of the three area tables follow the numeric order of ty_Bereich.
const auto& bereichsLabels() {
    static const auto tab =
        tabelle<9>({"Allgem.", "Christl.", "Jüd.", "Islam.", "Kath.", "Evang.", "Region", "Diözese", "Ort"});
    return tab;
}

const auto& bereichsNamen() {
    static const auto tab = tabelle<9>({"allgemein", "christlich", "jüdisch", "islamisch", "katholisch", "evangelisch",
                                        "regional", "diözesan", "lokal"});
    return tab;
}

const auto& bereichsKurzformen() {
    static const auto tab =
        tabelle<9>({"", "", "(jüd.) ", "(islam.) ", "(kath.) ", "(ev.) ", "(regional) ", "(diözesan) ", "(lokal) "});
    return tab;
}

const auto& loeschTexte() {
    static const auto tab = tabelle<2>({"nicht löschen", "danach löschen"});
    return tab;
}

// Offsets in the data record; the block starts at offset 8.
enum : std::size_t {
    oTag = 0,
    oMonat = 4,
    oNummer = 8,
    // The length byte of the description; its text starts one byte later and has room for 255
    // bytes, so the next field lies at 9 + 1 + 255 = 265.
    oBeschreibung = 9,
    oVorausTage = 265,
    oVonJahr = 269,
    oBisJahr = 273,
    oDanachLoeschen = 277,
    oBedeutung = 279,
    oBereich = 281,
};

// Pads on the left but never cuts: with width 2, 5 becomes " 5" and 2027 stays "2027".
std::string rechtsbuendig(int32_t wert, std::size_t breite) {
    std::string text = std::to_string(wert);
    if (text.size() < breite) text.insert(0, breite - text.size(), ' ');
    return text;
}

}  // namespace

const std::string& gibBedeutungsLabel(int32_t bedeutung) { return zeile(bedeutungsLabels(), bedeutung); }
const std::string& gibBedeutungsName(int32_t bedeutung) { return zeile(bedeutungsNamen(), bedeutung); }
const std::string& gibBedeutungsKurzform(int32_t bedeutung) { return zeile(bedeutungsKurzformen(), bedeutung); }
const std::string& gibBereichsLabel(int32_t bereich) { return zeile(bereichsLabels(), bereich); }
const std::string& gibBereichsName(int32_t bereich) { return zeile(bereichsNamen(), bereich); }
const std::string& gibBereichsKurzform(int32_t bereich) { return zeile(bereichsKurzformen(), bereich); }
const std::string& gibLoeschText(uint16_t danachLoeschen) { return loeschTexte()[danachLoeschen != 0]; }

// Areas without a calendar of their own, and values outside the table, count as Gregorian. The
// result is always 0 to 2, which pruefeEintragstag relies on when it uses it as an index.
int gibMonatsnamenZeile(int32_t bereich) {
    if (bereich == brJuedisch) return 1;
    if (bereich == brIslamisch) return 2;
    return 0;
}

// The field jahr is not part of the record and is lost here.
void schreibeDatensatz(const ty_Gedenktag& e, std::span<uint8_t, datensatzLaenge> ziel) {
    setze32(ziel, oTag, e.tag);
    setze32(ziel, oMonat, e.monat);
    ziel[oNummer] = e.nummer;
    // A longer description is cut to 255 bytes; otherwise the length byte would wrap round and the
    // copy would run into the fields behind it.
    const std::size_t laenge = std::min(e.beschreibung.size(), beschreibungsLaenge);
    ziel[oBeschreibung] = uint8_t(laenge);
    std::copy_n(e.beschreibung.begin(), laenge, ziel.begin() + oBeschreibung + 1);
    setze32(ziel, oVorausTage, e.vorausTage);
    setze32(ziel, oVonJahr, e.vonJahr);
    setze32(ziel, oBisJahr, e.bisJahr);
    setze16(ziel, oDanachLoeschen, e.danachLoeschen);
    setze16(ziel, oBedeutung, uint16_t(e.bedeutung));
    setze16(ziel, oBereich, uint16_t(e.bereich));
}

ty_Eintragsdaten gibDatensatz(const ty_Gedenktag& eintrag) {
    ty_Eintragsdaten daten{};
    schreibeDatensatz(eintrag, daten);
    return daten;
}

// The record fills the first 283 bytes; the last 4 stay zero for the link.
std::array<uint8_t, inhaltSatzLaenge> gibInhaltssatz(const ty_Gedenktag& eintrag) {
    std::array<uint8_t, inhaltSatzLaenge> satz{};
    schreibeDatensatz(eintrag, std::span(satz).first<datensatzLaenge>());
    return satz;
}

// The fields must be set first, because the date object is made for the area and day they hold.
void uebernimmBlock(ty_Gedenktag& e, int32_t tag, int32_t monat, std::span<const uint8_t, blockLaenge> block) {
    liesFelder(e, tag, monat, block);
    e.erzeugeDatum();
}

// Day and month come as arguments because the block starts behind them; a caller may take them
// from elsewhere, as loescheAktuellen does with the current entry.
void liesFelder(ty_Gedenktag& e, int32_t tag, int32_t monat, std::span<const uint8_t, blockLaenge> block) {
    // The old date object belongs to the old values, so it is released before they change.
    e.gibDatumFrei();
    e.tag = tag;
    e.monat = monat;
    e.jahr = 0;
    // The block holds the record from offset 8 on.
    auto feld32 = [&](std::size_t stelle) { return lies32(block, stelle - oNummer); };
    auto feld16 = [&](std::size_t stelle) { return lies16(block, stelle - oNummer); };
    e.nummer = block[0];
    // One byte limits the length to 255, so the text ends at the latest at block offset 2 + 255 =
    // 257, where the advance notice begins (265 - 8). No further bounds check is needed.
    const std::size_t laenge = block[oBeschreibung - oNummer];
    e.beschreibung.assign(reinterpret_cast<const char*>(block.data()) + (oBeschreibung - oNummer) + 1, laenge);
    e.vorausTage = feld32(oVorausTage);
    e.vonJahr = feld32(oVonJahr);
    e.bisJahr = feld32(oBisJahr);
    e.danachLoeschen = feld16(oDanachLoeschen);
    // Kind and area are signed: stored bytes FF FF become -1, which pruefeEintrag refuses and the
    // text tables answer with an empty text.
    e.bedeutung = int16_t(feld16(oBedeutung));
    e.bereich = int16_t(feld16(oBereich));
}

void liesFelder(ty_Gedenktag& eintrag, std::span<const uint8_t, datensatzLaenge> daten) {
    liesFelder(eintrag, lies32(daten, oTag), lies32(daten, oMonat), daten.subspan<oNummer, blockLaenge>());
}

int32_t liesVorausTage(std::span<const uint8_t, datensatzLaenge> daten) { return lies32(daten, oVorausTage); }

void uebernimmDatensatz(ty_Gedenktag& eintrag, std::span<const uint8_t, datensatzLaenge> daten) {
    uebernimmBlock(eintrag, lies32(daten, oTag), lies32(daten, oMonat), daten.subspan<oNummer, blockLaenge>());
}

// Nothing is checked here, so a damaged record also becomes an object; baueNeuAuf therefore passes
// the result to pruefeEintrag before inserting the record.
std::unique_ptr<ty_Gedenktag> erzeugeAusDatensatz(std::span<const uint8_t, datensatzLaenge> daten) {
    auto eintrag = std::make_unique<ty_Gedenktag>();
    uebernimmDatensatz(*eintrag, daten);
    return eintrag;
}

// One shared object, built on the first call; callers that want to change it need their own copy.
const ty_Gedenktag& leerEintrag() {
    static const ty_Gedenktag leer = [] {
        ty_Gedenktag e(0, 0, 0);
        e.nummer = 1;
        e.vonJahr = erstesJahrDesBereichs;
        e.bisJahr = letztesJahrDesBereichs;
        return e;
    }();
    return leer;
}

std::string gibTagText(const ty_Gedenktag& eintrag) { return std::to_string(eintrag.tag); }
std::string gibMonatText(const ty_Gedenktag& eintrag) { return std::to_string(eintrag.monat); }

std::string gibKurzdatum(const ty_Gedenktag& e) {
    const int zeile = gibMonatsnamenZeile(e.bereich);
    // Equal first and last years mean that the entry is shown in one year only, so that year
    // belongs to its date.
    const bool einmalig = e.vonJahr == e.bisJahr;
    std::string datum = rechtsbuendig(e.tag, 2) + ".";
    if (zeile == 0) {
        datum += rechtsbuendig(e.monat, 2) + ".";
        if (einmalig) datum += std::to_string(e.vonJahr);
        return datum;
    }
    // An entry of one year names its month as that year does (Adar I and Adar II in a leap year).
    const auto kalender = ty_Kalenderart(zeile);
    datum += " " + (einmalig ? gibMonatsname(kalender, e.monat, int16_t(e.vonJahr)) : gibMonatsname(kalender, e.monat));
    if (einmalig) datum += " " + std::to_string(e.vonJahr);
    return datum;
}

void schreibeEintrag(std::ostream& aus, const ty_Gedenktag& e, bool ausfuehrlich, ty_Fehlermelder& fehler) {
    // An error recorded earlier is kept: ty_Fehlerspeicher would overwrite it with a later one.
    if (fehler.fehlerVorhanden()) return;
    aus << gibKurzdatum(e) << ' ' << e.beschreibung << "\r\n";
    // A failed short line is recorded at once and its details are not tried, even when they were
    // asked for.
    if (!ausfuehrlich || !aus) {
        if (!aus) fehler.setzeFehler(feSchreibfehler, "", "");
        return;
    }
    const int32_t tage = e.vorausTage;
    aus << "  " << gibBedeutungsName(e.bedeutung) << " (" << gibBereichsName(e.bereich) << ")\r\n"
        << "  Anzeigen von " << rechtsbuendig(e.vonJahr, 4) << " bis " << rechtsbuendig(e.bisJahr, 4) << ", "
        << gibLoeschText(e.danachLoeschen) << ", " << tage << " Tag" << (tage == 1 ? "" : "e")
        << " vorher ankündigen."_cp
        << "\r\n\r\n";
    if (!aus) fehler.setzeFehler(feSchreibfehler, "", "");
}

namespace {

constexpr int32_t maxVorausTage = 99;

}  // namespace

// The first failed check gives the reason, so the order matters. Kind and area come first because
// the area selects the calendar for the checks of month and day.
ty_Eintragsmangel pruefeEintrag(const ty_Gedenktag& e) {
    if (e.bedeutung < 0 || e.bedeutung >= anzahlBedeutungen || e.bereich < 0 || e.bereich >= anzahlBereiche)
        return ty_Eintragsmangel::art;
    // Only the Jewish calendar has a month 13 (WeAdar): month 13 passes with brJuedisch, but gives
    // datum with brAllgemein.
    const int32_t monate = gibMonatsnamenZeile(e.bereich) == 1 ? 13 : 12;
    if (e.tag < 1 || e.tag > 31 || e.monat < 1 || e.monat > monate) return ty_Eintragsmangel::datum;
    // The set announces as many days as the low 16 bits of the field say.
    if (uint16_t(e.vorausTage) > maxVorausTage) return ty_Eintragsmangel::voraus;
    if (e.vonJahr < erstesJahrDesBereichs || e.vonJahr > letztesJahrDesBereichs || e.bisJahr < erstesJahrDesBereichs ||
        e.bisJahr > letztesJahrDesBereichs)
        return ty_Eintragsmangel::jahre;
    // Comes last because it looks at day and month together: 31 April passes the range check above
    // and is refused only here.
    if (!pruefeEintragstag(e).gueltig) return ty_Eintragsmangel::nieImMonat;
    return ty_Eintragsmangel::keiner;
}

ty_Pruefung pruefeEintragstag(const ty_Gedenktag& e) {
    // In the order of the rows of gibMonatsnamenZeile: 0 Gregorian, 1 Jewish, 2 Islamic.
    constexpr std::array<int16_t, 3> eingabearten{eaGregorianisch, eaJuedisch, eaIslamisch};
    return pruefeJahrestag(eingabearten[std::size_t(gibMonatsnamenZeile(e.bereich))], e.tag, e.monat);
}
