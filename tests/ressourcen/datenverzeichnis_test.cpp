// The screen saver's picture as the data directory ships it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Binary mode keeps every byte as stored. A file that can't be opened comes back as an empty
// string, which the size check in the test turns into a failure.
std::string lies(const std::string& name) {
    std::ifstream datei(std::filesystem::path(TAGMERK_DATENVERZEICHNIS_TEST) / name, std::ios::binary);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

// Low byte first, as BMP headers store numbers. There is no range check, so the caller must know
// that stelle + bytes lies within d.
uint32_t wert(const std::string& d, std::size_t stelle, std::size_t bytes) {
    uint32_t w = 0;
    for (std::size_t i = 0; i < bytes; ++i) w |= uint32_t(uint8_t(d[stelle + i])) << (8 * i);
    return w;
}

TEST(Datenverzeichnis, SchonerbildHatVierBitJePunktUndPasst) {
    const std::string bild = lies("SCHONER.BMP");
    ASSERT_GE(bild.size(), 54u);
    EXPECT_EQ(bild.substr(0, 2), "BM");
    const uint32_t versatz = wert(bild, 10, 4);
    const uint32_t breite = wert(bild, 18, 2);
    const uint32_t hoehe = wert(bild, 22, 2);
    EXPECT_EQ(wert(bild, 28, 2), 4u) << "the saver draws 4 bits per pixel";
    // Rows are padded to four bytes: 5 pixels take 20 bits, so 3 bytes, and one padding byte makes
    // 4.
    const uint32_t zeilenBytes = (breite * 4 + 7) / 8;
    const uint32_t zeile = zeilenBytes + (4 - zeilenBytes % 4) % 4;
    EXPECT_LE(versatz + zeile * hoehe, bild.size()) << "the file holds every row its header announces";
    EXPECT_LT(zeilenBytes * hoehe, 65536u);
    EXPECT_LT(breite, 640u);
    EXPECT_LT(hoehe, 480u);
}

}  // namespace
