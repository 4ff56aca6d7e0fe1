/*
 * Keeps texts under 16-bit keys in one block of length-prefixed strings, with an index of key runs
 * pointing into it. Adding a text appends it to the block and either extends the last run or opens
 * a new one, so only consecutive puts of consecutive keys share a record. A lookup finds the run
 * covering the key and steps through the block from the run's offset. Loading and storing use the
 * same order of fields, which must stay in step.
 */
#include "streams/stringlist.h"

#include <algorithm>

#include "dos/codepage.h"
#include "streams/streamtypen.h"

namespace {

constexpr std::size_t maxBlock = 0xFFFF;

// The end of the run is computed in 32 bits: key 65535 with count 1 ends at 65536, which would
// wrap to 0 in 16 bits and cover nothing.
bool deckt(const TStringList::Indexsatz& satz, uint16_t schluessel) {
    return schluessel >= satz.schluessel &&
           static_cast<uint32_t>(schluessel) < static_cast<uint32_t>(satz.schluessel) + satz.anzahl;
}

}  // namespace

TStringList::TStringList(TStream& s) {
    const uint16_t groesse = s.liesWort();
    const std::vector<char> bytes = s.liesBytes(groesse);
    const int16_t anzahl = s.liesInteger();
    if (!s.ok()) return;
    if (anzahl < 0) {
        s.setzeFehler(ty_Streamstatus::formatfehler,
                      "Stringliste: ungültige Zahl von Indexsätzen ("_cp + std::to_string(anzahl) + ")."_cp);
        return;
    }
    std::vector<Indexsatz> index;
    // A record takes six bytes, so the rest of the stream bounds the reservation whatever count
    // was read.
    index.reserve(static_cast<std::size_t>(std::min<int32_t>(anzahl, s.restbytes() / 6)));
    for (int16_t i = 0; i < anzahl && s.ok(); ++i) {
        Indexsatz satz;
        satz.schluessel = s.liesWort();
        satz.anzahl = s.liesWort();
        satz.offset = s.liesWort();
        // An offset equal to the block size passes; get then finds no length byte there and
        // returns an empty text.
        if (s.ok() && satz.offset > groesse) {
            s.setzeFehler(ty_Streamstatus::formatfehler, "Stringliste: Ein Indexsatz zeigt hinter den Textblock."_cp);
        }
        index.push_back(satz);
    }
    if (!s.ok()) return;
    // The members are filled only after everything was read without error, so a failed load leaves
    // an empty list.
    block_.assign(bytes.begin(), bytes.end());
    index_ = std::move(index);
}

std::string TStringList::get(uint16_t schluessel) const {
    const auto satz =
        std::find_if(index_.begin(), index_.end(), [&](const Indexsatz& x) { return deckt(x, schluessel); });
    if (satz == index_.end()) return {};
    std::size_t p = satz->offset;
    // Skips one string for each key before the wanted one. With first key 10, offset 0 and strings
    // of 3 and 5 characters, key 12 moves p to 4 and then to 10. The cast keeps lengths above 127
    // from turning negative.
    for (uint32_t i = satz->schluessel; i < schluessel; ++i) {
        if (p >= block_.size()) return {};
        p += 1 + static_cast<uint8_t>(block_[p]);
    }
    if (p >= block_.size()) return {};
    const std::size_t laenge = static_cast<uint8_t>(block_[p]);
    if (p + 1 + laenge > block_.size()) return {};
    return block_.substr(p + 1, laenge);
}

uint16_t TStringList::streamTyp() const { return stTStringList; }

void TStringList::store(TStream& s) const {
    s.schreibeWort(static_cast<uint16_t>(block_.size()));
    s.schreibeBytes(std::span<const char>(block_.data(), block_.size()));
    s.schreibeInteger(static_cast<int16_t>(index_.size()));
    for (const Indexsatz& satz : index_) {
        s.schreibeWort(satz.schluessel);
        s.schreibeWort(satz.anzahl);
        s.schreibeWort(satz.offset);
    }
}

void TStrListMaker::put(uint16_t schluessel, std::string_view text) {
    const std::string nummer = std::to_string(schluessel);
    if (text.size() > 255)
        throw ty_Streamfehler(ty_Streamstatus::formatfehler,
                              "Der Text zum Schlüssel "_cp + nummer + " ist länger als 255 Zeichen."_cp);
    // All refusals come before the first change, so a refused text leaves the list as it was.
    auto& index = liste_.index_;
    if (std::any_of(index.begin(), index.end(), [&](const TStringList::Indexsatz& x) { return deckt(x, schluessel); }))
        throw ty_Streamfehler(ty_Streamstatus::formatfehler,
                              "Der Schlüssel "_cp + nummer + " steht schon in der Stringliste."_cp);
    auto& block = liste_.block_;
    const bool folgt = !index.empty() && index.back().anzahl < 0xFFFF &&
                       static_cast<uint32_t>(index.back().schluessel) + index.back().anzahl == schluessel;
    // The length byte counts too: on a block of 65,530 bytes a text of 4 characters still fits,
    // one of 5 does not. The record limit applies only when a new record is needed, because store
    // writes their number as a signed 16-bit integer.
    if (block.size() + 1 + text.size() > maxBlock || (!folgt && index.size() >= static_cast<std::size_t>(INT16_MAX)))
        throw ty_Streamfehler(ty_Streamstatus::formatfehler,
                              "Die Stringliste ist voll (Schlüssel "_cp + nummer + ")."_cp);
    if (folgt) {
        ++index.back().anzahl;
    } else {
        // The offset is the block size before the length byte is appended, so the record must be
        // made first.
        index.push_back({schluessel, 1, static_cast<uint16_t>(block.size())});
    }
    block.push_back(static_cast<char>(text.size()));
    block.append(text);
}
