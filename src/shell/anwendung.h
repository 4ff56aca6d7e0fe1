#pragma once
// The application object: the start-up steps, the start mode, the command dispatch and
// the shutdown. One instance exists, created by the main program.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "basis/befehle.h"
#include "basis/programmrahmen.h"
#include "calendar/datumsgruppe.h"
#include "dos/laufzeitfehler.h"
#include "shell/dienste.h"
#include "shell/fehlerliste.h"
#include "shell/grundanwendung.h"
#include "shell/mustertabelle.h"
#include "shell/tagesbefehle.h"
#include "shell/tagesdarstellung.h"
#include "templates/festeinstellungen.h"

class ty_Gedenkdatei;
class ty_Grafiktreiber;
class ty_Tagesfenster;
class ty_Textfenster;
class ty_Gedenkquelle;
class ty_Zugangsstelle;
class TFileEditor;

// Ends the start before the screen is taken over: the message goes to standard output and the
// program ends with exit code 0. It is a line for the terminal, so it is kept in UTF-8 and the
// base's text stays empty.
class ty_Startabbruch : public ty_Ausnahme {
public:
    explicit ty_Startabbruch(std::string meldung) : ty_Ausnahme("Start abgebrochen", {}), meldung(std::move(meldung)) {}
    std::string meldung;  // UTF-8, with its line ends; may be empty
};

// Where the start looks for files. The program uses the defaults; tests run the start on a copy
// of the data directory and point the search for the graphics driver at an empty tree.
struct ty_Startumgebung {
    // The directory the program works in (the data directory); empty: the program file's.
    std::string programmverzeichnis;
    // A further place that the searches for "EGAVGA.BGI" and "SCHONER.BMP" look in (tests).
    std::string suchwurzel;
};

class ty_Anwendung : public ty_Grundanwendung,
                     public ty_Programmrahmen,
                     public ty_Tagesdarstellung,
                     public ty_Blattumgebung {
public:
    // The start-up steps; throws ty_Startabbruch when the program must end before it runs. The
    // help, tutorial and screen saver are those of `teile`.
    explicit ty_Anwendung(std::span<const std::string> parameter, const ty_Startumgebung& umgebung = {},
                          ty_Dienste teile = {});
    ~ty_Anwendung() override;

    // Closes the memorial-day set, then the base level's Done.
    void done() override;
    void handleEvent(TEvent& event) override;
    // A help request that the modal dialog running did not take opens the help topic of the
    // help context in focus, so that F1 works in the framework's dialogs too.
    void eventError(TEvent& event) override;

    // The lesson choice of the tutorial, which is created on its first use.
    void starteLernprogramm() override;

    std::string gibThemaZuBefehl(uint16_t befehl) override;
    std::string gibThemaZuKontext(uint16_t kontext) override;
    void zeigeInfo() override;
    std::string gibGroessenhinweis(TPoint groesse) const override;

    // The help page of a help context, through the help service.
    void zeigeHilfeZuKontext(uint16_t kontext) override;
    // Forgets the window when it is the newest text window.
    void vergissTextfenster(const ty_Textfenster& fenster) override;
    // The application as help and tutorial see it.
    ty_Anwendungszugang& zugang();

    // The day commands of the template menus.
    void zeigeHeute(uint16_t nr);
    void zeigeAnderenTag(uint16_t nr);
    void zeigeDetails(uint16_t nr);

    // The template file of a template command, with ".zkr" appended.
    std::string gibMusterdateiname(uint16_t nr) const;
    // A new day window (a whole page of text, a vertical scroll bar that also takes the cursor
    // keys) that renders through this application; none when memory is short.
    std::unique_ptr<ty_Tagesfenster> erzeugeTagesfenster(const std::string& titel);
    // Renders the template of a command into the window for the day of the date group; the
    // window notes the template and the day. For a template file that is gone or unreadable the
    // result is the run-time error's number, which the caller shows with zeigeMusterfehler once
    // it has removed the window; 0 otherwise.
    uint16_t schreibeMuster(uint16_t nr, ty_Tagesfenster& fenster) override;
    void zeigeMusterfehler(uint16_t nr, uint16_t nummer) override;
    // The template that shows another day than today for the template command `nr`: a Heute
    // template ("Heute ist ...") gives way to the Anderer Tag template on F3 (else the first of
    // that menu); every other template stays.
    uint16_t gibMusterFuerTag(uint16_t nr) const override;
    // A new day window titled after the entered day with template `nr` for the day of the date
    // group; a template that cannot be read removes it again and is reported.
    void zeigeTagesfenster(uint16_t nr);
    // zeigeTagesfenster with the time of day of the date group read from the clock first.
    void zeigeTagesfensterMitUhrzeit(uint16_t nr);
    // The date group on the day with this day number, and the record of the date dialog on it.
    void setzeTag(int32_t tageszahl);
    // setzeTag; the title of the day as the date dialog writes it.
    std::string zeigeTag(int32_t tageszahl) override;
    // The day that the date dialog confirmed, in the calendar of its input kind, becomes the day
    // shown, and that kind the one the next dialog starts with.
    void uebernimmDatumseingabe(const ty_Datumseingabe& neu);
    // A Gregorian day becomes the day shown; the next date dialog starts Gregorian.
    void zeigeGregorianisch(int16_t tag, int16_t monat, int16_t jahr);
    // The memorial days for the templates: the open set, none without one.
    ty_Gedenkquelle* gedenkquelle();
    // Closes the open set, then takes another (none when none could be opened); its names become
    // the names of the memorial-day files. When closing fails, nothing changes.
    void setzeGedenkdatei(std::unique_ptr<ty_Gedenkdatei> datei);
    // The open memorial-day set, none without one.
    ty_Gedenkdatei* gedenkdatei() const { return gedenkdatei_.get(); }

    // The newest text window, none when it is closed; a new one is noted with merkeTextfenster.
    ty_Textfenster* textfenster() const { return textfenster_; }
    void merkeTextfenster(ty_Textfenster* fenster) { textfenster_ = fenster; }
    // The day shown, today at start.
    const ty_Datumsgruppe& datumsgruppe() const { return *datumsgruppe_; }
    // The record of the date dialog: the day shown as the dialog last wrote it.
    const ty_Datumseingabe& eingabe() const { return eingabe_; }
    // The input kind last chosen in the date dialog.
    int16_t letzteArt() const { return letzteArt_; }
    // The templates that the lines of "TAGMERK.INI" assign to the template commands.
    const ty_Mustertabelle& mustertabelle() const { return mustertabelle_; }
    // Tests change a template of the running program through it.
    ty_Mustertabelle& mustertabelle() { return mustertabelle_; }
    // The first line of "TAGMERK.INI".
    const std::string& einstellungszeile() const { return einstellungen_; }
    // The feasts' line of "TAGMERK.INI"; the feasts dialog sets it.
    const ty_Festeinstellungen& feste() const { return feste_; }
    void setzeFeste(const ty_Festeinstellungen& feste) { feste_ = feste; }

    // Builds the template menus from "TAGMERK.INI" (see baueMusterMenue); true when the
    // configuration is incomplete.
    bool baueMustermenues();
    // The screen settings dialog on the settings line.
    void stelleBildschirmEin();

    // The month sheet's view of the application.
    ty_Gedenkdatei* gibOffenenSatz() const override { return gedenkdatei(); }
    const ty_Festauswahl& gibFestauswahl() const override { return feste_.auswahl; }
    uint16_t gibMusterFuerAnderenTag() const override;
    bool istDetailsmuster(uint16_t befehl) const override;
    void zeigeTagMitMuster(uint16_t nr, int32_t tageszahl, ty_Kalenderart kalender) override;

    // The deferred error record: commands record an error there, and handleEvent shows it
    // before the next event is handled.
    ty_Fehlermelder& fehlermelder() { return fehler_; }

    const ty_Dienste dienste;  // help, tutorial and screen saver

private:
    // Commits and closes the open set; a set that was new when it was taken and has no entries
    // is removed again.
    void schliesseGedenkdatei();
    // The record of the date dialog takes the day of the date group.
    void folgeDemGezeigtenTag();

    ty_Fehler fehler_;
    ty_Textfenster* textfenster_ = nullptr;
    std::unique_ptr<ty_Datumsgruppe> datumsgruppe_;
    ty_Datumseingabe eingabe_;
    int16_t letzteArt_ = 0;
    ty_Mustertabelle mustertabelle_;
    std::string einstellungen_;
    // Switch the clock automatically (the settings line of the configuration).
    bool sommerzeitAutomatisch_ = false;
    ty_Festeinstellungen feste_;
    std::unique_ptr<ty_Gedenkdatei> gedenkdatei_;
    // The framework's clipboard: a hidden file editor without file name, undo off.
    std::unique_ptr<TFileEditor> ablage_;
    bool satzNeu_ = false;  // the open set had no files when it was taken
    std::unique_ptr<ty_Zugangsstelle> zugang_;
    std::unique_ptr<ty_Grafiktreiber> grafiktreiber_;
    std::unique_ptr<ty_Gedenkquelle> quelle_;
};
