// The usage that --help prints is written down again in the man page, the bash completion and the
// README; these tests hold the copies to the same commands and options.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "im_prozess.h"

namespace {

using ty_Optionen = std::set<std::string>;
// Each command of a synopsis with its options; the line "--help | --version" under "--help".
using ty_Synopsis = std::map<std::string, ty_Optionen>;

std::string liesDatei(const std::string& name) {
    std::ifstream datei(std::string(TAGMERK_PROJEKT) + "/" + name, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

std::vector<std::string> gibZeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::istringstream strom(text);
    for (std::string zeile; std::getline(strom, zeile);) zeilen.push_back(zeile);
    return zeilen;
}

// The options "--name" in a text; `vorsatz` is what stands before the name ("--", or "\-" in roff).
ty_Optionen gibOptionen(const std::string& text, const std::string& vorsatz) {
    ty_Optionen optionen;
    const std::regex muster(vorsatz + "([a-z][a-z-]*)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), muster); it != std::sregex_iterator(); ++it)
        optionen.insert("--" + (*it)[1].str());
    return optionen;
}

// Synopsis lines "tagmerk-text BEFEHL ..." after `einzug`, continued on lines indented further;
// the block ends at the first line that is neither.
ty_Synopsis zerlegeSynopsis(const std::vector<std::string>& zeilen, const std::string& einzug) {
    ty_Synopsis synopsis;
    const std::string anfang = einzug + "tagmerk-text ";
    std::string befehl;
    for (const std::string& zeile : zeilen) {
        if (zeile.starts_with(anfang)) {
            const std::string rest = zeile.substr(anfang.size());
            befehl = rest.substr(0, rest.find(' '));
        } else if (befehl.empty() || !zeile.starts_with(einzug + " ")) {
            if (!befehl.empty()) break;
            continue;
        }
        const auto optionen = gibOptionen(zeile, "--");
        synopsis[befehl].insert(optionen.begin(), optionen.end());
    }
    return synopsis;
}

ty_Synopsis gibHilfe() {
    const Ergebnis e = fuehreAus({"--help"});
    EXPECT_EQ(e.status, 0);
    return zerlegeSynopsis(gibZeilen(e.aus), "  ");
}

// The SYNOPSIS of the man page: a block from each .Nm, its command the first .Cm.
ty_Synopsis gibManpage() {
    ty_Synopsis synopsis;
    bool drin = false;
    std::string block;
    const auto schliesse = [&] {
        if (block.empty()) return;
        std::smatch befehl;
        const auto optionen = gibOptionen(block, R"(\\-)");
        if (std::regex_search(block, befehl, std::regex(R"(\.Cm ([a-z-]+))"))) synopsis[befehl[1].str()] = optionen;
        else if (!optionen.empty()) synopsis[*optionen.begin()] = optionen;
        block.clear();
    };
    for (const std::string& zeile : gibZeilen(liesDatei("paket/tagmerk-text.1"))) {
        if (zeile.starts_with(".Sh ")) {
            if (drin) break;
            drin = zeile == ".Sh SYNOPSIS";
        } else if (drin && zeile == ".Nm") {
            schliesse();
            block = " ";
        } else if (drin) {
            block += zeile + "\n";
        }
    }
    schliesse();
    return synopsis;
}

// The completion: the words offered after the program name, and for each command the options of
// its arm in `case "$befehl"`.
struct ty_Vervollstaendigung {
    std::set<std::string> erstesWort;
    ty_Synopsis befehle;
};

ty_Vervollstaendigung gibVervollstaendigung() {
    ty_Vervollstaendigung v;
    const std::string text = liesDatei("paket/tagmerk-text.bash");
    std::smatch erstes;
    if (std::regex_search(text, erstes,
                          std::regex(R"re(COMP_CWORD -eq 1 \]\]; then\s+COMPREPLY=\(\$\(compgen -W "([^"]*)")re"))) {
        std::istringstream woerter(erstes[1].str());
        for (std::string wort; woerter >> wort;) v.erstesWort.insert(wort);
    }
    const std::size_t anfang = text.find("case \"$befehl\" in");
    const std::string arme = anfang == std::string::npos ? "" : text.substr(anfang);
    const std::regex kopf(R"(\n\s+([a-z|-]+)\)\n?)");
    for (auto it = std::sregex_iterator(arme.begin(), arme.end(), kopf); it != std::sregex_iterator(); ++it) {
        const std::size_t start = std::size_t(it->position() + it->length());
        const std::string arm = arme.substr(start, arme.find(";;", start) - start);
        std::istringstream namen((*it)[1].str());
        for (std::string name; std::getline(namen, name, '|');) v.befehle[name] = gibOptionen(arm, "--");
    }
    return v;
}

// The fenced block under the README's heading of the tool.
ty_Synopsis gibReadme() {
    const auto zeilen = gibZeilen(liesDatei("README.md"));
    std::vector<std::string> block;
    bool abschnitt = false, drin = false;
    for (const std::string& zeile : zeilen) {
        if (zeile.starts_with("## ")) abschnitt = zeile == "## The command-line tool `tagmerk-text`";
        if (!abschnitt || !zeile.starts_with("```")) {
            if (drin) block.push_back(zeile);
            continue;
        }
        if (drin) break;
        drin = true;
    }
    return zerlegeSynopsis(block, "");
}

TEST(Aufrufe, HilfeHatDieBefehleUndOptionen) {
    const ty_Synopsis hilfe = gibHilfe();
    for (const char* befehl : {"vorlage", "jahre", "ical", "feste", "--help"})
        EXPECT_TRUE(hilfe.contains(befehl)) << befehl;
    EXPECT_EQ(hilfe.at("vorlage"),
              (ty_Optionen{"--kalender", "--bis", "--daten", "--roh", "--jahrestage", "--perikopen"}));
    EXPECT_EQ(hilfe.at("--help"), (ty_Optionen{"--help", "--version"}));
}

TEST(Aufrufe, ManpageZeigtDieselbenBefehleUndOptionen) {
    const ty_Synopsis hilfe = gibHilfe();
    const ty_Synopsis manpage = gibManpage();
    for (const auto& [befehl, optionen] : hilfe) {
        ASSERT_TRUE(manpage.contains(befehl)) << befehl;
        EXPECT_EQ(manpage.at(befehl), optionen) << befehl;
    }
    EXPECT_EQ(manpage.size(), hilfe.size());
}

TEST(Aufrufe, VervollstaendigungKenntDieselbenBefehleUndOptionen) {
    const ty_Synopsis hilfe = gibHilfe();
    const ty_Vervollstaendigung v = gibVervollstaendigung();
    std::set<std::string> erstesWort;
    for (const auto& [befehl, optionen] : hilfe) {
        if (befehl.starts_with("--")) {
            erstesWort.insert(optionen.begin(), optionen.end());
            continue;
        }
        erstesWort.insert(befehl);
        ASSERT_TRUE(v.befehle.contains(befehl)) << befehl;
        EXPECT_EQ(v.befehle.at(befehl), optionen) << befehl;
    }
    EXPECT_EQ(v.erstesWort, erstesWort);
}

TEST(Aufrufe, ReadmeZeigtDieselbenBefehleUndOptionen) { EXPECT_EQ(gibReadme(), gibHilfe()); }

}  // namespace
