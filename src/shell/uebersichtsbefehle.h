#pragma once
// The commands of the overview of memorial days and of saving a text window's text.
#include <cstdint>

class ty_Anwendung;

// The options of the overview when a command starts: all three groups of areas, short form.
inline constexpr uint16_t uebersichtStandard = 7;

// cmUebersichtAnzeigen: the options dialog, then, once it is confirmed, the active window closed
// and the overview in a text window from its first line.
void zeigeUebersicht(ty_Anwendung& app);
// cmUebersichtSpeichern: the save dialog with the options, then, once it is confirmed, the
// active window closed and the overview into a text file;
// a file that cannot be created records error 121.
void speichereUebersicht(ty_Anwendung& app);
// cmTextSpeichern: the text of the newest text window into a text file (nothing without one).
void speichereFenstertext(ty_Anwendung& app);
