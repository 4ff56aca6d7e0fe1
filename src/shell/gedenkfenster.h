#pragma once
// The memorial-day window: the editor of the open set. It shows one entry at a time in the form
// of its fields, or the blank record after the last entry, steps through the entries in
// calendar order, and inserts, replaces, deletes and searches entries. Entries marked for
// deletion whose last year is past are removed when they would be shown.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "memorial/eintrag.h"
#include "memorial/fehlermelder.h"
#include "shell/datumsdialog.h"
#include "shell/gedenkzaehler.h"
#include "tv/statictext.h"

class ty_Gedenkdatei;

enum : uint16_t {
    cmWeiter = 200,
    cmZurueck = 201,
    cmSuchen = 202,
    cmLoeschen = 203,
    cmErsetzen = 204,
    cmEinfuegen = 205,
    cmJahrestage = 206,
};

// What the kind-of-search question offers.
enum class ty_Suchart { datum, textAbAnfang, textAbDatum, letzterTextAbDatum };

// The day and month the blank record offers for a new entry: the Gregorian day last shown.
struct ty_Vorgabetag {
    int32_t tag = 0;
    int32_t monat = 0;
};

class ty_Gedenkfenster : public ty_Datumsdialog {
public:
    // Shows the set's first entry, or the blank record when the set is empty. `jahr` is the
    // current year that decides which marked entries have expired; `fehlerstand` is the shared
    // error state: the window closes itself while an error is pending.
    ty_Gedenkfenster(const TRect& grenzen, ty_Gedenkdatei& datei, int16_t jahr, ty_Fehlermelder& fehlerstand,
                     ty_Vorgabetag vorgabe = {});

    void handleEvent(TEvent& event) override;

    // The operations of the buttons.
    void weiter();
    void zurueck();
    void fuegeEin();
    void ersetze();
    void loesche();
    void suche();
    // Lets the user choose the set's rule for anniversaries (jahrestagsdialog.h).
    void waehleRegel();

    // The form's data record, and loading one into the form.
    ty_Eintragsdaten gibFormular();
    void setzeFormular(std::span<const uint8_t, datensatzLaenge> daten);

    ty_Zaehler* zaehler = nullptr;
    // Where the entry of the form is kept in years that lack or move its day, and the set's rule.
    TStaticText* hinweis = nullptr;
    TStaticText* regelzeile = nullptr;
    ty_Gedenkdatei& gedenkdatei;
    // The text of the last successful or current search; empty after a failed one.
    std::string suchText;

private:
    int32_t& n() { return zaehler->position; }
    int32_t gesamt() const;
    bool istLeerstelle() { return n() > gesamt(); }
    void pruefeBefehle();
    void zeigeAn();
    void zeigeLeer();
    bool bestaetigt(std::string_view schluss);
    bool istAbgelaufen(const ty_Gedenktag& eintrag) const;
    // Every field passes its validator, the month has the day in some year, and the entry would
    // not be deleted as soon as shown.
    bool formularEinfuegbar();
    void datumSuche(const ty_Gedenktag& schluessel);
    void textSuche(ty_Gedenktag& schluessel, bool abAnfang);
    bool kommtVor(const std::string& text);
    void zeigeHinweis();

    int16_t jahr_;
    ty_Fehlermelder& fehlerstand_;
    ty_Vorgabetag vorgabe_;
};

struct ty_Suchfrage {
    std::string text;
    ty_Suchart art;
};
// The items of the kind-of-search question: date, text from the beginning, text from the date
// (descriptions cut to 61 characters), and the previous search text from the date when it is
// not empty and differs from the key's description.
std::vector<ty_Suchfrage> gibSuchfragen(const ty_Gedenktag& schluessel, const std::string& suchText);

// The question of the kind of search for a key with day, month and description; the previous
// search text is offered when it is not empty and differs from the key's description. False
// when the question was cancelled.
bool frageSuchart(const ty_Gedenktag& schluessel, const std::string& suchText, ty_Suchart& art);

// Runs the window over the whole desktop on the set (the command "Gedenktage"); `jahr` is the year
// the start found, `fehlerstand` the application's deferred error record.
void zeigeGedenkfenster(ty_Gedenkdatei& datei, int16_t jahr, ty_Fehlermelder& fehlerstand, ty_Vorgabetag vorgabe = {});
