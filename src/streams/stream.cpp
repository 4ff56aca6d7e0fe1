/*
 * Builds the checked primitives on the raw transfer of a derived stream. Reads pass through
 * liesBytes(), which asks kannLesen() first, and writes through schreibeBytes(); both stop
 * transferring once an error is recorded, so a caller may read a run of fields and check ok() once
 * at the end. get() and put() add typed objects: the registry gives the loader for a type number,
 * and the loader reads from the same stream, possibly through get() again for nested objects.
 */
#include "streams/stream.h"

#include <algorithm>
#include <cstring>

#include "dos/codepage.h"

namespace {

// Keeps the nesting depth of object references while one object loads.
class Tiefenwaechter {
public:
    explicit Tiefenwaechter(int& tiefe) : tiefe_(tiefe) { ++tiefe_; }
    ~Tiefenwaechter() { --tiefe_; }
    Tiefenwaechter(const Tiefenwaechter&) = delete;
    Tiefenwaechter& operator=(const Tiefenwaechter&) = delete;

private:
    int& tiefe_;
};

std::string zahl(int64_t wert) { return std::to_string(wert); }

}  // namespace

TStream::TStream(const TStreamRegistry& registry) : registry_(registry) {}

void TStream::setzeFehler(ty_Streamstatus status, std::string text) {
    if (status_ != ty_Streamstatus::ok || status == ty_Streamstatus::ok) return;
    status_ = status;
    fehlertext_ = std::move(text);
}

void TStream::loescheFehler() {
    status_ = ty_Streamstatus::ok;
    fehlertext_.clear();
}

void TStream::pruefe() const {
    if (!ok()) throw ty_Streamfehler(status_, fehlertext_, std::string(dateiname()));
}

int32_t TStream::gibPosition() { return static_cast<int32_t>(std::min<int64_t>(position(), INT32_MAX)); }

int32_t TStream::gibGroesse() { return static_cast<int32_t>(std::min<int64_t>(groesse(), INT32_MAX)); }

void TStream::setzePosition(int32_t ziel) {
    if (!ok()) return;
    // The end itself is a valid target; writing there appends.
    if (ziel < 0 || ziel > groesse()) {
        setzeFehler(ty_Streamstatus::zugriffsfehler, "Die Position "_cp + zahl(ziel) +
                                                         " liegt außerhalb der Daten ("_cp + zahl(groesse()) +
                                                         " Bytes)."_cp);
        return;
    }
    if (!positioniere(ziel))
        setzeFehler(ty_Streamstatus::zugriffsfehler,
                    "Die Position "_cp + zahl(ziel) + " kann nicht eingestellt werden."_cp);
}

int32_t TStream::restbytes() {
    int64_t ende = groesse();
    if (lesegrenze_ >= 0) ende = std::min<int64_t>(ende, lesegrenze_);
    // A position already behind the limit gives 0, not a negative count. Example: 100 bytes, limit
    // 42 and position 40 leave 2 bytes; without the limit it would be 60.
    return static_cast<int32_t>(std::clamp<int64_t>(ende - position(), 0, INT32_MAX));
}

int32_t TStream::setzeLesegrenze(int32_t ende) {
    const int32_t vorher = lesegrenze_;
    lesegrenze_ = ende < 0 ? -1 : ende;
    return vorher;
}

bool TStream::kannLesen(std::size_t anzahl) {
    if (!ok()) return false;
    if (anzahl <= static_cast<std::size_t>(restbytes())) return true;
    setzeFehler(ty_Streamstatus::lesefehler, "Lesefehler: Die Daten enden vor Position "_cp +
                                                 zahl(position() + static_cast<int64_t>(anzahl)) + "."_cp);
    return false;
}

void TStream::liesBytes(std::span<char> ziel) {
    std::size_t gelesen = 0;
    if (kannLesen(ziel.size())) {
        gelesen = lesen(ziel.data(), ziel.size());
        if (gelesen < ziel.size())
            setzeFehler(ty_Streamstatus::lesefehler, "Lesefehler: Die Daten konnten nicht gelesen werden."_cp);
    }
    // Whatever was not read becomes zero, so after an error liesLong() gives 0 and liesBoolean()
    // false instead of indeterminate values. A request longer than the remaining bytes reads none
    // of them.
    std::fill(ziel.begin() + static_cast<std::ptrdiff_t>(gelesen), ziel.end(), '\0');
}

std::vector<char> TStream::liesBytes(std::size_t anzahl) {
    if (!kannLesen(anzahl)) return {};
    std::vector<char> bytes(anzahl);
    liesBytes(std::span<char>(bytes));
    if (!ok()) return {};
    return bytes;
}

uint8_t TStream::liesByte() {
    char b = 0;
    liesBytes(std::span<char>(&b, 1));
    return static_cast<uint8_t>(b);
}

uint16_t TStream::liesWort() {
    char b[2];
    liesBytes(std::span<char>(b));
    // The bytes go through uint8_t because char may be signed: 0x80 in the low byte would
    // otherwise extend to a negative int and set the high bits too.
    return static_cast<uint16_t>(static_cast<uint8_t>(b[0]) | (static_cast<uint8_t>(b[1]) << 8));
}

int16_t TStream::liesInteger() { return static_cast<int16_t>(liesWort()); }

int32_t TStream::liesLong() {
    char b[4];
    liesBytes(std::span<char>(b));
    uint32_t wert = 0;
    // Starts with the last byte, the highest: for 0C 01 00 00 the value runs 0, 0, 1, 0x010C =
    // 268. The shifts are done unsigned; the final cast turns FF FF FF FF into -1.
    for (int i = 3; i >= 0; --i) wert = (wert << 8) | static_cast<uint8_t>(b[i]);
    return static_cast<int32_t>(wert);
}

bool TStream::liesBoolean() { return liesByte() != 0; }

std::string TStream::liesString() {
    const uint8_t laenge = liesByte();
    std::string text(laenge, '\0');
    liesBytes(std::span<char>(text));
    // A text cut short is dropped whole; otherwise the caller would get zero bytes of the
    // announced length.
    if (!ok()) return {};
    return text;
}

std::string TStream::liesFesterString(std::size_t kapazitaet) {
    std::string feld(kapazitaet + 1, '\0');
    // Takes the whole field however short the text is, so the next read starts at the following
    // field. With capacity 10 and a length byte of 200, 11 bytes are read and 10 returned.
    liesBytes(std::span<char>(feld));
    if (!ok()) return {};
    const std::size_t laenge = std::min<std::size_t>(static_cast<uint8_t>(feld[0]), kapazitaet);
    return feld.substr(1, laenge);
}

void TStream::schreibeBytes(std::span<const char> quelle) {
    if (!ok() || quelle.empty()) return;
    if (schreiben(quelle.data(), quelle.size()) < quelle.size())
        setzeFehler(ty_Streamstatus::schreibfehler, "Schreibfehler: Die Daten konnten nicht geschrieben werden."_cp);
}

void TStream::schreibeByte(uint8_t wert) {
    const char b = static_cast<char>(wert);
    schreibeBytes(std::span<const char>(&b, 1));
}

void TStream::schreibeWort(uint16_t wert) {
    const char b[2] = {static_cast<char>(wert & 0xFF), static_cast<char>(wert >> 8)};
    schreibeBytes(std::span<const char>(b));
}

void TStream::schreibeInteger(int16_t wert) { schreibeWort(static_cast<uint16_t>(wert)); }

void TStream::schreibeLong(int32_t wert) {
    const auto u = static_cast<uint32_t>(wert);
    const char b[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                       static_cast<char>((u >> 16) & 0xFF), static_cast<char>(u >> 24)};
    schreibeBytes(std::span<const char>(b));
}

void TStream::schreibeBoolean(bool wert) { schreibeByte(wert ? 1 : 0); }

void TStream::schreibeString(std::string_view text) {
    if (text.size() > 255) {
        setzeFehler(ty_Streamstatus::formatfehler, "Ein Text ist länger als 255 Zeichen."_cp);
        return;
    }
    schreibeByte(static_cast<uint8_t>(text.size()));
    schreibeBytes(std::span<const char>(text.data(), text.size()));
}

void TStream::schreibeFesterString(std::string_view text, std::size_t kapazitaet) {
    if (text.size() > kapazitaet || kapazitaet > 255) {
        setzeFehler(ty_Streamstatus::formatfehler, "Ein Text ist länger als sein Feld von "_cp +
                                                       zahl(static_cast<int64_t>(kapazitaet)) + " Zeichen."_cp);
        return;
    }
    // Example: "abc" with capacity 5 is stored as 3, a, b, c, 0, 0. The field takes kapazitaet + 1
    // bytes whatever the text.
    std::string feld(kapazitaet + 1, '\0');
    feld[0] = static_cast<char>(text.size());
    std::copy(text.begin(), text.end(), feld.begin() + 1);
    schreibeBytes(std::span<const char>(feld));
}

std::string TStream::typfehlerText(uint16_t typ) {
    return "Objekttyp "_cp + zahl(typ) + " steht an einer Stelle, die ihn nicht erwartet."_cp;
}

std::unique_ptr<TStreamable> TStream::get() {
    if (!ok()) return nullptr;
    // Kept for the messages: after liesWort() the position is already 2 bytes further.
    const int64_t stelle = position();
    const uint16_t typ = liesWort();
    if (!ok() || typ == 0) return nullptr;
    const TStreamableClass* klasse = registry_.finde(typ);
    if (!klasse) {
        setzeFehler(ty_Streamstatus::unbekannterTyp,
                    "Unbekannter Objekttyp "_cp + zahl(typ) + " an Position "_cp + zahl(stelle) + "."_cp);
        return nullptr;
    }
    // The outermost object loads with tiefe_ raised to 1, so 64 levels can load and an object at
    // the 65th is refused before its loader runs. This bounds the recursion that damaged data can
    // cause.
    if (tiefe_ >= maxTiefe) {
        setzeFehler(ty_Streamstatus::formatfehler,
                    "Die Objekte sind zu tief ineinander verschachtelt (Position "_cp + zahl(stelle) + ")."_cp);
        return nullptr;
    }
    std::unique_ptr<TStreamable> objekt;
    {
        Tiefenwaechter waechter(tiefe_);
        try {
            objekt = klasse->laden(*this);
        } catch (const ty_Streamfehler& fehler) {
            // When a loader calls pruefe() on this stream, the error thrown is one the stream
            // already holds, and setzeFehler() keeps it. An error raised elsewhere is recorded
            // here.
            setzeFehler(fehler.status(), fehler.what());
        }
    }
    // An object filled with zeros after an error is destroyed here, not handed out.
    if (!ok()) return nullptr;
    return objekt;
}

void TStream::put(const TStreamable* objekt) {
    if (!ok()) return;
    if (!objekt) {
        schreibeWort(0);
        return;
    }
    const uint16_t typ = objekt->streamTyp();
    // Checked before the type number goes out, so a refused object leaves no bytes behind.
    if (!registry_.istRegistriert(typ)) {
        setzeFehler(ty_Streamstatus::nichtRegistriert, "Objekttyp "_cp + zahl(typ) + " ist nicht registriert."_cp);
        return;
    }
    schreibeWort(typ);
    objekt->store(*this);
}
