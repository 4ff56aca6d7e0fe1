#pragma once
// Whether the terminal type in TERM can show the full screen, asked before the screen is taken
// over: curses would otherwise end the program or fail half-way.
enum class ty_Terminaltyp { geeignet, ungesetzt, unbekannt, ungeeignet };

// `dateinummer`: the terminal's file descriptor. `ungeeignet`: known, but without a cursor that
// can be placed (as "dumb").
ty_Terminaltyp pruefeTerminaltyp(int dateinummer);
