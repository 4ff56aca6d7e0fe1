#pragma once
// How the program joins the memorial-day database: its questions answered with message boxes,
// and the open set as the source of the templates' memorial-day lists.
#include <string_view>

#include "memorial/rueckfrage.h"
#include "templates/gedenkdateiquelle.h"

class ty_Dialogrueckfrage : public ty_Rueckfrage {
public:
    // A confirmation box with Yes and No.
    bool frage(std::string_view text) override;
    void hinweis(std::string_view text) override;
    // Paints the busy status line.
    void zeigeArbeit() override;
};
