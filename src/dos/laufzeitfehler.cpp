/*
 * Builds the numbered run-time errors. A failed system call gets its number from
 * laufzeitfehlerVonErrno, the number picks its German text from a table of ranges, and the name of
 * the raising place is hashed into the two halves of the reported address. loeseLaufzeitfehlerAus
 * puts these together and throws.
 */
#include "dos/laufzeitfehler.h"

#include "dos/codepage.h"

#include <array>
#include <cerrno>

namespace {

// FNV-1a over the place's name: the same place always reports the same address.
uint32_t ortskennung(std::string_view ort) {
    uint32_t h = 2166136261u;
    for (char c : ort) {
        // The cast keeps characters above 127 from being sign-extended into the upper bits; the
        // multiplication wraps at 32 bits, as FNV-1a intends.
        h ^= uint8_t(c);
        h *= 16777619u;
    }
    return h;
}

// Both ends belong to the range. The ranges do not overlap, so their order in the table does not
// matter.
struct ty_Bereichstext {
    uint16_t von;
    uint16_t bis;
    const char* text;
};

// "#" stands for the error number.
constexpr std::array<ty_Bereichstext, 26> fehlertexte = {{
    {1, 1, "Fehler Nr. #."},
    {3, 3, "Fehler Nr. #."},
    {6, 6, "Fehler Nr. #."},
    {12, 12, "Fehler Nr. #."},
    {15, 18, "Fehler Nr. #."},
    {102, 106, "Fehler Nr. #."},
    {151, 151, "Fehler Nr. #."},
    {153, 158, "Fehler Nr. #."},
    {160, 161, "Fehler Nr. #."},
    {201, 201, "Fehler Nr. #."},
    {204, 204, "Fehler Nr. #."},
    {208, 213, "Fehler Nr. #."},
    {2, 2, "Datei nicht gefunden."},
    {4, 4,
     "Zu viele Dateien geöffnet.\nErhöhen Sie den Eintrag bei \"FILES=\" in Ihrer Datei CONFIG.SYS!\n(Vgl. Handbuch zu DOS)"},
    {5, 5, "Zugriff auf Datei verweigert."},
    {100, 100, "Fehler beim Lesen einer Datei."},
    {101, 101, "Diskette / Festplatte voll."},
    {150, 150, "Diskette ist schreibgeschützt."},
    {152, 152, "Laufwerk nicht bereit."},
    {159, 159, "Drucker hat kein Papier."},
    {162, 162, "Hardwarefehler. Evtl. ist die Diskette / Festplatte voll."},
    {200, 200, "Division durch Null."},
    {202, 203, "Arbeitsspeicher erschöpft (Fehler Nr. #)."},
    {214, 214, "Arbeitsspeicher erschöpft (Fehler Nr. #)."},
    {205, 207, "Zu große oder zu kleine Zahlen bei Rechnung verwendet (Fehler Nr. #)."},
    {215, 215, "Zu große oder zu kleine Zahlen bei Rechnung verwendet (Fehler Nr. #)."},
}};

}  // namespace

// A number without a table entry, such as 7, leaves text() empty.
ty_Laufzeitfehler::ty_Laufzeitfehler(uint16_t nummer, std::string_view ort, std::string datei)
    : ty_Laufzeitfehler(nummer, ort, gibLaufzeitfehlertext(nummer), std::move(datei)) {}

// The hash is split into its upper and lower 16 bits: 0x12345678 would give segment 0x1234 and
// offset 0x5678.
ty_Laufzeitfehler::ty_Laufzeitfehler(uint16_t nummer, std::string_view ort, std::string text, std::string datei)
    : ty_Ausnahme("Laufzeitfehler " + std::to_string(nummer) + " in " + std::string(ort), std::move(text),
                  std::move(datei)),
      nummer_(nummer),
      segment_(uint16_t(ortskennung(ort) >> 16)),
      offset_(uint16_t(ortskennung(ort))) {}

void loeseLaufzeitfehlerAus(uint16_t nummer, std::string_view ort, std::string datei) {
    throw ty_Laufzeitfehler(nummer, ort, std::move(datei));
}

std::string gibLaufzeitfehlertext(uint16_t nummer) {
    for (const auto& eintrag : fehlertexte) {
        if (nummer < eintrag.von || nummer > eintrag.bis) continue;
        std::string text = utf8ZuCp437(eintrag.text);
        const std::size_t stelle = text.find('#');
        // For 203 the text ends with "(Fehler Nr. 203)."; texts without "#" stay as they are.
        if (stelle != std::string::npos) text.replace(stelle, 1, std::to_string(nummer));
        return text;
    }
    return {};
}

// `sonst` is the number for every errno not listed: EIO gives 100 when the caller passes
// rfLesefehler.
uint16_t laufzeitfehlerVonErrno(int fehlernummer, uint16_t sonst) {
    switch (fehlernummer) {
        case ENOENT: return rfDateiNichtGefunden;
        case ENOTDIR: return rfPfadNichtGefunden;
        case EMFILE:
        // The limit of the process and that of the whole system are reported alike.
        case ENFILE: return rfZuVieleDateien;
        case EACCES:
        case EPERM:
        case EISDIR: return rfZugriffVerweigert;
        case ENOSPC:
        // A used-up quota counts as a full disk.
        case EDQUOT: return rfSchreibfehler;
        // The table's text for 150 reports a write-protected disk, which fits a read-only file
        // system.
        case EROFS: return 150;
        default: return sonst;
    }
}
