// Every message text once, in the encoding it is shown in: code page 437 texts hold no UTF-8
// sequence (which the screen would show as "├ñ"), and no statement of the sources joins a code
// page 437 literal with a raw UTF-8 one.
#include "ressourcentypen.h"

#include "dos/codepage.h"
#include "dos/laufzeitfehler.h"
#include "streams/resourcefile.h"
#include "streams/stringlist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A lead byte of UTF-8 followed by a continuation byte: in code page 437 that is "├ñ" and the
// like, which no German text holds.
bool hatUtf8Folge(std::string_view cp437) {
    for (std::size_t i = 0; i + 1 < cp437.size(); ++i) {
        const auto a = uint8_t(cp437[i]), b = uint8_t(cp437[i + 1]);
        if (a >= 0xC2 && a <= 0xF4 && b >= 0x80 && b <= 0xBF) return true;
    }
    return false;
}

TEST(Meldungstexte, ErkennungDerMischung) {
    EXPECT_TRUE(hatUtf8Folge("kann nicht ge" + std::string("\xC3\xA4") + "ndert werden"));
    EXPECT_FALSE(hatUtf8Folge("kann nicht geändert werden"_cp));
    EXPECT_FALSE(hatUtf8Folge("Übersicht für März, Größe"_cp));
}

TEST(Meldungstexte, LaufzeitfehlerUndListenDerRessourcendatei) {
    for (uint16_t nummer = 0; nummer < 256; ++nummer)
        EXPECT_FALSE(hatUtf8Folge(gibLaufzeitfehlertext(nummer))) << nummer;
    TStreamRegistry registry;
    registriereRessourcentypen(registry);
    auto datei = TResourceFile::oeffne(TAGMERK_RESSOURCENDATEI, registry);
    ASSERT_TRUE(datei && datei->ok());
    int listen = 0;
    for (int16_t i = 0; i < datei->count(); ++i) {
        const std::string schluessel = datei->keyAt(i);
        auto liste = datei->getAs<TStringList>(schluessel);
        if (!liste) continue;
        ++listen;
        for (uint32_t nummer = 0; nummer <= 0xFFFF; ++nummer) {
            const std::string text = liste->get(uint16_t(nummer));
            EXPECT_FALSE(hatUtf8Folge(text)) << schluessel << " " << nummer << ": " << cp437ZuUtf8(text);
        }
    }
    EXPECT_GT(listen, 0);
}

// The statements of a source file (cut at ";", "{" and "}") with their string literals, adjacent
// literals joined as the compiler joins them.
struct ty_Literal {
    std::string text;
    bool cp437;
    std::size_t zeile;
};

std::vector<std::vector<ty_Literal>> gibAnweisungen(const std::string& quelle) {
    static const std::regex teil(
        R"re(//[^\n]*|/\*[\s\S]*?\*/|R"\([\s\S]*?\)"|"(?:\\.|[^"\\\n])*"(_cp)?|'(?:\\.|[^'\\\n])*'|[;{}])re");
    std::vector<std::vector<ty_Literal>> anweisungen(1);
    std::size_t letztesEnde = std::string::npos;
    for (auto it = std::sregex_iterator(quelle.begin(), quelle.end(), teil); it != std::sregex_iterator(); ++it) {
        const std::string t = it->str();
        const auto anfang = std::size_t(it->position());
        if (t == ";" || t == "{" || t == "}") {
            anweisungen.emplace_back();
            continue;
        }
        if (t[0] != '"') continue;
        auto& literale = anweisungen.back();
        const bool angrenzend = !literale.empty() && letztesEnde != std::string::npos &&
                                quelle.find_first_not_of(" \t\r\n", letztesEnde) == anfang;
        if (angrenzend) {
            literale.back().text += t;
            literale.back().cp437 = (*it)[1].matched;
        } else {
            literale.push_back(
                {t, (*it)[1].matched,
                 std::size_t(std::count(quelle.begin(), quelle.begin() + std::ptrdiff_t(anfang), '\n')) + 1});
        }
        letztesEnde = anfang + t.size();
    }
    return anweisungen;
}

bool hatUmlaute(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return uint8_t(c) >= 0x80; });
}

// A statement that makes a code page 437 text ("…"_cp) and also holds a raw UTF-8 literal mixes
// the two encodings in one string.
std::vector<std::string> findeMischungen(const std::string& quelle, const std::string& name) {
    std::vector<std::string> funde;
    for (const auto& literale : gibAnweisungen(quelle)) {
        const bool mitCp437 =
            std::any_of(literale.begin(), literale.end(), [](const ty_Literal& l) { return l.cp437; });
        for (const ty_Literal& l : literale)
            if (mitCp437 && !l.cp437 && hatUmlaute(l.text))
                funde.push_back(name + ":" + std::to_string(l.zeile) + " " + l.text);
    }
    return funde;
}

TEST(Meldungstexte, KeineAnweisungMischtCp437UndUtf8) {
    EXPECT_EQ(findeMischungen("f(\"Der Satz \"_cp + n + \" kann nicht geändert werden: \");", "probe").size(), 1u);
    EXPECT_TRUE(findeMischungen("f(\"ganz \"\n \"geändert\"_cp + n);", "probe").empty());
    std::vector<std::string> funde;
    int dateien = 0;
    for (const auto& eintrag : fs::recursive_directory_iterator(TAGMERK_QUELLEN)) {
        const auto endung = eintrag.path().extension();
        if (endung != ".cpp" && endung != ".h") continue;
        std::ifstream ein(eintrag.path(), std::ios::binary);
        const std::string quelle{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
        const auto hier = findeMischungen(quelle, fs::relative(eintrag.path(), TAGMERK_QUELLEN).string());
        funde.insert(funde.end(), hier.begin(), hier.end());
        ++dateien;
    }
    EXPECT_GT(dateien, 100);
    EXPECT_TRUE(funde.empty()) << ::testing::PrintToString(funde);
}

}  // namespace
