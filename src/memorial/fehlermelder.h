#pragma once
// The shared error state into which the memorial-day operations record an error for later
// display (the application's deferred error record implements it).
#include <cstdint>
#include <string>
#include <string_view>

class ty_Fehlermelder {
public:
    virtual ~ty_Fehlermelder() = default;
    virtual bool fehlerVorhanden() const = 0;
    virtual void setzeFehler(uint16_t nummer, std::string_view text1, std::string_view text2) = 0;
};

// A plain error record for the command-line tool and tests: holds the last error.
class ty_Fehlerspeicher : public ty_Fehlermelder {
public:
    bool fehlerVorhanden() const override { return nummer != 0; }
    void setzeFehler(uint16_t n, std::string_view t1, std::string_view t2) override {
        nummer = n;
        text1 = std::string(t1.substr(0, 80));
        text2 = std::string(t2.substr(0, 80));
    }
    uint16_t nummer = 0;
    std::string text1;
    std::string text2;
};

// Error numbers of the memorial-day output.
enum : uint16_t {
    feSchreibfehler = 120,  // a write fault while writing memorial-day entries
    feNichtAngelegt = 121,  // a text file that cannot be created
};
