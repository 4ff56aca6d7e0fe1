#pragma once
// The system clock behind one interface, so that tests run on a fixed day and never touch the
// machine's clock.
#include <cstdint>

struct ty_Systemdatum {
    int16_t jahr = 0;
    int16_t monat = 0;
    int16_t tag = 0;
    int16_t wochentag = 0;  // 0 = Sunday
};

struct ty_Systemzeit {
    int16_t stunde = 0;
    int16_t minute = 0;
    int16_t sekunde = 0;
    int16_t hundertstel = 0;
};

class ty_Uhr {
public:
    virtual ~ty_Uhr() = default;
    virtual ty_Systemdatum gibDatum() = 0;
    virtual ty_Systemzeit gibZeit() = 0;
    // Set the clock; false when the clock was not changed.
    virtual bool setzeDatum(int16_t jahr, int16_t monat, int16_t tag) = 0;
    virtual bool setzeZeit(const ty_Systemzeit& zeit) = 0;
    // The PC timer's ticks since midnight (18.2065 per second).
    virtual uint32_t gibTicks();
    virtual int32_t gibSekundenSeitMitternacht();
};

// The machine's clock in local time. It is never set: the system's time zone already keeps it
// in summer or winter time, so a correction by the program would always be wrong.
class ty_Systemuhr : public ty_Uhr {
public:
    ty_Systemdatum gibDatum() override;
    ty_Systemzeit gibZeit() override;
    bool setzeDatum(int16_t, int16_t, int16_t) override { return false; }
    bool setzeZeit(const ty_Systemzeit&) override { return false; }
};

// A clock that stands still unless set or advanced; setting it changes only this object.
class ty_Testuhr : public ty_Uhr {
public:
    ty_Testuhr() = default;
    ty_Testuhr(const ty_Systemdatum& datum, const ty_Systemzeit& zeit);
    ty_Systemdatum gibDatum() override { return datum_; }
    ty_Systemzeit gibZeit() override { return zeit_; }
    bool setzeDatum(int16_t jahr, int16_t monat, int16_t tag) override;
    bool setzeZeit(const ty_Systemzeit& zeit) override {
        zeit_ = zeit;
        return true;
    }
    void stelle(const ty_Systemdatum& datum, const ty_Systemzeit& zeit);
    // Advances the time of day; the date rolls over at midnight.
    void laufe(int32_t sekunden);

private:
    ty_Systemdatum datum_{2000, 1, 1, 6};
    ty_Systemzeit zeit_{12, 0, 0, 0};
};

// The clock in use: the system clock unless a ty_UhrEinsatz has installed another.
ty_Uhr& aktuelleUhr();

// Installs a clock for the lifetime of this object and restores the previous one afterwards.
class ty_UhrEinsatz {
public:
    explicit ty_UhrEinsatz(ty_Uhr& uhr);
    ~ty_UhrEinsatz();
    ty_UhrEinsatz(const ty_UhrEinsatz&) = delete;
    ty_UhrEinsatz& operator=(const ty_UhrEinsatz&) = delete;

private:
    ty_Uhr* vorherige_;
};
