#pragma once
// How the program joins the memorial-day database: its questions answered with message boxes,
// the open set as the source of the templates' memorial-day lists, and opening a set so that a
// set the program cannot have does not end it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "memorial/gedenkdatei.h"
#include "memorial/rueckfrage.h"
#include "templates/gedenkdateiquelle.h"

class ty_Anwendung;

class ty_Dialogrueckfrage : public ty_Rueckfrage {
public:
    // A confirmation box with Yes and No.
    bool frage(std::string_view text) override;
    void hinweis(std::string_view text) override;
    // Paints the busy status line.
    void zeigeArbeit() override;
};

// The German reason of a run-time error of the database, naming its file.
std::string gibFehlergrund(const ty_Laufzeitfehler& fehler);

// Commits the set's changes at once, so that another program sees them and a closed terminal
// loses nothing. A commit that fails is shown with its reason; the changes stay in the working
// copies and the next change (or the end) commits them again.
void uebernimmAenderungen(ty_Gedenkdatei& datei);

// A set chosen in the file dialog with this title (and default button `knopf`, else one named
// after the title) on "*.INH", proposing `vorschlag`. The ".INH" name of an existing set comes as
// it is on disk; that of a new one as typed, with its extension in the case of its name. None when
// the dialog is cancelled or the name is refused by pruefeEinlesbar (the working copies and the
// tutorial set), which shows its message.
std::optional<std::string> waehleAnderenSatz(ty_Anwendung& app, const std::string& titel, const std::string& vorschlag,
                                             ty_Rueckfrage& rueckfrage, const std::string& knopf = {});
// Whether a set of this ".INH" name has files (its ".INH" or ".IDX", names without regard to case).
bool satzExistiert(std::string_view inh);
// The name of a set as the user gave it: the ".INH" name without its folder and extension.
std::string gibSatzbasis(std::string_view inh);
// The name of the set's ".IDX" or ".VRS" file (`erweiterung` in capitals) beside the ".INH" name,
// its extension in the case of the ".INH" name's.
std::string gibBegleitname(std::string_view inh, std::string_view erweiterung);

// Opens the set of the ".INH" name `inh` (its ".IDX" and ".VRS" beside it) for changes. A set
// that another program is changing is named in a box that offers to try again, to choose another
// set or to end. At start (`beimStart`) a set that cannot be opened at all is named with its
// reason, and another or a new, empty set may be chosen instead; later the reason is shown and
// nullptr returned. nullptr also when the user ends or declines to rebuild a set without index.
// No working copy is ever left behind.
std::unique_ptr<ty_Gedenkdatei> oeffneSatzImProgramm(ty_Anwendung& app, std::string inh, bool beimStart);
