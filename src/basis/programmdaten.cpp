#include "basis/programmdaten.h"

#include "programmversion.h"
#include "streams/resourcefile.h"

bool englisch = false;
std::unique_ptr<TResourceFile> ressourcen;
std::string dateiIDX = "TAGMERK.IDX";
std::string dateiINH = "TAGMERK.INH";
std::string dateiVRS = "TAGMERK.VRS";
std::string programmName = "TAGMERK";
std::string versionsText;
int16_t versionsStellen = 2;
std::string musterMaske;
int16_t aktuellesJahr = 0;
ty_Grafiktreiber* grafikDatei = nullptr;

void setzeProgrammdaten() {
    programmName = "TAGMERK";
    versionsText = std::string(kProgrammversion) + "," + std::string(kVersionsdatum);
    versionsStellen = 2;
}
