#include "tv/endesignal.h"

#include <csignal>
#include <initializer_list>

namespace {

// Written by the handler, the one thing a handler may safely do.
volatile std::sig_atomic_t endesignal = 0;

extern "C" void merkeSignal(int signal) {
    if (endesignal == 0) endesignal = signal;
}

}  // namespace

void installiereEndesignale() {
    struct sigaction aktion {};
    aktion.sa_handler = merkeSignal;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = 0;
    for (const int signal : {SIGHUP, SIGTERM, SIGINT}) ::sigaction(signal, &aktion, nullptr);
}

int gibEndesignal() { return endesignal; }

void pruefeEndesignal() {
    if (endesignal != 0) throw ty_Signalende(endesignal);
}
