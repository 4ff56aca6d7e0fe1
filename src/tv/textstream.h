#pragma once
// A text output stream for ordinary C++ stream output into a view: what is written is handed
// to the view in pieces of at most 128 characters, after every output operation.
#include <array>
#include <ostream>
#include <streambuf>
#include <string_view>

class TTextsenke {
public:
    virtual ~TTextsenke() = default;
    virtual void schreibeText(std::string_view stueck) = 0;
};

class TTextStreambuf : public std::streambuf {
public:
    static constexpr std::size_t stueckGroesse = 128;

    TTextStreambuf();
    void verbinde(TTextsenke* ziel);
    TTextsenke* ziel() const { return senke; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    void gibWeiter();
    std::array<char, stueckGroesse> puffer{};
    TTextsenke* senke = nullptr;
};

class TTextStream : public std::ostream {
public:
    TTextStream();
    // Connects the stream to a view and opens it for writing; without a view output is lost.
    void oeffne(TTextsenke& ziel);
    // Hands on what is still buffered and disconnects.
    void schliesse();
    bool istOffen() const { return buf.ziel() != nullptr; }

private:
    TTextStreambuf buf;
};
