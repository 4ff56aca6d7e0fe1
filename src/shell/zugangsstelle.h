/*
 * Lets code that knows only ty_Anwendungszugang reach ty_Anwendung. The calls are forwarded to the
 * application, except rueckfrage(), which is answered from a member held here.
 */
#pragma once
// The application's side of ty_Anwendungszugang: what help and tutorial ask of it, carried out on
// the application.
#include <cstdint>
#include <memory>
#include <string>

#include "shell/dienste.h"
#include "shell/gedenkanbindung.h"

class ty_Anwendung;

class ty_Zugangsstelle final : public ty_Anwendungszugang {
public:
    explicit ty_Zugangsstelle(ty_Anwendung& app) : app_(app) {}

    TProgram& programm() override;
    std::string gibThemaZuBefehl(uint16_t befehl) override;
    void zeigeInfo() override;
    ty_Gedenkdatei* offenerSatz() override;
    void setzeSatz(std::unique_ptr<ty_Gedenkdatei> datei) override;
    std::unique_ptr<ty_Gedenkdatei> oeffneSatz(const std::string& inh) override;
    // The reference is valid only as long as this object lives.
    ty_Rueckfrage& rueckfrage() override { return rueckfrage_; }
    void zeigeGregorianisch(int16_t tag, int16_t monat, int16_t jahr) override;
    void beendeLektion() override;
    ty_Schonerdienst* schoner() override;
    ty_Programmdaten& programmdaten() override;

private:
    // Not owned: the application must outlive this object. The forward declaration above suffices
    // for a reference.
    ty_Anwendung& app_;
    ty_Dialogrueckfrage rueckfrage_;
};
