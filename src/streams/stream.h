#pragma once
// A byte stream with the primitives of the stored formats, all little-endian, field by field:
// word and integer (16 bits), long (32 bits), Boolean (1 byte), string (length byte + code page
// 437 characters), raw bytes, and object references (word type number, 0 = no object, then the
// object's own data).
//
// Errors put the stream into a sticky error state with a German reason: the first error is kept,
// later operations do nothing, reads yield 0 or empty. Nothing is ever read out of bounds. The
// checked form is `pruefe()`, which throws ty_Streamfehler when the stream is in error.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "streams/streamable.h"
#include "streams/streamfehler.h"

class TStream {
public:
    // Object references nested deeper than this are refused as damaged data.
    static constexpr int maxTiefe = 64;

    explicit TStream(const TStreamRegistry& registry = streamRegistry());
    virtual ~TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;

    // --- state
    ty_Streamstatus status() const { return status_; }
    bool ok() const { return status_ == ty_Streamstatus::ok; }
    const std::string& fehlertext() const { return fehlertext_; }
    // Records an error unless one is already recorded.
    void setzeFehler(ty_Streamstatus status, std::string text);
    // Clears the error state (the position is not changed).
    void loescheFehler();
    // Throws ty_Streamfehler, naming the stream's file, when the stream is in error.
    void pruefe() const;
    // The file the stream works on (code page 437); empty for a stream in memory.
    virtual std::string_view dateiname() const { return {}; }

    // --- position and size (bytes, counted from 0)
    int32_t gibPosition();
    int32_t gibGroesse();
    void setzePosition(int32_t position);
    // Bytes that may still be read: up to the end of the data or the read limit.
    int32_t restbytes();
    // Reads beyond `ende` are read errors (a damaged object cannot read into its neighbour);
    // -1 removes the limit. Returns the previous limit.
    int32_t setzeLesegrenze(int32_t ende);
    int32_t gibLesegrenze() const { return lesegrenze_; }

    // --- primitives
    void liesBytes(std::span<char> ziel);
    // Checks the length against the remaining bytes before it allocates anything.
    std::vector<char> liesBytes(std::size_t anzahl);
    uint8_t liesByte();
    uint16_t liesWort();
    int16_t liesInteger();
    int32_t liesLong();
    bool liesBoolean();  // any byte other than 0 counts as True
    std::string liesString();
    // A string field of fixed size in a record: length byte, then `kapazitaet` bytes of which
    // the first `length` are the text (a length above the capacity is cut to it).
    std::string liesFesterString(std::size_t kapazitaet);

    void schreibeBytes(std::span<const char> quelle);
    void schreibeByte(uint8_t wert);
    void schreibeWort(uint16_t wert);
    void schreibeInteger(int16_t wert);
    void schreibeLong(int32_t wert);
    void schreibeBoolean(bool wert);
    // Texts longer than 255 characters put the stream into an error state (nothing is cut).
    void schreibeString(std::string_view text);
    // Length byte, the text, zero bytes up to `kapazitaet`; a longer text is an error.
    void schreibeFesterString(std::string_view text, std::size_t kapazitaet);

    // --- object references
    // Reads a type number and the object. 0 gives nullptr; an unregistered number, a load that
    // failed or too deep a nesting give nullptr with the stream in error.
    std::unique_ptr<TStreamable> get();
    // As get(), and an object of another class than T is an error too.
    template <class T>
    std::unique_ptr<T> getAs() {
        auto objekt = get();
        if (!objekt) return nullptr;
        if (auto* t = dynamic_cast<T*>(objekt.get())) {
            static_cast<void>(objekt.release());  // t owns it now
            return std::unique_ptr<T>(t);
        }
        setzeFehler(ty_Streamstatus::formatfehler, typfehlerText(objekt->streamTyp()));
        return nullptr;
    }
    // Writes the type number and the object's data; nullptr writes 0. An unregistered type is
    // a stream error (what cannot be read back is not written).
    void put(const TStreamable* objekt);
    void put(const TStreamable& objekt) { put(&objekt); }

    const TStreamRegistry& registry() const { return registry_; }

    // Hands buffered data to the medium; a failure is a write error of the stream.
    virtual void leere() {}

protected:
    // The medium: raw transfer at the current position. `lesen` returns the bytes read,
    // `schreiben` the bytes written; both advance the position.
    virtual std::size_t lesen(char* ziel, std::size_t anzahl) = 0;
    virtual std::size_t schreiben(const char* quelle, std::size_t anzahl) = 0;
    virtual int64_t position() = 0;
    virtual int64_t groesse() = 0;
    virtual bool positioniere(int64_t position) = 0;

private:
    static std::string typfehlerText(uint16_t typ);
    bool kannLesen(std::size_t anzahl);

    const TStreamRegistry& registry_;
    ty_Streamstatus status_ = ty_Streamstatus::ok;
    std::string fehlertext_;
    int32_t lesegrenze_ = -1;
    int tiefe_ = 0;
};
