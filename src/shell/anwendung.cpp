/*
 * Brings the program up in a fixed order, passes events on to commands, shows days in text windows
 * and releases everything at the end. The date group holds the day shown; `eingabe_` is copied
 * from it and supplies window titles and the date dialog. The template table turns a command
 * number into a file, which schreibeMuster renders for that day into a window. If the file cannot
 * be read, the caller removes the window before it reports the error. The start-up steps depend on
 * each other, and done() lets go of each borrowing object before the one it borrows from.
 */
#include "shell/anwendung.h"
#include "shell/palette.h"

#include "basis/programmdaten.h"
#include "calendar/eingabe.h"
#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/datenverzeichnis.h"
#include "dos/laufzeitfehler.h"
#include "dos/uhr.h"
#include "einstellungen/einstellungen.h"
#include "grafik/grafiktreiber.h"
#include "memorial/gedenkdatei.h"
#include "oberflaeche/hilfedialog.h"
#include "oberflaeche/meldungen.h"
#include "oberflaeche/textdienste.h"
#include "oberflaeche/textfenster.h"
#include "shell/anderertag.h"
#include "shell/befehlstabelle.h"
#include "shell/bildschirmdialog.h"
#include "shell/dateidialog.h"
#include "shell/gedenkanbindung.h"
#include "shell/kalenderblatt.h"
#include "shell/mustermenue.h"
#include "shell/startpruefung.h"
#include "shell/tagesfenster.h"
#include "shell/textliste.h"
#include "shell/uhrumstellung.h"
#include "shell/zugangsstelle.h"
#include "streams/resourcefile.h"
#include "streams/streamtypen.h"
#include "templates/musterdatei.h"
#include "templates/textbereich.h"
#include "tv/editor.h"
#include "tv/menus.h"
#include "tv/menuview.h"
#include "tv/scrollbar.h"
#include "tv/statictext.h"

#include <cerrno>
#include <filesystem>
#include <unistd.h>

namespace {

// Names the resource file both for opening it and for the message that ends the start when it
// cannot be used.
constexpr std::string_view ressourcendatei = "TAGMERK.TVR";
constexpr std::string_view grafiktreiberdatei = "EGAVGA.BGI";
// A day window holds a whole page (at most kTextHoechstlaenge characters with their line ends
// counted), so that no page loses its first lines to the window's buffer.
constexpr uint16_t tagesfensterPuffer = uint16_t(kTextbereichGroesse + 1);
// The windows and dialogs are laid out for 80 columns and 24 rows (menu bar, 22 rows of
// desktop, status line), the size of a terminal as it opens.
constexpr TPoint mindestTerminal{80, 24};

// The run-time library's own message: the report of the program is not installed yet.
std::string gibLaufzeitbibliotheksmeldung(uint16_t nummer) {
    return "Runtime error " + std::to_string(nummer) + " at 0000:0000.\n";
}

void wechsleInsProgrammverzeichnis(const ty_Startumgebung& umgebung) {
    // An empty setting falls back to the program's own directory, cut to its first 79 characters;
    // a directory given by the caller is used at full length.
    const std::string verzeichnis = umgebung.programmverzeichnis.empty() ? gibProgrammverzeichnis().substr(0, 79)
                                                                         : umgebung.programmverzeichnis;
    // Later steps open files by bare name, so the start must not go on in another directory. The
    // error number comes from errno, which has to be read directly after the failed call.
    if (::chdir(zuDateisystemname(verzeichnis).c_str()) != 0)
        throw ty_Startabbruch(gibLaufzeitbibliotheksmeldung(laufzeitfehlerVonErrno(errno, rfPfadNichtGefunden)));
}

// The stream types that "TAGMERK.TVR" may hold: the framework's and the program's own.
void registriereProgrammtypen() {
    auto& typen = streamRegistry();
    registriereStreamtypen(typen);
    // streamTyp() is asked of an object, so a one-cell menu bar with an empty menu is built just
    // for that and dropped at the end of the function. The status line below is handled the same
    // way.
    const TMenuBar leiste(TRect(0, 0, 1, 1), std::make_unique<TMenu>());
    typen.registriere<TMenuBar>(leiste.streamTyp(), "TMenuBar");
    const TStatusLine zeile(TRect(0, 0, 1, 1), {});
    typen.registriere<TStatusLine>(zeile.streamTyp(), "TStatusLine");
    registriereTextanzeige();
    registriereShellStreamtypen(typen);
    registriereDialog(typen);
    registriereKalenderblatt(typen);
}

std::unique_ptr<TResourceFile> oeffneRessourcen() {
    // The types have to be known to the registry before objects are read from the file, so
    // registration comes before opening.
    registriereProgrammtypen();
    try {
        return TResourceFile::oeffne(gibLesedatei(ressourcendatei));
    } catch (const ty_Streamfehler&) {
        // A stream error while opening gives the same message as a missing file; exceptions of
        // other types pass through.
        throw ty_Startabbruch(gibFehlendeDateiMeldung(ressourcendatei));
    }
}

// The short cut of the menu item that sends the command, 0 for none.
uint16_t gibTasteZuBefehl(uint16_t befehl) {
    // Without a menu bar or menu there is no short cut to find, so the answer is 0 and not an
    // error.
    if (!TProgram::menuBar || !TProgram::menuBar->menu) return 0;
    for (const auto& menue : TProgram::menuBar->menu->items) {
        // The search goes exactly one level deep: top-level entries without a submenu are skipped,
        // and menus nested further down are not entered. The first item with the command decides.
        if (!menue->subMenu) continue;
        for (const auto& punkt : menue->subMenu->items)
            if (punkt->command == befehl) return punkt->keyCode;
    }
    return 0;
}

// A run-time error of reading a template file: the file is gone or cannot be read.
bool istMusterdateifehler(uint16_t nummer) {
    // Other numbers are not put down to the template file, and schreibeMuster throws those errors
    // on.
    return nummer == rfDateiNichtGefunden || nummer == rfPfadNichtGefunden || nummer == rfZugriffVerweigert ||
           nummer == rfLesefehler;
}

}  // namespace

ty_Anwendung::ty_Anwendung(std::span<const std::string> parameter, const ty_Startumgebung& umgebung, ty_Dienste teile)
    : dienste(std::move(teile)), zugang_(std::make_unique<ty_Zugangsstelle>(*this)) {
    // The framework keeps no movable buffers of its own, so no heap limit has to be set (step 1).
    editorDialog = editorDialogDesProgramms;
    // The search for the driver looks in the data directory, so that directory is made current first.
    wechsleInsProgrammverzeichnis(umgebung);
    // The driver belongs to `grafiktreiber_`; the program data below receives only a borrowed
    // pointer, which done() clears before the driver is destroyed.
    grafiktreiber_ = std::make_unique<ty_Grafiktreiber>(grafiktreiberdatei, umgebung.suchwurzel);
    if (!grafiktreiber_->istGefunden()) throw ty_Startabbruch(gibFehlendeDateiMeldung(grafiktreiberdatei));
    programmdaten_.grafikDatei = grafiktreiber_.get();
    programmdaten_.ressourcen = oeffneRessourcen();
    // A resource file without a usable menu bar or status line is refused like a missing one.
    if (!ladeLeisten()) throw ty_Startabbruch(gibFehlendeDateiMeldung(ressourcendatei));

    // The minimum size is set before the base level starts, so that it is in place from the first
    // moment of that start.
    mindestgroesse = mindestTerminal;
    initGrundanwendung();
    schonerWartezeit_ = kStandardSchonerWartezeit;
    // The screen saver is optional: with an empty factory in `dienste`, `schoner_` is left as it
    // was.
    if (dienste.schoner) schoner_ = dienste.schoner(zugang(), umgebung.suchwurzel);
    helpCtx = hcStart;

    // The names from the parameters must be in the program data first, because the next line opens
    // the memorial-day set by `dateiINH`.
    setzeDatennamen(parameter, programmdaten_);
    auto datei = oeffneSatzImProgramm(*this, programmdaten_.dateiINH, true);
    if (!datei) throw ty_Startabbruch({});
    setzeGedenkdatei(std::move(datei));
    programmdaten_.aktuellesJahr = aktuelleUhr().gibDatum().jahr;

    ergaenzeMusterangaben(*this, false);
    feste_ = liesFesteinstellungen(loeseDateiname(kKonfigurationsdatei));

    // The framework's clipboard pointer does not own the editor. `ablage_` keeps it alive, and
    // done() resets the pointer before the editor goes.
    ablage_ = std::make_unique<TFileEditor>(TRect(0, 0, 0, 0), nullptr, nullptr, nullptr, "");
    ablage_->canUndo = false;
    TEditor::clipboard = ablage_.get();

    disableCommands({cmCut, cmCopy, cmPaste, cmUndo, cmSave, cmSaveAs, cmFind, cmReplace, cmSearchAgain});

    datumsgruppe_ = std::make_unique<ty_Datumsgruppe>();
    pruefeSommerzeit(*datumsgruppe_, sommerzeitAutomatisch_);
    // The record is copied last, so that it takes the day as the date group stands after the
    // daylight-saving step.
    folgeDemGezeigtenTag();
    letzteArt_ = 0;

    // F2 is the one key that handleEvent lets pass without leaving start mode, so this queued key
    // does not by itself change `helpCtx` from hcStart.
    putEvent(TEvent::taste(kbF2));
}

ty_Anwendung::~ty_Anwendung() {
    try {
        // The qualified name calls this class's version without virtual dispatch. If done() has
        // run before, the pointers it resets are null and the set is not closed a second time. An
        // exception leaving a destructor would end the program, hence the catch.
        ty_Anwendung::done();
    } catch (...) {
        // The main program calls done() itself and reports its errors.
    }
}

void ty_Anwendung::done() {
    // The source was built on a reference to the open set, so it has to go before the set does.
    quelle_.reset();
    // A failure to commit the set is reported after the terminal has been given back.
    std::exception_ptr schliessfehler;
    if (gedenkdatei_) {
        try {
            schliesseGedenkdatei();
        } catch (...) {
            // The error is only kept here, so that the remaining steps still run; it is thrown
            // again as the last action.
            schliessfehler = std::current_exception();
        }
        gedenkdatei_.reset();
    }
    ty_Grundanwendung::done();
    // The pointer is cleared only while it refers to this driver; a different driver entered there
    // stays.
    if (programmdaten_.grafikDatei == grafiktreiber_.get()) programmdaten_.grafikDatei = nullptr;
    grafiktreiber_.reset();
    if (TEditor::clipboard == ablage_.get()) TEditor::clipboard = nullptr;
    ablage_.reset();
    if (schliessfehler) std::rethrow_exception(schliessfehler);
}

void ty_Anwendung::handleEvent(TEvent& event) {
    if (helpCtx == hcStart) {
        // In start mode Enter (13) and Space (32) quit, as does the right mouse button alone.
        const bool tasteBeendet = event.what == evKeyDown && (event.charCode() == 13 || event.charCode() == 32);
        const bool klickBeendet = event.what == evMouseDown && event.buttons == mbRightButton;
        // The event is replaced by a command, so the next line no longer sees a key or click.
        // Space, for example, becomes cmQuit and `helpCtx` stays hcStart, whereas the letter x
        // stays a key and ends start mode.
        if (tasteBeendet || klickBeendet) event = TEvent::befehl(cmQuit);
        if (event.what == evMouseDown || (event.what == evKeyDown && event.keyCode != kbF2)) helpCtx = hcNoContext;
    }
    ty_Grundanwendung::handleEvent(event);
    if (fehler_.fehlerVorhanden()) zeigeFehler(fehler_, programmdaten_.ressourcen.get());
    // The event is tested again after the base level has had it, so a command cleared there is not
    // carried out here. A command that fuehreBefehlAus does not take remains in the event.
    if (event.what == evCommand && fuehreBefehlAus(*this, event.command)) {
        clearEvent(event);
        // Reading in and importing change the set as well.
        if (gedenkdatei_) uebernimmAenderungen(*gedenkdatei_);
    }
}

void ty_Anwendung::eventError(TEvent& event) {
    if (event.what != evCommand || event.command != cmHelp) return ty_Grundanwendung::eventError(event);
    clearEvent(event);
    zeigeHilfeZuKontext(getHelpCtx());
}

void ty_Anwendung::starteLernprogramm() {
    // The tutorial is created once and then kept. Without a factory it stays empty, and the base
    // level's step still runs.
    if (!lernprogramm_ && dienste.lernprogramm) lernprogramm_ = dienste.lernprogramm(zugang());
    ty_Grundanwendung::starteLernprogramm();
}

void ty_Anwendung::zeigeHilfeZuKontext(uint16_t kontext) { oeffneHilfe(*this, gibThemaZuKontext(kontext)); }

void ty_Anwendung::vergissTextfenster(const ty_Textfenster& fenster) {
    // Only addresses are compared, so closing an older window leaves the newest one noted.
    if (textfenster_ == &fenster) textfenster_ = nullptr;
}

ty_Anwendungszugang& ty_Anwendung::zugang() { return *zugang_; }

std::string ty_Anwendung::gibThemaZuBefehl(uint16_t befehl) {
    // This must come before the switch, where cmHelp would otherwise give "Kapitel" in the
    // template text context too.
    if (befehl == cmHelp && getHelpCtx() == hcMustertext) return "Variable";
    switch (befehl) {
        case cmHilfeHilfe: return "Hilfe";
        case cmKurzanleitung: return "Kurzanleitung";
        case cmHilfeIndex: return "Index";
        case cmHelp:
        case cmHilfeKapitel: return "Kapitel";
        default: return {};
    }
}

std::string ty_Anwendung::gibThemaZuKontext(uint16_t kontext) {
    switch (kontext) {
        case hcSommerzeit: return "MESZ";
        case hcGedenkfenster: return "Gedenkfenster";
        case hcDatumsfenster: return "Datumsfenster";
        case hcUebersicht: return "Übersicht"_cp;
        case hcJahreBedingung: return "JahreBedingung";
        case hcSuchkasten: return "Suchkasten";
        case hcIcal: return "iCalendar";
        case hcInfo: return "Copyright";
        case hcTabelle: return "Vorlagentabelle";
        case hcDateidialog: return "Dateiauswahl";
        case hcBildschirm: return "Bildschirm";
        case hcLernprogramm: return "Lernprogramm";
        case hcKalenderblatt: return "Kalenderblatt";
        case hcFeste: return "FesteFeiertage";
        // A context without a topic of its own leads to the chapter list topic, so the result is
        // never empty.
        default: return "Kapitel";
    }
}

std::string ty_Anwendung::gibGroessenhinweis(TPoint groesse) const {
    // A terminal of 70 x 20 gives "TAGMERK braucht mindestens 80 x 24 Zeichen; dieses Terminal hat
    // 70 x 20."
    return "TAGMERK braucht mindestens " + std::to_string(mindestTerminal.x) + " x " +
           std::to_string(mindestTerminal.y) + " Zeichen; dieses Terminal hat " + std::to_string(groesse.x) + " x " +
           std::to_string(groesse.y) + ".";
}

void ty_Anwendung::zeigeInfo() {
    zeigeInfoFenster(50, 13, "", std::string(1, zentriermarke) + "Programm " + std::string(kProgrammName) + "\n\n", "",
                     hcInfo);
}

std::string ty_Anwendung::gibMusterdateiname(uint16_t nr) const { return mustertabelle_.gibDateiname(nr); }

std::unique_ptr<ty_Tagesfenster> ty_Anwendung::erzeugeTagesfenster(const std::string& titel) {
    return validView(std::make_unique<ty_Tagesfenster>(titel, tagesfensterPuffer, *this));
}

uint16_t ty_Anwendung::schreibeMuster(uint16_t nr, ty_Tagesfenster& fenster) {
    try {
        // A fresh object for each rendering keeps settings of an earlier template out of this one.
        // The memorial-day source passed below may be null when no set is open.
        ty_Musterdatei muster;
        muster.setzeFesteinstellungen(feste_);
        muster.verarbeite(gibMusterdateiname(nr), fenster.ausgabe, *datumsgruppe_, gedenkquelle());
        fenster.ausgabe.flush();
        // Every day page is read from its headline, however long it is.
        fenster.anzeige->scrollTo(0, 0);
        // The window notes template and day only after rendering has succeeded.
        fenster.merke(nr, datumsgruppe_->gregorianisch().julianischerTag);
        return 0;
    } catch (const ty_Laufzeitfehler& f) {
        // A template deleted while its menu entry still exists must not end the program.
        if (!istMusterdateifehler(f.nummer())) throw;
        return f.nummer();
    }
}

uint16_t ty_Anwendung::gibMusterFuerTag(uint16_t nr) const {
    // Only templates of menu 'H' are exchanged; a command of menu 'A' or 'D' comes back unchanged.
    if (mustertabelle_.gibMenue(nr) != 'H') return nr;
    // Without an Anderer Tag template the Heute one itself.
    const uint16_t anderer = gibMusterFuerAnderenTag();
    return anderer != 0 ? anderer : nr;
}

void ty_Anwendung::zeigeMusterfehler(uint16_t nr, uint16_t nummer) {
    zeigeMeldung(std::string(1, zentriermarke) + "%s\n%s", {gibLaufzeitfehlertext(nummer), gibMusterdateiname(nr)},
                 mfError | mfOKButton);
}

void ty_Anwendung::zeigeTagesfenster(uint16_t nr) {
    auto neu = erzeugeTagesfenster(eingabe_.gibTitel());
    if (!neu) return;
    auto* fenster = deskTop->insert(std::move(neu));
    textfenster_ = fenster;
    if (const uint16_t nummer = schreibeMuster(nr, *fenster)) {
        // The window is removed before the message opens, and `fenster` must not be used after
        // this call.
        deskTop->destroy(fenster);
        zeigeMusterfehler(nr, nummer);
    }
}

void ty_Anwendung::zeigeTagesfensterMitUhrzeit(uint16_t nr) {
    // This is a reference into the date group, so the three assignments below change the very
    // object that schreibeMuster hands to the template.
    ty_DatumGregorianisch& tag = datumsgruppe_->gregorianisch();
    const ty_Systemzeit zeit = aktuelleUhr().gibZeit();
    tag.stunde = zeit.stunde;
    tag.minute = zeit.minute;
    tag.sekunde = zeit.sekunde;
    zeigeTagesfenster(nr);
}

void ty_Anwendung::setzeTag(int32_t tageszahl) {
    datumsgruppe_->setzeTageszahl(tageszahl);
    folgeDemGezeigtenTag();
}

void ty_Anwendung::folgeDemGezeigtenTag() {
    const ty_DatumGregorianisch& tag = datumsgruppe_->gregorianisch();
    // The record takes the Gregorian day even when the day was entered in another calendar, so
    // titles taken from it are Gregorian.
    eingabe_.Init(tag.tag(), tag.monat(), tag.jahr());
}

std::string ty_Anwendung::zeigeTag(int32_t tageszahl) {
    setzeTag(tageszahl);
    return eingabe_.gibTitel();
}

void ty_Anwendung::uebernimmDatumseingabe(const ty_Datumseingabe& neu) {
    letzteArt_ = neu.art;
    uebernimmEingabe(*datumsgruppe_, neu.art, static_cast<int16_t>(neu.tag), static_cast<int16_t>(neu.monat),
                     static_cast<int16_t>(neu.jahr));
    folgeDemGezeigtenTag();
}

void ty_Anwendung::zeigeGregorianisch(int16_t tag, int16_t monat, int16_t jahr) {
    letzteArt_ = 0;
    datumsgruppe_->setzeDatum(kaGregorianisch, tag, monat, jahr);
}

bool ty_Anwendung::baueMustermenues() {
    // Menu bar and status line are dereferenced here, so this may run only after the constructor
    // has loaded them.
    ty_Musterstand stand{einstellungen_, mustertabelle_,    sommerzeitAutomatisch_,
                         *menuBar,       *statusLine,       [this](int16_t modus) { return setzePalette(modus); },
                         farbeMoeglich_, &schonerWartezeit_};
    return baueMusterMenue(stand);
}

void ty_Anwendung::stelleBildschirmEin() {
    ::stelleBildschirmEin(
        einstellungen_, sommerzeitAutomatisch_, [this](int16_t modus) { return setzePalette(modus); },
        schonerWartezeit_);
}

uint16_t ty_Anwendung::gibMusterFuerAnderenTag() const {
    // The template of Anderer Tag on F3, else the first of that menu.
    uint16_t erster = 0;
    for (uint16_t befehl = cmMusterErster; befehl <= mustertabelle_.gibLetztenBefehl(); ++befehl) {
        if (mustertabelle_.gibMenue(befehl) != 'A') continue;
        // F3 wins at once, otherwise the lowest command number does. With 'A' templates at
        // cmMusterErster + 1 and + 4 and F3 on the latter, the result is + 4; without F3 it is +
        // 1.
        if (gibTasteZuBefehl(befehl) == kbF3) return befehl;
        if (erster == 0) erster = befehl;
    }
    // 0 means that the menu has no template, and gibMusterFuerTag relies on that value.
    return erster;
}

bool ty_Anwendung::istDetailsmuster(uint16_t befehl) const {
    // The assignment is checked first, so the menu letter is asked only for a command that has a
    // template.
    return mustertabelle_.istVergeben(befehl) && mustertabelle_.gibMenue(befehl) == 'D';
}

void ty_Anwendung::zeigeTagMitMuster(uint16_t nr, int32_t tageszahl, ty_Kalenderart kalender) {
    // The day is set before the branch because both ways take the window title from the record
    // that this call refreshes.
    setzeTag(tageszahl);
    if (mustertabelle_.gibMenue(nr) == 'D') {
        // Details leaves `letzteArt_` and the time of day in the date group untouched.
        zeigeDetails(nr);
        return;
    }
    // As after the date dialog: the day in the calendar of the sheet, with the time read now.
    letzteArt_ = int16_t(kalender);
    zeigeTagesfensterMitUhrzeit(nr);
}

void ty_Anwendung::zeigeHeute(uint16_t nr) {
    auto neu = erzeugeTagesfenster("Heute");
    // The day is changed only once the window exists, so a failure here leaves the day shown as it
    // was. If the template fails further down, the day has already moved to today.
    if (!neu) return;
    auto* fenster = deskTop->insert(std::move(neu));
    textfenster_ = fenster;
    datumsgruppe_->setzeHeute();
    pruefeSommerzeit(*datumsgruppe_, sommerzeitAutomatisch_);
    folgeDemGezeigtenTag();
    if (const uint16_t nummer = schreibeMuster(nr, *fenster)) {
        deskTop->destroy(fenster);
        zeigeMusterfehler(nr, nummer);
    }
}

void ty_Anwendung::zeigeAnderenTag(uint16_t nr) { ::zeigeAnderenTag(*this, nr); }

void ty_Anwendung::zeigeDetails(uint16_t nr) {
    auto fenster = erzeugeTagesfenster(eingabe_.gibTitel());
    if (!fenster) return;
    // Unlike the other day windows, this one is rendered while `fenster` still owns it and reaches
    // the desktop only when its text is complete. On an error it is therefore released here and
    // not through the desktop.
    textfenster_ = fenster.get();
    if (const uint16_t nummer = schreibeMuster(nr, *fenster)) {
        fenster.reset();
        zeigeMusterfehler(nr, nummer);
        return;
    }
    deskTop->insert(std::move(fenster));
}

ty_Gedenkquelle* ty_Anwendung::gedenkquelle() { return quelle_.get(); }

void ty_Anwendung::schliesseGedenkdatei() {
    // If closing throws, the lines below are not reached and no file is removed.
    gedenkdatei_->schliesse();
    // Both conditions are needed: a set that had files before this run keeps them even when its
    // last entry has been deleted.
    if (!satzNeu_ || gedenkdatei_->anzahl() != 0) return;
    // A set begun in this run and left without entries leaves no files behind.
    for (const std::string& name : {gedenkdatei_->idxName(), gedenkdatei_->inhName(), gedenkdatei_->vrsName()}) {
        // With an error code, remove() does not throw, so a file that was never written or cannot
        // be deleted does not stop the loop.
        std::error_code fehler;
        std::filesystem::remove(loeseDateiname(name), fehler);
    }
}

void ty_Anwendung::setzeGedenkdatei(std::unique_ptr<ty_Gedenkdatei> datei) {
    // A set that cannot be committed stays the open set.
    if (gedenkdatei_) schliesseGedenkdatei();
    // The old source refers to the old set and must be gone before the assignment below destroys
    // that set.
    quelle_.reset();
    gedenkdatei_ = std::move(datei);
    satzNeu_ = false;
    // Without a new set the file names in the program data stay as they were. Otherwise the set
    // counts as new only if none of its three files exists; a single one found keeps them all from
    // later removal.
    if (!gedenkdatei_) return;
    // A new set has none of its files until it is committed.
    satzNeu_ = !eintragExistiertOhneFall(gedenkdatei_->idxName()) &&
               !eintragExistiertOhneFall(gedenkdatei_->inhName()) && !eintragExistiertOhneFall(gedenkdatei_->vrsName());
    // The source keeps to the object behind `gedenkdatei_`, so it is made after the set has
    // reached its final owner.
    quelle_ = std::make_unique<ty_Gedenkdateiquelle>(*gedenkdatei_);
    programmdaten_.dateiIDX = gedenkdatei_->idxName();
    programmdaten_.dateiINH = gedenkdatei_->inhName();
    programmdaten_.dateiVRS = gedenkdatei_->vrsName();
}
