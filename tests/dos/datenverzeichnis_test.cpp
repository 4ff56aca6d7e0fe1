// The choice of the data directory from the environment, and a data directory that cannot be
// made.
#include "dos/datenverzeichnis.h"
#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for the lifetime of the object.
class ty_Umgebungswert {
public:
    ty_Umgebungswert(const char* name, const char* wert) : name_(name) {
        if (const char* alt = std::getenv(name)) vorher_ = alt;
        if (wert) ::setenv(name, wert, 1);
        else ::unsetenv(name);
    }
    ~ty_Umgebungswert() {
        if (vorher_) ::setenv(name_, vorher_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> vorher_;
};

TEST(Datenverzeichnis, WahlNachDerUmgebung) {
    struct Fall {
        const char* daten;
        const char* xdg;
        const char* heim;
        std::string erwartet;
    } faelle[] = {
        {"/tmp/eigene", "/tmp/xdg", "/tmp/heim", "/tmp/eigene/"},
        {nullptr, "/tmp/xdg", "/tmp/heim", "/tmp/xdg/tagmerk/"},
        {"", "/tmp/xdg/", "/tmp/heim", "/tmp/xdg/tagmerk/"},
        {nullptr, nullptr, "/tmp/heim", "/tmp/heim/.local/share/tagmerk/"},
        {nullptr, "relativ", "/tmp/heim", "/tmp/heim/.local/share/tagmerk/"},  // not an absolute path: ignored
        {"relativ/satz", nullptr, "/tmp/heim", (fs::current_path() / "relativ/satz/").string()},
    };
    for (const auto& fall : faelle) {
        ty_Umgebungswert daten("TAGMERK_DATEN", fall.daten);
        ty_Umgebungswert xdg("XDG_DATA_HOME", fall.xdg);
        ty_Umgebungswert heim("HOME", fall.heim);
        EXPECT_EQ(waehleDatenverzeichnis(), fall.erwartet) << fall.erwartet;
    }
}

TEST(Datenverzeichnis, EinrichtenMeldetWasNichtGeht) {
    EXPECT_EQ(richteDatenverzeichnisEin("/dev/null/tagmerk/"),
              "Das Datenverzeichnis /dev/null/tagmerk kann nicht angelegt werden.");

    // A directory that holds its settings already is left as it is.
    const ty_Tempverzeichnis ort("tagmerk_daten");
    const fs::path& ordner = ort.pfad();
    std::ofstream(ordner / "TAGMERK.INI") << "Einstellungen:F-\r\n";
    EXPECT_EQ(richteDatenverzeichnisEin(ordner.string() + "/"), std::nullopt);
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
}

// A new data directory is the user's alone whatever the umask, its parents are made as by
// `mkdir -p`; a data directory that everyone may write is refused.
TEST(Datenverzeichnis, NeuesVerzeichnisIstPrivatUndFremdBeschreibbaresWirdAbgewiesen) {
    const ty_Tempverzeichnis ort("tagmerk_modus");
    const fs::path ordner = ort / "neu";
    auto modus = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
    for (const mode_t maske : {mode_t(000), mode_t(077)}) {
        SCOPED_TRACE(maske);
        const mode_t vorher = ::umask(maske);
        const fs::path daten = ordner / "a/b/tagmerk";
        // The shipped files are not beside the test: only the directories matter here.
        richteDatenverzeichnisEin(daten.string() + "/");
        EXPECT_EQ(modus(daten), fs::perms::owner_all);
        EXPECT_EQ(modus(ordner / "a/b"), fs::perms(0777 & ~maske));
        ::umask(vorher);
        fs::remove_all(ordner);
    }
    fs::create_directories(ordner);
    fs::permissions(ordner, fs::perms(0757));
    EXPECT_EQ(richteDatenverzeichnisEin(ordner.string() + "/"),
              "Das Datenverzeichnis " + ordner.string() +
                  " ist für alle beschreibbar und wird nicht benutzt; bitte mit "
                  "\"chmod o-w " +
                  ordner.string() + "\" ändern.");
}

}  // namespace
