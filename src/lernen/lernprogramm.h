#pragma once
// The tutorial: the choice of one of three lessons, the tutorial's own memorial-day set for
// lesson 2, and the lesson player that the application's event fetching and its commands that
// start and end a lesson drive.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "lernen/lernspieler.h"
#include "shell/dienste.h"

inline constexpr std::array<std::string_view, 3> kLektionsdateien = {"lektion1.txt", "lektion2.txt", "lektion3.txt"};

class ty_Lernprogramm : public ty_Lerndienst {
public:
    // Creates the player (its message box goes into the application, hidden).
    explicit ty_Lernprogramm(ty_Anwendungszugang& app);

    // The two dialogs of the lesson choice; the chosen lesson starts on Sunday 1 January 1995
    // (Gregorian), lesson 2 on the tutorial set, whose changes are discarded when it closes.
    void starteLernprogramm() override;
    // Ends the lesson; after lesson 2 the user's set is opened again as soon as no dialog that
    // may still work on the tutorial set runs (kehreZurueck).
    void beendeLektion() override;
    // Opens the user's set again once lesson 2 has ended and the program is back in its main
    // loop; called on every fetch.
    void kehreZurueck();
    // Lets the player take its step on the event, then kehreZurueck.
    void filtereEreignis(TEvent& event) override;
    void starteLektion() override;
    bool brauchtTakt() const override { return spieler_.spielt || rueckkehrFaellig_; }

    ty_Lernspieler& spieler() { return spieler_; }

private:
    // The lesson number 1 to 3, or 0 when the user cancelled.
    int waehleLektion();
    bool bestaetigeLektion(int nummer);
    bool oeffneLernsatz();
    void oeffneBenutzersatz();

    ty_Anwendungszugang& app_;
    ty_Lernspieler spieler_;
    bool rueckkehrFaellig_ = false;
};

// The tutorial of the application, as the program hands it to the application.
std::unique_ptr<ty_Lerndienst> erzeugeLernprogramm(ty_Anwendungszugang& app);
