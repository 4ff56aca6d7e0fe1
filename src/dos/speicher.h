#pragma once
// Free memory as the program's checks see it (the heap limits for graphics, help and dialogs),
// behind a seam so that tests reach the low-memory paths.
#include <cstddef>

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
