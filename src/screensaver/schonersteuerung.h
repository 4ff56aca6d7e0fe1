#pragma once
// When the application has been idle long enough, the screen saver runs: it is created on first
// use, started again on every later idle period, animated until a key or the mouse ends it, and
// the text screen comes back.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dos/dateisuche.h"
#include "screensaver/schoner.h"
#include "screensaver/schonerdienste.h"
#include "shell/dienste.h"

class ty_Grafik;
class ty_Grafiktreiber;
class ty_Programmdaten;

inline constexpr std::string_view kSchonerbild = "SCHONER.BMP";
inline constexpr std::string_view kSchonertreiber = "egavga.bgi";

// Where the saver looks for its files and what it draws with; the program uses the defaults.
struct ty_Schonerumgebung {
    // A further place for the searches for the picture and the driver (tests); empty: none.
    std::string suchwurzel;
    // The graphics library; none: the program's one.
    ty_Grafik* bibliothek = nullptr;
    // Random numbers, delay and input; none: the platform's.
    std::unique_ptr<ty_Schonerdienste> dienste;
};

// True when the saver is due: more than `wartezeit` seconds since the last event, or, when
// midnight has passed since then, more than `wartezeit` seconds since midnight.
bool istSchonerFaellig(int32_t jetzt, int32_t letzteAktivitaet, int32_t wartezeit);

class ty_Schonersteuerung {
public:
    // Draws with the program's graphics driver in `daten`; when the program has none, the saver
    // makes its own and puts it there while the saver exists.
    explicit ty_Schonersteuerung(ty_Programmdaten& daten, ty_Schonerumgebung umgebung = {});
    ~ty_Schonersteuerung();
    ty_Schonersteuerung(const ty_Schonersteuerung&) = delete;
    ty_Schonersteuerung& operator=(const ty_Schonersteuerung&) = delete;

    // Runs the saver with the picture `name` when it is due (istSchonerFaellig with the time of
    // day of the clock in use); then `letzteAktivitaet` becomes the time of day and the result is
    // true, also when the saver could not show anything. False when it was not due, or while
    // the search for the picture is still under way (it goes on a few directories per call, so
    // that a key typed meanwhile is handled at once).
    bool pruefeSchoner(std::string_view name, int32_t& letzteAktivitaet, int32_t wartezeit);

    // The saver once it was created.
    ty_Schoner* schoner() const { return schoner_.get(); }
    // The saver's state (szNormal ...).
    int16_t zustand() const { return zustand_; }
    // Elsewhere in the program memory ran short (a help topic change): the state becomes
    // szBildUnbrauchbar, so the next showing that is due leaves the picture out.
    void meldeSpeichermangel() { zustand_ = szBildUnbrauchbar; }

private:
    // The saver with the picture the search found, in the place it was found.
    void erzeugeSchoner(std::string_view name);
    // Advances the search for the picture; true when it has ended.
    bool sucheBild(std::string_view name);
    bool bildWiederDa(std::string_view name) const;
    // The graphics driver in use, none before there is one.
    ty_Grafiktreiber* treiber() const;

    ty_Programmdaten& daten_;
    ty_Schonerumgebung umgebung_;
    int16_t zustand_ = szNormal;
    std::unique_ptr<ty_Schoner> schoner_;
    // The driver object the saver had to create itself because the program had none.
    std::unique_ptr<ty_Grafiktreiber> eigenerTreiber_;
    // The search for the picture under way, or ended and not yet used.
    std::optional<ty_Schrittsuche> bildsuche_;
    // The search for the picture walked all its directories and found nothing; later idle
    // periods only look again in the places that cost nothing to check.
    bool bildNichtGefunden_ = false;
};

// The saver with the picture "SCHONER.BMP", as the program hands it to the application `app`; it
// also looks in `suchwurzel` (empty: nowhere else).
std::unique_ptr<ty_Schonerdienst> erzeugeSchoner(ty_Anwendungszugang& app, const std::string& suchwurzel);
