/*
 * Carries the framework's program through start, event loop and shutdown. The menu bar and status
 * line are read from the resource file into members first; the framework's start then takes them
 * from there, so loading has to come before initGrundanwendung. While the program runs, each
 * fetched event renews the activity stamp that the idle call hands to the screen saver. Tutorial
 * and screen saver are optional, and the calls to them are guarded by a null check.
 */
#include "shell/grundanwendung.h"

#include "basis/befehle.h"
#include "basis/programmdaten.h"
#include "dos/uhr.h"
#include "einstellungen/einstellungen.h"
#include "shell/palette.h"
#include "shell/speicherpruefung.h"
#include "shell/statuszeile.h"
#include "shell/tabellenseite.h"
#include "streams/resourcefile.h"

#include <algorithm>

ty_Grundanwendung::ty_Grundanwendung() = default;

// The derived part is already destroyed here, so only this class's shutdown runs; a derived class
// with its own done() needs it called before destruction.
ty_Grundanwendung::~ty_Grundanwendung() { ty_Grundanwendung::done(); }

int32_t ty_Grundanwendung::jetzt() { return aktuelleUhr().gibSekundenSeitMitternacht(); }

void ty_Grundanwendung::initGrundanwendung() {
    initProgram();
    // Without this stamp the last activity would count as midnight until the first event arrives.
    letzteAktivitaet_ = jetzt();
    farbeMoeglich_ = appPalette == apColor;
    schonerWartezeit_ = 60;
    disableCommand(cmLektionBeenden);
}

// The flag is set before the work, so a second call, such as the destructor's after an explicit
// one, returns at once. The framework is shut down only if its start was reached, which lets a
// failed start be cleaned up too.
void ty_Grundanwendung::done() {
    if (beendet_) return;
    beendet_ = true;
    lernprogramm_.reset();
    programmdaten_.ressourcen.reset();
    if (istInitialisiert()) shutDownProgram();
}

void ty_Grundanwendung::getEvent(TEvent& event) {
    TApplication::getEvent(event);
    if (event.what != evNothing) letzteAktivitaet_ = jetzt();
}

void ty_Grundanwendung::siebeQuellereignis(TEvent& event) {
    if (lernprogramm_) lernprogramm_->filtereEreignis(event);
}

// The framework handles the event first; what it has used up no longer arrives as a command. The
// two lesson commands are cleared even without a tutorial.
void ty_Grundanwendung::handleEvent(TEvent& event) {
    TApplication::handleEvent(event);
    if (event.what != evCommand) return;
    if (event.command == cmLektionStarten) {
        if (lernprogramm_) lernprogramm_->starteLektion();
        clearEvent(event);
    } else if (event.command == cmLektionBeenden) {
        beendeLektion();
        clearEvent(event);
    }
}

int ty_Grundanwendung::gibWartezeitMs() const {
    if (lernprogramm_ && lernprogramm_->brauchtTakt()) return kTaktMs;
    return TApplication::gibWartezeitMs();
}

// When the saver reports true, the framework's idle work is skipped for this call.
void ty_Grundanwendung::idle() {
    // A delay of 0 turns the saver off.
    if (schoner_ && schonerWartezeit_ > 0 && schoner_->pruefeSchoner(schonerWartezeit_, letzteAktivitaet_)) return;
    TApplication::idle();
}

bool ty_Grundanwendung::ladeLeisten() {
    TResourceFile* ressourcen = programmdaten_.ressourcen.get();
    if (!ressourcen) return false;
    leiste_ = ressourcen->getAs<TMenuBar>("Menueleiste");
    zeile_ = ressourcen->getAs<TStatusLine>("Statuszeile");
    if (!leiste_ || !zeile_ || !leiste_->menu) return false;
    // The titles must match exactly, and null items are passed over; one missing title rejects the
    // whole menu bar.
    for (const std::string_view titel : {kMenueHeute, kMenueAndererTag, kMenueDetails}) {
        const auto& punkte = leiste_->menu->items;
        const bool da = std::any_of(punkte.begin(), punkte.end(), [&](const auto& p) { return p && p->name == titel; });
        if (!da) return false;
    }
    return true;
}

// The loaded bar is handed over once; a further call, or one without a loaded bar, gets the
// framework's own. The bar takes the top row: from (0,0)-(80,25) it gets (0,0)-(80,1).
std::unique_ptr<TMenuBar> ty_Grundanwendung::initMenuBar(const TRect& r) {
    auto leiste = std::move(leiste_);
    if (!leiste) return TApplication::initMenuBar(r);
    leiste->setBounds(TRect(r.a.x, r.a.y, r.b.x, r.a.y + 1));
    return leiste;
}

std::unique_ptr<TStatusLine> ty_Grundanwendung::initStatusLine(const TRect& r) {
    auto zeile = std::move(zeile_);
    if (!zeile) return TApplication::initStatusLine(r);
    // The bottom row: from (0,0)-(80,25) the line gets (0,24)-(80,25).
    zeile->setBounds(TRect(r.a.x, r.b.y - 1, r.b.x, r.b.y));
    ergaenzeVersion(*zeile);
    zeile->findItems();
    return zeile;
}

void ty_Grundanwendung::outOfMemory() { schliesseOberstesFenster(); }

void ty_Grundanwendung::schliesseOberstesFenster() {
    if (!deskTop) return;
    disableCommand(cmCancel);
    // The message is handled before the call returns, so cmCancel stays disabled during any
    // question the window asks while closing.
    message(deskTop, evCommand, cmClose, nullptr);
    enableCommand(cmCancel);
}

void ty_Grundanwendung::starteLernprogramm() {
    if (lernprogramm_) lernprogramm_->starteLernprogramm();
}

void ty_Grundanwendung::beendeLektion() {
    if (lernprogramm_) lernprogramm_->beendeLektion();
}

bool ty_Grundanwendung::setzePalette(int16_t modus) { return setzeBildschirmpalette(modus, farbeMoeglich_); }

std::unique_ptr<ty_Tabellenseite> ty_Grundanwendung::erzeugeTabellenseite(ty_Zeilenleser& datei,
                                                                          const std::string& titel,
                                                                          const TRect& grenzen) {
    return std::make_unique<ty_Tabellenseite>(datei, titel, grenzen);
}

bool ty_Grundanwendung::genugSpeicher(std::size_t groesse, uint16_t flags) {
    // The leading "::" is needed because the method's own name hides the free function. The
    // callback goes through the virtual outOfMemory, so a derived class can free memory in its own
    // way.
    return ::genugSpeicher(groesse, flags, programmdaten_.grafikDatei, [this] { outOfMemory(); });
}
