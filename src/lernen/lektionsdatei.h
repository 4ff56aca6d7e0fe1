#pragma once
// A lesson script: one step per line, four event words, the waiting time in hundredths of a
// second (negative: wait for the step's key, at most that long), the screen row of the message
// box and the rest of the line as the step's text.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "tv/events.h"

// The PC timer's ticks in a day: the tick counter starts again at 0 at midnight.
inline constexpr uint32_t ticksProTag = 1573040;

// Hundredths of a second as timer ticks (18.2065 per second), rounded, keeping the sign.
int32_t inTicks(int32_t hundertstel);

class ty_Lektionsdatei {
public:
    // Opens the script for reading, or creates it for writing. A script that cannot be opened
    // sets `ende` at once.
    ty_Lektionsdatei(std::string_view name, bool schreiben);
    ~ty_Lektionsdatei();
    ty_Lektionsdatei(const ty_Lektionsdatei&) = delete;
    ty_Lektionsdatei& operator=(const ty_Lektionsdatei&) = delete;

    // Reads the next step; `warten` comes back in ticks, `text` in code page 437 (a line written
    // in UTF-8 is converted). Lines of blanks only are passed over. True when `ende` is set
    // afterwards: a step could not be read (fehler() says why), or the end of the script was
    // reached after this step.
    bool liesSchritt(TEvent& ereignis, int32_t& warten, uint8_t& zeile, std::string& text);

    // Appends a step to a script created for writing (`warten` in hundredths of a second).
    // False when the script is not open for writing or the line could not be written.
    bool schreibeSchritt(const TEvent& ereignis, int32_t warten, uint8_t zeile, std::string_view text);

    // Why reading stopped, in German; empty when the script simply ended.
    const std::string& fehler() const { return fehler_; }

    const bool schreiben;
    bool ende = false;

private:
    void melde(std::string_view grund);

    std::string name_;
    std::ifstream lesen_;
    std::ofstream schreiben_;
    int32_t zeilennummer_ = 0;
    std::string fehler_;
};
