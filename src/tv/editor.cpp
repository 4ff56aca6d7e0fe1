/*
 * Edits text in a scrolling view, with search, replace, a shared clipboard, and loading and saving
 * of files. Keys, commands and mouse events arrive in handleEvent and change the text object;
 * geaendert then refreshes scroll limits, cursor, commands and picture in that order. Questions
 * and error messages go through the function pointer editorDialog. The clipboard is itself an
 * editor, and it, the search texts and the flags are shared by all editors. The edit window builds
 * the scroll bars and the indicator first, then hands them to its file editor.
 */
#include "tv/editor.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/dateischreiben.h"
#include "dos/laufzeitfehler.h"
#include "tv/button.h"
#include "tv/cluster.h"
#include "tv/datensatz.h"
#include "tv/filedialog.h"
#include "tv/format.h"
#include "tv/inputline.h"
#include "tv/msgbox.h"
#include "tv/program.h"
#include "tv/statictext.h"

namespace {

// 1 normal text, 2 selected text.
constexpr TPalette cpEditor{"\x06\x07", 2};
// 1 normal (the active frame), 2 while the window is dragged.
constexpr TPalette cpIndicator{"\x02\x03", 2};

constexpr uint8_t geaendertMarke = 0x0F;  // ☼
// The width assumed for the horizontal scroll range. It is no limit on typing: insertText does not
// look at it.
constexpr int maxZeilenlaenge = 256;

// Ctrl and a letter: the control character; Backspace, Tab and Enter share theirs, so those
// keys are told apart by their scan codes.
bool istStrg(const TEvent& e, char buchstabe) {
    if (e.keyCode == kbBack || e.keyCode == kbTab || e.keyCode == kbEnter) return false;
    // Y is the 25th letter, so Ctrl-Y matches character code 25.
    return e.charCode() == static_cast<uint8_t>(buchstabe - 'A' + 1);
}

// A record too short for the word reads as 0; schreibeWort leaves such a record untouched.
uint16_t leseWort(std::span<const std::byte> rec, std::size_t an) {
    return rec.size() < an + 2 ? 0 : liesSatzwort(rec, an);
}

void schreibeWort(std::span<std::byte> rec, std::size_t an, uint16_t wert) {
    if (rec.size() >= an + 2) setzeSatzwort(rec, an, wert);
}

// The field is one length byte followed by kapazitaet characters, zero-filled: "abc" with capacity
// 5 becomes 03 'a' 'b' 'c' 00 00. The capacity must not exceed 255, or the length byte overflows.
// Longer text is cut, and a record without room for the whole field stays as it is.
void schreibeText(std::span<std::byte> rec, std::size_t an, std::string_view s, std::size_t kapazitaet) {
    if (rec.size() < an + kapazitaet + 1) return;
    std::size_t n = std::min(s.size(), kapazitaet);
    std::fill(rec.begin() + static_cast<std::ptrdiff_t>(an),
              rec.begin() + static_cast<std::ptrdiff_t>(an + kapazitaet + 1), std::byte{0});
    rec[an] = static_cast<std::byte>(n);
    for (std::size_t i = 0; i < n; ++i) rec[an + 1 + i] = static_cast<std::byte>(s[i]);
}

std::string leseText(std::span<const std::byte> rec, std::size_t an, std::size_t kapazitaet) {
    if (rec.size() < an + kapazitaet + 1) return {};
    // The stored length is limited to the capacity, so a wrong length byte cannot make the loop
    // read past the field.
    std::size_t n = std::min(static_cast<std::size_t>(rec[an]), kapazitaet);
    std::string s(n, ' ');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(rec[an + 1 + i]);
    return s;
}

// A dialog run on the desktop with a data record in and out; the command that ended it.
uint16_t fuehreMitDatenAus(TDialog& dialog, std::vector<std::byte>& daten) {
    // Without a desktop the application itself runs the dialog; with neither, the answer is the
    // same as a cancel.
    TGroup* ziel = TProgram::deskTop ? static_cast<TGroup*>(TProgram::deskTop) : TProgram::application;
    if (!ziel) return cmCancel;
    dialog.setData(daten);
    uint16_t ergebnis = ziel->execView(dialog);
    // After a cancel the record keeps the values it went in with.
    if (ergebnis != cmCancel) dialog.getData(daten);
    return ergebnis;
}

// The cursor comes in screen coordinates and is turned into desktop coordinates. On a desktop 80
// by 23 the box stands at column 20; a cursor in row 5 puts it at row 7, one in row 15 also at row
// 7, so that it ends in row 13, above the cursor.
uint16_t frageNaheCursor(std::string_view text, TPoint cursor) {
    TRect flaeche = TProgram::deskTop ? TProgram::deskTop->getExtent() : TRect(0, 0, 80, 23);
    TPoint lokal = TProgram::deskTop ? TProgram::deskTop->makeLocal(cursor) : cursor;
    const int breite = 40;
    const int hoehe = 7;
    int x = std::max((flaeche.breite() - breite) / 2, 0);
    // Below the cursor line when it is in the upper half, above it otherwise.
    int y = lokal.y + 1 < flaeche.hoehe() / 2 ? lokal.y + 2 : std::max(lokal.y - hoehe - 1, 0);
    // On a low desktop the box is pushed up until its last row fits, even if it then covers the
    // cursor line.
    y = std::min(y, std::max(flaeche.hoehe() - hoehe, 0));
    auto dialog = baueMeldungsdialog(TRect(x, y, x + breite, y + hoehe), text, knopfJa(), knopfNein(),
                                     mfConfirmation | mfYesNoCancel);
    return fuehreMeldungAus(*dialog, 0);
}

}  // namespace

// --- the framework's editor dialogs

std::unique_ptr<TDialog> createFindDialog() {
    // The input line comes before the check boxes because edFind lays out its record that way:
    // text first, then the option word. The word is used directly as editor flags, so the order of
    // the boxes must match the bits efCaseSensitive and efWholeWordsOnly.
    auto d = std::make_unique<TDialog>(TRect(0, 0, 38, 12), "Suchen");
    d->options |= ofCentered;
    auto* zeile = d->insert(std::make_unique<TInputLine>(TRect(3, 3, 32, 4), maxFindStrLen));
    d->insert(std::make_unique<TLabel>(TRect(2, 2, 15, 3), "Such~t~ext", zeile));
    d->insert(std::make_unique<TCheckBoxes>(
        TRect(3, 5, 35, 7), std::vector<std::string>{"~G~roß/klein beachten"_cp, "~N~ur ganze Wörter"_cp}));
    d->insert(std::make_unique<TButton>(TRect(14, 9, 24, 11), "O~K~", cmOK, bfDefault));
    d->insert(std::make_unique<TButton>(TRect(26, 9, 36, 11), "Abbruch", cmCancel, bfNormal));
    // The search text gets the focus, although the buttons were inserted after it.
    zeile->select();
    return d;
}

// The record of edReplace holds the search text, the new text and the option word, in the order of
// the inserts here. The four boxes stand for flag bits, so neither the fields nor the boxes can be
// reordered on their own.
std::unique_ptr<TDialog> createReplaceDialog() {
    auto d = std::make_unique<TDialog>(TRect(0, 0, 40, 16), "Ersetzen");
    d->options |= ofCentered;
    auto* suche = d->insert(std::make_unique<TInputLine>(TRect(3, 3, 34, 4), maxFindStrLen));
    d->insert(std::make_unique<TLabel>(TRect(2, 2, 15, 3), "Such~t~ext", suche));
    auto* neu = d->insert(std::make_unique<TInputLine>(TRect(3, 6, 34, 7), maxReplaceStrLen));
    d->insert(std::make_unique<TLabel>(TRect(2, 5, 15, 6), "~N~euer Text", neu));
    d->insert(std::make_unique<TCheckBoxes>(
        TRect(3, 8, 37, 12), std::vector<std::string>{"~G~roß/klein beachten"_cp, "N~u~r ganze Wörter"_cp,
                                                      "Mit ~B~estätigung"_cp, "~A~lles ersetzen"}));
    d->insert(std::make_unique<TButton>(TRect(17, 13, 27, 15), "O~K~", cmOK, bfDefault));
    d->insert(std::make_unique<TButton>(TRect(28, 13, 38, 15), "Abbruch", cmCancel, bfNormal));
    suche->select();
    return d;
}

// What info points to depends on the dialog: a file name for the file errors and save questions, a
// record for edFind and edReplace, a screen position for edReplacePrompt, and nothing for the
// rest. A caller passing another type would have its memory misread. The result is the command
// that closed the dialog.
uint16_t standardEditorDialog(int dialog, void* info) {
    const auto* name = static_cast<const std::string*>(info);
    switch (dialog) {
        case edOutOfMemory: return messageBox("Zu wenig Speicher für diese Operation."_cp, mfError | mfOKButton);
        case edReadError:
            return messageBox(formatStr("Fehler beim Lesen von %s.", {name ? *name : std::string()}),
                              mfError | mfOKButton);
        case edWriteError:
            return messageBox(formatStr("Fehler beim Schreiben von %s.", {name ? *name : std::string()}),
                              mfError | mfOKButton);
        case edCreateError:
            return messageBox(formatStr("Fehler beim Erzeugen von %s.", {name ? *name : std::string()}),
                              mfError | mfOKButton);
        case edSaveModify:
            return messageBox(formatStr("%s wurde verändert. Speichern?"_cp, {name ? *name : std::string()}),
                              mfConfirmation | mfYesNoCancel);
        case edSaveUntitled: return messageBox("Unbenannte Datei speichern?", mfConfirmation | mfYesNoCancel);
        case edSaveAs: {
            // Here the name is both input and output: it presets the dialog, and any answer but a
            // cancel overwrites it.
            auto* datei = static_cast<std::string*>(info);
            TFileDialog d("*.*", "Speichern unter", "~N~ame", fdOKButton, 101);
            if (datei && !datei->empty()) d.setzeDateiname(*datei);
            TGroup* ziel = TProgram::deskTop ? static_cast<TGroup*>(TProgram::deskTop) : TProgram::application;
            if (!ziel) return cmCancel;
            uint16_t ergebnis = ziel->execView(d);
            if (ergebnis != cmCancel && datei) *datei = d.getFileName();
            return ergebnis;
        }
        case edFind: {
            auto* rec = static_cast<TFindDialogRec*>(info);
            auto d = createFindDialog();
            // One length byte plus the text, then two bytes for the options.
            std::vector<std::byte> daten(maxFindStrLen + 1 + 2);
            schreibeText(daten, 0, rec->find, maxFindStrLen);
            schreibeWort(daten, maxFindStrLen + 1, rec->options);
            uint16_t ergebnis = fuehreMitDatenAus(*d, daten);
            if (ergebnis != cmCancel) {
                rec->find = leseText(daten, 0, maxFindStrLen);
                rec->options = leseWort(daten, maxFindStrLen + 1);
            }
            return ergebnis;
        }
        case edReplace: {
            auto* rec = static_cast<TReplaceDialogRec*>(info);
            auto d = createReplaceDialog();
            // Each text field takes its capacity plus one length byte; the second text and the
            // option word start right behind the field before them.
            const std::size_t zweiter = maxFindStrLen + 1;
            const std::size_t optionen = zweiter + maxReplaceStrLen + 1;
            std::vector<std::byte> daten(optionen + 2);
            schreibeText(daten, 0, rec->find, maxFindStrLen);
            schreibeText(daten, zweiter, rec->replace, maxReplaceStrLen);
            schreibeWort(daten, optionen, rec->options);
            uint16_t ergebnis = fuehreMitDatenAus(*d, daten);
            if (ergebnis != cmCancel) {
                rec->find = leseText(daten, 0, maxFindStrLen);
                rec->replace = leseText(daten, zweiter, maxReplaceStrLen);
                rec->options = leseWort(daten, optionen);
            }
            return ergebnis;
        }
        case edSearchFailed: return messageBox("Suchtext nicht gefunden.", mfError | mfOKButton);
        case edReplacePrompt: {
            const auto* cursor = static_cast<const TPoint*>(info);
            return frageNaheCursor("Dieses Vorkommen ersetzen?", cursor ? *cursor : TPoint{0, 0});
        }
        // An unknown dialog number counts as a cancel, so callers take no action.
        default: return cmCancel;
    }
}

// The editors ask through this variable, so a program can put its own function here. That function
// must accept the same info pointers and answer with cmCancel, cmYes, cmNo or another command as
// standardEditorDialog does.
TEditorDialog editorDialog = standardEditorDialog;

// --- indicator

TIndicator::TIndicator(const TRect& bounds) : TView(bounds) { growMode = gfGrowLoY | gfGrowHiY; }

TPalette TIndicator::getPalette() const { return cpIndicator; }

void TIndicator::draw() {
    bool ziehen = (state & sfDragging) != 0;
    uint8_t farbe = static_cast<uint8_t>(getColor(ziehen ? 2 : 1));
    TDrawBuffer b;
    b.moveChar(0, ziehen ? 0xC4 : 0xCD, farbe, size.x);
    if (modified) b.putChar(0, geaendertMarke);
    // Line and column count from 0 inside the editor and from 1 on the screen.
    std::string t = formatStr(" %d:%d ", {location.y + 1, location.x + 1});
    std::size_t doppelpunkt = t.find(':');
    // Keeps the colon in column 8 while the line number grows: in " 12:5 " it has index 3, so the
    // text starts at column 5. Very long numbers start at column 1 and push the colon right,
    // leaving column 0 to the mark for changed text.
    int x = std::max(8 - static_cast<int>(doppelpunkt), 1);
    b.moveStr(x, t, farbe);
    writeLine(0, 0, size.x, 1, b);
}

void TIndicator::setState(uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    // Frame line and colour depend on dragging alone, so other state changes need no redraw here.
    if (aState == sfDragging) drawView();
}

void TIndicator::setValue(TPoint aLocation, bool aModified) {
    // trackCursor calls this after every cursor movement; comparing first avoids needless drawing.
    if (location != aLocation || modified != aModified) {
        location = aLocation;
        modified = aModified;
        drawView();
    }
}

// --- editor

TEditor* TEditor::clipboard = nullptr;
// Search text, replacement and flags belong to all editors together, so a search begun in one
// window can be repeated in another.
std::string TEditor::findStr;
std::string TEditor::replaceStr;
uint16_t TEditor::editorFlags = efBackupFiles | efPromptOnReplace;

// The bars and the indicator are plain pointers and may be null; every use checks them first. The
// editor does not delete them.
TEditor::TEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, TIndicator* indicator)
    : TView(bounds), hScrollBar(hScrollBar), vScrollBar(vScrollBar), indicator(indicator) {
    growMode = gfGrowHiX | gfGrowHiY;
    options |= ofSelectable;
    eventMask = evMouseDown | evKeyDown | evCommand | evBroadcast;
    showCursor();
    aktualisiereGrenzen();
}

TEditor::~TEditor() {
    // Other editors reach the clipboard through this static pointer, which must not outlive the
    // object.
    if (clipboard == this) clipboard = nullptr;
    // Commands are switched off only by the editor that was in use. Any other one would take them
    // away from the editor still working.
    if (getState(sfActive) && getState(sfSelected)) schalteBefehleAus();
}

void TEditor::schalteBefehleAus() {
    disableCommands({cmUndo, cmCut, cmCopy, cmPaste, cmClear, cmFind, cmReplace, cmSearchAgain, cmSave, cmSaveAs});
}

TPalette TEditor::getPalette() const { return cpEditor; }

// Takes a whole new text and starts afresh: scrolled to the top and not counted as modified.
// geaendert is not used here because it would set modified.
void TEditor::setzeText(std::string_view dateiText) {
    text.setzeText(dateiText);
    if (!canUndo) text.undoAus();
    delta = {0, 0};
    modified = false;
    aktualisiereGrenzen();
    trackCursor(false);
    drawView();
}

// With a view of 78 by 20 and 100 lines, the horizontal bar runs to 178 with a page of 39, the
// vertical one to 80 with a page of 19. A text smaller than the view gives a range of 0, and the
// page step never falls below 1. It must run after each change of size, text or delta.
void TEditor::aktualisiereGrenzen() {
    limit = {maxZeilenlaenge, text.zeilenzahl()};
    if (hScrollBar) hScrollBar->setParams(delta.x, 0, std::max(limit.x - size.x, 0), std::max(size.x / 2, 1), 1);
    if (vScrollBar) vScrollBar->setParams(delta.y, 0, std::max(limit.y - size.y, 0), std::max(size.y - 1, 1), 1);
}

TPoint TEditor::cursorPosition() const { return {text.spalteVon(text.cursor()), text.zeileVon(text.cursor())}; }

void TEditor::trackCursor(bool zentriert) {
    TPoint c = cursorPosition();
    TPoint d = delta;
    if (zentriert) {
        d.y = std::max(c.y - size.y / 2, 0);
    } else {
        if (c.y < d.y) d.y = c.y;
        if (c.y >= d.y + size.y) d.y = c.y - size.y + 1;
    }
    if (c.x < d.x) d.x = c.x;
    if (c.x >= d.x + size.x) d.x = c.x - size.x + 1;
    d.x = std::max(d.x, 0);
    d.y = std::max(d.y, 0);
    bool neuZeichnen = d != delta;
    // delta is stored before the bars get it, so a change they report finds nothing left to scroll
    // in handleEvent.
    delta = d;
    aktualisiereGrenzen();
    setCursor(c.x - delta.x, c.y - delta.y);
    if (indicator) indicator->setValue(c, modified);
    // Draws only after scrolling. A caller that changed text or selection has to draw by itself.
    if (neuZeichnen) drawView();
}

void TEditor::draw() {
    uint8_t normal = static_cast<uint8_t>(getColor(1));
    uint8_t gewaehlt = static_cast<uint8_t>(getColor(2));
    // Only the first row's start is looked up; after that p moves on line by line as the rows are
    // drawn.
    std::size_t p = text.startVonZeile(delta.y);
    const std::size_t laenge = text.laenge();
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        b.moveChar(0, ' ', normal, size.x);
        // Rows below the last line keep the blanks already put into the buffer.
        bool zeileDa = delta.y + y < text.zeilenzahl();
        if (zeileDa) {
            int spalte = 0;
            std::size_t i = p;
            for (; i < laenge && text.zeichen(i) != '\n'; ++i) {
                bool markiert = i >= text.selStart() && i < text.selEnd();
                uint8_t farbe = markiert ? gewaehlt : normal;
                // A tab reaches to the next multiple of tabBreite: with a width of 8, one at
                // column 3 fills 5 cells.
                int breite = text.zeichen(i) == '\t' ? tabBreite - spalte % tabBreite : 1;
                uint8_t zeichen = text.zeichen(i) == '\t' ? ' ' : static_cast<uint8_t>(text.zeichen(i));
                for (int k = 0; k < breite; ++k, ++spalte) {
                    // Characters left of the view still advance spalte, so tabs keep their width
                    // when the view is scrolled sideways.
                    int x = spalte - delta.x;
                    if (x >= 0 && x < size.x) {
                        b.putChar(x, zeichen);
                        b.putAttribute(x, farbe);
                    }
                }
            }
            // A selected line end shows as one selected cell.
            if (i < laenge && i >= text.selStart() && i < text.selEnd()) {
                int x = spalte - delta.x;
                if (x >= 0 && x < size.x) b.putAttribute(x, gewaehlt);
            }
            // Steps over the line break to the next line, or stays at the end when the text has no
            // further one.
            p = i < laenge ? i + 1 : laenge;
        }
        writeLine(0, y, size.x, 1, b);
    }
    TPoint c = cursorPosition();
    setCursor(c.x - delta.x, c.y - delta.y);
}

void TEditor::setModified(bool m) {
    modified = m;
    if (indicator) indicator->setValue(cursorPosition(), modified);
}

// The common end of each text change. Limits come first because the number of lines may differ,
// then the cursor is brought into view; the closing drawView is needed because trackCursor draws
// only after scrolling.
void TEditor::geaendert() {
    modified = true;
    aktualisiereGrenzen();
    trackCursor(false);
    updateCommands();
    drawView();
}

bool TEditor::insertText(std::string_view s, bool selectText) {
    text.fuegeEin(s, selectText);
    geaendert();
    return true;
}

// For the clipboard the new piece is added at the end of its text and selected, since pasting
// takes the clipboard's selection. Earlier pieces stay in the text. In any other editor the piece
// goes in at the cursor without being selected.
bool TEditor::insertFrom(TEditor& quelle) {
    if (!quelle.hasSelection()) return false;
    if (isClipboard()) text.setzeCursor(text.laenge());
    text.schliesseSchritt();
    return insertText(quelle.text.auswahl(), isClipboard());
}

void TEditor::deleteSelect() {
    if (!hasSelection()) return;
    text.loescheAuswahl();
    geaendert();
}

void TEditor::setSelect(std::size_t von, std::size_t bis, bool cursorStart) {
    // waehle takes the opposite flag: true puts the cursor at the end of the range.
    text.waehle(von, bis, !cursorStart);
    trackCursor(false);
    updateCommands();
    drawView();
}

void TEditor::setCurPtr(std::size_t p, bool erweitern) {
    text.setzeCursor(p, erweitern);
    trackCursor(false);
    updateCommands();
    drawView();
}

bool TEditor::clipCopy() {
    // The clipboard does not copy into itself. The false result also matters to clipCut, which
    // then deletes nothing.
    if (!clipboard || isClipboard() || !hasSelection()) return false;
    clipboard->insertFrom(*this);
    // The first copy gives the clipboard a selection, and with it Paste becomes available.
    updateCommands();
    return true;
}

void TEditor::clipCut() {
    if (clipCopy()) deleteSelect();
}

void TEditor::clipPaste() {
    if (clipboard && !isClipboard()) insertFrom(*clipboard);
}

void TEditor::undo() {
    if (text.undo()) geaendert();
}

void TEditor::updateCommands() {
    // The commands are shared by the whole program, so only the active and selected editor may set
    // them. The clipboard's editor leaves them alone.
    if (!(state & sfActive) || !(state & sfSelected) || isClipboard()) return;
    auto schalte = [](uint16_t befehl, bool an) {
        if (an) enableCommand(befehl);
        else disableCommand(befehl);
    };
    schalte(cmUndo, canUndo && text.kannUndo());
    bool auswahl = hasSelection();
    schalte(cmCut, clipboard != nullptr && auswahl);
    schalte(cmCopy, clipboard != nullptr && auswahl);
    schalte(cmPaste, clipboard != nullptr && clipboard->hasSelection());
    schalte(cmClear, auswahl);
    schalte(cmFind, true);
    schalte(cmReplace, true);
    schalte(cmSearchAgain, true);
}

// Bars and indicator are visible only while the editor is active. The commands are switched off
// when it stops being active, but not when it merely loses the selection inside its window.
void TEditor::setState(uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    if (aState & (sfActive | sfSelected)) {
        for (TView* v :
             {static_cast<TView*>(hScrollBar), static_cast<TView*>(vScrollBar), static_cast<TView*>(indicator)}) {
            if (!v) continue;
            if (getState(sfActive)) v->show();
            else v->hide();
        }
        if (getState(sfActive) && getState(sfSelected)) {
            updateCommands();
        } else if ((aState & sfActive) && !enable && !isClipboard()) {
            schalteBefehleAus();
        }
    }
}

void TEditor::changeBounds(const TRect& bounds) {
    // The new size has to be in place first, because scroll limits and cursor tracking are
    // calculated from it.
    setBounds(bounds);
    aktualisiereGrenzen();
    trackCursor(false);
    drawView();
}

bool TEditor::valid(uint16_t) { return isValid; }

// Looks from the cursor onward and selects the match with the cursor at its end, so that a
// repeated search continues behind it.
bool TEditor::search(const std::string& muster, uint16_t optionen) {
    std::size_t fund = text.suche(muster, text.cursor(), optionen);
    if (fund == std::string::npos) return false;
    text.waehle(fund, fund + muster.size(), true);
    // Subtracting delta gives the start of the match in view coordinates. The view is centred only
    // when that start was not visible, which avoids jumping between matches on the same page.
    trackCursor(!getExtent().contains(TPoint{text.spalteVon(fund) - delta.x, text.zeileVon(fund) - delta.y}));
    drawView();
    return true;
}

// One routine for finding, replacing and repeating; the shared flags decide which. search selects
// the match, and insertText then puts the new text in its place.
void TEditor::doSearchReplace() {
    uint16_t antwort = cmCancel;
    do {
        // Reset in each round, so a failed search or a plain find ends the loop. With efReplaceAll
        // both yes and no lead to the next match, while a cancel stops.
        antwort = cmCancel;
        if (!search(findStr, editorFlags)) {
            // Replacing all normally ends by finding nothing more, so that case gives no message.
            if ((editorFlags & (efReplaceAll | efDoReplace)) != (efReplaceAll | efDoReplace))
                editorDialog(edSearchFailed, nullptr);
        } else if (editorFlags & efDoReplace) {
            antwort = cmYes;
            if (editorFlags & efPromptOnReplace) {
                // The dialog expects screen coordinates, as it places itself near the cursor.
                TPoint c = makeGlobal(cursor);
                antwort = editorDialog(edReplacePrompt, &c);
            }
            if (antwort == cmYes) {
                text.schliesseSchritt();
                insertText(replaceStr, false);
            } else if (antwort == cmNo) {
                // Declining moves the cursor behind the match, so the next round does not find the
                // same one again.
                text.setzeCursor(text.selEnd());
            }
        }
    } while (antwort != cmCancel && (editorFlags & efReplaceAll));
    updateCommands();
}

void TEditor::find() {
    TFindDialogRec rec{findStr, static_cast<uint16_t>(editorFlags & (efCaseSensitive | efWholeWordsOnly))};
    if (editorDialog(edFind, &rec) == cmCancel) return;
    findStr = rec.find;
    // Only efBackupFiles survives from the earlier flags. Clearing efDoReplace makes a later
    // repeat search without replacing.
    editorFlags = static_cast<uint16_t>((editorFlags & efBackupFiles) | (rec.options & ~efDoReplace));
    doSearchReplace();
}

void TEditor::replace() {
    TReplaceDialogRec rec{
        findStr, replaceStr,
        static_cast<uint16_t>(editorFlags & (efCaseSensitive | efWholeWordsOnly | efPromptOnReplace | efReplaceAll))};
    if (editorDialog(edReplace, &rec) == cmCancel) return;
    findStr = rec.find;
    replaceStr = rec.replace;
    // efDoReplace stays set, so cmSearchAgain and Ctrl-L repeat the replacement too.
    editorFlags = static_cast<uint16_t>((editorFlags & efBackupFiles) | rec.options | efDoReplace);
    doSearchReplace();
}

void TEditor::zeichenEingabe(uint8_t c) {
    // Overwriting selects the next character and lets the insertion take its place. At a line end
    // or at the end of the text it inserts instead, since otherwise the line break would be
    // swallowed and two lines joined. An existing selection is replaced as a whole.
    if (overwrite && !hasSelection() && text.cursor() < text.laenge() && text.zeichen(text.cursor()) != '\n') {
        text.waehle(text.cursor(), text.cursor() + 1);
        text.fuegeEin(std::string(1, static_cast<char>(c)));
    } else {
        text.fuegeEin(std::string(1, static_cast<char>(c)));
    }
    geaendert();
}

void TEditor::neueZeile() {
    std::string einfuegen = "\n";
    if (autoIndent) {
        // Copies the blanks and tabs at the line's start, but only as far as the cursor: with four
        // leading blanks and the cursor in column 2, the new line gets two.
        std::size_t a = text.lineStart(text.cursor());
        std::size_t e = a;
        while (e < text.cursor() && (text.zeichen(e) == ' ' || text.zeichen(e) == '\t')) ++e;
        einfuegen += text.text().substr(a, e - a);
    }
    text.schliesseSchritt();
    text.fuegeEin(einfuegen);
    text.schliesseSchritt();
    geaendert();
}

std::size_t TEditor::positionBei(TPoint lokal) const {
    int zeile = std::clamp(lokal.y + delta.y, 0, std::max(text.zeilenzahl() - 1, 0));
    return text.positionInZeile(text.startVonZeile(zeile), std::max(lokal.x + delta.x, 0));
}

// True means the key is used up, and handleEvent then clears the event; false leaves it to others.
bool TEditor::tasteBehandelt(const TEvent& event) {
    const std::size_t cur = text.cursor();
    // The key after Ctrl-K or Ctrl-Q is consumed even if it means nothing. The prefix is cleared
    // before the command runs, so it holds for one key only.
    if (warStrgK || warStrgQ) {
        bool k = warStrgK;
        warStrgK = warStrgQ = false;
        char z = static_cast<char>(grossbuchstabe(event.charCode()));
        // The second key also works with Ctrl held down: Ctrl-B has code 2, and 2 + 65 - 1 gives
        // 66, 'B'. A key without a character gives '@', which matches no command.
        if (z < ' ') z = static_cast<char>(z + 'A' - 1);
        if (k) {
            // Block marks: Ctrl-K B begins, Ctrl-K K ends, Ctrl-K H hides the selection.
            if (z == 'B') {
                blockAnfang = cur;
                setSelect(cur, cur, false);
            } else if (z == 'K' && blockAnfang != std::string::npos) {
                // The end mark may lie before the start mark, so the two are sorted. The last
                // argument leaves the cursor where it is, at whichever end that may be.
                setSelect(std::min(blockAnfang, cur), std::max(blockAnfang, cur), cur < blockAnfang);
            } else if (z == 'H') {
                setCurPtr(cur, false);
            }
        } else {
            if (z == 'F') find();
            else if (z == 'A') replace();
        }
        return true;
    }
    switch (event.keyCode) {
        case kbLeft: setCurPtr(cur > 0 ? cur - 1 : 0, false); return true;
        case kbRight: setCurPtr(cur + 1, false); return true;
        case kbUp: setCurPtr(text.zeilenSchritt(cur, -1), false); return true;
        case kbDown: setCurPtr(text.zeilenSchritt(cur, 1), false); return true;
        case kbHome: setCurPtr(text.lineStart(cur), false); return true;
        case kbEnd: setCurPtr(text.lineEnd(cur), false); return true;
        case kbCtrlLeft: setCurPtr(text.prevWord(cur), false); return true;
        case kbCtrlRight: setCurPtr(text.nextWord(cur), false); return true;
        case kbPgUp:
            delta.y = std::max(delta.y - (size.y - 1), 0);
            setCurPtr(text.zeilenSchritt(cur, -(size.y - 1)), false);
            drawView();
            return true;
        case kbPgDn:
            delta.y = std::min(delta.y + (size.y - 1), std::max(text.zeilenzahl() - size.y, 0));
            setCurPtr(text.zeilenSchritt(cur, size.y - 1), false);
            drawView();
            return true;
        case kbCtrlPgUp: setCurPtr(0, false); return true;
        case kbCtrlPgDn: setCurPtr(text.laenge(), false); return true;
        case kbCtrlHome: setCurPtr(text.startVonZeile(delta.y), false); return true;
        // The end of the line in the bottom row of the view, not the end of the text.
        case kbCtrlEnd: setCurPtr(text.lineEnd(text.startVonZeile(delta.y + size.y - 1)), false); return true;
        case kbIns:
            overwrite = !overwrite;
            setState(sfCursorIns, overwrite);
            return true;
        case kbShiftIns: clipPaste(); return true;
        case kbShiftDel: clipCut(); return true;
        case kbCtrlIns: clipCopy(); return true;
        case kbCtrlDel: deleteSelect(); return true;
        case kbEnter: neueZeile(); return true;
        case kbTab: zeichenEingabe('\t'); return true;
        case kbBack:
            // With a selection, Backspace and Del both remove just that; without one, the
            // character before or after the cursor, and nothing at the text's edges.
            if (hasSelection()) {
                deleteSelect();
            } else if (cur > 0) {
                text.loesche(cur - 1, cur);
                geaendert();
            }
            return true;
        case kbDel:
            if (hasSelection()) {
                deleteSelect();
            } else if (cur < text.laenge()) {
                text.loesche(cur, cur + 1);
                geaendert();
            }
            return true;
        default: break;
    }
    if (istStrg(event, 'Y')) {
        text.schliesseSchritt();
        // Up to the start of the next line, so the line break goes as well.
        text.loesche(text.lineStart(cur), text.nextLine(cur));
        text.schliesseSchritt();
        geaendert();
        return true;
    }
    if (istStrg(event, 'T')) {
        text.schliesseSchritt();
        text.loesche(cur, text.nextWord(cur));
        text.schliesseSchritt();
        geaendert();
        return true;
    }
    if (istStrg(event, 'L')) {
        doSearchReplace();
        return true;
    }
    if (istStrg(event, 'K')) {
        warStrgK = true;
        return true;
    }
    if (istStrg(event, 'Q')) {
        warStrgQ = true;
        return true;
    }
    uint8_t c = event.charCode();
    // Control codes and 0x7F are not inserted; the codes from 0x80 up are text in code page 437.
    if (c >= ' ' && c != 0x7F) {
        zeichenEingabe(c);
        return true;
    }
    return false;
}

void TEditor::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    switch (event.what) {
        case evMouseDown: {
            // The anchor is a text position, not a screen point, so it holds while dragging
            // scrolls the view.
            std::size_t anker = positionBei(makeLocal(event.where));
            setCurPtr(anker, false);
            TEvent maus = event;
            while (mouseEvent(maus, evMouseMove | evMouseAuto)) {
                TPoint p = makeLocal(maus.where);
                // Above or below the view each mouse event scrolls one line. evMouseAuto is
                // included in the mask so that this can go on while the mouse is held still.
                if (p.y < 0 && delta.y > 0) --delta.y;
                if (p.y >= size.y && delta.y + size.y < text.zeilenzahl()) ++delta.y;
                std::size_t pos = positionBei(p);
                // Dragging backwards swaps the ends, and the flag keeps the cursor at the end
                // under the mouse.
                text.waehle(std::min(anker, pos), std::max(anker, pos), pos >= anker);
                trackCursor(false);
                drawView();
            }
            updateCommands();
            clearEvent(event);
            break;
        }
        case evKeyDown:
            if (tasteBehandelt(event)) clearEvent(event);
            break;
        case evCommand:
            switch (event.command) {
                case cmCut: clipCut(); break;
                case cmCopy: clipCopy(); break;
                case cmPaste: clipPaste(); break;
                case cmUndo: undo(); break;
                case cmClear: deleteSelect(); break;
                case cmFind: find(); break;
                case cmReplace: replace(); break;
                case cmSearchAgain: doSearchReplace(); break;
                // An unknown command returns without being cleared, which lets
                // TFileEditor::handleEvent still see cmSave and cmSaveAs.
                default: return;
            }
            clearEvent(event);
            break;
        case evBroadcast:
            if (event.command == cmScrollBarChanged && event.infoPtr != nullptr &&
                (event.infoPtr == hScrollBar || event.infoPtr == vScrollBar)) {
                // The view follows the bars and the cursor keeps its text position, so it may
                // scroll out of sight. The broadcast is not cleared.
                TPoint d{hScrollBar ? hScrollBar->value : delta.x, vScrollBar ? vScrollBar->value : delta.y};
                if (d != delta) {
                    delta = d;
                    TPoint c = cursorPosition();
                    setCursor(c.x - delta.x, c.y - delta.y);
                    drawView();
                }
            }
            break;
        default: break;
    }
}

// --- file editor

TFileEditor::TFileEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, TIndicator* indicator,
                         std::string_view fileName)
    : TEditor(bounds, hScrollBar, vScrollBar, indicator), fileName(fileName) {
    // An empty name means an untitled text with nothing to load. The result of loading is kept for
    // valid, which a constructor could not return.
    if (!this->fileName.empty()) isValid = loadFile();
}

bool TFileEditor::loadFile() {
    std::error_code fehler;
    auto pfad = loeseDateiname(fileName);
    if (!std::filesystem::exists(pfad, fehler)) {
        // A name without a file is no error: editing starts with an empty text, and saving creates
        // the file.
        setzeText({});
        return true;
    }
    std::ifstream ein;
    // A pipe or a device chosen in the file dialog is refused before it could block.
    if (pruefeLesedatei(pfad) == 0) ein.open(pfad, std::ios::binary);
    if (!ein) {
        editorDialog(edReadError, &fileName);
        return false;
    }
    std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    if (ein.bad()) {
        editorDialog(edReadError, &fileName);
        return false;
    }
    // The text is edited in code page 437 and written back in the encoding it was read in: a
    // file with other non-ASCII bytes is a code page 437 file, every other one is UTF-8.
    inUtf8 = istUtf8(inhalt);
    setzeText(inUtf8 ? utf8ZuCp437(inhalt) : inhalt);
    return true;
}

bool TFileEditor::saveFile() {
    std::error_code fehler;
    auto pfad = loeseDateiname(fileName);
    // Only an existing regular file is backed up, so the first save of a new file makes no backup.
    if ((editorFlags & efBackupFiles) && std::filesystem::is_regular_file(pfad, fehler)) {
        auto sicherung = pfad;
        // BRIEF.TXT gives BRIEF.BAK; files that differ only in their extension share one backup
        // name.
        sicherung.replace_extension(".BAK");
        // The backup replaces whatever stands under its name, never writing through a link; it
        // is readable by those who may read the file. A backup that fails does not stop the save.
        const auto rechte = std::filesystem::status(pfad, fehler).permissions();
        try {
            // The mask drops the execute bits: a file with mode 0755 gets a backup with 0644.
            ersetzeDurchKopie(sicherung, pfad, mode_t(rechte & std::filesystem::perms::all) & 0666);
        } catch (const ty_Laufzeitfehler&) {}
    }
    // The file is replaced as a whole: a failed save leaves the old file as it was.
    const std::string inhalt = inUtf8 ? cp437ZuUtf8(text.dateiText()) : text.dateiText();
    try {
        schreibeAusgabe(pfad, inhalt);
    } catch (const ty_Laufzeitfehler& f) {
        // A missing file or path and a denied access are reported as a failure to create,
        // everything else as a failure to write.
        bool anlegen = f.nummer() == rfDateiNichtGefunden || f.nummer() == rfPfadNichtGefunden ||
                       f.nummer() == rfZugriffVerweigert;
        editorDialog(anlegen ? edCreateError : edWriteError, &fileName);
        return false;
    }
    // Reached only after a successful write. After an error the text still counts as modified, so
    // closing asks again.
    setModified(false);
    updateCommands();
    return true;
}

bool TFileEditor::saveAs() {
    // The dialog works on a copy, so a cancel leaves the old name in place.
    std::string neu = fileName;
    if (editorDialog(edSaveAs, &neu) == cmCancel) return false;
    fileName = neu;
    // Reaches TEditWindow::handleEvent, which redraws the frame with the new title. The new name
    // is kept even if the save that follows fails.
    message(owner, evBroadcast, cmUpdateTitle, nullptr);
    bool ok = saveFile();
    // The clipboard gives up the name again, so each save of it asks for one.
    if (isClipboard()) fileName.clear();
    return ok;
}

bool TFileEditor::save() { return fileName.empty() ? saveAs() : saveFile(); }

void TFileEditor::updateCommands() {
    TEditor::updateCommands();
    // The base method may have returned early under the same condition without saying so, hence
    // the second test before the save commands are enabled.
    if (!(state & sfActive) || !(state & sfSelected) || isClipboard()) return;
    enableCommand(cmSave);
    enableCommand(cmSaveAs);
}

void TFileEditor::handleEvent(TEvent& event) {
    TEditor::handleEvent(event);
    if (event.what == evCommand && (event.command == cmSave || event.command == cmSaveAs)) {
        if (event.command == cmSave) save();
        else saveAs();
        clearEvent(event);
    }
}

// cmValid asks whether the file could be loaded; any other command asks whether the editor may be
// left. A yes allows that only if saving succeeds, so a failed or cancelled save keeps the window
// open.
bool TFileEditor::valid(uint16_t command) {
    if (command == cmValid) return isValid;
    if (!modified || isClipboard()) return true;
    uint16_t antwort = fileName.empty() ? editorDialog(edSaveUntitled, nullptr) : editorDialog(edSaveModify, &fileName);
    switch (antwort) {
        case cmYes: return save();
        // Clearing modified keeps the question from coming up a second time.
        case cmNo: modified = false; return true;
        default: return false;
    }
}

// --- edit window

TEditWindow::TEditWindow(const TRect& bounds, std::string_view fileName, int16_t number)
    : TWindow(bounds, std::string(), number) {
    options |= ofTileable;
    // The bars and the indicator lie on the window's frame, the indicator in columns 2 to 15 and
    // the horizontal bar from 18. All start hidden; the editor's setState shows them.
    auto* h = insert(std::make_unique<TScrollBar>(TRect(18, size.y - 1, size.x - 2, size.y)));
    h->hide();
    auto* v = insert(std::make_unique<TScrollBar>(TRect(size.x - 1, 1, size.x, size.y - 1)));
    v->hide();
    auto* anzeige = insert(std::make_unique<TIndicator>(TRect(2, size.y - 1, 16, size.y)));
    anzeige->hide();
    TRect innen = getExtent();
    // One cell less on each side keeps the text inside the frame.
    innen.grow(-1, -1);
    // Comes last because the editor needs the pointers to the three views above.
    editor = insert(std::make_unique<TFileEditor>(innen, h, v, anzeige, fileName));
    editor->select();
}

void TEditWindow::close() {
    // The clipboard's window is only hidden, so its editor and contents stay available to the
    // others.
    if (editor && editor->isClipboard()) hide();
    else TWindow::close();
}

std::string TEditWindow::getTitle(int maxSize) {
    std::string t;
    if (editor && editor->isClipboard()) t = "Ablage";
    else if (!editor || editor->fileName.empty()) t = "Unbenannt";
    else t = editor->fileName;
    // A long name loses its beginning, as the end tells more: "C:\TEXTE\BRIEF.TXT" with room for 9
    // becomes "BRIEF.TXT". A negative maxSize means no limit.
    if (maxSize >= 0 && static_cast<int>(t.size()) > maxSize)
        t = t.substr(t.size() - static_cast<std::size_t>(maxSize));
    return t;
}

void TEditWindow::handleEvent(TEvent& event) {
    TWindow::handleEvent(event);
    if (event.what == evBroadcast && event.command == cmUpdateTitle) {
        if (frame) frame->drawView();
        clearEvent(event);
    }
}

void TEditWindow::sizeLimits(TPoint& min, TPoint& max) {
    TWindow::sizeLimits(min, max);
    // At 23 columns the horizontal bar still has three cells, 18 to 20, beside the indicator.
    min.x = std::max(min.x, 23);
}
