#pragma once
// The dialog "Umstellen auf Sommer- bzw. Winterzeit": whether the clock is switched to summer
// and winter time automatically.
class ty_Anwendung;

// Shows the setting; unless cancelled, takes the choice over and writes it as the settings line
// (line 1 of "TAGMERK.INI"). The clock itself is left to the next check.
void zeigeSommerzeitDialog(ty_Anwendung& app);
