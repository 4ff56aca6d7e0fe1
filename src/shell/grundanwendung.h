#pragma once
// The base level of the application: the activity time stamp for the screen saver, the menu bar
// and status line from the resource file, the tutorial and the screen saver it drives, and the
// shutdown of the framework.
#include <cstdint>
#include <memory>
#include <string>

#include "basis/programmdaten.h"
#include "shell/dienste.h"
#include "tv/program.h"

class ty_Tabellenseite;
class ty_Zeilenleser;

class ty_Grundanwendung : public TApplication {
public:
    ~ty_Grundanwendung() override;

    // Done: releases the tutorial player and the resource file, then shuts the framework down.
    // Runs once; the destructor calls it when nobody did.
    virtual void done();

    // The framework's fetch; every event that is not evNothing counts as activity.
    void getEvent(TEvent& event) override;
    void handleEvent(TEvent& event) override;
    // The screen saver when it is due, otherwise the framework's idle work.
    void idle() override;
    // A tick while the tutorial needs one, otherwise the framework's wait.
    int gibWartezeitMs() const override;
    std::unique_ptr<TMenuBar> initMenuBar(const TRect& r) override;
    std::unique_ptr<TStatusLine> initStatusLine(const TRect& r) override;
    // Frees memory by closing the active window.
    void outOfMemory() override;

    // The program's own operations, in their fixed order.
    virtual void starteLernprogramm();
    virtual bool setzePalette(int16_t modus);
    virtual void zeigeInfo() = 0;
    virtual std::string gibThemaZuBefehl(uint16_t befehl) = 0;
    virtual std::string gibThemaZuKontext(uint16_t kontext) = 0;
    virtual bool genugSpeicher(std::size_t groesse, uint16_t flags);
    // A new page of the template table for the open configuration file.
    virtual std::unique_ptr<ty_Tabellenseite> erzeugeTabellenseite(ty_Zeilenleser& datei, const std::string& titel,
                                                                   const TRect& grenzen);
    virtual void beendeLektion();

    // Closes the active window of the desktop (if it allows it) with cmCancel disabled, so a
    // question the window asks offers no working Cancel button.
    void schliesseOberstesFenster();

    // Seconds since midnight of the clock in use.
    static int32_t jetzt();

    // The time of the last event fetched (seconds since midnight), for the screen saver.
    int32_t gibLetzteAktivitaet() const { return letzteAktivitaet_; }
    // The tutorial, none until it is created.
    ty_Lerndienst* gibLernprogramm() const { return lernprogramm_.get(); }
    // The screen saver, none without one.
    ty_Schonerdienst* gibSchoner() const { return schoner_.get(); }
    // The values the start found: the resource file, the names of the memorial-day files, the
    // year, the graphics driver.
    ty_Programmdaten& programmdaten() { return programmdaten_; }
    const ty_Programmdaten& programmdaten() const { return programmdaten_; }

protected:
    ty_Grundanwendung();
    // Reads the menu bar "Menueleiste" and the status line "Statuszeile" from the resource file;
    // false when one is missing or damaged, or the menu bar lacks one of the three day menus.
    bool ladeLeisten();
    // The framework's start (screen, menu bar, status line, desktop) and the base level's own.
    void initGrundanwendung();
    // The tutorial sees each event from the terminal first.
    void siebeQuellereignis(TEvent& event) override;

    ty_Programmdaten programmdaten_;
    bool farbeMoeglich_ = false;
    int32_t schonerWartezeit_ = 60;
    // The screen saver, asked at each idle call; none without one.
    std::unique_ptr<ty_Schonerdienst> schoner_;
    // The tutorial: it sees each fetched event and starts and ends lessons; none until it is
    // created.
    std::unique_ptr<ty_Lerndienst> lernprogramm_;

private:
    std::unique_ptr<TMenuBar> leiste_;
    std::unique_ptr<TStatusLine> zeile_;
    int32_t letzteAktivitaet_ = 0;
    bool beendet_ = false;
};
