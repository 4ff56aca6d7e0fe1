/*
 * Checks how error messages are made from a numbered string list, and how the date input builds
 * its title and picks its calendar. The message tests share a resource file built in memory, whose
 * list holds the numbers 120 and 121, so they need no file on disk. An error record feeds the
 * lookup: it supplies the number and the texts that a caller leaves open.
 */
#include "shell/fehlerliste.h"

#include "shell/tagesbefehle.h"
#include "streams/memorystream.h"
#include "streams/resourcefile.h"
#include "streams/streamtypen.h"
#include "streams/stringlist.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TResourceFile> ressourcenMitFehlerliste() {
    registriereStreamtypen();
    auto datei = std::make_unique<TResourceFile>(std::make_unique<TMemoryStream>(), true);
    TStrListMaker liste;
    liste.put(120, "Fehler beim Schreiben von %s in %s.");
    liste.put(121, "Die Datei %s kann nicht angelegt werden.");
    datei->put(liste.liste(), "Fehlerliste");
    return datei;
}

TEST(Fehlerliste, SetzeFehlerKuerztUndErsetzt) {
    ty_Fehler f;
    EXPECT_FALSE(f.fehlerVorhanden());
    f.setzeFehler(120, std::string(100, 'a'), "b");
    f.setzeFehler(121, "zweiter", "");
    EXPECT_TRUE(f.fehlerVorhanden());
    EXPECT_EQ(f.fehlerNummer, 121);
    EXPECT_EQ(f.fehlerText1, "zweiter");
    EXPECT_EQ(f.fehlerText2, "");
    // The 100 characters are cut to 80; the call with 121 had replaced number and texts of the
    // first one.
    f.setzeFehler(120, std::string(100, 'a'), "b");
    EXPECT_EQ(f.fehlerText1.size(), 80u);
}

TEST(Fehlerliste, FehlertextAusDerListe) {
    auto datei = ressourcenMitFehlerliste();
    ty_Fehler satz;
    satz.setzeFehler(120, "TAGMERK.INH", "C:\\DATEN");
    struct Fall {
        uint16_t nummer;
        std::string t1, t2, erwartet;
    };
    // Number 0 takes the number from the record, and an empty text is filled from the record's
    // text in the same place; 999 is not in the list and gives an empty string.
    const Fall faelle[] = {
        {0, "", "", "Fehler beim Schreiben von TAGMERK.INH in C:\\DATEN."},
        {0, "X.INH", "", "Fehler beim Schreiben von X.INH in C:\\DATEN."},
        {121, "", "", "Die Datei TAGMERK.INH kann nicht angelegt werden."},
        {121, "LISTE.TXT", "", "Die Datei LISTE.TXT kann nicht angelegt werden."},
        {999, "a", "b", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(gibFehlertext(datei.get(), f.nummer, f.t1, f.t2, satz), f.erwartet) << f.nummer;
    EXPECT_EQ(gibFehlertext(nullptr, 0, "", "", satz), "");
}

TEST(Datumseingabe, TitelOhneFuehrendeNullenGekuerzt) {
    ty_Datumseingabe e;
    e.art = 5;
    e.Init(1, 1, 2000);
    EXPECT_EQ(e.art, 0);
    EXPECT_EQ(e.gibTitel(), "1.1.2000");
    e.Init(24, 12, 1996);
    EXPECT_EQ(e.gibTitel(), "24.12.1996");
    // 123.45.67890 has 12 characters and is cut to 10; 24.12.1996 just fits.
    e.Init(123, 45, 67890);
    EXPECT_EQ(e.gibTitel(), "123.45.678");
}

TEST(Datumseingabe, KalenderNachEingabeart) {
    // Kind 6 shares calendar 4, while 5 and 7 give 0.
    const int16_t erwartet[] = {0, 1, 2, 3, 4, 0, 4, 0};
    for (int16_t art = 0; art < 8; ++art) EXPECT_EQ(gibKalenderZuArt(art), erwartet[art]) << art;
}

}  // namespace
