#pragma once
// The memorial-day set of the command-line tool: its names from "--daten BASIS", the answers
// the tool gives to the database's questions, and opening a set only to read it.
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "dos/laufzeitfehler.h"
#include "memorial/gedenkdatei.h"
#include "memorial/rueckfrage.h"

// A command that cannot go on: the exit status and the German message for standard error;
// `mitAufruf` adds the usage text. The message is a line for the terminal, so it is kept in UTF-8
// and the base's text stays empty.
class ty_Werkzeugabbruch : public ty_Ausnahme {
public:
    ty_Werkzeugabbruch(int status, std::string meldung, bool mitAufruf = false)
        : ty_Ausnahme("Abbruch des Werkzeugs", {}), status(status), meldung(std::move(meldung)), mitAufruf(mitAufruf) {}
    int status;
    std::string meldung;
    bool mitAufruf;
};

// Wrong usage: throws ty_Werkzeugabbruch with status 2, the reason and the usage text.
[[noreturn]] void brichAufrufAb(std::string grund);

// The three file names of a set (code page 437).
struct ty_Satznamen {
    std::string basis, idx, inh, vrs;
};
ty_Satznamen gibSatznamen(std::string_view basisCp437);

// The tool cannot show a dialog: information goes to standard error (UTF-8, without the
// centring character), and a question is answered with `antwort`.
class ty_Werkzeugrueckfrage : public ty_Rueckfrage {
public:
    explicit ty_Werkzeugrueckfrage(std::ostream& fehler) : fehler_(fehler) {}
    bool frage(std::string_view text) override;
    void hinweis(std::string_view text) override;

    // The answer to every question: the tool confirms only what its command line asked for.
    bool antwort = false;

private:
    std::ostream& fehler_;
};

// A message of the database (code page 437) as one line for standard error.
std::string alsMeldungszeile(std::string_view cp437);

// The German text of a run-time error raised by the database: the description of a damaged file,
// or the file concerned with the report line of the error number.
std::string beschreibeLaufzeitfehler(const ty_Laufzeitfehler& fehler);

// The message for a set whose index is missing while its ".INH" file holds data: only the
// program can rebuild the index, after asking.
std::string gibMeldungFehlenderIndex(const ty_Satznamen& namen);

// Opens the set for reading only: its own files, directly, so that nothing of it is written or
// created (a commit whose last steps failed is read from the files it committed). The set is
// looked up by gibLesesatz: without a base name the set "TAGMERK" of the current directory, else
// the one of the data directory. nullptr:
// no memorial days (no default set, or a set that was closed without ever holding an entry). A
// set that cannot be read unchanged (index missing beside data, a file missing) throws
// ty_Werkzeugabbruch; a damaged one raises the database's run-time error.
std::unique_ptr<ty_Gedenkdatei> oeffneZumLesen(const std::optional<std::string>& basisUtf8, std::ostream& fehler);

// The rule of "--jahrestage REGEL" (feiern, jahrzeit, jahrzeit-beide, genau); nullopt without the
// option. An unknown name ends the command as wrong usage.
std::optional<ty_Jahrestagsregel> gibJahrestagsregelOption(const std::optional<std::string>& wert);

// As oeffneZumLesen; with a rule of --jahrestage the set's days are looked up under that rule in
// place of the set's own (the set is not changed).
std::unique_ptr<ty_Gedenkdatei> oeffneZumLesen(const std::optional<std::string>& basisUtf8, std::ostream& fehler,
                                               std::optional<ty_Jahrestagsregel> regel);
