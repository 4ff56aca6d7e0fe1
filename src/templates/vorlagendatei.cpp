#include "templates/vorlagendatei.h"

#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/laufzeitfehler.h"
#include "templates/textbereich.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

namespace {

constexpr std::size_t kNamenslaenge = kLaengsterPfad;
// A UTF-8 file needs up to three bytes for a character of code page 437 (box drawing).
constexpr std::size_t kLeseGrenze = 3 * kTextHoechstlaenge;

constexpr std::string_view kBytereihenfolge = "\xEF\xBB\xBF";

struct ty_DateiSchliesser {
    void operator()(std::FILE* datei) const { std::fclose(datei); }
};

// Drops an incomplete multi-byte sequence at the end of a block that was cut while reading.
std::string_view ohneAngeschnittenesZeichen(std::string_view block) {
    std::size_t anfang = block.size();
    int folgebytes = 0;
    while (anfang > 0 && folgebytes < 3 && (uint8_t(block[anfang - 1]) & 0xC0) == 0x80) {
        --anfang;
        ++folgebytes;
    }
    if (anfang == 0) return block;
    const uint8_t kopf = uint8_t(block[anfang - 1]);
    const int noetig = kopf >= 0xF0 ? 3 : kopf >= 0xE0 ? 2 : kopf >= 0xC0 ? 1 : 0;
    if (noetig > folgebytes) return block.substr(0, anfang - 1);
    return block;
}

uint16_t fehlerBeimOeffnen(const std::filesystem::path& pfad, int fehlernummer) {
    std::error_code fehler;
    if (std::filesystem::is_directory(pfad, fehler)) return rfZugriffVerweigert;
    if (fehlernummer == ENOENT || fehlernummer == ENOTDIR) {
        const auto eltern = pfad.parent_path();
        if (!eltern.empty() && !std::filesystem::is_directory(eltern, fehler)) return rfPfadNichtGefunden;
        return rfDateiNichtGefunden;
    }
    return laufzeitfehlerVonErrno(fehlernummer, rfZugriffVerweigert);
}

}  // namespace

std::string liesVorlage(std::string_view dateiName, bool ganzerName) {
    if (!ganzerName) dateiName = dateiName.substr(0, kNamenslaenge);
    const std::string name(dateiName);
    const std::filesystem::path pfad = loeseDateiname(dateiName);
    std::error_code fehler;
    if (std::filesystem::is_directory(pfad, fehler)) loeseLaufzeitfehlerAus(rfZugriffVerweigert, "liesVorlage", name);
    // A pipe or a device in its place is refused without waiting; no more than the bound is
    // ever read.
    if (const uint16_t fehler = pruefeLesedatei(pfad); fehler != 0 && fehler != rfDateiNichtGefunden)
        loeseLaufzeitfehlerAus(fehler, "liesVorlage", name);
    errno = 0;
    std::unique_ptr<std::FILE, ty_DateiSchliesser> datei(std::fopen(pfad.c_str(), "rb"));
    if (!datei) loeseLaufzeitfehlerAus(fehlerBeimOeffnen(pfad, errno), "liesVorlage", name);

    std::string block(kLeseGrenze + 1, '\0');
    const std::size_t gelesen = std::fread(block.data(), 1, block.size(), datei.get());
    if (std::ferror(datei.get())) loeseLaufzeitfehlerAus(rfLesefehler, "liesVorlage", name);
    block.resize(gelesen);

    std::string_view roh = block;
    if (gelesen > kLeseGrenze) roh = ohneAngeschnittenesZeichen(roh.substr(0, kLeseGrenze));
    std::string text;
    if (istUtf8MitUmlauten(roh)) {
        // The byte-order mark some editors put in front of UTF-8 text is no character of the text.
        if (roh.starts_with(kBytereihenfolge)) roh.remove_prefix(kBytereihenfolge.size());
        text = utf8ZuCp437(roh);
    } else {
        text = std::move(block);
    }
    if (text.size() > kTextHoechstlaenge) text.resize(kTextHoechstlaenge);
    return text;
}
