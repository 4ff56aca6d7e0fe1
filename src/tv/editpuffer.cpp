/*
 * Edits a text held in one string with LF line ends and finds lines, words, columns and matches in
 * it. Insertions and deletions go through ersetzeBereich, which records the undo step, keeps the
 * count of line feeds current and changes the string; its callers then place cursor and selection.
 * The flag offenerSchritt joins successive single-character edits into one step; moving the
 * cursor, selecting or undoing clears it. Positions are byte offsets from 0 up to and including
 * the length.
 */
#include "tv/editpuffer.h"

#include <algorithm>

#include "dos/codepage.h"

// The cast matters where char is signed: a byte from 0x80 up would be negative and fail the last
// test. All those bytes count as word characters, so umlauts do not split a word.
bool istWortzeichen(char c) {
    // Where char is signed, a byte from 0x80 up would be negative and fail the last test without
    // this cast.
    auto u = static_cast<uint8_t>(c);
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u >= 0x80;
}

void TEditPuffer::setzeText(std::string_view dateiText) {
    inhalt.clear();
    inhalt.reserve(dateiText.size());
    for (std::size_t i = 0; i < dateiText.size(); ++i) {
        char c = dateiText[i];
        if (c == '\r') {
            inhalt.push_back('\n');
            // Skips the LF of a CR LF pair, so "a\r\nb" gives one line feed, while "\r\r\n" gives
            // two.
            if (i + 1 < dateiText.size() && dateiText[i + 1] == '\n') ++i;
        } else {
            inhalt.push_back(c);
        }
    }
    curPtr = selAnfang = selEnde = 0;
    umbrueche = static_cast<int>(std::count(inhalt.begin(), inhalt.end(), '\n'));
    rueckgaengig.clear();
    offenerSchritt = false;
}

std::string TEditPuffer::dateiText() const {
    std::string s;
    // Reserves room for one added CR per 16 characters; with more line ends the string simply
    // grows.
    s.reserve(inhalt.size() + inhalt.size() / 16);
    for (char c : inhalt) {
        if (c == '\n') s.push_back('\r');
        s.push_back(c);
    }
    return s;
}

void TEditPuffer::setzeCursor(std::size_t p, bool erweitern) {
    p = std::min(p, inhalt.size());
    if (erweitern) {
        // The anchor is the end away from the cursor. With selection 5 to 9 and the cursor at 9, a
        // move to 3 keeps 5 and selects 3 to 5.
        std::size_t anker = curPtr == selAnfang ? selEnde : selAnfang;
        if (!hatAuswahl()) anker = curPtr;
        selAnfang = std::min(anker, p);
        selEnde = std::max(anker, p);
    } else {
        selAnfang = selEnde = p;
    }
    curPtr = p;
    offenerSchritt = false;
}

void TEditPuffer::waehle(std::size_t von, std::size_t bis, bool cursorAmEnde) {
    von = std::min(von, inhalt.size());
    bis = std::min(bis, inhalt.size());
    if (von > bis) std::swap(von, bis);
    selAnfang = von;
    selEnde = bis;
    curPtr = cursorAmEnde ? bis : von;
    offenerSchritt = false;
}

// Expects von <= bis <= length; the callers see to that. The step is recorded before the string
// changes, with curPtr still at its old place, so that undo can return there.
void TEditPuffer::ersetzeBereich(std::size_t von, std::size_t bis, std::string_view neu, bool tippen) {
    std::string entfernt = inhalt.substr(von, bis - von);
    if (undoAn) {
        bool anhaengen = tippen && offenerSchritt && !rueckgaengig.empty();
        Schritt* letzter = anhaengen ? &rueckgaengig.back() : nullptr;
        // Typing on: the new text starts where the inserted text of the last step ends.
        if (letzter && entfernt.empty() && letzter->pos + letzter->eingefuegt.size() == von) {
            letzter->eingefuegt += neu;
        } else if (letzter && neu.empty() && letzter->eingefuegt.empty() && bis == letzter->pos) {
            // Deleting backwards: after [6, 7) comes [5, 6), so the removed character goes in
            // front and the step starts at 5.
            letzter->entfernt.insert(0, entfernt);
            letzter->pos = von;
        } else if (letzter && neu.empty() && letzter->eingefuegt.empty() && von == letzter->pos) {
            // Deleting forwards: the position stays and the removed text grows at its end.
            letzter->entfernt += entfernt;
        } else {
            rueckgaengig.push_back({von, entfernt, std::string(neu), curPtr});
        }
    }
    umbrueche += static_cast<int>(std::count(neu.begin(), neu.end(), '\n')) -
                 static_cast<int>(std::count(entfernt.begin(), entfernt.end(), '\n'));
    inhalt.replace(von, bis - von, neu);
    offenerSchritt = tippen;
}

void TEditPuffer::fuegeEin(std::string_view s, bool auswaehlen) {
    bool tippen = s.size() == 1 && !hatAuswahl() && !auswaehlen;
    std::size_t von = hatAuswahl() ? selAnfang : curPtr;
    std::size_t bis = hatAuswahl() ? selEnde : curPtr;
    bool offen = offenerSchritt;
    // Passes the old state of the flag, so a first typed character opens a step of its own and
    // only the following ones join it.
    ersetzeBereich(von, bis, s, tippen && offen);
    offenerSchritt = tippen;
    if (auswaehlen) {
        selAnfang = von;
        selEnde = curPtr = von + s.size();
    } else {
        selAnfang = selEnde = curPtr = von + s.size();
    }
}

void TEditPuffer::loesche(std::size_t von, std::size_t bis) {
    von = std::min(von, inhalt.size());
    bis = std::min(bis, inhalt.size());
    if (von > bis) std::swap(von, bis);
    if (von == bis) return;
    // Only single-character deletions join up; a longer one is a step of its own.
    bool einzeln = bis - von == 1;
    bool offen = offenerSchritt;
    ersetzeBereich(von, bis, {}, einzeln && offen);
    offenerSchritt = einzeln;
    selAnfang = selEnde = curPtr = von;
}

void TEditPuffer::loescheAuswahl() {
    if (!hatAuswahl()) return;
    // Closed before and after, so that even a selection of one character neither joins the typing
    // before it nor takes in what follows.
    offenerSchritt = false;
    loesche(selAnfang, selEnde);
    offenerSchritt = false;
}

bool TEditPuffer::undo() {
    if (rueckgaengig.empty()) return false;
    Schritt s = std::move(rueckgaengig.back());
    rueckgaengig.pop_back();
    umbrueche += static_cast<int>(std::count(s.entfernt.begin(), s.entfernt.end(), '\n')) -
                 static_cast<int>(std::count(s.eingefuegt.begin(), s.eingefuegt.end(), '\n'));
    inhalt.replace(s.pos, s.eingefuegt.size(), s.entfernt);
    // A step that only inserted puts the cursor back where it was before its first change; one
    // that removed text selects the restored text.
    if (s.entfernt.empty()) {
        curPtr = selAnfang = selEnde = std::min(s.cursorVorher, inhalt.size());
    } else {
        selAnfang = s.pos;
        selEnde = curPtr = s.pos + s.entfernt.size();
    }
    offenerSchritt = false;
    return true;
}

std::size_t TEditPuffer::lineStart(std::size_t p) const {
    p = std::min(p, inhalt.size());
    while (p > 0 && inhalt[p - 1] != '\n') --p;
    return p;
}

std::size_t TEditPuffer::lineEnd(std::size_t p) const {
    std::size_t e = inhalt.find('\n', std::min(p, inhalt.size()));
    return e == std::string::npos ? inhalt.size() : e;
}

// On the last line this gives the end of the text, not a line start.
std::size_t TEditPuffer::nextLine(std::size_t p) const {
    std::size_t e = lineEnd(p);
    return e < inhalt.size() ? e + 1 : e;
}

std::size_t TEditPuffer::prevLine(std::size_t p) const {
    std::size_t s = lineStart(p);
    // s - 1 is the LF that ends the line above, so lineStart from there finds the start of that
    // line.
    return s == 0 ? 0 : lineStart(s - 1);
}

std::size_t TEditPuffer::nextWord(std::size_t p) const {
    std::size_t n = inhalt.size();
    while (p < n && istWortzeichen(inhalt[p])) ++p;
    while (p < n && !istWortzeichen(inhalt[p])) ++p;
    return p;
}

std::size_t TEditPuffer::prevWord(std::size_t p) const {
    p = std::min(p, inhalt.size());
    while (p > 0 && !istWortzeichen(inhalt[p - 1])) --p;
    while (p > 0 && istWortzeichen(inhalt[p - 1])) --p;
    return p;
}

int TEditPuffer::spalteVon(std::size_t p) const {
    int spalte = 0;
    // A tab leads to the next multiple of tabBreite: from column 3 to 8, from 8 to 16.
    for (std::size_t i = lineStart(p); i < p && i < inhalt.size(); ++i)
        spalte = inhalt[i] == '\t' ? (spalte / tabBreite + 1) * tabBreite : spalte + 1;
    return spalte;
}

std::size_t TEditPuffer::positionInZeile(std::size_t zeilenStart, int spalte) const {
    std::size_t ende = lineEnd(zeilenStart);
    int s = 0;
    std::size_t p = zeilenStart;
    while (p < ende) {
        int naechste = inhalt[p] == '\t' ? (s / tabBreite + 1) * tabBreite : s + 1;
        // Stops before a character that would pass the column, so column 5 inside a leading tab
        // gives the position of the tab itself.
        if (naechste > spalte) break;
        s = naechste;
        ++p;
    }
    return p;
}

// Stops at the first or last line when there are too few. The column is taken afresh from p on
// each call, so passing a short line in single steps loses the wider column.
std::size_t TEditPuffer::zeilenSchritt(std::size_t p, int zeilen) const {
    int spalte = spalteVon(p);
    std::size_t start = lineStart(p);
    for (; zeilen > 0; --zeilen) {
        std::size_t e = lineEnd(start);
        if (e == inhalt.size()) break;
        start = e + 1;
    }
    for (; zeilen < 0 && start > 0; ++zeilen) start = prevLine(start);
    return positionInZeile(start, spalte);
}

int TEditPuffer::zeileVon(std::size_t p) const {
    p = std::min(p, inhalt.size());
    return static_cast<int>(std::count(inhalt.begin(), inhalt.begin() + static_cast<std::ptrdiff_t>(p), '\n'));
}

std::size_t TEditPuffer::startVonZeile(int n) const {
    std::size_t p = 0;
    for (; n > 0; --n) {
        std::size_t e = inhalt.find('\n', p);
        // With fewer than n line feeds the start of the last line is returned.
        if (e == std::string::npos) return p;
        p = e + 1;
    }
    return p;
}

// Reads only the options for case and whole words. An empty pattern is never found.
std::size_t TEditPuffer::suche(std::string_view muster, std::size_t ab, uint16_t optionen) const {
    if (muster.empty()) return std::string::npos;
    bool fall = (optionen & efCaseSensitive) != 0;
    bool ganz = (optionen & efWholeWordsOnly) != 0;
    auto gleich = [fall](char a, char b) {
        return fall ? a == b : grossbuchstabe(static_cast<uint8_t>(a)) == grossbuchstabe(static_cast<uint8_t>(b));
    };
    for (std::size_t p = ab; p + muster.size() <= inhalt.size(); ++p) {
        if (!std::equal(muster.begin(), muster.end(), inhalt.begin() + static_cast<std::ptrdiff_t>(p), gleich))
            continue;
        // A match inside a longer word is passed over and the search goes on one character later:
        // "an" as a whole word in "Anna an", ignoring case, is found at 5, not at 0.
        if (ganz) {
            bool linksFrei = p == 0 || !istWortzeichen(inhalt[p - 1]);
            std::size_t e = p + muster.size();
            bool rechtsFrei = e == inhalt.size() || !istWortzeichen(inhalt[e]);
            if (!linksFrei || !rechtsFrei) continue;
        }
        return p;
    }
    return std::string::npos;
}
