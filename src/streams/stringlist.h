#pragma once
// A string list (stream type 52): texts addressed by a 16-bit key. Stored form: a word S (size
// of the strings block), S bytes of strings (length byte + characters each), an integer N, then
// N index records of three words: first key K, count C, offset O, meaning that keys K … K+C−1
// are the C consecutive strings beginning at offset O of the block.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "streams/stream.h"

class TStringList : public TStreamable {
public:
    struct Indexsatz {
        uint16_t schluessel = 0;  // first key K
        uint16_t anzahl = 0;      // count C
        uint16_t offset = 0;      // offset O in the strings block
    };

    TStringList() = default;
    // Loads the stored form. An offset outside the block or a negative N is a format error.
    explicit TStringList(TStream& s);

    // The text of a key; empty when no record covers it (or the block is damaged there).
    std::string get(uint16_t schluessel) const;

    uint16_t streamTyp() const override;
    void store(TStream& s) const override;

    const std::string& block() const { return block_; }
    const std::vector<Indexsatz>& index() const { return index_; }

private:
    friend class TStrListMaker;
    std::string block_;
    std::vector<Indexsatz> index_;
};

// Builds a string list: texts are added with their keys; consecutive keys share one index
// record.
class TStrListMaker {
public:
    // Refused with ty_Streamfehler (formatfehler, German reason): a key given before, a text
    // longer than 255 characters, a block that would exceed 65,535 bytes.
    void put(uint16_t schluessel, std::string_view text);
    const TStringList& liste() const { return liste_; }
    TStringList nimm() { return std::move(liste_); }

private:
    TStringList liste_;
};
