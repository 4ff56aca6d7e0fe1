#pragma once
// What the memorial-day database asks of the user: the program answers with its message boxes,
// tests and the command-line tool answer directly.
#include <string_view>

class ty_Rueckfrage {
public:
    virtual ~ty_Rueckfrage() = default;
    // A Yes/No question; True for Yes. A text that begins with the character 3 is centred.
    virtual bool frage(std::string_view text) = 0;
    // An information box.
    virtual void hinweis(std::string_view text) = 0;
    // A long operation starts (the status line shows the items of the busy context).
    virtual void zeigeArbeit() {}
};

// Answers every question the same way and shows nothing, for what runs without anyone to ask.
class ty_FesteAntwort : public ty_Rueckfrage {
public:
    explicit ty_FesteAntwort(bool ja) : ja_(ja) {}
    bool frage(std::string_view) override { return ja_; }
    void hinweis(std::string_view) override {}

private:
    bool ja_;
};
