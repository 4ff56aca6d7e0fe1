#pragma once
// Objects that can be stored in a stream, and the registry that maps stream type numbers to the
// functions that load them. Every type is registered before a stream that contains it is read;
// reading an unregistered type number is an error of the stream, never a guess.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class TStream;

// A type is loaded by a function that reads its fields from the stream (usually a constructor
// T(TStream&)). Loaders size every buffer by what they read through the stream (liesBytes checks
// the remaining bytes first), so that a damaged count cannot make them allocate or read wildly;
// after an error the stream yields zeros and the half-loaded object is discarded by get().
class TStreamable {
public:
    virtual ~TStreamable() = default;
    // The registered stream type number (never 0: 0 marks "no object" in a stream).
    virtual uint16_t streamTyp() const = 0;
    // Writes the object's own stream data (without the type number). Types that are only ever
    // read keep this default, which puts the stream into an error state.
    virtual void store(TStream& s) const;
};

using TLoadFunction = std::function<std::unique_ptr<TStreamable>(TStream&)>;

struct TStreamableClass {
    uint16_t typ = 0;
    std::string name;
    TLoadFunction laden;
};

class TStreamRegistry {
public:
    // Registering a number again under the same name replaces nothing and is harmless; the same
    // number under another name is a programming error (std::logic_error), as is number 0.
    void registriere(uint16_t typ, std::string_view name, TLoadFunction laden);

    // Registers T, loaded by its constructor T(TStream&).
    template <class T>
    void registriere(uint16_t typ, std::string_view name) {
        registriere(typ, name, [](TStream& s) -> std::unique_ptr<TStreamable> { return std::make_unique<T>(s); });
    }

    const TStreamableClass* finde(uint16_t typ) const;
    bool istRegistriert(uint16_t typ) const { return finde(typ) != nullptr; }

private:
    std::map<uint16_t, TStreamableClass> klassen_;
};

// The program's registry, filled at start-up; every stream uses it unless given another.
TStreamRegistry& streamRegistry();
