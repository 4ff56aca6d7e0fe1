#include "screensaver/schonersteuerung.h"

#include "basis/programmdaten.h"
#include "dos/dateien.h"
#include "dos/uhr.h"
#include "grafik/grafik.h"
#include "grafik/grafiktreiber.h"
#include "screensaver/schoner.h"
#include "screensaver/schonerdienste.h"

namespace {

// Directories the search for the picture looks into per idle call.
constexpr std::size_t kVerzeichnisseJeRuhe = 8;

class ty_Schonerbild : public ty_Schonerdienst {
public:
    ty_Schonerbild(ty_Programmdaten& daten, ty_Schonerumgebung umgebung) : steuerung_(daten, std::move(umgebung)) {}
    bool pruefeSchoner(int32_t wartezeit, int32_t& letzteAktivitaet) override {
        return steuerung_.pruefeSchoner(kSchonerbild, letzteAktivitaet, wartezeit);
    }
    void meldeSpeichermangel() override { steuerung_.meldeSpeichermangel(); }

private:
    ty_Schonersteuerung steuerung_;
};

}  // namespace

bool istSchonerFaellig(int32_t jetzt, int32_t letzteAktivitaet, int32_t wartezeit) {
    if (jetzt - letzteAktivitaet > wartezeit) return true;
    return jetzt < letzteAktivitaet && jetzt > wartezeit;
}

ty_Schonersteuerung::ty_Schonersteuerung(ty_Programmdaten& daten, ty_Schonerumgebung umgebung)
    : daten_(daten), umgebung_(std::move(umgebung)) {
    if (!umgebung_.dienste) umgebung_.dienste = std::make_unique<ty_Schonerdienste>();
}

ty_Schonersteuerung::~ty_Schonersteuerung() {
    if (eigenerTreiber_ && daten_.grafikDatei == eigenerTreiber_.get()) daten_.grafikDatei = nullptr;
}

bool ty_Schonersteuerung::pruefeSchoner(std::string_view name, int32_t& letzteAktivitaet, int32_t wartezeit) {
    if (!istSchonerFaellig(aktuelleUhr().gibSekundenSeitMitternacht(), letzteAktivitaet, wartezeit)) return false;
    try {
        // Without a driver file the saver is not tried again in this run.
        if (zustand_ != szOhneTreiber) {
            if (!schoner_) {
                if (!sucheBild(name)) return false;
                erzeugeSchoner(name);
                bildsuche_.reset();
            } else if (treiber()) {
                schoner_->starteNeu(*treiber());
            }
        }
        if (treiber() && treiber()->grafikErgebnis != grOk) zustand_ = szBildUnbrauchbar;
        // A saver whose picture was released at its last end and not loaded again has nothing to show.
        if (zustand_ == szNormal && schoner_ && schoner_->bild.ok) schoner_->laufe();
        if (zustand_ == szBildUnbrauchbar || zustand_ == szOhneBild) zustand_ = szNormal;
        if (schoner_ && treiber() && treiber()->grafikAn) schoner_->beende(*treiber());
    } catch (...) {
        // A run-time error ends the program: the text screen must be back before its report.
        if (schoner_ && !schoner_->grafikWarAn && treiber() && treiber()->grafikAn) treiber()->grafikAus();
        throw;
    }
    letzteAktivitaet = aktuelleUhr().gibSekundenSeitMitternacht();
    return true;
}

bool ty_Schonersteuerung::sucheBild(std::string_view name) {
    if (bildNichtGefunden_ && !bildWiederDa(name)) return true;
    if (!bildsuche_) bildsuche_.emplace(name, umgebung_.suchwurzel);
    return bildsuche_->weiter(kVerzeichnisseJeRuhe);
}

// The located picture is kept even when the graphics did not start, so that its search runs
// once only.
void ty_Schonersteuerung::erzeugeSchoner(std::string_view name) {
    if (!bildsuche_ || !bildsuche_->istGefunden()) {
        zustand_ = szOhneBild;
        if (bildsuche_) bildNichtGefunden_ = true;
        return;
    }
    ty_Grafik& bibliothek = umgebung_.bibliothek ? *umgebung_.bibliothek : grafik();
    // The search ends at once in the place just found.
    auto schoner =
        std::make_unique<ty_Schoner>(name, bildsuche_->gibFundort(), bibliothek, *umgebung_.dienste, zustand_);
    if (!schoner->istGefunden()) {
        zustand_ = szOhneBild;
        return;
    }
    if (!daten_.grafikDatei) {
        eigenerTreiber_ =
            std::make_unique<ty_Grafiktreiber>(kSchonertreiber, umgebung_.suchwurzel, umgebung_.bibliothek);
        if (!eigenerTreiber_->istGefunden()) {
            zustand_ = szOhneTreiber;
            eigenerTreiber_.reset();
            return;
        }
        daten_.grafikDatei = eigenerTreiber_.get();
    }
    schoner_ = std::move(schoner);
    schoner_->starteNeu(*treiber());
}

ty_Grafiktreiber* ty_Schonersteuerung::treiber() const { return daten_.grafikDatei; }

bool ty_Schonersteuerung::bildWiederDa(std::string_view name) const {
    const std::string datei(name);
    for (const std::string& ort : gibSuchorte(umgebung_.suchwurzel))
        if (dateiExistiertOhneFall(ort + datei)) return true;
    return false;
}

std::unique_ptr<ty_Schonerdienst> erzeugeSchoner(ty_Anwendungszugang& app, const std::string& suchwurzel) {
    ty_Schonerumgebung umgebung;
    umgebung.suchwurzel = suchwurzel;
    return std::make_unique<ty_Schonerbild>(app.programmdaten(), std::move(umgebung));
}
