#pragma once
// The year list: the years of a range that meet a condition, ten to a line in a text window.
class ty_Anwendung;

// Asks for the range and the condition in the date dialog's condition mode (a fresh record
// every time: 1000 to 2500, entry 1, condition 0); once it is confirmed closes the active
// window, shows the busy status line while the years
// are written and inserts the window, scrolled to its first line, once they all are.
void zeigeJahresliste(ty_Anwendung& app);
