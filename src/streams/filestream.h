#pragma once
// A buffered stream over a file. The name is a program file name (code page 437, DOS
// separators, found regardless of case, see dos/dateien.h). A file that cannot be opened leaves
// the stream in the state `oeffnungsfehler` with the reason.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "streams/stream.h"

enum class ty_Oeffnungsart : uint8_t {
    lesen,           // an existing file, read only
    neu,             // created (an existing file is emptied), read and write
    lesenSchreiben,  // an existing file, read and write
};

class TFileStream : public TStream {
public:
    TFileStream(std::string_view name, ty_Oeffnungsart art, std::size_t puffer = 1024,
                const TStreamRegistry& registry = streamRegistry());
    ~TFileStream() override;

    void leere() override;
    bool offen() const { return datei_ != nullptr; }
    std::string_view dateiname() const override { return name_; }

protected:
    std::size_t lesen(char* ziel, std::size_t anzahl) override;
    std::size_t schreiben(const char* quelle, std::size_t anzahl) override;
    int64_t position() override;
    int64_t groesse() override;
    bool positioniere(int64_t position) override;

private:
    struct Schliesser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::string name_;
    std::unique_ptr<char[]> puffer_;
    std::unique_ptr<std::FILE, Schliesser> datei_;
    int64_t groesse_ = 0;
    int64_t pos_ = 0;  // kept here: asking the C stream would cost a system call per field
    bool zuletztGeschrieben_ = false;
};
