#pragma once
// The parts that sit above the shell (help, tutorial, screen saver) as the application sees them,
// and the application as they see it. The main program fills one ty_Dienste with them and hands
// it to the application at start; a part left empty is simply absent. This is all of the shell
// that those parts include.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TProgram;
class ty_Gedenkdatei;
class ty_Programmdaten;
class ty_Rueckfrage;
class ty_Schonerdienst;
struct TEvent;

// The application as help, tutorial and screen saver use it.
class ty_Anwendungszugang {
public:
    virtual ~ty_Anwendungszugang() = default;

    // The framework's application: its desktop, its event queue, its reaction to short memory.
    virtual TProgram& programm() = 0;
    // The help topic of a help command (F1, the help menu).
    virtual std::string gibThemaZuBefehl(uint16_t befehl) = 0;
    // The about box.
    virtual void zeigeInfo() = 0;

    // The open memorial-day set; none while no set is open.
    virtual ty_Gedenkdatei* offenerSatz() = 0;
    // Closes the open set and makes `datei` the open set (none: no set is open); its names become
    // the names of the memorial-day files.
    virtual void setzeSatz(std::unique_ptr<ty_Gedenkdatei> datei) = 0;
    // Opens the set of the ".INH" name `inh` for changes as the program does after its start;
    // none when it cannot be opened, and the reason has been shown.
    virtual std::unique_ptr<ty_Gedenkdatei> oeffneSatz(const std::string& inh) = 0;
    // The program's answers to the questions of the memorial-day database: message boxes and
    // the busy status line.
    virtual ty_Rueckfrage& rueckfrage() = 0;
    // Shows the Gregorian day `tag`.`monat`.`jahr` in the date group, with the date dialog set
    // back to its first input kind.
    virtual void zeigeGregorianisch(int16_t tag, int16_t monat, int16_t jahr) = 0;
    // Ends the lesson that plays, as the lesson's end command does.
    virtual void beendeLektion() = 0;
    // The application's screen saver; none without one.
    virtual ty_Schonerdienst* schoner() = 0;
    // The values the start found (resource file, names of the memorial-day files, graphics
    // driver), owned by the application.
    virtual ty_Programmdaten& programmdaten() = 0;
};

// The tutorial of one application, as its event fetching and its commands drive it.
class ty_Lerndienst {
public:
    virtual ~ty_Lerndienst() = default;
    // The lesson choice, then the chosen lesson.
    virtual void starteLernprogramm() = 0;
    // Every fetched event: while a lesson plays, it may be replaced or swallowed (evNothing).
    virtual void filtereEreignis(TEvent& event) = 0;
    // cmLektionStarten: plays the lesson chosen last.
    virtual void starteLektion() = 0;
    // cmLektionBeenden, or the end of the script.
    virtual void beendeLektion() = 0;
    // True while the tutorial needs a fetch every tick (a lesson plays, or the user's set is to
    // be opened again); otherwise an idle fetch waits longer.
    virtual bool brauchtTakt() const { return true; }
};

// The screen saver of one application, as its idle work asks it.
class ty_Schonerdienst {
public:
    virtual ~ty_Schonerdienst() = default;
    // Runs the saver when `wartezeit` idle seconds have passed since `letzteAktivitaet`, which
    // then becomes the time of day; true when it ran.
    virtual bool pruefeSchoner(int32_t wartezeit, int32_t& letzteAktivitaet) = 0;
    // Memory ran short elsewhere in the program (the help's topic change); the saver may take
    // it into account at its next showing.
    virtual void meldeSpeichermangel() = 0;
};

struct ty_Dienste {
    // Opens the help window on a topic and runs it; `zuerst`, when given, is the event the window
    // receives first.
    std::function<void(ty_Anwendungszugang& app, std::string_view thema, const TEvent* zuerst)> hilfe;
    // Creates the tutorial of the application, on the first tutorial command.
    std::function<std::unique_ptr<ty_Lerndienst>(ty_Anwendungszugang& app)> lernprogramm;
    // Creates the screen saver at start; `suchwurzel` is the further place of the start's file
    // searches (empty: none).
    std::function<std::unique_ptr<ty_Schonerdienst>(ty_Anwendungszugang& app, const std::string& suchwurzel)> schoner;
};
