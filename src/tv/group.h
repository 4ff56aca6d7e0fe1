#pragma once
// TGroup: a view that owns and arranges views. Its subviews are kept in one list that is both
// the stacking order (later ones lie on top) and the tab order (Tab moves to the next one in
// the list). A group draws by letting its subviews draw; events go to the current (focused)
// subview, to the views that asked for pre- or post-processing, to the view under the mouse,
// or, for broadcasts, to all.
#include <functional>
#include <memory>
#include <vector>

#include "tv/drawbuffer.h"
#include "tv/view.h"

enum : uint8_t {
    phFocused = 0,
    phPreProcess = 1,
    phPostProcess = 2,
};

enum : uint8_t {
    normalSelect = 0,
    enterSelect = 1,
    leaveSelect = 2,
};

class TGroup : public TView {
public:
    explicit TGroup(const TRect& bounds);
    ~TGroup() override;

    // Takes ownership and puts the view on top (centred first when it has ofCentered).
    TView* insert(std::unique_ptr<TView> view);
    template <class T>
    T* insert(std::unique_ptr<T> view) {
        return static_cast<T*>(insert(std::unique_ptr<TView>(std::move(view))));
    }
    // Inserts below `target` (nullptr: at the bottom).
    TView* insertBefore(std::unique_ptr<TView> view, TView* target);
    // Inserts a view that the caller keeps owning (execView uses it for dialogs).
    void insertView(TView& view, TView* target = nullptr);
    // Takes a view out; returns it when the group owned it.
    std::unique_ptr<TView> remove(TView* view);
    // Takes a view out and releases it.
    void destroy(TView* view);
    bool owns(const TView* view) const;

    // Bottom to top, which is also the tab order.
    const std::vector<TView*>& subviews() const { return ansichten_; }
    // The topmost subview (nullptr when empty).
    TView* first() const { return ansichten_.empty() ? nullptr : ansichten_.back(); }
    // Top to bottom: the first subview for which `test` holds.
    TView* firstThat(const std::function<bool(TView*)>& test) const;
    void forEach(const std::function<void(TView*)>& action) const;
    std::size_t indexOf(const TView* view) const;
    // Whether the view is (still) a subview; the pointer is only compared, so a view released
    // while the group walks a copy of its list is recognised without touching it.
    bool istKind(const TView* view) const;

    // --- focus
    void setCurrent(TView* view, uint8_t mode);
    // Selects the next (or previous) selectable, visible and enabled subview in tab order.
    void selectNext(bool forwards);
    bool focusNext(bool forwards);
    void resetCurrent();

    // --- modal execution
    // Runs `view` modally inside this group: inserted for the time of the run when it has no
    // owner, made current, its execute() loop run; the command that ended it is returned.
    uint16_t execView(TView& view);
    uint16_t execute() override;
    void endModal(uint16_t command) override;
    virtual void eventError(TEvent& event);

    void draw() override;
    // Draws the group again from its subviews (a buffered group first forgets its buffer).
    void redraw();
    void handleEvent(TEvent& event) override;
    void setState(uint16_t aState, bool enable) override;
    void changeBounds(const TRect& bounds) override;
    bool valid(uint16_t command) override;
    std::size_t dataSize() override;
    void getData(std::span<std::byte> rec) override;
    void setData(std::span<const std::byte> rec) override;
    uint16_t getHelpCtx() override;
    void awaken() override;

    // The buffer of a buffered group (ofBuffered), nullptr otherwise.
    const TScreenBuffer* puffer() const { return puffer_.get(); }

    TView* current = nullptr;
    uint8_t phase = phFocused;
    uint16_t endState = 0;

protected:
    // Receives a row segment from a subview (in this group's coordinates), clips it to this
    // group, leaves out the parts covered by subviews above `von` (and shades those under
    // their shadows) and passes the rest upwards.
    void nimmZeile(const TView* von, int y, int x1, int x2, TCell* zellen);
    // The top of the view tree writes the cells onto the screen here.
    virtual void zeigeZeile(int y, int x1, int x2, const TCell* zellen);
    void zeichneBereich(const TRect& bereich);

private:
    friend class TView;
    void verteileZeile(std::size_t ab, int y, int x1, int x2, TCell* zellen);
    void gibWeiter(int y, int x1, int x2, TCell* zellen);
    void aktualisierePuffer();
    void entferneAusListe(TView* view);

    std::vector<TView*> ansichten_;
    std::vector<std::unique_ptr<TView>> besitz_;
    std::unique_ptr<TScreenBuffer> puffer_;
    bool pufferGueltig_ = false;
};
