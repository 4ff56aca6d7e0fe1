#pragma once
// How the program joins the memorial-day database: its questions answered with message boxes,
// and the open set as the source of the templates' memorial-day lists.
#include <string_view>

#include "memorial/rueckfrage.h"
#include "templates/gedenkquelle.h"

class ty_Gedenkdatei;

class ty_Dialogrueckfrage : public ty_Rueckfrage {
public:
    // A confirmation box with Yes and No.
    bool frage(std::string_view text) override;
    void hinweis(std::string_view text) override;
    // Paints the busy status line.
    void zeigeArbeit() override;
};

class ty_Gedenkdateiquelle : public ty_Gedenkquelle {
public:
    explicit ty_Gedenkdateiquelle(ty_Gedenkdatei& datei) : datei_(datei) {}

    void waehleTag(int16_t tag, int16_t monat) override;
    void listeHeute(ty_Textbereich& liste, std::string_view muster, int16_t jahr, int16_t art) override;
    void listeBald(ty_Textbereich& liste, std::string_view muster, int16_t jahr, int16_t art) override;
    void ueberschriftBald(ty_Textbereich& liste, std::string_view muster, int16_t jahr, int16_t art) override;
    void stelleEin() override;

private:
    ty_Gedenkdatei& datei_;
    std::string liste_;
};
