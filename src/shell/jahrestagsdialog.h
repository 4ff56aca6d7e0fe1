#pragma once
// The choice of a set's rule for anniversaries in years that lack or move their day (Adar in
// leap years, a missing 30th, 29 February), opened from the memorial-day window.
#include <array>
#include <memory>
#include <string>

#include "calendar/jahrestage.h"
#include "oberflaeche/hilfedialog.h"

// The rules as the window names them ("wie gefeiert", "als Jahrzeit", ...), code page 437.
const std::string& gibRegeltext(ty_Jahrestagsregel regel);

// The dialog: four radio buttons in the order of ty_Jahrestagsregel, OK, Abbruch and Hilfe.
std::unique_ptr<ty_Dialog> erzeugeJahrestagsdialog();

// Runs the dialog on the rule; True when the user chose OK (the rule then holds the choice).
bool waehleJahrestagsregel(ty_Jahrestagsregel& regel);
