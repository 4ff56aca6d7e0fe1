/*
 * Checks the message texts by error number, in code page 437, and that the same place name gives
 * the same segment and offset.
 */
#include "dos/laufzeitfehler.h"

#include "dos/codepage.h"

#include <gtest/gtest.h>

TEST(Laufzeitfehler, TexteNachNummer) {
    struct Fall {
        uint16_t nummer;
        const char* text;
    };
    // Number 16 has no wording of its own and falls back to the bare number, while 7 gives an
    // empty text.
    const Fall faelle[] = {
        {2, "Datei nicht gefunden."},
        {101, "Diskette / Festplatte voll."},
        {16, "Fehler Nr. 16."},
        {203, "Arbeitsspeicher erschöpft (Fehler Nr. 203)."},
        {206, "Zu große oder zu kleine Zahlen bei Rechnung verwendet (Fehler Nr. 206)."},
        {7, ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(gibLaufzeitfehlertext(f.nummer), utf8ZuCp437(f.text)) << f.nummer;
}

TEST(Laufzeitfehler, AdresseIstJeOrtBestaendig) {
    const ty_Laufzeitfehler a(2, "oeffne"), b(2, "oeffne"), c(2, "schliesse");
    EXPECT_EQ(a.segment(), b.segment());
    EXPECT_EQ(a.offset(), b.offset());
    // One differing half is enough to tell two places apart.
    EXPECT_TRUE(a.segment() != c.segment() || a.offset() != c.offset());
    EXPECT_THROW(loeseLaufzeitfehlerAus(101, "x"), ty_Laufzeitfehler);
}
