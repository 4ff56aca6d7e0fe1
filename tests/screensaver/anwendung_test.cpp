// The saver in the running application on the memory driver: it starts from the idle hook after
// the wait, and the key that ends it does not reach the application.
#include "shell/anwendung.h"

#include "basis/befehle.h"
#include "dos/uhr.h"
#include "grafik/grafik.h"
#include "screensaver/schonersteuerung.h"
#include "tv/display/speicheranzeige.h"

#include <gtest/gtest.h>

#include "programmumgebung.h"

namespace {

class SchonerInDerAnwendung : public ty_Programmumgebung {
protected:
    SchonerInDerAnwendung() : ty_Programmumgebung("schoner_app") {}

    void SetUp() override {
        ty_Programmumgebung::SetUp();

        // As the main program does: the application starts with the saver.
        dienste_.schoner = erzeugeSchoner;
        starte();
        auto speicher = std::make_unique<ty_Speichergrafik>(80, 25);
        grafikschirm_ = speicher.get();
        grafik().setzeAusgabe(std::move(speicher));
    }

    void TearDown() override {
        app_.reset();
        grafik().setzeAusgabe(nullptr);
        ty_Programmumgebung::TearDown();
    }

    ty_Speichergrafik* grafikschirm_ = nullptr;
};

TEST_F(SchonerInDerAnwendung, StartetNachFuenfMinutenUndSchluecktDieTaste) {
    auto& app = *app_;
    bool nachVierMinuten = true, nachDemSchoner = false, imStartmodus = false;
    anzeige_.aktion([&] { uhr_.laufe(299); });
    anzeige_.aktion([&] { nachVierMinuten = grafikschirm_->anzeigen > 0; });
    anzeige_.aktion([&] { uhr_.laufe(2); });
    // Any key other than F2, Enter or space would end the start mode if it reached the application.
    anzeige_.taste(kbDown);
    anzeige_.aktion([&] {
        nachDemSchoner = grafikschirm_->anzeigen > 0 && !grafikschirm_->aktiv;
        imStartmodus = app.helpCtx == hcStart;
    });
    anzeige_.befehl(cmQuit);
    app.run();
    EXPECT_FALSE(nachVierMinuten);
    EXPECT_TRUE(nachDemSchoner);
    EXPECT_TRUE(imStartmodus) << "the key that ended the saver was consumed";
    EXPECT_EQ(app.gibLetzteAktivitaet(), uhr_.gibSekundenSeitMitternacht());
}

}  // namespace
