#pragma once
// The signals that end the program in order: SIGHUP (the terminal went away, a closed window or
// a killed tmux session), SIGTERM and SIGINT. Their handler only notes the signal; the event
// loop then raises ty_Signalende, which unwinds every open dialog (what was half typed in it is
// dropped) up to the main program, which closes the memorial-day set, gives the terminal back
// and ends.
//
// ty_Signalende is not an error but the way out of the event loop: it stays apart from the error
// base ty_Ausnahme, so that no handler of errors stops it on its way to the main program.
#include <exception>

class ty_Signalende : public std::exception {
public:
    explicit ty_Signalende(int signal) : signal_(signal) {}
    int signal() const { return signal_; }
    const char* what() const noexcept override { return "Signal"; }

private:
    int signal_;
};

// Installs the handlers for SIGHUP, SIGTERM and SIGINT (without restarting interrupted calls,
// so that a waiting read returns at once).
void installiereEndesignale();

// The number of the first ending signal that arrived, 0 while none did.
int gibEndesignal();

// Raises ty_Signalende when an ending signal arrived.
void pruefeEndesignal();
