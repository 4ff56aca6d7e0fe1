/*
 * Keeps child views in a list ordered from back to front and mediates their focus, events, drawing
 * and data. ansichten_ holds the order, while besitz_ separately holds the children the group must
 * destroy, so a view can be listed without being owned. A child's output enters at nimmZeile, is
 * cut around the views in front of it and climbs from owner to owner until a group without one
 * shows it. Events travel the other way, from handleEvent to the children. Handlers may remove
 * views, so loops that call them run over a copy of the list and check istKind before touching a
 * view.
 */
#include "tv/group.h"

#include <algorithm>
#include <stdexcept>

#include "tv/program.h"

namespace {

// A view takes focused and positional events only when enabled and when it asks for them.
bool nimmtEreignis(const TView* v, const TEvent& event) {
    if (!v || event.what == evNothing) return false;
    // Disabled views are cut off from mouse, keyboard and commands only; broadcasts still reach
    // them.
    if ((v->state & sfDisabled) && (event.what & (evMouse | evKeyboard | evCommand))) return false;
    return (event.what & v->eventMask) != 0;
}

// The part of row y that a view covers (teil 0) or shades (teil 1), in its owner's
// coordinates; false when it has none on that row.
bool verdeckung(const TView* s, int teil, int y, int& a, int& b) {
    // The result is the half-open column range a to b. A view at (10,5) of size 20 by 4 with a
    // shadow of (2,1) shades columns 30 to 31 on rows 6 to 8 and columns 12 to 31 on row 9.
    int ox = s->origin.x, oy = s->origin.y, w = s->size.x, h = s->size.y;
    if (teil == 0) {
        if (y < oy || y >= oy + h) return false;
        a = ox;
        b = ox + w;
        return w > 0;
    }
    if (!(s->state & sfShadow)) return false;
    int sx = TView::shadowSize.x, sy = TView::shadowSize.y;
    if (sx <= 0 && sy <= 0) return false;
    if (y >= oy + sy && y < oy + h) {
        a = ox + w;
        b = ox + w + sx;
    } else if (y >= oy + h && y < oy + h + sy) {
        a = ox + sx;
        b = ox + w + sx;
    } else {
        return false;
    }
    return b > a;
}

}  // namespace

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
    options |= ofSelectable;
    eventMask = 0xFFFF;
}

// Views that are listed but not owned merely lose their owner; the owned ones are destroyed, the
// last one added first.
TGroup::~TGroup() {
    current = nullptr;
    for (TView* v : ansichten_) v->owner = nullptr;
    ansichten_.clear();
    // Children release their own children the same way; the list is empty so no child
    // reaches back into this group.
    while (!besitz_.empty()) besitz_.pop_back();
}

TView* TGroup::insert(std::unique_ptr<TView> view) { return insertBefore(std::move(view), nullptr); }

// The group takes over ownership; the returned pointer is only for access. A null target puts the
// view in front of all others.
TView* TGroup::insertBefore(std::unique_ptr<TView> view, TView* target) {
    if (!view) return nullptr;
    TView* roh = view.get();
    besitz_.push_back(std::move(view));
    insertView(*roh, target);
    return roh;
}

// Links a view without taking ownership from the caller; only a view that its former group owned
// changes hands here. A target that is not in the list counts like none.
void TGroup::insertView(TView& view, TView* target) {
    if (view.owner) {
        // A view moving from another group keeps being owned, now by this one.
        if (auto besessen = view.owner->remove(&view)) besitz_.push_back(std::move(besessen));
    }
    if (view.options & ofCenterX) view.origin.x = (size.x - view.size.x) / 2;
    if (view.options & ofCenterY) view.origin.y = (size.y - view.size.y) / 2;
    // The visible bit is taken away during linking and given back through show() only when owner,
    // position and active state are set, so the view does not appear too early.
    bool sichtbar = view.state & sfVisible;
    view.state &= static_cast<uint16_t>(~sfVisible);
    if (target) {
        auto dort = std::find(ansichten_.begin(), ansichten_.end(), target);
        ansichten_.insert(dort == ansichten_.end() ? ansichten_.end() : dort, &view);
    } else {
        ansichten_.push_back(&view);
    }
    view.owner = this;
    if (state & sfActive) view.setState(sfActive, true);
    if (sichtbar) view.show();
    // The first usable view becomes current by itself; later ones do so only with ofTopSelect.
    if ((view.options & ofSelectable) && (view.state & sfVisible) && (!current || (view.options & ofTopSelect)) &&
        !(view.state & sfDisabled))
        setCurrent(&view, normalSelect);
}

// Only unlinks and leaves besitz_ alone. current is cleared without any setState call, so remove
// deselects the view beforehand.
void TGroup::entferneAusListe(TView* view) {
    auto hier = std::find(ansichten_.begin(), ansichten_.end(), view);
    if (hier == ansichten_.end()) return;
    if (current == view) current = nullptr;
    ansichten_.erase(hier);
    view->owner = nullptr;
}

// Returns the view if the group owned it. A null result can also mean that it was unlinked but
// belongs to someone else.
std::unique_ptr<TView> TGroup::remove(TView* view) {
    if (!view || view->owner != this) return nullptr;
    bool sichtbar = view->state & sfVisible;
    // Hiding comes first, while the view still has its owner and its place in the list.
    if (sichtbar) view->hide();
    if (current == view) setCurrent(nullptr, normalSelect);
    entferneAusListe(view);
    // Keeps the wish to be visible, which insertView reads when the view is inserted again.
    if (sichtbar) view->state |= sfVisible;
    std::unique_ptr<TView> ergebnis;
    auto besitzt = std::find_if(besitz_.begin(), besitz_.end(),
                                [view](const std::unique_ptr<TView>& p) { return p.get() == view; });
    if (besitzt != besitz_.end()) {
        ergebnis = std::move(*besitzt);
        besitz_.erase(besitzt);
    }
    return ergebnis;
}

// A view that the group merely lists is unlinked but not deleted, since remove then returns null.
void TGroup::destroy(TView* view) { remove(view).reset(); }

bool TGroup::owns(const TView* view) const {
    return std::any_of(besitz_.begin(), besitz_.end(),
                       [view](const std::unique_ptr<TView>& p) { return p.get() == view; });
}

// Searches from front to back, so the topmost match wins.
TView* TGroup::firstThat(const std::function<bool(TView*)>& test) const {
    for (auto it = ansichten_.rbegin(); it != ansichten_.rend(); ++it)
        if (test(*it)) return *it;
    return nullptr;
}

// The action may remove or insert views: removed ones are skipped by comparing pointers alone, and
// new ones are not visited.
void TGroup::forEach(const std::function<void(TView*)>& action) const {
    std::vector<TView*> kopie = ansichten_;
    for (TView* v : kopie)
        if (istKind(v)) action(v);
}

bool TGroup::istKind(const TView* view) const {
    return std::find(ansichten_.begin(), ansichten_.end(), view) != ansichten_.end();
}

// Returns the size of the list for a view that is not in it; execView relies on this to notice
// that a view is gone.
std::size_t TGroup::indexOf(const TView* view) const {
    auto hier = std::find(ansichten_.begin(), ansichten_.end(), view);
    return static_cast<std::size_t>(hier - ansichten_.begin());
}

// --- focus

void TGroup::setCurrent(TView* view, uint8_t mode) {
    // The old view gives up focus and selection before the new one receives them, and current
    // changes last, so during these calls it still names the old view. enterSelect leaves the old
    // view selected and leaveSelect does not select the new one again; execView uses them as a
    // pair around a modal run.
    if (current == view) return;
    if (current && (current->state & sfFocused)) current->setState(sfFocused, false);
    if (mode != enterSelect && current) current->setState(sfSelected, false);
    if (mode != leaveSelect && view) view->setState(sfSelected, true);
    // Only a group that has the focus itself hands it on; otherwise setState does so once the
    // group gets it.
    if ((state & sfFocused) && view) view->setState(sfFocused, true);
    current = view;
}

// Takes the frontmost usable view, or leaves the group without a current view if there is none.
void TGroup::resetCurrent() {
    TView* oben = firstThat(
        [](TView* v) { return (v->state & sfVisible) && (v->options & ofSelectable) && !(v->state & sfDisabled); });
    setCurrent(oben, normalSelect);
}

namespace {

TView* findeNaechste(const std::vector<TView*>& liste, TView* current, bool forwards) {
    if (liste.empty()) return nullptr;
    std::size_t n = liste.size();
    std::size_t start = std::find(liste.begin(), liste.end(), current) - liste.begin();
    // Without a current view the start is chosen so that the first step lands on the first view
    // going forwards and on the last one going backwards.
    if (start >= n) start = forwards ? n - 1 : 0;
    std::size_t i = start;
    // After n steps the search is back at the start, so the current view itself is returned when
    // it is the only usable one.
    for (std::size_t schritt = 0; schritt < n; ++schritt) {
        i = forwards ? (i + 1) % n : (i + n - 1) % n;
        TView* v = liste[i];
        if ((v->state & sfVisible) && !(v->state & sfDisabled) && (v->options & ofSelectable)) return v;
    }
    return nullptr;
}

}  // namespace

void TGroup::selectNext(bool forwards) {
    if (TView* p = findeNaechste(ansichten_, current, forwards)) p->select();
}

bool TGroup::focusNext(bool forwards) {
    TView* p = findeNaechste(ansichten_, current, forwards);
    // Having nothing to change to counts as success.
    return p ? p->focus() : true;
}

// --- modal execution

uint16_t TGroup::execView(TView& view) {
    // Restores the state in its destructor, so this also happens when execute leaves by an
    // exception. The members are copied before execView changes anything.
    struct Sicherung {
        TGroup& gruppe;
        TView& view;
        uint16_t optionen;
        TGroup* besitzer;
        TView* oben;
        TView* vorher;
        TCommandSet befehle;
        ~Sicherung() {
            // Only a view that had no owner before the run is taken out again; one already placed
            // in a group stays there.
            if (!besitzer && view.owner == &gruppe) {
                // The caller owns the view; the group only lent it its place.
                static_cast<void>(gruppe.remove(&view).release());
            }
            // The view that was current may have been closed during the run.
            bool nochDa = gruppe.indexOf(vorher) < gruppe.ansichten_.size();
            if (nochDa) gruppe.setCurrent(vorher, leaveSelect);
            else gruppe.resetCurrent();
            view.setState(sfModal, false);
            view.options = optionen;
            TView::theTopView_ = oben;
            TView::setCommands(befehle);
        }
    };
    TCommandSet befehle;
    getCommands(befehle);
    Sicherung sicherung{*this, view, view.options, view.owner, TView::theTopView_, current, befehle};
    TView::theTopView_ = &view;
    // Without this bit insertView does not select the view in normal mode, which would deselect
    // the previous one; the setCurrent call below does it with enterSelect instead.
    view.options &= static_cast<uint16_t>(~ofSelectable);
    view.setState(sfModal, true);
    if (!view.owner) insertView(view);
    setCurrent(&view, enterSelect);
    return view.execute();
}

// Runs until endModal sets a command other than 0 and all children asked by valid agree to it. A
// refusal resets endState and the loop goes on. Events nobody cleared go to eventError.
uint16_t TGroup::execute() {
    do {
        endState = 0;
        do {
            TEvent event;
            getEvent(event);
            handleEvent(event);
            if (event.what != evNothing) eventError(event);
        } while (endState == 0);
    } while (!valid(endState));
    return endState;
}

// Only the modal group stores the command for its own loop.
void TGroup::endModal(uint16_t command) {
    if (state & sfModal) endState = command;
    else TView::endModal(command);
}

void TGroup::eventError(TEvent& event) {
    // Climbs to the outermost group; if that one does nothing with it, the event is dropped.
    if (owner) owner->eventError(event);
}

// --- drawing

void TGroup::draw() {
    // A valid buffer is put out directly, without asking the children to draw.
    if (puffer_ && pufferGueltig_) {
        for (int y = 0; y < size.y && y < puffer_->hoehe(); ++y)
            schreibeZeile(y, 0, std::min(size.x, puffer_->breite()), puffer_->zeile(y).data());
        return;
    }
    aktualisierePuffer();
    std::vector<TView*> kopie = ansichten_;
    for (TView* v : kopie)
        if (istKind(v)) v->drawView();
    // Drawing the children has filled the buffer by way of gibWeiter, so it may be marked valid
    // only now.
    if (puffer_) pufferGueltig_ = true;
}

void TGroup::redraw() {
    pufferGueltig_ = false;
    drawView();
}

void TGroup::aktualisierePuffer() {
    if (options & ofBuffered) {
        if (!puffer_) puffer_ = std::make_unique<TScreenBuffer>();
        // The buffer must match the group's size; after a change its contents are void and draw
        // has to call the children.
        if (puffer_->breite() != size.x || puffer_->hoehe() != size.y) {
            puffer_->setzeGroesse(size.x, size.y);
            pufferGueltig_ = false;
        }
    } else {
        puffer_.reset();
        pufferGueltig_ = false;
    }
}

void TGroup::zeichneBereich(const TRect& bereich) {
    // While nothing can be seen the children are not redrawn, so the buffer is declared stale for
    // the next draw.
    if (!exposed()) {
        pufferGueltig_ = false;
        return;
    }
    std::vector<TView*> kopie = ansichten_;
    for (TView* v : kopie) {
        if (!istKind(v) || !(v->state & sfVisible)) continue;
        TRect r = v->getBounds();
        // The shadow lies outside the bounds, so a view whose shadow alone touches the area is
        // redrawn as well.
        if (v->state & sfShadow) {
            r.b.x += shadowSize.x;
            r.b.y += shadowSize.y;
        }
        r.intersect(bereich);
        if (!r.empty()) v->drawView();
    }
}

// Takes columns x1 up to but excluding x2 of row y in this group's coordinates, with zellen
// pointing at the cell for x1. Cutting on the left must therefore advance the pointer too: x1 = -3
// skips three cells.
void TGroup::nimmZeile(const TView* von, int y, int x1, int x2, TCell* zellen) {
    if (y < 0 || y >= size.y) return;
    if (x1 < 0) {
        zellen += -x1;
        x1 = 0;
    }
    x2 = std::min(x2, size.x);
    if (x1 >= x2) return;
    std::size_t index = indexOf(von);
    // Skips the sender's own two parts and all views behind it: index 1 starts at part 4, the body
    // of the view with index 2.
    verteileZeile(2 * (index + 1), y, x1, x2, zellen);
}

// Walks the covering parts of the views from part `ab` on (two parts per view: its body, then
// its shadow), splitting the segment around each; what remains goes upwards.
void TGroup::verteileZeile(std::size_t ab, int y, int x1, int x2, TCell* zellen) {
    std::size_t ende = 2 * ansichten_.size();
    for (std::size_t k = ab; k < ende; ++k) {
        const TView* s = ansichten_[k / 2];
        if (!(s->state & sfVisible)) continue;
        int a = 0, b = 0;
        if (!verdeckung(s, static_cast<int>(k % 2), y, a, b)) continue;
        if (b <= x1 || a >= x2) continue;
        // The pieces go on with part k + 1, as the earlier parts are already dealt with. A body
        // over columns 5 to 9 splits the segment 0 to 20 into 0 to 5 and 10 to 20, and what lies
        // under it is dropped.
        if (x1 < a) verteileZeile(k + 1, y, x1, a, zellen);
        int m1 = std::max(x1, a), m2 = std::min(x2, b);
        // A shadow lets the text through: the cells are recoloured in place in the caller's array
        // and then continue past the remaining views.
        if (k % 2 == 1) {
            for (int x = m1; x < m2; ++x) zellen[x - x1].attr = shadowAttr;
            verteileZeile(k + 1, y, m1, m2, zellen + (m1 - x1));
        }
        if (b < x2) verteileZeile(k + 1, y, b, x2, zellen + (b - x1));
        return;
    }
    gibWeiter(y, x1, x2, zellen);
}

void TGroup::gibWeiter(int y, int x1, int x2, TCell* zellen) {
    // The buffer is updated even if the group is hidden; only the way upwards depends on
    // visibility.
    if (puffer_ && y < puffer_->hoehe()) {
        for (int x = x1; x < x2 && x < puffer_->breite(); ++x) puffer_->at(x, y) = zellen[x - x1];
    }
    if (!(state & sfVisible)) return;
    // Adding the origin converts to the owner's coordinates, where the views in front of this
    // group cut the row again.
    if (owner) owner->nimmZeile(this, y + origin.y, x1 + origin.x, x2 + origin.x, zellen);
    else zeigeZeile(y, x1, x2, zellen);
}

// gibWeiter calls this for a group without owner; here the row is simply discarded.
void TGroup::zeigeZeile(int, int, int, const TCell*) {}

// --- events

void TGroup::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    // istKind must be tested first, because an earlier handler may have removed the view and its
    // state could then no longer be read.
    auto reiche = [&](TView* v) {
        if (istKind(v) && nimmtEreignis(v, event)) v->handleEvent(event);
    };
    // Keys and commands pass through three rounds: views with ofPreProcess, the current view,
    // views with ofPostProcess. Clearing the event ends the distribution, and phase tells a view
    // which round it is in.
    if (event.what & (evKeyboard | evCommand)) {
        std::vector<TView*> kopie = ansichten_;
        phase = phPreProcess;
        for (TView* v : kopie) {
            if (event.what == evNothing) break;
            if (v->options & ofPreProcess) reiche(v);
        }
        phase = phFocused;
        // current is read only now, so a change of focus made in the first round already counts.
        if (current && event.what != evNothing) reiche(current);
        phase = phPostProcess;
        for (TView* v : kopie) {
            if (event.what == evNothing) break;
            if (v->options & ofPostProcess) reiche(v);
        }
        phase = phFocused;
    } else if (event.what & evMouse) {
        phase = phFocused;
        // Only the frontmost view under the mouse is asked; if it does not take the event, the
        // views behind it do not get it either.
        TView* ziel = firstThat([&](TView* v) { return v->containsMouse(event); });
        if (ziel) reiche(ziel);
    } else if (event.what != evNothing) {
        phase = phFocused;
        std::vector<TView*> kopie = ansichten_;
        // Broadcasts go to the children from back to front until one of them clears the event.
        for (TView* v : kopie) {
            if (event.what == evNothing) break;
            reiche(v);
        }
    }
}

void TGroup::setState(uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    // Activity and dragging concern all children, while the focus is passed to the current one
    // alone.
    if (aState & (sfActive | sfDragging)) {
        forEach([&](TView* v) { v->setState(aState, enable); });
    }
    if (aState & sfFocused) {
        if (current) current->setState(sfFocused, enable);
    }
    if ((aState & sfVisible) && !enable) pufferGueltig_ = false;
}

void TGroup::changeBounds(const TRect& bounds) {
    TPoint d{bounds.breite() - size.x, bounds.hoehe() - size.y};
    // A mere move leaves the children's bounds alone, as they are relative to the group.
    if (d == TPoint{0, 0}) {
        setBounds(bounds);
        drawView();
        return;
    }
    setBounds(bounds);
    pufferGueltig_ = false;
    // The children work out their new bounds from the difference: growing from 80 by 25 to 100 by
    // 30 gives d = (20,5).
    forEach([&](TView* v) {
        TRect r;
        v->calcBounds(r, d);
        v->changeBounds(r);
    });
    redraw();
}

bool TGroup::valid(uint16_t command) {
    // Giving up the focus concerns only the current view, and only if it has ofValidate; for other
    // commands the first refusal decides.
    if (command == cmReleasedFocus) {
        if (current && (current->options & ofValidate)) return current->valid(command);
        return true;
    }
    std::vector<TView*> kopie = ansichten_;
    for (TView* v : kopie)
        if (istKind(v) && !v->valid(command)) return false;
    return true;
}

// The children's records lie one after another without gaps in list order, so the order of
// insertion fixes the layout that getData and setData share.
std::size_t TGroup::dataSize() {
    std::size_t summe = 0;
    for (TView* v : ansichten_) summe += v->dataSize();
    return summe;
}

void TGroup::getData(std::span<std::byte> rec) {
    // Checked before anything is copied, so a short record leaves nothing half done; a longer one
    // is accepted and its rest ignored.
    if (rec.size() < dataSize()) throw std::invalid_argument("Datensatz zu klein");
    std::size_t ab = 0;
    for (TView* v : ansichten_) {
        std::size_t n = v->dataSize();
        v->getData(rec.subspan(ab, n));
        ab += n;
    }
}

void TGroup::setData(std::span<const std::byte> rec) {
    // The same check keeps the children from being set only in part.
    if (rec.size() < dataSize()) throw std::invalid_argument("Datensatz zu klein");
    std::size_t ab = 0;
    for (TView* v : ansichten_) {
        std::size_t n = v->dataSize();
        v->setData(rec.subspan(ab, n));
        ab += n;
    }
}

// The current view's context comes first; the group's own serves when that view has none.
uint16_t TGroup::getHelpCtx() {
    uint16_t h = current ? current->getHelpCtx() : static_cast<uint16_t>(hcNoContext);
    return h == hcNoContext ? TView::getHelpCtx() : h;
}

void TGroup::awaken() {
    forEach([](TView* v) { v->awaken(); });
}
