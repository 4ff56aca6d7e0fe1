// The resource builder: reads the sources of the menu bar, the status line, the error texts and
// the help pages and writes them into the resource file "TAGMERK.TVR", stored by the framework's
// and the program's own stream types.
//
//   tagmerk_ressourcen <source directory> <resource file>
#include "ressourcenquelle.h"
#include "ressourcentypen.h"

#include "help/hilfeseite_strom.h"
#include "streams/resourcefile.h"
#include "streams/stringlist.h"
#include "tv/menuview.h"
#include "tv/statusline.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// Reads in binary, so line ends arrive unchanged and the parsers strip the CR themselves.
std::string liesQuelle(const fs::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) throw ty_Quellfehler(pfad.string() + ": kann nicht gelesen werden");
    return std::string((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
}

// Builds the whole file under a temporary name and swaps it in last; an error before that leaves
// the existing resource file in place.
void baue(const fs::path& quellen, const fs::path& ziel) {
    TStreamRegistry registry;
    registriereRessourcentypen(registry);

    const fs::path neu = fs::path(ziel).concat(".neu");
    fs::remove(neu);
    // A failed build leaves no half-written file behind.
    struct ty_Aufraeumen {
        const fs::path& pfad;
        bool fertig = false;
        // Runs on a normal exit and also when an exception passes through; the error code keeps
        // the removal from throwing during the unwinding.
        ~ty_Aufraeumen() {
            std::error_code fehler;
            if (!fertig) fs::remove(pfad, fehler);
        }
    } aufraeumen{neu};
    {
        // The inner block ends the life of datei before the rename below; some systems refuse to
        // rename a file that is still open.
        auto datei = TResourceFile::erzeuge(neu.string(), registry);

        const fs::path menue = quellen / "menueleiste.txt";
        TMenuBar leiste(TRect(0, 0, 80, 1), leseMenueleiste(liesQuelle(menue), menue.string()));
        datei->put(leiste, "Menueleiste");

        const fs::path status = quellen / "statuszeile.txt";
        TStatusLine zeile(TRect(0, 24, 80, 25), leseStatuszeile(liesQuelle(status), status.string()));
        datei->put(zeile, "Statuszeile");

        const fs::path fehler = quellen / "fehlerliste.txt";
        TStrListMaker liste;
        // The source string is gone once the call returns, but the returned list owns its texts
        // and lives as long as the loop.
        for (const auto& [nummer, text] : leseFehlerliste(liesQuelle(fehler), fehler.string())) liste.put(nummer, text);
        datei->put(liste.liste(), "Fehlerliste");

        std::vector<fs::path> seiten;
        for (const auto& eintrag : fs::directory_iterator(quellen / "hilfe"))
            if (eintrag.path().extension() == ".txt") seiten.push_back(eintrag.path());
        // The directory order is unspecified; sorting makes the order of the stored pages
        // repeatable.
        std::sort(seiten.begin(), seiten.end());
        std::vector<ty_Hilfequelle> hilfequellen;
        for (const fs::path& pfad : seiten) hilfequellen.push_back(leseHilfeseite(liesQuelle(pfad), pfad.string()));
        // Links may point to pages read later, so this check needs all pages and comes before the
        // first is stored.
        pruefeHilfethemen(hilfequellen);
        for (const ty_Hilfequelle& seite : hilfequellen)
            datei->put(ty_Hilfeseitenquelle(seite.text, seite.naechsteSeite), "hilfe" + seite.thema);
        datei->flush();
    }
    fs::rename(neu, ziel);
    // Set only after the rename, so a failed rename also removes the temporary file.
    aufraeumen.fertig = true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Aufruf: tagmerk_ressourcen <Quellverzeichnis> <Ressourcendatei>\n";
        return 2;
    }
    try {
        baue(argv[1], argv[2]);
    } catch (const std::exception& fehler) {
        std::cerr << "tagmerk_ressourcen: " << fehler.what() << "\n";
        return 1;
    }
    return 0;
}
