#pragma once
// An open file descriptor with one owner: closed when the owner goes, on every path, and moved
// but never copied. Reads and writes are repeated when a signal interrupts them, so that callers
// see only real errors.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include <sys/types.h>

// What a transfer moved, and the error number of the call that stopped it early (0: it stopped
// at the end of the file, or a write took nothing).
struct ty_Uebertragung {
    std::size_t anzahl = 0;
    int fehler = 0;
    // The error number, or `sonst` when the transfer stopped without one.
    int fehlerOder(int sonst) const { return fehler != 0 ? fehler : sonst; }
};

// The same transfers on a descriptor that someone else owns (the terminal's).
ssize_t liesVon(int fd, std::span<uint8_t> puffer);
ty_Uebertragung schreibeAllesIn(int fd, std::span<const uint8_t> daten);
ty_Uebertragung schreibeAllesIn(int fd, std::string_view text);

// Where a copy between two files stopped early, and the error number of the failed call (0: a
// write that took nothing).
struct ty_Kopierfehler {
    enum class ty_Seite : uint8_t { keine, lesen, schreiben };
    ty_Seite seite = ty_Seite::keine;
    int fehler = 0;
};

class ty_Dateihandle {
public:
    ty_Dateihandle() = default;
    // Takes over `fd` (negative: no file, as a failed open returns).
    explicit ty_Dateihandle(int fd) : fd_(fd) {}
    ~ty_Dateihandle();
    ty_Dateihandle(ty_Dateihandle&& anderer) noexcept : fd_(anderer.gibFrei()) {}
    ty_Dateihandle& operator=(ty_Dateihandle&& anderer) noexcept;
    ty_Dateihandle(const ty_Dateihandle&) = delete;
    ty_Dateihandle& operator=(const ty_Dateihandle&) = delete;

    int fd() const { return fd_; }
    bool offen() const { return fd_ >= 0; }
    // Hands the descriptor to the caller, who closes it.
    int gibFrei();
    // Closes now; the error number of close, 0 when it succeeded or nothing was open.
    int schliesse();
    // The size of the open file when it is an ordinary one; nullopt for a pipe, a device, a
    // directory or a file that cannot be asked, whose reading could wait or never end.
    std::optional<off_t> gewoehnlicheGroesse() const;
    // True for an ordinary file with one name only, owned by `besitzer`: no other name, link or
    // device hides behind it, so writing it changes nothing else.
    bool istEinfacheDateiVon(uid_t besitzer) const;

    // One read of at most the buffer: the bytes read, 0 at the end, -1 with errno on error.
    ssize_t lies(std::span<uint8_t> puffer) const { return liesVon(fd_, puffer); }
    // Reads until the buffer is full or the file ends (from `stelle` on when given, without
    // moving the file position).
    ty_Uebertragung liesVoll(std::span<uint8_t> puffer) const;
    ty_Uebertragung liesVollAb(std::span<uint8_t> puffer, off_t stelle) const;
    // Writes all bytes unless an error or a write that takes nothing stops it.
    ty_Uebertragung schreibeVoll(std::span<const uint8_t> daten) const { return schreibeAllesIn(fd_, daten); }
    ty_Uebertragung schreibeVollAb(std::span<const uint8_t> daten, off_t stelle) const;
    // Copies the rest of this file into `ziel`, a buffer's worth at a time.
    ty_Kopierfehler kopiereNach(const ty_Dateihandle& ziel, std::span<uint8_t> puffer) const;

private:
    int fd_ = -1;
};
