#pragma once
// Reading the memorial days of another set (".INH" with its ".IDX" and ".VRS") or of a ".DTN"
// resource file into the open set, the checks of the chosen file, and writing a ".DTN" file.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "memorial/gedenkdatei.h"
#include "memorial/rueckfrage.h"

// True for the name of a private working copy of a set's file ("TAGMERK.INH.zkr_tmp.a8Z3kq"),
// in any case.
bool istArbeitskopie(std::string_view name);

// False, after an information box, for the working copies and the tutorial set.
bool pruefeEinlesbar(std::string_view name, ty_Rueckfrage& rueckfrage);

enum class ty_Einleseart : uint8_t { keine, satz, dtn };

struct ty_Einlesewahl {
    ty_Einleseart art = ty_Einleseart::keine;
    std::string name;  // in upper case
};

// The checks of a chosen file: it must exist, be an ".INH" file or a ".DTN" file other than
// "MESZ.DTN", be readable (pruefeEinlesbar), and the user must confirm. `keine` after a message
// or a No; the caller then offers the file dialog again.
ty_Einlesewahl pruefeEinlesedatei(std::string_view name, ty_Rueckfrage& rueckfrage);

// What one reading in did, and whether entries already in the set are to be skipped.
struct ty_Einlesebericht {
    bool ohneDoppelte = false;
    // Before anything is inserted, ask whether the entries the set already holds are to be left
    // out (the program asks, the tool has --ohne-doppelte); the answer sets ohneDoppelte.
    bool doppelteErfragen = false;
    int32_t eingelesen = 0;
    // Entries of the file that the set already held (same day, month, area and description).
    int32_t vorhanden = 0;
    // The entries left out, by ty_Eintragsmangel (art first).
    std::array<int32_t, anzahlMaengel> uebersprungen{};

    int32_t gesamtUebersprungen() const;
    // "2 Einträge übersprungen: 1 mit ungültigem Tag oder Monat, 1 mit ..." in code page 437;
    // empty when none was left out.
    std::string gibUebersprungText() const;
    // "2 Einträge waren schon im Satz und wurden ausgelassen." (or "... trotzdem eingelesen.") in
    // code page 437; empty when the set held none of them.
    std::string gibVorhandenText() const;
};

// Inserts every entry of the set with this ".INH" name (opened directly, so nothing of it is
// written) that passes the checks. Damage of the source is a run-time error, raised before
// anything is inserted.
void liesSatzEin(ty_Gedenkdatei& ziel, std::string_view inhName, ty_Rueckfrage& rueckfrage, ty_Einlesebericht& bericht);
// Inserts every entry of the ".DTN" file that passes the checks, with the years 3 to 9999 and
// "nicht löschen". A file that is not a resource file, or lacks "Liste" or one of its entries,
// gives a German message and inserts nothing (result False).
bool liesDtnEin(ty_Gedenkdatei& ziel, std::string_view dtnName, ty_Rueckfrage& rueckfrage, ty_Einlesebericht& bericht);
// Inserts the data records that pass the checks, counting in `bericht` what is left out and what
// the set already held (skipped with ohneDoppelte), as reading in a file does. An entry is held
// already when the set or an earlier record has its day, month, area and description, or when
// `bekannt` (empty, or one flag per record) says the caller recognised it otherwise.
void fuegeGeprueftEin(ty_Gedenkdatei& ziel, std::span<const ty_Eintragsdaten> saetze, ty_Einlesebericht& bericht,
                      ty_Rueckfrage& rueckfrage, std::span<const bool> bekannt = {});
// "3 Einträge sind schon im Satz: auslassen?" in code page 437.
std::string gibDoppeltfrage(int32_t vorhanden);
// Reads in what pruefeEinlesedatei accepted; shows the busy status first.
bool liesEin(ty_Gedenkdatei& ziel, const ty_Einlesewahl& wahl, ty_Rueckfrage& rueckfrage, ty_Einlesebericht& bericht);

// One entry of a ".DTN" file to be written.
struct ty_Dtneintrag {
    int32_t tag = 0;
    int32_t monat = 0;
    std::string beschreibung;  // at most 50 characters
    int32_t vorausTage = 0;    // 0 .. 99
    int16_t bedeutung = 0;
    int16_t bereich = 0;
};

// Writes a ".DTN" file; entries of the same day get the numbers 1, 2, ... (moved on where a name
// would repeat). Throws ty_Streamfehler when the file cannot be written or an entry does not fit
// its fields.
void schreibeDtn(std::string_view name, std::span<const ty_Dtneintrag> eintraege);
