/*
 * Draws month sheets for five calendars and the window around them, and turns keys and clicks into
 * movements of one cursor day. That day number is the shared state: the drawing code, the click
 * lookup and the hardware cursor derive the months shown from it, so a move needs just a new
 * number and a redraw. Changes pass through setzeCursor, which first limits the day to what the
 * calendar may show. The window adds the calendar buttons, storage in a stream and the choice
 * between 80 and 132 columns, and asks its environment to show a day through a template.
 */
#include "shell/kalenderblatt.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "basis/befehle.h"
#include "calendar/datumsgruppe.h"
#include "calendar/kalendertexte.h"
#include "calendar/liturgisch.h"
#include "calendar/roemisch.h"
#include "calendar/tagesbereich.h"
#include "dos/codepage.h"
#include "oberflaeche/meldungen.h"
#include "oberflaeche/textfenster.h"
#include "shell/anwendung.h"
#include "shell/datumsdialog.h"
#include "shell/tagesdarstellung.h"
#include "streams/stream.h"
#include "templates/blattmarken.h"
#include "tv/menuview.h"
#include "tv/program.h"
#include "tv/statictext.h"

namespace {

// Colours of the view, entries 33 to 40 of the window's palette (the application's 72 to 79).
enum : uint8_t {
    fbTag = 1,
    fbSonntag = 2,
    fbFest = 3,
    fbGedenktag = 4,
    fbHeute = 5,
    fbCursor = 6,
    fbKopf = 7,
    fbTitel = 8,
};
// The entries point behind the dialog's own palette, where ty_Kalenderblatt::getPalette appends
// blattfarben; the two strings must keep the same order and length.
constexpr TPalette cpBlattansicht{"\x21\x22\x23\x24\x25\x26\x27\x28", 8};
constexpr char blattfarben[] = "\x48\x49\x4A\x4B\x4C\x4D\x4E\x4F";

constexpr int kZellenbreite = 4;
constexpr int kWochenspalte = 4;
// Three blocks and two gaps take 3 * 42 + 2 * 2 = 130 columns, just the inside of the 132-column
// window.
constexpr int kBreiterBlock = 42;
constexpr int kBlockabstand = 2;
constexpr int kDreiBlaetter = 3;
// Rows of the view.
constexpr int zTitel = 0;
constexpr int zKopf = 1;
constexpr int zErsteWoche = 2;
constexpr int zWochen = 6;
constexpr int zLegende = 9;
// Six text lines start here, so the last one is row 16 and ty_Blattansicht::hoehe must be at least
// 17.
constexpr int zCursortag = 11;

constexpr int kSchmaleBreite = 80;
constexpr int kBreiteBreite = 132;
// Two frame rows, the button row, a blank row and the 17 rows of the view.
constexpr int kFensterhoehe = 21;

constexpr std::array<std::string_view, 7> wochentagsKuerzel{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

// The order of the buttons is that of the calendar kinds and of the date dialog's first kinds.
const std::vector<std::string>& kalendernamen() {
    // A button's index is used directly as ty_Kalenderart, both when the window is built and when
    // a button is chosen, so a reordered list would select the wrong calendar.
    static const std::vector<std::string> namen{"~G~regorianisch", "Jü~d~isch"_cp, "I~s~lamisch", "~K~optisch",
                                                "J~u~lianisch"};
    return namen;
}

std::string gibDatumstext(const ty_Datum& d) {
    return std::to_string(d.tag()) + "." + std::to_string(d.monat()) + "." + std::to_string(d.jahr());
}

// "15. Nisan 5750"
std::string gibMonatsdatum(const ty_Datum& d, ty_Kalenderart k) {
    return std::to_string(d.tag()) + ". " + gibMonatsname(k, d.monat(), d.jahr()) + " " + std::to_string(d.jahr());
}

}  // namespace

// --- the view

ty_Blattansicht::ty_Blattansicht(const TRect& grenzen, ty_Kalenderart kalender, int32_t tageszahl,
                                 ty_Blattumgebung* umgebung)
    : TView(grenzen), umgebung_(umgebung), kalender_(kalender), cursor_(begrenzeAufBlatt(kalender, tageszahl)) {
    // With ofFirstClick the click that selects the view also reaches handleEvent and moves the
    // cursor; otherwise it would be used up by the selection.
    options |= ofSelectable | ofFirstClick;
    eventMask |= evBroadcast;
    // The right edge follows the window, so a new window width can change the result of
    // blaetter().
    growMode = gfGrowHiX;
    showCursor();
}

TPalette ty_Blattansicht::getPalette() const { return cpBlattansicht; }

int ty_Blattansicht::blaetter() const {
    // The limit is 130 columns: the view has 130 in the wide window and shows three months, and 78
    // in the narrow one and shows one.
    return size.x >= kDreiBlaetter * kBreiterBlock + (kDreiBlaetter - 1) * kBlockabstand ? kDreiBlaetter : 1;
}

ty_Gedenkdatei* ty_Blattansicht::gibGedenkdatei() const { return umgebung_ ? umgebung_->gibOffenenSatz() : nullptr; }

const ty_Festauswahl& ty_Blattansicht::gibFestauswahl() const {
    // Static because a reference is returned, which must stay valid after the call.
    static const ty_Festeinstellungen vorgabe;
    return umgebung_ ? umgebung_->gibFestauswahl() : vorgabe.auswahl;
}

int ty_Blattansicht::blockbreite() const { return blaetter() == 1 ? size.x : kBreiterBlock; }

int ty_Blattansicht::gitterLinks() const {
    // The week column exists on the Gregorian sheet alone. In a block of 78 columns its grid is 4
    // + 28 = 32 wide and the days start at 23 + 4 = 27; in the other calendars they start at (78 -
    // 28) / 2 = 25.
    const int gitter = (kalender_ == kaGregorianisch ? kWochenspalte : 0) + 7 * kZellenbreite;
    return (blockbreite() - gitter) / 2 + (kalender_ == kaGregorianisch ? kWochenspalte : 0);
}

namespace {

// The left edge of block b.
int blockLinks(int b, int blaetter, int breite) {
    // A single block covers the whole view, and gitterLinks does the centring. Three blocks in 130
    // columns start at 0, 44 and 88.
    if (blaetter == 1) return 0;
    const int gesamt = blaetter * kBreiterBlock + (blaetter - 1) * kBlockabstand;
    return (breite - gesamt) / 2 + b * (kBreiterBlock + kBlockabstand);
}

// The month of block b around the cursor's month, if a sheet may show it.
bool gibBlockmonat(ty_Kalenderart k, int32_t cursor, int b, int blaetter, ty_Monat& monat) {
    monat = gibMonatZuTag(k, cursor);
    if (blaetter == 1) return true;
    // Blocks 0, 1 and 2 become the offsets -1, 0 and +1, so the cursor's month is in the middle.
    monat = gibMonatVersetzt(monat, b - blaetter / 2);
    if (monat.jahr < gibKleinstesJahr(k) || monat.jahr > gibGroesstesJahr(k)) return false;
    const ty_Monatsblatt blatt(monat);
    // A month that lies partly in the permitted range is still shown; zeichneBlatt then leaves out
    // its days beyond the limits.
    return blatt.letzterTag() >= gibErstenBlatttag(k) && blatt.ersterTag() <= gibLetztenBlatttag(k);
}

}  // namespace

void ty_Blattansicht::draw() {
    // Read again at each drawing, so the mark for today moves on after midnight with the next
    // redraw.
    heute_ = ty_DatumGregorianisch::gibHeutigeTageszahl();
    // The rows are composed completely in memory, since several blocks write into the same row,
    // and go to the screen at the end.
    std::vector<TDrawBuffer> zeilen(std::size_t(size.y));
    const uint8_t normal = mapColor(fbTag);
    for (auto& z : zeilen) z.moveChar(0, ' ', normal, size.x);
    for (int b = 0; b < blaetter(); ++b) {
        ty_Monat monat;
        if (gibBlockmonat(kalender_, cursor_, b, blaetter(), monat)) zeichneBlatt(ty_Monatsblatt(monat), b, zeilen);
    }
    if (zLegende < size.y) zeichneLegende(zeilen[zLegende]);
    zeichneCursortag(zeilen);
    for (int y = 0; y < size.y; ++y) writeLine(0, y, size.x, 1, zeilen[std::size_t(y)]);
}

void ty_Blattansicht::zeichneBlatt(const ty_Monatsblatt& blatt, int block, std::vector<TDrawBuffer>& zeilen) const {
    const ty_Monat& m = blatt.monat();
    const int links = blockLinks(block, blaetter(), size.x);
    const int32_t erster = gibErstenBlatttag(kalender_);
    const int32_t letzter = gibLetztenBlatttag(kalender_);
    const bool mitWochen = kalender_ == kaGregorianisch;

    std::string titel = gibMonatsname(kalender_, m.monat, m.jahr) + " " + std::to_string(m.jahr);
    if (!mitWochen)
        titel += "  " + gibSpanne(std::max(blatt.ersterTag(), erster), std::min(blatt.letzterTag(), letzter), "-");
    // Cutting to the block width keeps a long title out of the neighbouring block and the centring
    // offset from becoming negative.
    titel = titel.substr(0, std::size_t(blockbreite()));
    zeilen[zTitel].moveStr(links + (blockbreite() - int(titel.size())) / 2, titel, mapColor(fbTitel));

    const int gitter = links + gitterLinks();
    const uint8_t kopf = mapColor(fbKopf);
    if (mitWochen) zeilen[zKopf].moveStr(gitter - kWochenspalte, " Wo", kopf);
    for (int s = 0; s < 7; ++s)
        zeilen[zKopf].moveStr(gitter + s * kZellenbreite + 1, wochentagsKuerzel[std::size_t(s)], kopf);

    const ty_Blattmarken marken(blatt, gibGedenkdatei(), heute_, &gibFestauswahl());
    for (int r = 0; r < blatt.zeilen() && r < zWochen; ++r) {
        TDrawBuffer& zeile = zeilen[std::size_t(zErsteWoche + r)];
        if (mitWochen) {
            const std::string woche = std::to_string(blatt.wocheDerZeile(int16_t(r)));
            // Right-aligned, so that one and two digits both end two columns before the grid: week
            // 7 starts at gitter - 2, week 52 at gitter - 3.
            zeile.moveStr(gitter - kWochenspalte + 3 - int(woche.size()), woche, kopf);
        }
        for (int s = 0; s < 7; ++s) {
            // Index of the day within the month. If the first falls in column 2 (Wednesday), row 0
            // column 2 gives 0 and row 1 column 0 gives 5, the sixth day; negative values are the
            // blank cells before the first.
            const int i = r * 7 + s - blatt.spalteDesErsten();
            if (i < 0 || i >= blatt.anzahl()) continue;
            const ty_Blatttag& t = blatt[int16_t(i)];
            // Days outside the calendar's limits stay blank, in agreement with tagAn, which
            // returns 0 for them.
            if (t.tageszahl < erster || t.tageszahl > letzter) continue;
            const ty_Tagesmarken& mk = marken[int16_t(i)];
            // Later tests override earlier ones, so their order is the ranking: Sunday, feast,
            // public holiday, memorial day, today, cursor. A memorial day that is today takes the
            // colour of today but keeps its asterisk.
            uint8_t farbe = fbTag;
            if (mk.sonntag) farbe = fbSonntag;
            if (mk.fest || mk.weiteresFest) farbe = fbFest;
            // The red days of a printed calendar: a public holiday is red even on a feast.
            if (mk.feiertag) farbe = fbSonntag;
            if (mk.gedenktag) farbe = fbGedenktag;
            if (mk.heute) farbe = fbHeute;
            if (t.tageszahl == cursor_) farbe = fbCursor;
            std::string zelle = std::to_string(t.tag);
            if (zelle.size() < 2) zelle.insert(0, " ");
            // Four characters as kZellenbreite demands: a blank, the day in two places and the
            // mark, such as " 15*" or "  5+". The asterisk wins when a memorial day is also a
            // feast.
            zelle = " " + zelle + (mk.gedenktag ? "*" : mk.hatFest() ? "+" : " ");
            zeile.moveStr(gitter + s * kZellenbreite, zelle, mapColor(farbe));
        }
    }
}

void ty_Blattansicht::zeichneLegende(TDrawBuffer& zeile) const {
    struct ty_Probe {
        std::string text;
        uint8_t farbe;
    };
    const std::array<ty_Probe, 5> proben{{
        {" heute ", fbHeute},
        {std::string(kalender_ == kaJuedisch ? " Sabbat, Sonntag" : " Sonntag") +
             (gibFestauswahl().land.empty() ? " " : ", Feiertag "),
         fbSonntag},
        {" Fest + ", fbFest},
        {" Gedenktag * ", fbGedenktag},
        {" Cursor ", fbCursor},
    }};
    int breite = 0;
    // Each sample counts with two columns of gap. The longest legend, on the Jewish sheet with
    // public holidays, needs 63 + 10 = 73 columns and starts at (78 - 73) / 2 = 2 in the narrow
    // view.
    for (const auto& p : proben) breite += int(p.text.size()) + 2;
    int x = std::max(1, (size.x - breite) / 2);
    for (const auto& p : proben) {
        zeile.moveStr(x, p.text, mapColor(p.farbe));
        x += int(p.text.size()) + 2;
    }
}

void ty_Blattansicht::zeichneCursortag(std::vector<TDrawBuffer>& zeilen) const {
    const ty_Datumsgruppe gruppe(cursor_);
    const ty_Kalenderart rechnung = gibFestrechnung(kalender_);
    // The cast requires that gibFestrechnung names a calendar whose date object is a
    // ty_DatumJulianisch; a change there must keep to this.
    const auto& roemisch = static_cast<const ty_DatumJulianisch&>(gruppe.datum(rechnung));
    const std::string punkt = " · "_cp;

    std::vector<std::string> texte;
    texte.push_back(gibWochentagName(gruppe.gregorianisch().wochentag) + ", " + gibDatumstext(gruppe.gregorianisch()) +
                    " (jul. " + gibDatumstext(gruppe.julianisch()) + ")" + punkt + gibNameRoemisch(roemisch));
    std::string andere;
    for (ty_Kalenderart k : {kaJuedisch, kaIslamisch, kaKoptisch}) {
        const ty_Datum& d = gruppe.datum(k);
        // Days before year 1 of a calendar are left out, and the separator is set only between
        // dates that do appear.
        if (d.jahr() < 1) continue;
        if (!andere.empty()) andere += punkt;
        andere += gibMonatsdatum(d, k);
    }
    texte.push_back(andere);
    const std::string name = gibNameLiturgisch(roemisch);
    // The name may hold one line break. Without it substr(0, npos) takes the whole name and an
    // empty second line follows, so feasts and memorial days keep their rows 15 and 16.
    const std::size_t umbruch = name.find("\r\n");
    texte.push_back(name.substr(0, umbruch));
    texte.push_back(umbruch == std::string::npos ? std::string() : name.substr(umbruch + 2));
    std::string feste;
    for (const ty_Fest& f : gibBlattfeste(cursor_, cursor_, gibFestauswahl()))
        feste += (feste.empty() ? "" : "; ") + gibFesttext(f);
    texte.push_back(feste);
    std::string gedenken;
    if (ty_Gedenkdatei* datei = gibGedenkdatei()) {
        for (const std::string& t : gibGedenktage(*datei, cursor_)) gedenken += (gedenken.empty() ? "" : "; ") + t;
    }
    texte.push_back(gedenken.empty() ? std::string("Keine Gedenktage") : "Gedenktage: " + gedenken);

    const uint8_t farbe = mapColor(fbTag);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const int y = zCursortag + int(i);
        if (y >= size.y) break;
        // One column stays free on each side; longer text is cut, not wrapped.
        zeilen[std::size_t(y)].moveStr(1, texte[i].substr(0, std::size_t(std::max(0, size.x - 2))), farbe);
    }
}

int32_t ty_Blattansicht::tagAn(TPoint p) const {
    // The inverse of the cell position in zeichneBlatt. On a Gregorian sheet 78 columns wide, the
    // point (40, 4) gives x = 13, column 3 and row 2; with the first in column 2 the index is 14 +
    // 3 - 2 = 15, the 16th day.
    const int r = p.y - zErsteWoche;
    if (r < 0 || r >= zWochen) return 0;
    for (int b = 0; b < blaetter(); ++b) {
        const int x = p.x - blockLinks(b, blaetter(), size.x) - gitterLinks();
        ty_Monat monat;
        if (x < 0 || x >= 7 * kZellenbreite || !gibBlockmonat(kalender_, cursor_, b, blaetter(), monat)) continue;
        const ty_Monatsblatt blatt(monat);
        const int i = r * 7 + x / kZellenbreite - blatt.spalteDesErsten();
        if (i < 0 || i >= blatt.anzahl()) return 0;
        const int32_t t = blatt[int16_t(i)].tageszahl;
        // A day that the limits would move is not on the sheet, so it counts as no hit.
        return t == begrenzeAufBlatt(kalender_, t) ? t : 0;
    }
    return 0;
}

void ty_Blattansicht::zeigeCursortag() {
    if (!umgebung_) return;
    // Number 0 means that the menu has no template; the user then gets a hint instead of a window.
    const uint16_t nr = umgebung_->gibMusterFuerAnderenTag();
    if (nr == 0) {
        zeigeHinweis(std::string(1, zentriermarke) +
                     "Im Menü \"Anderer Tag\" steht keine Vorlage, mit der ich den Tag zeigen könnte."_cp);
        return;
    }
    umgebung_->zeigeTagMitMuster(nr, cursor_, kalender_);
}

void ty_Blattansicht::setzeKalender(ty_Kalenderart kalender) {
    // The new calendar must be set first, because setzeCursor limits the day and finds its month
    // by kalender_.
    kalender_ = kalender;
    setzeCursor(cursor_);
}

void ty_Blattansicht::setzeCursor(int32_t tageszahl) {
    cursor_ = begrenzeAufBlatt(kalender_, tageszahl);
    const ty_Monatsblatt blatt(gibMonatZuTag(kalender_, cursor_));
    const int i = blatt.indexVon(cursor_) + blatt.spalteDesErsten();
    // The + 2 puts the hardware cursor on the last digit of the day. For the 15th with the first
    // in column 2, i is 14 + 2 = 16, hence column 2 and week row 2.
    setCursor(blockLinks(blaetter() / 2, blaetter(), size.x) + gitterLinks() + (i % 7) * kZellenbreite + 2,
              zErsteWoche + i / 7);
    drawView();
}

void ty_Blattansicht::handleEvent(TEvent& event) {
    // The base class comes first because it selects the view on a click and may clear the event,
    // which the tests below then pass over.
    TView::handleEvent(event);
    if (event.what == evMouseDown) {
        if (const int32_t t = tagAn(makeLocal(event.where))) {
            // The cursor moves before the double click is examined, as zeigeCursortag shows the
            // cursor day.
            setzeCursor(t);
            if (event.doubleClick) zeigeCursortag();
        }
        clearEvent(event);
        return;
    }
    if (event.what != evKeyDown) return;
    // The target may lie beyond the calendar's limits; setzeCursor brings it back.
    int32_t ziel = cursor_;
    switch (event.keyCode) {
        case kbLeft: ziel = cursor_ - 1; break;
        case kbRight: ziel = cursor_ + 1; break;
        case kbUp: ziel = cursor_ - 7; break;
        case kbDown: ziel = cursor_ + 7; break;
        case kbPgUp: ziel = versetzeUmMonate(kalender_, cursor_, -1); break;
        case kbPgDn: ziel = versetzeUmMonate(kalender_, cursor_, 1); break;
        case kbCtrlPgUp: ziel = versetzeUmJahre(kalender_, cursor_, -1); break;
        case kbCtrlPgDn: ziel = versetzeUmJahre(kalender_, cursor_, 1); break;
        case kbHome: ziel = ty_DatumGregorianisch::gibHeutigeTageszahl(); break;
        case kbEnter:
            clearEvent(event);
            zeigeCursortag();
            return;
        // Other keys stay uncleared, so that the dialog can still handle Tab or Esc.
        default: return;
    }
    setzeCursor(ziel);
    clearEvent(event);
}

// --- the window

namespace {

// There is no width in between: a desktop of 100 columns gets the 80-column sheet.
int gibBlattbreite(int desktopBreite) { return desktopBreite >= kBreiteBreite ? kBreiteBreite : kSchmaleBreite; }

}  // namespace

ty_Kalenderblatt::ty_Kalenderblatt(ty_Kalenderart kalender, int32_t tageszahl, int desktopBreite,
                                   ty_Blattumgebung& umgebung)
    : ty_Kalenderblatt(ty_Zustand{TRect(0, 0, gibBlattbreite(desktopBreite), kFensterhoehe), kalender, tageszahl},
                       &umgebung) {
    options |= ofCentered;
}

ty_Kalenderblatt::ty_Kalenderblatt(const ty_Zustand& zustand, ty_Blattumgebung* umgebung)
    : ty_Dialog(zustand.grenzen, "Kalenderblatt"), umgebung_(umgebung) {
    helpCtx = hcKalenderblatt;
    const int breite = size.x;
    auto k = std::make_unique<ty_Artknoepfe>(TRect(1, 1, breite - 1, 2), kalendernamen());
    k->growMode = gfGrowHiX;
    k->value = uint32_t(zustand.kalender);
    k->sel = int(zustand.kalender);
    knoepfe = insert(std::move(k));
    auto a = std::make_unique<ty_Blattansicht>(TRect(1, 3, breite - 1, 3 + ty_Blattansicht::hoehe), zustand.kalender,
                                               zustand.tageszahl, umgebung);
    ansicht = insert(std::move(a));
    // The view's constructor stores the day but does not place the hardware cursor; this call
    // does.
    ansicht->setzeCursor(ansicht->cursor());
    ansicht->select();
}

ty_Kalenderblatt::ty_Zustand ty_Kalenderblatt::liesZustand(TStream& s) {
    ty_Zustand z;
    // One statement per value fixes the reading order, which C++ leaves open for function
    // arguments. It must match store().
    const int ax = s.liesInteger();
    const int ay = s.liesInteger();
    const int bx = s.liesInteger();
    const int by = s.liesInteger();
    z.grenzen = TRect(ax, ay, bx, by);
    const uint16_t k = s.liesWort();
    // An unknown calendar number falls back to the Gregorian one; the day is limited later by the
    // view's constructor.
    z.kalender = k < anzahlKalenderarten ? ty_Kalenderart(k) : kaGregorianisch;
    z.tageszahl = s.liesLong();
    return z;
}

ty_Kalenderblatt::ty_Kalenderblatt(TStream& s) : ty_Kalenderblatt(liesZustand(s), nullptr) {}

void ty_Kalenderblatt::store(TStream& s) const {
    const TRect r = getBounds();
    for (int v : {r.a.x, r.a.y, r.b.x, r.b.y}) s.schreibeInteger(int16_t(v));
    s.schreibeWort(uint16_t(ansicht->kalender()));
    s.schreibeLong(ansicht->cursor());
}

void ty_Kalenderblatt::calcBounds(TRect& bounds, TPoint delta) {
    ty_Dialog::calcBounds(bounds, delta);
    if (!owner) return;
    const int breite = gibBlattbreite(owner->size.x);
    // A window that already has the right width keeps its position. Otherwise it is centred: 80
    // columns on a desktop of 100 start at 10, and a desktop narrower than the sheet gives 0.
    if (bounds.b.x - bounds.a.x == breite) return;
    bounds.a.x = std::max((owner->size.x - breite) / 2, 0);
    bounds.b.x = bounds.a.x + breite;
}

void ty_Kalenderblatt::changeBounds(const TRect& bounds) {
    ty_Dialog::changeBounds(bounds);
    // The cursor cell moves with the number of months shown side by side.
    ansicht->setzeCursor(ansicht->cursor());
}

TPalette ty_Kalenderblatt::getPalette() const {
    static const std::string palette = std::string(cpDialog) + blattfarben;
    return palette;
}

void ty_Kalenderblatt::handleEvent(TEvent& event) {
    // The comparison with knoepfe ignores broadcasts from button groups other than the window's
    // own.
    if (event.what == evBroadcast && event.command == cmArtGeaendert && event.infoPtr == knoepfe) {
        ansicht->setzeKalender(ty_Kalenderart(knoepfe->value));
        // The keys of the grid stay with the grid after a calendar key.
        ansicht->select();
        return;
    }
    // Commands that are not a Details template fall through to the dialog, as do all of them while
    // the window runs modally.
    if (event.what == evCommand && istMusterBefehl(event.command) && !(state & sfModal)) {
        if (umgebung_ && umgebung_->istDetailsmuster(event.command)) {
            clearEvent(event);
            umgebung_->zeigeTagMitMuster(event.command, ansicht->cursor(), ansicht->kalender());
            return;
        }
    }
    // A Turbo Vision dialog answers cmCancel by ending its modal state, which does nothing for a
    // window on the desktop, so it is closed here. The event is cleared first and nothing of the
    // window is touched after close(), which destroys it.
    if (event.what == evCommand && event.command == cmCancel && !(state & sfModal)) {
        clearEvent(event);
        close();
        return;
    }
    ty_Dialog::handleEvent(event);
}

void zeigeKalenderblatt(ty_Anwendung& app) {
    const ty_Kalenderart k =
        ty_Kalenderart(std::clamp<int>(gibKalenderZuArt(app.letzteArt()), 0, anzahlKalenderarten - 1));
    const int breite = TProgram::deskTop ? TProgram::deskTop->size.x : kSchmaleBreite;
    auto blatt = app.validView(
        std::make_unique<ty_Kalenderblatt>(k, app.datumsgruppe().gregorianisch().julianischerTag, breite, app));
    if (blatt) TProgram::deskTop->insert(std::move(blatt));
}

void registriereKalenderblatt(TStreamRegistry& registry) {
    // The number must equal the one streamTyp() returns, or stored sheets could not be matched to
    // this class.
    registry.registriere<ty_Kalenderblatt>(stKalenderblatt, "ty_Kalenderblatt");
}
