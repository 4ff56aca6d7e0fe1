/*
 * Turns command numbers into calls on the application. fuehreBefehlAus hands template commands to
 * fuehreMusterBefehlAus and looks the rest up in a constant table of function pointers; its result
 * tells the caller whether the number was taken. The table functions get nothing but the
 * application, so whatever else an operation needs is fetched from there. Checking the templates
 * runs through ergaenzeMusterangaben, which repeats notice, table editor and menu building until
 * the configuration is complete. Help topics pass through oeffneHilfe, the one place here that
 * calls the help service.
 */
#include "shell/befehlstabelle.h"

#include "basis/befehle.h"
#include "basis/programmdaten.h"
#include "dos/codepage.h"
#include "einstellungen/einstellungen.h"
#include "oberflaeche/meldungen.h"
#include "shell/anwendung.h"
#include "shell/dateibefehle.h"
#include "shell/dateidialog.h"
#include "shell/festedialog.h"
#include "shell/gedenkfenster.h"
#include "shell/icalbefehle.h"
#include "shell/jahresliste_fenster.h"
#include "shell/kalenderblatt.h"
#include "shell/tabellenseite.h"
#include "shell/uebersichtsbefehle.h"
#include "shell/uhrumstellung.h"
#include "tv/editor.h"
#include "tv/filedialog.h"
#include "tv/program.h"
#include "tv/statictext.h"

#include <array>

namespace {

using ty_Befehlsfunktion = void (*)(ty_Anwendung&);

// Plain function pointers without captured state let the table be a compile-time constant.
struct ty_Befehlseintrag {
    uint16_t befehl;
    ty_Befehlsfunktion ausfuehren;
};

// A help command opens the topic that the application gives it.
template <uint16_t befehl>
void hilfe(ty_Anwendung& app) {
    // The table calls its functions without the command number, so the number is fixed as a
    // template argument and each help command gets an instance of its own.
    oeffneHilfe(app, app.gibThemaZuBefehl(befehl));
}

// The about box over the help page "Copyright": the window receives cmInfo first.
void info(ty_Anwendung& app) {
    const TEvent infoBefehl = TEvent::befehl(cmInfo);
    oeffneHilfe(app, app.gibThemaZuKontext(hcInfo), &infoBefehl);
}

void gedenktage(ty_Anwendung& app) {
    // Without an open set of memorial days the command does nothing, yet fuehreBefehlAus still
    // reports it as handled.
    if (!app.gedenkdatei()) return;
    const ty_Datum& gezeigt = app.datumsgruppe().gregorianisch();
    // Day and month come from the date on display, but the year is the current one from the
    // program data, not the year of that date.
    zeigeGedenkfenster(*app.gedenkdatei(), app.programmdaten().aktuellesJahr, app.fehlermelder(),
                       {gezeigt.tag(), gezeigt.monat()});
}

void musterLoeschen(ty_Anwendung& app) { loescheMusterdatei(app); }

void uebersichtAnzeigen(ty_Anwendung& app) { zeigeUebersicht(app); }
void uebersichtSpeichern(ty_Anwendung& app) { speichereUebersicht(app); }

void textSpeichern(ty_Anwendung& app) { speichereFenstertext(app); }

void jahreBedingung(ty_Anwendung& app) { zeigeJahresliste(app); }

void kalenderblatt(ty_Anwendung& app) { zeigeKalenderblatt(app); }
void festeDialog(ty_Anwendung& app) { zeigeFestedialog(app); }
void einlesen(ty_Anwendung& app) { liesGedenktageEin(app); }
void datenWechseln(ty_Anwendung& app) { wechsleGedenkdateien(app); }
void icalExportieren(ty_Anwendung& app) { exportiereIcal(app); }
void icalEinlesen(ty_Anwendung& app) { liesIcalEin(app); }
void bildschirm(ty_Anwendung& app) { app.stelleBildschirmEin(); }
void lernprogramm(ty_Anwendung& app) { app.starteLernprogramm(); }

void bearbeiteMustertabelle(ty_Anwendung& app) {
    // The page factory holds the application by reference, so it must not be used after the
    // application is gone.
    bearbeiteTabelle(kKonfigurationsdatei,
                     [&app](ty_Zeilenleser& datei, const std::string& titel, const TRect& grenzen) {
                         return app.erzeugeTabellenseite(datei, titel, grenzen);
                     });
}

void musterPruefen(ty_Anwendung& app) {
    // The close command goes to the desktop before the loop starts, ahead of its first notice and
    // table editor.
    message(TProgram::deskTop, evCommand, cmClose, nullptr);
    ergaenzeMusterangaben(app, true);
}

void musterTabelle(ty_Anwendung& app) {
    bearbeiteMustertabelle(app);
    // The menus are rebuilt once whatever the result says; unlike ergaenzeMusterangaben, this
    // command does not ask again while entries are missing.
    app.baueMustermenues();
}

// A template in an editor window covering the desktop.
void oeffneMuster(ty_Anwendung& app) {
    auto dialog = app.validView(std::make_unique<ty_Dateidialog>("*.zkr", "Laden", "Datei~n~ame:", 0, 0));
    if (!dialog || TProgram::deskTop->execView(*dialog) == cmCancel) return;
    // The name is copied out because the dialog is released on the next line. The top window is
    // closed only after a choice, so cancelling leaves it open.
    const std::string name = dialog->getFileName();
    dialog.reset();
    app.schliesseOberstesFenster();
    auto fenster = app.validView(std::make_unique<TEditWindow>(TProgram::deskTop->getExtent(), name, wnNoNumber));
    if (!fenster) return;
    // The help context has to be set before the insertion, which moves ownership to the desktop
    // and leaves this pointer empty.
    fenster->helpCtx = hcMustertext;
    TProgram::deskTop->insert(std::move(fenster));
}

constexpr std::array<ty_Befehlseintrag, 24> befehle = {{
    {cmHelp, hilfe<cmHelp>},
    {cmOpen, oeffneMuster},
    {cmMusterPruefen, musterPruefen},
    {cmGedenktage, gedenktage},
    {cmMusterLoeschen, musterLoeschen},
    {cmUebersichtAnzeigen, uebersichtAnzeigen},
    {cmUebersichtSpeichern, uebersichtSpeichern},
    {cmTextSpeichern, textSpeichern},
    {cmJahreBedingung, jahreBedingung},
    {cmFeste, festeDialog},
    {cmKalenderblatt, kalenderblatt},
    {cmEinlesen, einlesen},
    {cmDatenWechseln, datenWechseln},
    {cmIcalExportieren, icalExportieren},
    {cmIcalEinlesen, icalEinlesen},
    {cmBildschirm, bildschirm},
    {cmInfo, info},
    {cmHilfeIndex, hilfe<cmHilfeIndex>},
    {cmHilfeHilfe, hilfe<cmHilfeHilfe>},
    {cmKurzanleitung, hilfe<cmKurzanleitung>},
    {cmMusterTabelle, musterTabelle},
    {cmHilfeKapitel, hilfe<cmHilfeKapitel>},
    {cmLernprogramm, lernprogramm},
}};

}  // namespace

void ergaenzeMusterangaben(ty_Anwendung& app, bool mitEinstellungszeile) {
    // baueMustermenues returns true while something is missing and is called again after every
    // editing, so the call that ends the loop has also built the final menus. A complete
    // configuration shows no notice at all.
    while (app.baueMustermenues()) {
        zeigeHinweis(std::string(1, zentriermarke) + "Bitte ergänzen Sie die Angaben zu den Musterdateien."_cp);
        bearbeiteMustertabelle(app);
        if (mitEinstellungszeile) ersetzeZeile(app.einstellungszeile(), 1, kKonfigurationsdatei, 1);
    }
}

bool fuehreBefehlAus(ty_Anwendung& app, uint16_t befehl) {
    // Template commands are tested first and count as handled even if no template is assigned to
    // the number.
    if (istMusterBefehl(befehl)) {
        fuehreMusterBefehlAus(app, befehl);
        return true;
    }
    for (const auto& eintrag : befehle) {
        if (eintrag.befehl != befehl) continue;
        eintrag.ausfuehren(app);
        return true;
    }
    return false;
}

void fuehreMusterBefehlAus(ty_Anwendung& app, uint16_t befehl) {
    // Anderer Tag closes the active window itself once its date dialog has been confirmed.
    const ty_Mustertabelle& tabelle = app.mustertabelle();
    // istVergeben is asked first, so that gibMenue is reached only for assigned commands. An
    // unassigned number closes the top window and then stops at the next line; letter 'A' leaves
    // the window alone here.
    if (!tabelle.istVergeben(befehl) || tabelle.gibMenue(befehl) != 'A') app.schliesseOberstesFenster();
    if (!tabelle.istVergeben(befehl)) return;
    switch (tabelle.gibMenue(befehl)) {
        case 'H': app.zeigeHeute(befehl); break;
        case 'A': app.zeigeAnderenTag(befehl); break;
        case 'D': app.zeigeDetails(befehl); break;
        default: break;
    }
}

void oeffneHilfe(ty_Anwendung& app, std::string_view thema, const TEvent* zuerst) {
    // Without a help service the call has no effect. The event is passed on as a pointer, which
    // may be null, so the caller must keep it alive during the call.
    if (app.dienste.hilfe) app.dienste.hilfe(app.zugang(), thema, zuerst);
}
