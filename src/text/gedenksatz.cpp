#include "text/gedenksatz.h"

#include <filesystem>
#include <system_error>

#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/laufzeitfehler.h"
#include "memorial/datenfehler.h"
#include "text/dateiwahl.h"
#include "text/werkzeug.h"

namespace fs = std::filesystem;

namespace {

// The size of a file found regardless of case; nullopt when there is none.
std::optional<std::uintmax_t> gibGroesse(const std::string& name) {
    std::error_code fehler;
    const fs::path pfad = loeseDateiname(name);
    if (!fs::is_regular_file(pfad, fehler)) return std::nullopt;
    const std::uintmax_t groesse = fs::file_size(pfad, fehler);
    if (fehler) return std::nullopt;
    return groesse;
}

std::string utf8(std::string_view cp437) { return cp437ZuUtf8(cp437); }

}  // namespace

void brichAufrufAb(std::string grund) { throw ty_Werkzeugabbruch{kFalscherAufruf, std::move(grund), true}; }

ty_Satznamen gibSatznamen(std::string_view basisCp437) {
    const std::string basis(basisCp437);
    // "", "." or "dir/" would give hidden files ".IDX" or "..IDX": a set needs a name of its own.
    const std::string_view name = std::string_view(basis).substr(basis.find_last_of("/\\") + 1);
    if (name.empty() || name == "." || name == "..")
        throw ty_Werkzeugabbruch{kFalscherAufruf,
                                 "--daten braucht den Namen eines Satzes (etwa --daten FAMILIE), nicht \"" +
                                     utf8(basis) + "\"."};
    // The set's files keep names of at most 79 characters; a longer one would name another file.
    if (basis.size() + 4 > maxNamenslaenge)
        throw ty_Werkzeugabbruch{kFalscherAufruf, "Der Name des Satzes " + utf8(basis) +
                                                      " ist zu lang: " + "BASIS.IDX darf höchstens " +
                                                      std::to_string(maxNamenslaenge) + " Zeichen haben."};
    return {basis, basis + ".IDX", basis + ".INH", basis + ".VRS"};
}

bool ty_Werkzeugrueckfrage::frage(std::string_view) { return antwort; }

void ty_Werkzeugrueckfrage::hinweis(std::string_view text) { fehler_ << alsMeldung(alsMeldungszeile(text)) << "\n"; }

std::string alsMeldungszeile(std::string_view cp437) {
    if (!cp437.empty() && cp437.front() == '\x03') cp437.remove_prefix(1);
    return cp437ZuUtf8(cp437);
}

std::string beschreibeLaufzeitfehler(const ty_Laufzeitfehler& fehler) {
    // A damaged file's description names the file itself.
    if (dynamic_cast<const ty_Datenfehler*>(&fehler)) return utf8(fehler.text());
    std::string text = fehler.text();
    if (text.empty()) text = "Laufzeitfehler " + std::to_string(fehler.nummer()) + ".";
    if (fehler.datei().empty()) return utf8(text);
    return utf8(fehler.datei()) + ": " + utf8(text);
}

std::string gibMeldungFehlenderIndex(const ty_Satznamen& namen) {
    return "Die Datei " + utf8(namen.idx) + " fehlt, aber " + utf8(namen.inh) +
           " enthält Daten. Nur das Programm TAGMERK kann den Index nach einer Rückfrage neu aufbauen; "
           "der Satz bleibt unverändert.";
}

std::unique_ptr<ty_Gedenkdatei> oeffneZumLesen(const std::optional<std::string>& basisUtf8, std::ostream& fehler) {
    const std::optional<std::string> basis = gibLesesatz(basisUtf8);
    if (!basis) return nullptr;
    const ty_Satznamen namen = gibSatznamen(*basis);

    // Something that is no ordinary file under a name of the set is not missing: opening names it.
    if (!eintragExistiertOhneFall(namen.idx)) {
        const auto inhalt = gibGroesse(namen.inh);
        if (!inhalt)
            throw ty_Werkzeugabbruch{1, "Den Satz " + utf8(namen.basis) + " gibt es nicht: die Datei " +
                                            utf8(namen.idx) + " fehlt."};
        // A set closed without ever holding an entry has empty files and no index.
        if (*inhalt == 0) return nullptr;
        throw ty_Werkzeugabbruch{1, gibMeldungFehlenderIndex(namen)};
    }
    // Opening would create a missing file of the set.
    for (const std::string* name : {&namen.inh, &namen.vrs})
        if (!eintragExistiertOhneFall(*name)) throw ty_Werkzeugabbruch{1, "Die Datei " + utf8(*name) + " fehlt."};

    ty_Werkzeugrueckfrage rueckfrage(fehler);
    return ty_Gedenkdatei::oeffne(namen.idx, namen.inh, namen.vrs, true, rueckfrage);
}

std::optional<ty_Jahrestagsregel> gibJahrestagsregelOption(const std::optional<std::string>& wert) {
    if (!wert) return std::nullopt;
    const std::optional<ty_Jahrestagsregel> regel = gibJahrestagsregel(*wert);
    if (!regel)
        brichAufrufAb("Unbekannte Regel \"" + *wert + "\" bei --jahrestage (feiern, jahrzeit, jahrzeit-beide, genau).");
    return regel;
}

std::unique_ptr<ty_Gedenkdatei> oeffneZumLesen(const std::optional<std::string>& basisUtf8, std::ostream& fehler,
                                               std::optional<ty_Jahrestagsregel> regel) {
    std::unique_ptr<ty_Gedenkdatei> datei = oeffneZumLesen(basisUtf8, fehler);
    if (datei && regel) datei->uebersteuereJahrestagsregel(*regel);
    return datei;
}
