#pragma once
// The program's command numbers and help contexts. Menus, the status line and buttons only send
// these numbers; the command table of the application maps them to operations. The framework's
// own commands (cmQuit, cmOK, cmHelp ...) come from the framework's headers.
#include <cstdint>

enum : uint16_t {
    // Commands of the program.
    cmMusterPruefen = 206,
    cmGedenktage = 207,
    cmListeFokus = 208,
    cmArtGeaendert = 209,
    cmMusterLoeschen = 210,
    cmUebersichtAnzeigen = 211,
    cmUebersichtSpeichern = 212,
    cmTextSpeichern = 213,
    cmJahreBedingung = 214,
    // 215 was the summer-time dialog; the number stays free so that stored lessons keep theirs.
    cmEinlesen = 216,
    cmDatenWechseln = 217,
    cmIcalExportieren = 218,
    cmIcalEinlesen = 219,
    cmFeste = 224,
    cmBildschirm = 240,
    cmInfo = 242,
    cmHilfeIndex = 244,
    cmHilfeHilfe = 245,
    cmKurzanleitung = 247,
    cmMusterTabelle = 248,
    cmHilfeKapitel = 249,
    cmLektionStarten = 251,
    cmLektionBeenden = 252,
    cmLernprogramm = 253,
    cmKalenderblatt = 230,

    // The block of template commands that the configuration fills.
    cmMusterErster = 1200,
    cmMusterLetzter = 1455,
};

// Help contexts of the program's windows and dialogs.
enum : uint16_t {
    hcStart = 1,
    hcMustertext = 2,
    hcSommerzeit = 3,
    hcHilfe = 0xFE01,
    hcInfo = 0xFE02,
    hcArbeit = 0xFE04,
    hcTabelle = 0xFEE0,
    hcGedenkfenster = 0xFEE1,
    hcDatumsfenster = 0xFEE2,
    hcUebersicht = 0xFEE3,
    hcJahreBedingung = 0xFEE4,
    hcSuchkasten = 0xFEE5,
    hcIcal = 0xFEE6,
    hcDateidialog = 0xFEF0,
    hcBildschirm = 0xFEF1,
    hcLernprogramm = 0xFEF2,
    hcKalenderblatt = 0xFEE8,
    hcFeste = 0xFEEC,
};

inline constexpr int anzahlMusterBefehle = cmMusterLetzter - cmMusterErster + 1;

constexpr bool istMusterBefehl(uint16_t befehl) { return befehl >= cmMusterErster && befehl <= cmMusterLetzter; }
