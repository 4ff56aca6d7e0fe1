#pragma once
// A resource file: objects stored under string keys in one stream.
//
//   offset 0   4 bytes  signature 'F' 'B' 'P' 'R'
//   offset 4   long     size of the data behind this field (file size − 8)
//   offset 8   long     position of the index, counted from offset 0
//   offset 12  …        the objects, each an object reference
//   index position      the index: a sorted collection (count, limit, delta, items, duplicates
//                       flag) of items: position (long), size (long), key (string)
//
// Keys are compared as byte strings; lookup is by exact key.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "streams/collection.h"
#include "streams/stream.h"

struct TResourceItem {
    int32_t position = 0;  // of the object reference, counted from offset 0
    int32_t groesse = 0;   // bytes of the stored object reference
    std::string schluessel;
};

template <>
struct TItemIO<TResourceItem> {
    static TResourceItem lies(TStream& s);
    static void schreibe(TStream& s, const TResourceItem& item);
};

// The index of a resource file; stored in place, without a type number.
class TResourceCollection : public TSortedCollectionOf<TResourceItem> {
public:
    using TSortedCollectionOf::TSortedCollectionOf;
    std::string_view keyOf(const TResourceItem& item) const override { return item.schluessel; }
    int compare(const std::string_view& a, const std::string_view& b) const override { return vergleicheBytes(a, b); }
    uint16_t streamTyp() const override { return 0; }
};

class TResourceFile {
public:
    static constexpr int32_t kopfGroesse = 12;

    // Takes the stream. With `neuAnlegen` the (empty, writable) stream becomes a new resource
    // file. Otherwise the header and the index are read and checked: a file that is too short,
    // has another signature, a size that runs past the end, an index position outside the
    // data, an index that runs past the end, items outside the data or keys out of order is
    // refused: the stream is left in error with the reason (status(), fehlertext()) and the
    // file holds no keys. Bytes behind the stated size are ignored.
    explicit TResourceFile(std::unique_ptr<TStream> stream, bool neuAnlegen = false);
    // Writes a changed index (as flush(); errors cannot be reported here, call flush() first).
    ~TResourceFile();
    TResourceFile(const TResourceFile&) = delete;
    TResourceFile& operator=(const TResourceFile&) = delete;

    // Opens a file for reading (1024-byte buffer); throws ty_Streamfehler when it is refused.
    static std::unique_ptr<TResourceFile> oeffne(std::string_view name,
                                                 const TStreamRegistry& registry = streamRegistry());
    // Creates a new, empty resource file; throws ty_Streamfehler when it cannot be created.
    static std::unique_ptr<TResourceFile> erzeuge(std::string_view name,
                                                  const TStreamRegistry& registry = streamRegistry());

    ty_Streamstatus status() const { return stream_->status(); }
    bool ok() const { return stream_->ok(); }
    const std::string& fehlertext() const { return stream_->fehlertext(); }

    int16_t count() const { return index_.count(); }
    std::string keyAt(int16_t i) const { return index_.at(i).schluessel; }
    std::vector<std::string> keys() const;
    const TResourceCollection& index() const { return index_; }
    bool enthaelt(std::string_view schluessel) const { return index_.indexOf(schluessel) >= 0; }

    // The object stored under the key; nullptr when there is none or it cannot be read. A
    // damaged object does not spoil the file: its reason is kept in letzterFehler() and the
    // stream is usable again for the next get.
    std::unique_ptr<TStreamable> get(std::string_view schluessel);
    template <class T>
    std::unique_ptr<T> getAs(std::string_view schluessel) {
        auto objekt = get(schluessel);
        if (!objekt) return nullptr;
        if (auto* t = dynamic_cast<T*>(objekt.get())) {
            static_cast<void>(objekt.release());  // t owns it now
            return std::unique_ptr<T>(t);
        }
        letzterFehler_ = "Die Ressource \"" + std::string(schluessel) + "\" hat einen anderen Typ.";
        return nullptr;
    }
    const std::string& letzterFehler() const { return letzterFehler_; }

    // Stores the object under the key (a key present already then names the new object). The
    // index and the header are written by flush().
    void put(const TStreamable& objekt, std::string_view schluessel);
    // Writes the index behind the objects and the header; throws ty_Streamfehler on an error.
    void flush();

    TStream& stream() { return *stream_; }

private:
    void liesKopfUndIndex();
    bool pruefeIndex();
    void weiseZurueck(ty_Streamstatus status, const std::string& grund);

    std::unique_ptr<TStream> stream_;
    TResourceCollection index_{10, 10};
    int32_t indexPosition_ = kopfGroesse;
    bool geaendert_ = false;
    std::string letzterFehler_;
};
