#include "streams/filestream.h"

#include <algorithm>

#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/laufzeitfehler.h"

namespace {

const char* modus(ty_Oeffnungsart art) {
    switch (art) {
        case ty_Oeffnungsart::lesen: return "rb";
        case ty_Oeffnungsart::neu: return "w+b";
        case ty_Oeffnungsart::lesenSchreiben: return "r+b";
    }
    return "rb";
}

}  // namespace

TFileStream::TFileStream(std::string_view name, ty_Oeffnungsart art, std::size_t puffer,
                         const TStreamRegistry& registry)
    : TStream(registry), name_(name) {
    const std::filesystem::path pfad = loeseDateiname(name);
    // A pipe, a directory or a device in place of an existing file is refused before it could
    // block or run without end.
    if (art == ty_Oeffnungsart::neu && istToterVerweis(pfad)) {
        setzeFehler(ty_Streamstatus::oeffnungsfehler, "Die Datei "_cp + name_ + " kann nicht angelegt werden."_cp);
        return;
    }
    if (art != ty_Oeffnungsart::neu) {
        if (const uint16_t fehler = pruefeLesedatei(pfad); fehler != 0 && fehler != rfDateiNichtGefunden) {
            setzeFehler(ty_Streamstatus::oeffnungsfehler, "Die Datei "_cp + name_ + " kann nicht geöffnet werden."_cp);
            return;
        }
    }
    datei_.reset(std::fopen(pfad.c_str(), modus(art)));
    if (!datei_) {
        setzeFehler(ty_Streamstatus::oeffnungsfehler, "Die Datei "_cp + name_ + " kann nicht geöffnet werden."_cp);
        return;
    }
    if (puffer > 0) {
        puffer_ = std::make_unique<char[]>(puffer);
        std::setvbuf(datei_.get(), puffer_.get(), _IOFBF, puffer);
    }
    if (std::fseek(datei_.get(), 0, SEEK_END) != 0) {
        setzeFehler(ty_Streamstatus::zugriffsfehler, "Die Datei "_cp + name_ + " kann nicht gelesen werden."_cp);
        return;
    }
    groesse_ = std::ftell(datei_.get());
    std::fseek(datei_.get(), 0, SEEK_SET);
}

TFileStream::~TFileStream() {
    // Closing flushes the buffer; the file pointer goes before the buffer it uses.
    datei_.reset();
}

void TFileStream::leere() {
    if (datei_ && std::fflush(datei_.get()) != 0)
        setzeFehler(ty_Streamstatus::schreibfehler, "Die Datei "_cp + name_ + " kann nicht geschrieben werden."_cp);
}

std::size_t TFileStream::lesen(char* ziel, std::size_t anzahl) {
    if (!datei_) return 0;
    // C streams need a positioning between writing and reading.
    if (zuletztGeschrieben_) std::fseek(datei_.get(), 0, SEEK_CUR);
    zuletztGeschrieben_ = false;
    const std::size_t n = std::fread(ziel, 1, anzahl, datei_.get());
    pos_ += static_cast<int64_t>(n);
    return n;
}

std::size_t TFileStream::schreiben(const char* quelle, std::size_t anzahl) {
    if (!datei_) return 0;
    if (!zuletztGeschrieben_) std::fseek(datei_.get(), 0, SEEK_CUR);
    zuletztGeschrieben_ = true;
    const std::size_t n = std::fwrite(quelle, 1, anzahl, datei_.get());
    pos_ += static_cast<int64_t>(n);
    groesse_ = std::max(groesse_, pos_);
    return n;
}

int64_t TFileStream::position() { return pos_; }

int64_t TFileStream::groesse() { return groesse_; }

bool TFileStream::positioniere(int64_t position) {
    // Positioning writes out the buffer first: its failure is a write error, not a bad position.
    if (zuletztGeschrieben_) leere();
    if (!ok() || !datei_ || std::fseek(datei_.get(), static_cast<long>(position), SEEK_SET) != 0) return false;
    pos_ = position;
    return true;
}
