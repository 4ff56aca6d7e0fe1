#include "shell/mustertabelle.h"

#include <gtest/gtest.h>

// A full table gives out one number past the last template command, which ends the menu build;
// loops up to that number must find no template there.
TEST(Mustertabelle, DieNummerHinterDerLetztenHatKeineVorlage) {
    ty_Mustertabelle tabelle;
    EXPECT_FALSE(tabelle.istVergeben(cmMusterErster));
    for (uint16_t befehl = tabelle.vergibBefehl(); befehl <= cmMusterLetzter; befehl = tabelle.vergibBefehl())
        tabelle.trageEin(befehl, "m" + std::to_string(befehl), 'D');
    EXPECT_EQ(tabelle.gibLetztenBefehl(), cmMusterLetzter + 1);
    EXPECT_TRUE(tabelle.istVergeben(cmMusterLetzter));
    EXPECT_EQ(tabelle.gibDateiname(cmMusterLetzter), "m1455.zkr");
    EXPECT_FALSE(tabelle.istVergeben(cmMusterLetzter + 1));
    EXPECT_EQ(tabelle.gibMenue(cmMusterLetzter + 1), 0);
    EXPECT_EQ(tabelle.gibDatei(cmMusterLetzter + 1), "");

    tabelle.trageEin(cmMusterLetzter + 1, "ueber", 'H');
    EXPECT_EQ(tabelle.gibMenue(cmMusterLetzter + 1), 0) << "no slot past the table";

    tabelle.leere();
    EXPECT_EQ(tabelle.vergibBefehl(), cmMusterErster);
    EXPECT_FALSE(tabelle.istVergeben(cmMusterErster + 1));
}
