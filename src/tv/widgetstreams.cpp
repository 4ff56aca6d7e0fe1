#include "tv/widgetstreams.h"

#include <algorithm>
#include <vector>

#include "streams/stream.h"
#include "tv/button.h"
#include "tv/cluster.h"
#include "tv/dialog.h"
#include "tv/filedialog.h"
#include "tv/inputline.h"
#include "tv/listviewer.h"
#include "tv/scrollbar.h"
#include "tv/statictext.h"
#include "tv/validator.h"

namespace {

// Stands for "no control". A dialog holds at most 65535 stored controls, so this value is never a
// valid position and fails the range checks on loading.
constexpr uint16_t keinIndex = 0xFFFF;

// Four separate statements fix the order of reading; as arguments of one call the reads could be
// evaluated in any order and mix up the coordinates.
TRect liesGrenzen(TStream& s) {
    int ax = s.liesInteger();
    int ay = s.liesInteger();
    int bx = s.liesInteger();
    int by = s.liesInteger();
    return TRect(ax, ay, bx, by);
}

void schreibeGrenzen(TStream& s, const TRect& r) {
    // Coordinates are stored with 16 bits and must lie between -32768 and 32767 to come back
    // unchanged.
    for (int v : {r.a.x, r.a.y, r.b.x, r.b.y}) s.schreibeInteger(static_cast<int16_t>(v));
}

// The view part after the bounds.
void liesViewRest(TView& v, TStream& s) {
    // The bounds are read earlier because the TView constructor needs them. Of the state flags
    // only sfDisabled is stored; the others come from the constructors.
    v.options = s.liesWort();
    v.growMode = s.liesByte();
    v.helpCtx = s.liesWort();
    if (s.liesBoolean()) v.state |= sfDisabled;
}

// Counterpart of liesGrenzen() followed by liesViewRest().
void schreibeView(TStream& s, const TView& v) {
    schreibeGrenzen(s, v.getBounds());
    s.schreibeWort(v.options);
    s.schreibeByte(v.growMode);
    s.schreibeWort(v.helpCtx);
    s.schreibeBoolean(v.getState(sfDisabled));
}

// A count of items that each take at least `kleinste` bytes must fit into the rest of the stream.
bool anzahlPasst(TStream& s, uint32_t anzahl, int32_t kleinste) {
    // Multiplied in 64 bits so that a large count cannot overflow. A count of 65535 at 2 bytes
    // each needs 131070 bytes; with 500 left it is refused before any item is read.
    if (static_cast<int64_t>(anzahl) * kleinste <= s.restbytes()) return true;
    s.setzeFehler(ty_Streamstatus::formatfehler, "Zu große Anzahl im Datenstrom.");
    return false;
}

// Returns an empty list if the count is unreadable or too large. After a failure in the middle the
// texts read so far are returned, so the stream's status decides whether the list is complete.
std::vector<std::string> liesTexte(TStream& s) {
    std::vector<std::string> texte;
    uint16_t n = s.liesWort();
    if (!s.ok() || !anzahlPasst(s, n, 1)) return texte;
    for (uint16_t i = 0; i < n && s.ok(); ++i) texte.push_back(s.liesString());
    return texte;
}

void schreibeTexte(TStream& s, const std::vector<std::string>& texte) {
    s.schreibeWort(static_cast<uint16_t>(texte.size()));
    for (const auto& t : texte) s.schreibeString(t);
}

std::unique_ptr<TView> liesView(TStream& s) {
    auto objekt = s.get();
    if (!objekt) return nullptr;
    if (auto* v = dynamic_cast<TView*>(objekt.get())) {
        static_cast<void>(objekt.release());  // v owns it now
        return std::unique_ptr<TView>(v);
    }
    s.setzeFehler(ty_Streamstatus::formatfehler, "Im Dialog steht ein Objekt, das keine Ansicht ist.");
    return nullptr;
}

// Gathers the arguments in one value, because the constructor that delegates needs them all at
// once and in stream order.
TFileDialog::Argumente liesDateidialog(TStream& s) {
    TFileDialog::Argumente a;
    a.wildCard = s.liesString();
    a.title = s.liesString();
    a.inputName = s.liesString();
    a.options = s.liesWort();
    return a;
}

}  // namespace

// --- dialog

TDialog::TDialog(TStream& s) : TDialog(liesGrenzen(s), std::string()) {
    // The delegated constructor needed only the bounds, which come first, and got an empty title;
    // the real one is read here.
    title = s.liesString();
    liesViewRest(*this, s);
    flags = s.liesByte();
    palette = s.liesByte();
    uint16_t n = s.liesWort();
    if (!s.ok() || !anzahlPasst(s, n, 2)) return;
    // Holds the controls in stream order, which is the numbering used by linkIndex, scrollBarIndex
    // and `aktuell`. Positions in subviews() could differ, as views that are not stored may be
    // among them.
    std::vector<TView*> geladen;
    for (uint16_t i = 0; i < n && s.ok(); ++i) {
        auto v = liesView(s);
        if (!v) {
            // A missing object is not an error for the stream itself, but a gap would shift all
            // later positions, so loading stops.
            if (s.ok()) s.setzeFehler(ty_Streamstatus::formatfehler, "Ein Steuerelement des Dialogs fehlt.");
            return;
        }
        geladen.push_back(insert(std::move(v)));
    }
    uint16_t aktuell = s.liesWort();
    if (!s.ok()) return;
    // Links wait until all controls exist, because a label may be stored before the control it
    // belongs to. A linkIndex of 1 then simply means geladen[1]; a position outside the list
    // leaves the link empty.
    for (TView* v : geladen) {
        if (auto* label = dynamic_cast<TLabel*>(v); label && label->linkIndex < geladen.size()) {
            label->link = geladen[label->linkIndex];
        } else if (auto* liste = dynamic_cast<TListBox*>(v); liste && liste->scrollBarIndex < geladen.size()) {
            // The cast gives null if the position names something other than a scroll bar.
            // setRange() is repeated with the loaded range now that the bar is linked.
            liste->vScrollBar = dynamic_cast<TScrollBar*>(geladen[liste->scrollBarIndex]);
            liste->setRange(liste->range);
        }
    }
    if (aktuell < geladen.size()) geladen[aktuell]->select();
}

uint16_t TDialog::streamTyp() const { return stTDialog; }

// Writes only the subviews that are TStreamable and numbers them by their place among these, not
// among all subviews.
void TDialog::store(TStream& s) const {
    std::vector<const TView*> gespeichert;
    for (const TView* v : subviews())
        if (dynamic_cast<const TStreamable*>(v)) gespeichert.push_back(v);
    auto indexVon = [&gespeichert](const TView* v) -> uint16_t {
        auto it = std::find(gespeichert.begin(), gespeichert.end(), v);
        return it == gespeichert.end() || v == nullptr ? keinIndex : static_cast<uint16_t>(it - gespeichert.begin());
    };
    // The fields of schreibeView() are written one by one here because the title stands between
    // the bounds and the options.
    schreibeGrenzen(s, getBounds());
    s.schreibeString(title);
    s.schreibeWort(options);
    s.schreibeByte(growMode);
    s.schreibeWort(helpCtx);
    s.schreibeBoolean(getState(sfDisabled));
    s.schreibeByte(flags);
    s.schreibeByte(palette);
    s.schreibeWort(static_cast<uint16_t>(gespeichert.size()));
    for (const TView* v : gespeichert) {
        // Positions are refreshed just before put(), since the store() of the label or list box
        // writes whatever its index field holds. Links to views that are not stored become
        // keinIndex.
        if (const auto* label = dynamic_cast<const TLabel*>(v)) label->linkIndex = indexVon(label->link);
        if (const auto* liste = dynamic_cast<const TListBox*>(v)) liste->scrollBarIndex = indexVon(liste->vScrollBar);
        s.put(dynamic_cast<const TStreamable*>(v));
    }
    s.schreibeWort(indexVon(current));
}

// --- static text and label

TStaticText::TStaticText(TStream& s) : TView(liesGrenzen(s)) {
    liesViewRest(*this, s);
    text = s.liesString();
}

uint16_t TStaticText::streamTyp() const { return stTStaticText; }

void TStaticText::store(TStream& s) const {
    schreibeView(s, *this);
    s.schreibeString(text);
}

TLabel::TLabel(TStream& s) : TStaticText(s), link(nullptr) {
    // The event mask is not part of the stream, so it has to be extended here. `link` stays null
    // until the dialog resolves linkIndex.
    eventMask |= evBroadcast;
    linkIndex = s.liesWort();
}

uint16_t TLabel::streamTyp() const { return stTLabel; }

void TLabel::store(TStream& s) const {
    TStaticText::store(s);
    s.schreibeWort(linkIndex);
}

// --- input line

TInputLine::TInputLine(TStream& s) : TView(liesGrenzen(s)), maxLen(0) {
    state |= sfCursorVis;
    liesViewRest(*this, s);
    maxLen = std::min<int>(s.liesWort(), 255);
    data = s.liesString().substr(0, static_cast<std::size_t>(maxLen));
    if (!s.ok()) return;
    auto objekt = s.get();
    if (!objekt) return;
    if (auto* v = dynamic_cast<TValidator*>(objekt.get())) {
        static_cast<void>(objekt.release());  // v owns it now
        validator.reset(v);
    } else {
        s.setzeFehler(ty_Streamstatus::formatfehler, "Das Eingabefeld hat keinen Prüfer.");
    }
}

uint16_t TInputLine::streamTyp() const { return stTInputLine; }

void TInputLine::store(TStream& s) const {
    schreibeView(s, *this);
    s.schreibeWort(static_cast<uint16_t>(maxLen));
    s.schreibeString(data);
    s.put(validator.get());
}

// --- button

TButton::TButton(TStream& s) : TView(liesGrenzen(s)), command(0), flags(0), amDefault(false) {
    eventMask |= evBroadcast;
    liesViewRest(*this, s);
    title = s.liesString();
    command = s.liesWort();
    flags = s.liesByte();
    // Not stored on its own but derived from the flags, so the two agree after loading.
    amDefault = (flags & bfDefault) != 0;
}

uint16_t TButton::streamTyp() const { return stTButton; }

void TButton::store(TStream& s) const {
    schreibeView(s, *this);
    s.schreibeString(title);
    s.schreibeWort(command);
    s.schreibeByte(flags);
}

// --- clusters

TCluster::TCluster(TStream& s) : TView(liesGrenzen(s)) {
    state |= sfCursorVis;
    liesViewRest(*this, s);
    // The 32 bits of `value` travel as a signed number and are cast back without loss.
    value = static_cast<uint32_t>(s.liesLong());
    sel = s.liesWort();
    strings = liesTexte(s);
    // Has to follow the texts, since the upper bound comes from their number. With three items a
    // stored 7 becomes 2; without items the result is 0.
    sel = std::clamp(sel, 0, std::max(anzahl() - 1, 0));
}

void TCluster::store(TStream& s) const {
    schreibeView(s, *this);
    s.schreibeLong(static_cast<int32_t>(value));
    s.schreibeWort(static_cast<uint16_t>(sel));
    schreibeTexte(s, strings);
}

// Both kinds of cluster share TCluster::store(); the type number alone tells them apart in the
// stream.
uint16_t TRadioButtons::streamTyp() const { return stTRadioButtons; }

uint16_t TCheckBoxes::streamTyp() const { return stTCheckBoxes; }

// --- list box and scroll bar

TListBox::TListBox(TStream& s) : TListViewer(liesGrenzen(s), 1, nullptr, nullptr) {
    liesViewRest(*this, s);
    numCols = std::max<int>(s.liesWort(), 1);
    scrollBarIndex = s.liesWort();
    eintraege = liesTexte(s);
    uint16_t fokus = s.liesWort();
    // Set directly from the number of entries, as the scroll bar is not linked yet. The focus is
    // then held inside it: 9 with four entries becomes 3, and an empty list gives 0.
    range = static_cast<int>(eintraege.size());
    focused = std::clamp<int>(fokus, 0, std::max(range - 1, 0));
}

uint16_t TListBox::streamTyp() const { return stTListBox; }

void TListBox::store(TStream& s) const {
    schreibeView(s, *this);
    s.schreibeWort(static_cast<uint16_t>(numCols));
    s.schreibeWort(scrollBarIndex);
    schreibeTexte(s, eintraege);
    s.schreibeWort(static_cast<uint16_t>(focused));
}

TScrollBar::TScrollBar(TStream& s) : TView(liesGrenzen(s)) {
    liesViewRest(*this, s);
    value = s.liesInteger();
    minVal = s.liesInteger();
    // The maximum is raised to the minimum if necessary, because the std::clamp below needs
    // ordered bounds. Value 50 with minimum 10 and maximum 5 ends with maximum 10 and value 10.
    maxVal = std::max<int>(s.liesInteger(), minVal);
    pgStep = s.liesInteger();
    arStep = s.liesInteger();
    value = std::clamp(value, minVal, maxVal);
}

uint16_t TScrollBar::streamTyp() const { return stTScrollBar; }

void TScrollBar::store(TStream& s) const {
    schreibeView(s, *this);
    for (int v : {value, minVal, maxVal, pgStep, arStep}) s.schreibeInteger(static_cast<int16_t>(v));
}

// --- file dialog

TFileDialog::TFileDialog(const Argumente& a) : TFileDialog(a.wildCard, a.title, a.inputName, a.options, 0) {}

// The help context is read last, after the delegated constructor has built the dialog from the
// four arguments.
TFileDialog::TFileDialog(TStream& s) : TFileDialog(liesDateidialog(s)) { helpCtx = s.liesWort(); }

uint16_t TFileDialog::streamTyp() const { return stTFileDialog; }

// Does not call TDialog::store(): neither bounds nor controls are written, just what the
// constructor needs. Directory and wildcard go out as one string and come back as the wildCard
// argument.
void TFileDialog::store(TStream& s) const {
    s.schreibeString(directory + wildCard);
    s.schreibeString(title);
    s.schreibeString(eingabeName);
    s.schreibeWort(dialogOptionen);
    s.schreibeWort(helpCtx);
}

// --- validators

TValidator::TValidator(TStream& s) { options = s.liesWort(); }

uint16_t TValidator::streamTyp() const { return stTValidator; }

// `status` is not stored; a validator read back starts with vsOk unless its constructor finds a
// fault.
void TValidator::store(TStream& s) const { s.schreibeWort(options); }

TFilterValidator::TFilterValidator(TStream& s) : TValidator(s), zeichen(s.liesString()) {
    // The lookup table is rebuilt from the characters. They are taken as unsigned because codes
    // above 127 would otherwise be negative indices where char is signed.
    for (unsigned char c : zeichen) erlaubt[c] = true;
}

uint16_t TFilterValidator::streamTyp() const { return stTFilterValidator; }

void TFilterValidator::store(TStream& s) const {
    TValidator::store(s);
    s.schreibeString(zeichen);
}

// Members are initialised in the order of their declaration, so `min` is read first because the
// class declares it before `max`. Swapping the declarations would swap the values read.
TRangeValidator::TRangeValidator(TStream& s) : TFilterValidator(s), min(s.liesLong()), max(s.liesLong()) {
    // A reversed range is reported through the validator's status and leaves the stream's status
    // alone.
    if (min > max) status = vsSyntax;
}

uint16_t TRangeValidator::streamTyp() const { return stTRangeValidator; }

void TRangeValidator::store(TStream& s) const {
    TFilterValidator::store(s);
    s.schreibeLong(min);
    s.schreibeLong(max);
}

// The texts go through newStringList() and not straight into `liste`, so a loaded list is prepared
// like one set by the program.
TStringLookupValidator::TStringLookupValidator(TStream& s) : TLookupValidator(s) { newStringList(liesTexte(s)); }

uint16_t TStringLookupValidator::streamTyp() const { return stTStringLookupValidator; }

void TStringLookupValidator::store(TStream& s) const {
    TValidator::store(s);
    schreibeTexte(s, liste);
}

// Each number must be the one that streamTyp() of the same class returns; otherwise a stored
// object would be read back as another class.
void registriereWidgetStreamtypen(TStreamRegistry& r) {
    r.registriere<TDialog>(stTDialog, "TDialog");
    r.registriere<TStaticText>(stTStaticText, "TStaticText");
    r.registriere<TLabel>(stTLabel, "TLabel");
    r.registriere<TInputLine>(stTInputLine, "TInputLine");
    r.registriere<TButton>(stTButton, "TButton");
    r.registriere<TRadioButtons>(stTRadioButtons, "TRadioButtons");
    r.registriere<TCheckBoxes>(stTCheckBoxes, "TCheckBoxes");
    r.registriere<TListBox>(stTListBox, "TListBox");
    r.registriere<TScrollBar>(stTScrollBar, "TScrollBar");
    r.registriere<TFileDialog>(stTFileDialog, "TFileDialog");
    r.registriere<TValidator>(stTValidator, "TValidator");
    r.registriere<TFilterValidator>(stTFilterValidator, "TFilterValidator");
    r.registriere<TRangeValidator>(stTRangeValidator, "TRangeValidator");
    r.registriere<TStringLookupValidator>(stTStringLookupValidator, "TStringLookupValidator");
}
