/*
 * Supplies the clock the program asks for date and time, with a replaceable pointer in front of
 * the machine's own clock. Callers go through aktuelleUhr, which returns the installed clock or
 * else a system clock created on first use. The values derived from the time of day rest on the
 * virtual gibZeit, so they follow a test clock too.
 */
#include "dos/uhr.h"

#include <ctime>
#include <sys/time.h>

namespace {

// Returned by reference so that ty_UhrEinsatz can assign it; null stands for the system clock.
ty_Uhr*& eingesetzteUhr() {
    static ty_Uhr* uhr = nullptr;
    return uhr;
}

// The caller gets the raw instant as well, so hundredths and seconds come from one reading.
std::tm lokaleZeit(timeval& jetzt) {
    gettimeofday(&jetzt, nullptr);
    std::tm t{};
    const std::time_t sekunden = jetzt.tv_sec;
    localtime_r(&sekunden, &t);
    return t;
}

int16_t wochentagVon(int16_t jahr, int16_t monat, int16_t tag) {
    std::tm t{};
    t.tm_year = jahr - 1900;
    t.tm_mon = monat - 1;
    t.tm_mday = tag;
    // Noon keeps a summer time shift from moving the result into a neighbouring day; mktime then
    // fills in tm_wday.
    t.tm_hour = 12;
    t.tm_isdst = -1;
    std::mktime(&t);
    return int16_t(t.tm_wday);
}

int16_t monatslaenge(int16_t jahr, int16_t monat) {
    constexpr int16_t laengen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    return monat == 2 && schalt ? 29 : laengen[monat - 1];
}

}  // namespace

uint32_t ty_Uhr::gibTicks() {
    const ty_Systemzeit z = gibZeit();
    const double sekunden = z.stunde * 3600.0 + z.minute * 60.0 + z.sekunde + z.hundertstel / 100.0;
    // The fraction is cut off: 12:00:00 gives 43200 × 18.2065 = 786520.8, so 786520.
    return uint32_t(sekunden * 18.2065);
}

int32_t ty_Uhr::gibSekundenSeitMitternacht() {
    const ty_Systemzeit z = gibZeit();
    return z.stunde * 3600 + z.minute * 60 + z.sekunde;
}

ty_Systemdatum ty_Systemuhr::gibDatum() {
    timeval jetzt{};
    const std::tm t = lokaleZeit(jetzt);
    return {int16_t(t.tm_year + 1900), int16_t(t.tm_mon + 1), int16_t(t.tm_mday), int16_t(t.tm_wday)};
}

ty_Systemzeit ty_Systemuhr::gibZeit() {
    timeval jetzt{};
    const std::tm t = lokaleZeit(jetzt);
    return {int16_t(t.tm_hour), int16_t(t.tm_min), int16_t(t.tm_sec), int16_t(jetzt.tv_usec / 10000)};
}

ty_Testuhr::ty_Testuhr(const ty_Systemdatum& datum, const ty_Systemzeit& zeit) { stelle(datum, zeit); }

bool ty_Testuhr::setzeDatum(int16_t jahr, int16_t monat, int16_t tag) {
    datum_ = {jahr, monat, tag, wochentagVon(jahr, monat, tag)};
    return true;
}

// Going through setzeDatum computes the weekday afresh; the one in `datum` is ignored.
void ty_Testuhr::stelle(const ty_Systemdatum& datum, const ty_Systemzeit& zeit) {
    setzeDatum(datum.jahr, datum.monat, datum.tag);
    zeit_ = zeit;
}

void ty_Testuhr::laufe(int32_t sekunden) {
    int32_t gesamt = zeit_.stunde * 3600 + zeit_.minute * 60 + zeit_.sekunde + sekunden;
    // One day per pass: 31 December 23:59:50 plus 15 seconds makes 86405, which leaves 5 and moves
    // to 1 January, 00:00:05.
    while (gesamt >= 86400) {
        gesamt -= 86400;
        int16_t j = datum_.jahr, m = datum_.monat, t = int16_t(datum_.tag + 1);
        if (t > monatslaenge(j, m)) {
            t = 1;
            if (++m > 12) {
                m = 1;
                ++j;
            }
        }
        setzeDatum(j, m, t);
    }
    zeit_.stunde = int16_t(gesamt / 3600);
    zeit_.minute = int16_t(gesamt / 60 % 60);
    zeit_.sekunde = int16_t(gesamt % 60);
}

ty_Uhr& aktuelleUhr() {
    static ty_Systemuhr systemuhr;
    ty_Uhr* uhr = eingesetzteUhr();
    return uhr ? *uhr : systemuhr;
}

// The previous pointer is saved before it is overwritten, so nested objects must end in reverse
// order, and `uhr` must outlive its use.
ty_UhrEinsatz::ty_UhrEinsatz(ty_Uhr& uhr) : vorherige_(eingesetzteUhr()) { eingesetzteUhr() = &uhr; }

ty_UhrEinsatz::~ty_UhrEinsatz() { eingesetzteUhr() = vorherige_; }
