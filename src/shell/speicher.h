#pragma once
// Free memory as the program's checks see it (the heap limits for graphics, help and dialogs),
// behind a seam so that tests reach the low-memory paths.
#include <cstddef>
#include <cstdint>
#include <functional>

class ty_Speicherauskunft {
public:
    virtual ~ty_Speicherauskunft() = default;
    // The largest block that can be had in one piece, and all free memory.
    virtual std::size_t groessterBlock();
    virtual std::size_t gesamtFrei();
};

// The answer in use: what the system reports as available, unless a test installed another.
ty_Speicherauskunft& aktuellerSpeicher();

class ty_SpeicherEinsatz {
public:
    explicit ty_SpeicherEinsatz(ty_Speicherauskunft& auskunft);
    ~ty_SpeicherEinsatz();
    ty_SpeicherEinsatz(const ty_SpeicherEinsatz&) = delete;
    ty_SpeicherEinsatz& operator=(const ty_SpeicherEinsatz&) = delete;

private:
    ty_Speicherauskunft* vorher_;
};

// A fixed answer (tests).
class ty_FesterSpeicher : public ty_Speicherauskunft {
public:
    ty_FesterSpeicher(std::size_t block, std::size_t gesamt) : block(block), gesamt(gesamt) {}
    std::size_t groessterBlock() override { return block; }
    std::size_t gesamtFrei() override { return gesamt; }
    std::size_t block;
    std::size_t gesamt;
};

// The framework's safety reserve that every request must leave free.
inline constexpr std::size_t kSicherheitsreserve = 4096;

class ty_Grafiktreiber;

// Flags of genugSpeicher: 1 and 2 may free the graphics driver, 2 also closes the active
// window, 4 asks for one block instead of the total.
enum : uint16_t { gsGrafikFreigeben = 1, gsFensterSchliessen = 2, gsEinBlock = 4 };

// Is there memory for `groesse` bytes beyond the safety reserve? If not, frees what the flags
// allow (the graphics driver, then the active window through `speicherFreigeben`, the
// application's OutOfMemory) and tests once more.
bool genugSpeicher(std::size_t groesse, uint16_t flags, ty_Grafiktreiber* grafik,
                   const std::function<void()>& speicherFreigeben);
