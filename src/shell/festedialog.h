#pragma once
// The dialog "Feste und Feiertage" (Extras): the Land whose public holidays are shown, the
// Jewish feasts (Diaspora, Israel or none, Rosch Chodesch), the Islamic and the Coptic feasts,
// and the Protestant Sunday names by the order of readings.
#include <array>
#include <cstddef>
#include <memory>

#include "templates/festeinstellungen.h"

class ty_Anwendung;
class ty_Dialog;

// The dialog's data record: the Land (0 none, then the Länder in the engine's order), the Jewish
// feasts (0 Diaspora, 1 Israel, 2 none), the further feasts (bit 0 Rosch Chodesch, bit 1
// Islamic, bit 2 Coptic) and the Perikopen names (bit 0), one little-endian word each.
using ty_Festsatz = std::array<std::byte, 8>;
ty_Festsatz gibFestsatz(const ty_Festeinstellungen& einstellungen);
ty_Festeinstellungen liesFestsatz(const ty_Festsatz& satz);

std::unique_ptr<ty_Dialog> baueFestedialog();

// Shows the settings; unless cancelled, takes the choice over, writes it into "TAGMERK.INI" and
// redraws the desktop, so that an open month sheet shows the feasts chosen.
void zeigeFestedialog(ty_Anwendung& app);
