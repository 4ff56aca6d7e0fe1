#pragma once
// The services of the platform that the screen saver uses besides the graphics: random numbers
// seeded from the clock, a delay, and reading keyboard and mouse without waiting. Tests put in
// their own to script the picture's path and to run without delays.
#include <cstdint>
#include <random>

class TAnzeigetreiber;

class ty_Schonerdienste {
public:
    ty_Schonerdienste();
    virtual ~ty_Schonerdienste();
    ty_Schonerdienste(const ty_Schonerdienste&) = delete;
    ty_Schonerdienste& operator=(const ty_Schonerdienste&) = delete;

    // Seeds the random numbers from the timer ticks of the clock in use.
    virtual void mischeZufall();
    // A random number 0 .. bereich − 1.
    virtual int16_t zufall(int16_t bereich);
    virtual void warte(int millisekunden);

    // Input while the graphics screen is shown, read raw through the application's display
    // driver. holeEingabe is true for a key or any mouse event, which it consumes.
    virtual void beginneEingabe();
    virtual bool holeEingabe();
    virtual void beendeEingabe();

private:
    std::mt19937 zufall_;
    TAnzeigetreiber* anzeige_ = nullptr;
};
