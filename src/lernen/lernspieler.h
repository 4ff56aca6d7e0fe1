#pragma once
// The lesson player: while a lesson plays, every event fetched from keyboard and mouse passes
// through spieleSchritt, which swallows it or replaces it with the next scripted step once the
// step's waiting time has passed (or, at a step that waits for a key, that key was pressed).
// Waiting is measured in the PC timer's ticks of the clock in use.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "lernen/lektionsdatei.h"
#include "tv/events.h"

class TGroup;
class ty_Meldungsrahmen;

// The timer's tick count of the clock in use, and the ticks since `t` (across midnight, when the
// counter started again at 0).
uint32_t gibTicks();
int32_t gibTicksSeit(uint32_t t);

class ty_Lernspieler {
public:
    // Creates the message box hidden with the bounds (2, 20)-(78, 24) and inserts it into
    // `programm` above the views it holds. The box belongs to `programm` from then on.
    explicit ty_Lernspieler(TGroup& programm);
    ~ty_Lernspieler();
    ty_Lernspieler(const ty_Lernspieler&) = delete;
    ty_Lernspieler& operator=(const ty_Lernspieler&) = delete;

    // Starts playing the script `lektionsName`; the first fetch reads its first step.
    void starteWiedergabe();
    // The player step for the event just fetched (possibly empty) while a lesson plays.
    void spieleSchritt(TEvent& e);
    // Ends the playback: the lesson's end command disabled, the script closed, the box hidden,
    // the program redrawn; a damaged script is reported through `meldeFehler` afterwards.
    void beendeWiedergabe();

    bool spielt = false;
    std::string lektionsName;
    ty_Meldungsrahmen* meldung = nullptr;
    int32_t warten = 0;
    TEvent ereignis;
    std::string schrittText;
    uint8_t schrittZeile = 0;
    uint32_t schrittBeginn = 0;
    std::unique_ptr<ty_Lektionsdatei> spieler;

    // What ending a lesson means for the program (the application's beendeLektion); none:
    // beendeWiedergabe.
    std::function<void()> beendeLektion;
    // Shows why a lesson stopped early (a German text in code page 437).
    std::function<void(std::string_view)> meldeFehler;

private:
    void fuehreSchrittAus(TEvent& e);
    void zeigeSchritt(TEvent& e);

    TGroup& programm_;
};
