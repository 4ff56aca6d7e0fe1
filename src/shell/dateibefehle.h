#pragma once
// The commands that work on whole files: reading memorial days in, switching the set, deleting a
// template file.
#include <optional>
#include <string>
#include <string_view>

class ty_Anwendung;

// The file chosen in the program's file dialog (a file of the current directory by its name
// alone); none when it was cancelled. `knopf` names the default button (else the title does).
std::optional<std::string> waehleDatei(ty_Anwendung& app, std::string_view muster, const std::string& titel,
                                       std::string_view vorschlag = {}, const std::string& knopf = {});

// cmEinlesen: the file dialog until an accepted file is chosen, then its entries into the set.
void liesGedenktageEin(ty_Anwendung& app);
// cmDatenWechseln: the open set is closed and the chosen one opened in its place.
void wechsleGedenkdateien(ty_Anwendung& app);
// cmMusterLoeschen: deletes the chosen template file after the question, then rebuilds the
// template menus.
void loescheMusterdatei(ty_Anwendung& app);
