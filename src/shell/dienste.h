#pragma once
// The parts that sit above the shell (help, tutorial, screen saver) as the application sees them.
// The main program fills one ty_Dienste with them and hands it to the application at start; a
// part left empty is simply absent.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class ty_Anwendung;
struct TEvent;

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
};

// The screen saver of one application, as its idle work asks it.
class ty_Schonerdienst {
public:
    virtual ~ty_Schonerdienst() = default;
    // Runs the saver when `wartezeit` idle seconds have passed since `letzteAktivitaet`, which
    // then becomes the time of day; true when it ran.
    virtual bool pruefeSchoner(int32_t wartezeit, int32_t& letzteAktivitaet) = 0;
};

struct ty_Dienste {
    // Opens the help window on a topic and runs it; `zuerst`, when given, is the event the window
    // receives first.
    std::function<void(ty_Anwendung& app, std::string_view thema, const TEvent* zuerst)> hilfe;
    // Creates the tutorial of the application, on the first tutorial command.
    std::function<std::unique_ptr<ty_Lerndienst>(ty_Anwendung& app)> lernprogramm;
    // Creates the screen saver at start; `suchwurzel` is the further place of the start's file
    // searches (empty: none).
    std::function<std::unique_ptr<ty_Schonerdienst>(const std::string& suchwurzel)> schoner;
};
