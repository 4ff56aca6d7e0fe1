/*
 * Supplies the saver with chance, delay and raw input. beginneEingabe fetches the display driver,
 * holeEingabe polls it, and beendeEingabe ends raw mode and drops the pointer. Without an
 * initialised application only an end signal counts as input.
 */
#include "screensaver/schonerdienste.h"

#include "dos/uhr.h"
#include "tv/endesignal.h"
#include "tv/program.h"

#include <chrono>
#include <thread>

namespace {

TAnzeigetreiber* anzeigeDerAnwendung() {
    if (!TProgram::application || !TProgram::application->istInitialisiert()) return nullptr;
    return &TProgram::application->anzeige();
}

}  // namespace

ty_Schonerdienste::ty_Schonerdienste() = default;
ty_Schonerdienste::~ty_Schonerdienste() = default;

void ty_Schonerdienste::mischeZufall() { zufall_.seed(aktuelleUhr().gibTicks()); }

int16_t ty_Schonerdienste::zufall(int16_t bereich) {
    // Keeps the upper bound below from falling under 0, which the distribution does not allow;
    // bereich = 20 gives 0 to 19.
    if (bereich <= 1) return 0;
    return int16_t(std::uniform_int_distribution<int>(0, bereich - 1)(zufall_));
}

void ty_Schonerdienste::warte(int millisekunden) {
    std::this_thread::sleep_for(std::chrono::milliseconds(millisekunden));
}

void ty_Schonerdienste::beginneEingabe() {
    anzeige_ = anzeigeDerAnwendung();
    if (anzeige_) anzeige_->beginneRoheingabe();
}

// A signal that ends the program ends the saver as a key does; the event loop then ends it.
bool ty_Schonerdienste::holeEingabe() { return gibEndesignal() != 0 || (anzeige_ && anzeige_->holeRoheingabe()); }

void ty_Schonerdienste::beendeEingabe() {
    if (anzeige_) anzeige_->beendeRoheingabe();
    // Later polls then no longer reach the driver.
    anzeige_ = nullptr;
}
