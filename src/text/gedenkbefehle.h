#pragma once
// The tool's commands on the memorial-day database:
//
//   tagmerk-text uebersicht [--daten BASIS] [--optionen N]
//   tagmerk-text einlesen QUELLE [--daten BASIS] [--ohne-doppelte]
//
// Both take the command line split by zerlegeAufruf; wrong usage and refusals are thrown as
// ty_Werkzeugabbruch, errors of the database's files as its run-time errors.
#include <memory>
#include <ostream>
#include <string>

#include "memorial/einlesen.h"
#include "memorial/gedenkdatei.h"
#include "memorial/rueckfrage.h"
#include "text/aufruf.h"
#include "text/gedenksatz.h"

// Writes the overview of the set (options word N, default 7) in UTF-8; the set is only read.
int zeigeUebersicht(const ty_Aufruf& aufruf, std::ostream& aus, std::ostream& fehler);

// Reads the set QUELLE (an ".INH" file) or the ".DTN" file QUELLE into the set BASIS through
// working copies that replace the set's files only when everything was read in; prints how many
// entries were read in, how many were left out and why, and how many the set already held
// (which --ohne-doppelte leaves out).
int liesGedenktageEin(const ty_Aufruf& aufruf, std::ostream& aus, std::ostream& fehler);

// Opens the set for changes, through working copies. A set whose index is missing beside data
// would need the rebuild question, which the tool cannot ask: it is refused (ty_Werkzeugabbruch)
// before anything is touched.
std::unique_ptr<ty_Gedenkdatei> oeffneZumAendern(const ty_Satznamen& namen, ty_Rueckfrage& rueckfrage);

// Commits the set after reading in, then reports: `ergebnis` (UTF-8, without its full stop),
// the entries the checks left out and those the set already held. From the commit on the entries
// are read in, so a commit that the next opening completes and a report that cannot be written
// are said on `fehler` but are no failure. Result: kErfolg.
int schliesseNachEinlesen(ty_Gedenkdatei& datei, const ty_Satznamen& ziel, const ty_Einlesebericht& bericht,
                          const std::string& ergebnis, std::ostream& aus, std::ostream& fehler);

// Until it is released, closing the set discards every change.
class ty_Verwerfen {
public:
    explicit ty_Verwerfen(ty_Gedenkdatei& datei) : datei_(datei) {}
    ~ty_Verwerfen() {
        if (aktiv_) datei_.verwerfen = true;
    }
    ty_Verwerfen(const ty_Verwerfen&) = delete;
    ty_Verwerfen& operator=(const ty_Verwerfen&) = delete;
    void gibFrei() { aktiv_ = false; }

private:
    ty_Gedenkdatei& datei_;
    bool aktiv_ = true;
};
