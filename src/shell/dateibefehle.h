#pragma once
// The commands that work on whole files: reading memorial days in, switching the set, deleting a
// template file.
class ty_Anwendung;

// cmEinlesen: the file dialog until an accepted file is chosen, then its entries into the set.
void liesGedenktageEin(ty_Anwendung& app);
// cmDatenWechseln: the open set is closed and the chosen one opened in its place.
void wechsleGedenkdateien(ty_Anwendung& app);
// cmMusterLoeschen: deletes the chosen template file after the question, then rebuilds the
// template menus.
void loescheMusterdatei(ty_Anwendung& app);
