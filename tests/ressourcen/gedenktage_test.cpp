/*
 * Checks the memorial days at both ends: the reader of their text source, and the resource file
 * that holds them. The first test feeds literal lines to leseGedenktage; the second opens the
 * file, reads its list and uses the names in it as keys for the entries.
 */
#include "gedenkquelle.h"

#include "dos/codepage.h"
#include "memorial/datenobjekte.h"
#include "memorial/einlesetypen.h"
#include "memorial/eintrag.h"
#include "streams/resourcefile.h"

#include <gtest/gtest.h>

namespace {

TEST(Gedenkquelle, LiestZeilenUndVerweigertFehler) {
    // The comment line and the blank line yield no entry, so one is left.
    const auto eintraege = leseGedenktage("# Kopf\n\n24.12. | 7 | bdFest | brChristlich | Heiliger Abend\n", "g");
    ASSERT_EQ(eintraege.size(), 1u);
    EXPECT_EQ(eintraege[0].tag, 24);
    EXPECT_EQ(eintraege[0].monat, 12);
    EXPECT_EQ(eintraege[0].vorausTage, 7);
    EXPECT_EQ(eintraege[0].bedeutung, bdFest);
    EXPECT_EQ(eintraege[0].bereich, brChristlich);
    EXPECT_EQ(eintraege[0].beschreibung, "Heiliger Abend");

    // Variations of the good line above: a missing dot, a missing field, a lead time that is no
    // number, two unknown constants, an empty description, one over fifty characters, and a dash
    // that code page 437 does not have.
    const char* falsch[] = {
        "24.12 | 7 | bdFest | brChristlich | x\n",
        "24.12. | 7 | bdFest | brChristlich\n",
        "24.12. | x | bdFest | brChristlich | x\n",
        "24.12. | 7 | bdFeier | brChristlich | x\n",
        "24.12. | 7 | bdFest | brMars | x\n",
        "24.12. | 7 | bdFest | brChristlich | \n",
        "24.12. | 7 | bdFest | brChristlich | Ein Gedenktag mit einer Beschreibung von mehr als fünfzig Zeichen\n",
        "24.12. | 7 | bdFest | brChristlich | Heiliger Abend – Weihnachten\n",
    };
    for (const char* quelle : falsch) EXPECT_THROW(leseGedenktage(quelle, "g"), ty_Quellfehler) << quelle;
}

TEST(Gedenktagsdatei, ListeUndEintraegeLesenSichZurueck) {
    TStreamRegistry registry;
    // The types must be registered before getAs can build objects from the stream.
    registriereGedenktypen(registry);
    auto datei = TResourceFile::oeffne(TAGMERK_GEDENKTAGSDATEI, registry);
    ASSERT_TRUE(datei && datei->ok());
    auto liste = datei->getAs<ty_Einleseliste>("Liste");
    ASSERT_TRUE(liste) << datei->letzterFehler();
    EXPECT_GE(liste->count(), 10);
    bool weihnachten = false;
    for (const auto& schluessel : *liste) {
        auto eintrag = datei->getAs<ty_Einleseeintrag>(schluessel->gibName());
        ASSERT_TRUE(eintrag) << schluessel->gibName();
        EXPECT_FALSE(eintrag->beschreibung.empty());
        EXPECT_LT(eintrag->bedeutung, anzahlBedeutungen);
        EXPECT_LT(eintrag->bereich, anzahlBereiche);
        // Day and month are strings in the stored entry, unlike the numbers leseGedenktage
        // returns.
        if (eintrag->tag == "25" && eintrag->monat == "12") weihnachten = eintrag->beschreibung == "Weihnachten";
    }
    EXPECT_TRUE(weihnachten);
}

}  // namespace
