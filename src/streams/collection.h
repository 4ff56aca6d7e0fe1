#pragma once
// Collections as they are stored: count (integer), limit (integer), delta (integer), then each
// item; a sorted collection stores its "duplicates" flag (Boolean) after the items.
//
// The item kind decides how an item is stored (TItemIO): an owned object as an object
// reference (type number + data), a string as a string, other kinds by a specialisation of
// their own (the resource index items, for instance).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "dos/codepage.h"
#include "streams/stream.h"

// Largest count or limit a stored collection may have.
inline constexpr int16_t maxSammlung = 16380;

// How an item of kind T is read and written; specialise for further kinds.
template <class T>
struct TItemIO;

// Owned objects, stored as object references; an empty pointer is stored as type number 0.
// Only a collection of any objects (U = TStreamable) may load empty items: a collection of a
// definite kind refuses them, so that its users never meet an empty item in loaded data.
template <class U>
struct TItemIO<std::unique_ptr<U>> {
    static std::unique_ptr<U> lies(TStream& s) {
        auto item = s.getAs<U>();
        if constexpr (!std::is_same_v<U, TStreamable>) {
            if (!item && s.ok())
                s.setzeFehler(ty_Streamstatus::formatfehler, "Eine Sammlung enthält ein leeres Objekt."_cp);
        }
        return item;
    }
    static void schreibe(TStream& s, const std::unique_ptr<U>& item) { s.put(item.get()); }
};

template <>
struct TItemIO<std::string> {
    static std::string lies(TStream& s) { return s.liesString(); }
    static void schreibe(TStream& s, const std::string& item) { s.schreibeString(item); }
};

// Reports a wrong index as run-time error 213 (a programming error, not a data error).
[[noreturn]] void sammlungsIndexFehler(const char* ort);

template <class T>
class TCollectionOf : public TStreamable {
public:
    using Item = T;

    explicit TCollectionOf(int16_t limit = 10, int16_t delta = 5)
        : limit_(std::max<int16_t>(limit, 0)), delta_(std::max<int16_t>(delta, 0)) {
        items_.reserve(static_cast<std::size_t>(limit_));
    }

    // Loads count, limit, delta and the items. Impossible values (negative, count above
    // limit, above maxSammlung) are a format error; the collection stays empty then. Loading
    // stops at the first failing item.
    explicit TCollectionOf(TStream& s) {
        const int16_t anzahl = s.liesInteger();
        const int16_t limit = s.liesInteger();
        const int16_t delta = s.liesInteger();
        if (!s.ok()) return;
        if (anzahl < 0 || limit < anzahl || limit > maxSammlung || delta < 0) {
            s.setzeFehler(ty_Streamstatus::formatfehler, "Ungültige Sammlung: Anzahl "_cp + std::to_string(anzahl) +
                                                             ", Grenze " + std::to_string(limit) + ", Zuwachs " +
                                                             std::to_string(delta));
            return;
        }
        limit_ = limit;
        delta_ = delta;
        // Never reserve more than the stream can hold: every item takes at least one byte.
        items_.reserve(static_cast<std::size_t>(std::min<int32_t>(anzahl, s.restbytes())));
        for (int16_t i = 0; i < anzahl && s.ok(); ++i) {
            T item = TItemIO<T>::lies(s);
            if (!s.ok()) break;
            items_.push_back(std::move(item));
        }
        if (!s.ok()) items_.clear();
    }

    int16_t count() const { return static_cast<int16_t>(items_.size()); }
    bool leer() const { return items_.empty(); }
    int16_t limit() const { return limit_; }
    int16_t delta() const { return delta_; }

    T& at(int16_t i) {
        if (i < 0 || i >= count()) sammlungsIndexFehler("TCollection.at");
        return items_[static_cast<std::size_t>(i)];
    }
    const T& at(int16_t i) const {
        if (i < 0 || i >= count()) sammlungsIndexFehler("TCollection.at");
        return items_[static_cast<std::size_t>(i)];
    }

    // Inserts at the end (a sorted collection: at its place). Result: the index of the new
    // item, or -1 when it was not taken (a sorted collection without duplicates).
    virtual int16_t insert(T item) {
        atInsert(count(), std::move(item));
        return static_cast<int16_t>(count() - 1);
    }
    void atInsert(int16_t i, T item) {
        if (i < 0 || i > count() || count() >= maxSammlung) sammlungsIndexFehler("TCollection.atInsert");
        wachse();
        items_.insert(items_.begin() + i, std::move(item));
    }
    // Removes item i and hands it back.
    T atRemove(int16_t i) {
        if (i < 0 || i >= count()) sammlungsIndexFehler("TCollection.atRemove");
        T item = std::move(items_[static_cast<std::size_t>(i)]);
        items_.erase(items_.begin() + i);
        return item;
    }
    void removeAll() { items_.clear(); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    void store(TStream& s) const override {
        s.schreibeInteger(count());
        s.schreibeInteger(std::max(limit_, count()));
        s.schreibeInteger(delta_);
        for (const T& item : items_) TItemIO<T>::schreibe(s, item);
    }

protected:
    std::vector<T> items_;

private:
    // The limit grows by delta as TCollection did (by the missing amount when delta is 0).
    void wachse() {
        if (count() < limit_) return;
        const int32_t neu = static_cast<int32_t>(limit_) + std::max<int16_t>(delta_, 1);
        limit_ = static_cast<int16_t>(std::min<int32_t>(neu, maxSammlung));
    }

    int16_t limit_ = 0;
    int16_t delta_ = 0;
};

// A collection kept in the order of `compare` on the items' keys. compare(a, b) is called with
// the key of an item of the collection as a and the searched key as b; its result is < 0, 0 or
// > 0. With duplicates an equal item goes before the equal ones already present.
template <class T, class Key = std::string_view>
class TSortedCollectionOf : public TCollectionOf<T> {
public:
    explicit TSortedCollectionOf(int16_t limit = 10, int16_t delta = 5) : TCollectionOf<T>(limit, delta) {}
    // Loads the items in their stored order (they are not sorted again), then the flag.
    explicit TSortedCollectionOf(TStream& s) : TCollectionOf<T>(s) {
        if (s.ok()) duplicates = s.liesBoolean();
        if (!s.ok()) this->items_.clear();
    }

    virtual Key keyOf(const T& item) const = 0;
    virtual int compare(const Key& a, const Key& b) const {
        if (a < b) return -1;
        return b < a ? 1 : 0;
    }

    // Binary search. True when an equal item exists; `index` is then the first equal item,
    // else the place where the key would be inserted.
    bool search(const Key& key, int16_t& index) const {
        int32_t links = 0;
        int32_t rechts = static_cast<int32_t>(this->items_.size()) - 1;
        bool gefunden = false;
        while (links <= rechts) {
            const int32_t mitte = (links + rechts) / 2;
            const int c = compare(keyOf(this->items_[static_cast<std::size_t>(mitte)]), key);
            if (c < 0) {
                links = mitte + 1;
            } else {
                rechts = mitte - 1;
                if (c == 0) {
                    gefunden = true;
                    if (!duplicates) links = mitte;
                }
            }
        }
        index = static_cast<int16_t>(links);
        return gefunden;
    }

    // The index of the first item equal to the key, or -1.
    int16_t indexOf(const Key& key) const {
        int16_t i = 0;
        return search(key, i) ? i : static_cast<int16_t>(-1);
    }

    int16_t insert(T item) override {
        int16_t i = 0;
        if (search(keyOf(item), i) && !duplicates) return -1;
        this->atInsert(i, std::move(item));
        return i;
    }

    void store(TStream& s) const override {
        TCollectionOf<T>::store(s);
        s.schreibeBoolean(duplicates);
    }

    bool duplicates = false;
};

// Byte-wise order of code page 437 strings (a proper prefix first).
int vergleicheBytes(std::string_view a, std::string_view b);

// A collection of owned objects of any registered type (stream type 50).
class TCollection : public TCollectionOf<std::unique_ptr<TStreamable>> {
public:
    using TCollectionOf::TCollectionOf;
    uint16_t streamTyp() const override;
};

// A sorted collection of strings, byte-wise order, owning its strings (stream type 51).
class TStringCollection : public TSortedCollectionOf<std::string> {
public:
    using TSortedCollectionOf::TSortedCollectionOf;
    std::string_view keyOf(const std::string& item) const override { return item; }
    int compare(const std::string_view& a, const std::string_view& b) const override { return vergleicheBytes(a, b); }
    uint16_t streamTyp() const override;
};
