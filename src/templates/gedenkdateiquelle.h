#pragma once
// The open set of memorial days as the source of a template's memorial-day lists.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "templates/gedenkquelle.h"

class ty_Gedenkdatei;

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
    // The day chosen by waehleTag, in the calendar of the lists that follow.
    int16_t tag_ = 0;
    int16_t monat_ = 0;
    // The list is built here and then copied into the rendering's text area.
    std::string liste_;
    std::vector<std::size_t> enden_;
};
