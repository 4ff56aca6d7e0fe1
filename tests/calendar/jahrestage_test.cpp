// The days on which a memorial day is kept under the four rules: each special day in a year
// that has it and one that lacks or moves it, the lookup backwards from a day agreeing with the
// rule for every cell, the feasts' Adar month, and the note of the entry dialog.
#include <gtest/gtest.h>

#include <vector>

#include "calendar/datumsgruppe.h"
#include "calendar/islamisch.h"
#include "calendar/jahrestage.h"
#include "calendar/juedisch.h"
#include "dos/codepage.h"

namespace {

using R = ty_Jahrestagsregel;
constexpr R F = R::feiern, J = R::jahrzeit, B = R::jahrzeitBeide, G = R::genau;

struct Fall {
    std::vector<R> regeln;
    ty_Kalenderart art;
    int16_t tag, monat, jahr;
    std::vector<ty_Jahrestag> gehalten;
};

// Jewish 5786 is a common year without 30 Marcheschwan, 5787 a leap year with both 30ths, 5784
// a leap year without 30 Kislev. Islamic 1447 has 30 Du'l-hiddscha, 1448 not.
const std::vector<Fall> faelle = {
    // 14 Adar
    {{F, J, B, G}, kaJuedisch, 14, 6, 5786, {{14, 6, 5786}}},
    {{F}, kaJuedisch, 14, 6, 5787, {{14, 13, 5787}}},
    {{J, G}, kaJuedisch, 14, 6, 5787, {{14, 6, 5787}}},
    {{B}, kaJuedisch, 14, 6, 5787, {{14, 6, 5787}, {14, 13, 5787}}},
    // 5 Adar II
    {{F, J, B}, kaJuedisch, 5, 13, 5786, {{5, 6, 5786}}},
    {{G}, kaJuedisch, 5, 13, 5786, {}},
    {{F, J, B, G}, kaJuedisch, 5, 13, 5787, {{5, 13, 5787}}},
    // 30 Adar I
    {{F}, kaJuedisch, 30, 6, 5786, {{1, 7, 5786}}},
    {{J, B}, kaJuedisch, 30, 6, 5786, {{30, 5, 5786}}},
    {{G}, kaJuedisch, 30, 6, 5786, {}},
    {{F, J, B, G}, kaJuedisch, 30, 6, 5787, {{30, 6, 5787}}},
    // 30 Marcheschwan
    {{F, J, B}, kaJuedisch, 30, 2, 5786, {{1, 3, 5786}}},
    {{G}, kaJuedisch, 30, 2, 5786, {}},
    {{F, J, B, G}, kaJuedisch, 30, 2, 5787, {{30, 2, 5787}}},
    // 30 Kislev
    {{F, J, B}, kaJuedisch, 30, 3, 5784, {{1, 4, 5784}}},
    {{G}, kaJuedisch, 30, 3, 5784, {}},
    {{F, J, B, G}, kaJuedisch, 30, 3, 5786, {{30, 3, 5786}}},
    // 30 Du'l-hiddscha: in a year of 354 days on 1 Muharram of the next
    {{F, J, B}, kaIslamisch, 30, 12, 1448, {{1, 1, 1449}}},
    {{G}, kaIslamisch, 30, 12, 1448, {}},
    {{F, J, B, G}, kaIslamisch, 30, 12, 1447, {{30, 12, 1447}}},
    // 29 February
    {{F, J, B}, kaGregorianisch, 29, 2, 2027, {{28, 2, 2027}}},
    {{G}, kaGregorianisch, 29, 2, 2027, {}},
    {{F, J, B, G}, kaGregorianisch, 29, 2, 2028, {{29, 2, 2028}}},
    // an ordinary day, and one no year has
    {{F, J, B, G}, kaJuedisch, 15, 7, 5787, {{15, 7, 5787}}},
    {{F, J, B, G}, kaGregorianisch, 31, 4, 2027, {}},
};

std::vector<ty_Jahrestag> alsListe(const ty_Jahrestage& tage) { return {tage.begin(), tage.end()}; }

std::string text(const ty_Jahrestag& t) {
    return std::to_string(t.tag) + "." + std::to_string(t.monat) + "." + std::to_string(t.jahr);
}

TEST(Jahrestage, TageJeRegelInJahrenMitUndOhneDenTag) {
    ASSERT_FALSE(istJuedSchaltjahr(5786));
    ASSERT_TRUE(istJuedSchaltjahr(5787));
    ASSERT_EQ(gibJuedMonatslaenge(2, 5786), 29);
    ASSERT_EQ(gibJuedMonatslaenge(3, 5784), 29);
    ASSERT_EQ(gibIslamMonatslaenge(12, 1447), 30);
    ASSERT_EQ(gibIslamMonatslaenge(12, 1448), 29);
    for (const Fall& f : faelle) {
        for (R regel : f.regeln) {
            const std::string name(jahrestagsregelNamen()[std::size_t(regel)]);
            SCOPED_TRACE(name + " " + text({f.tag, f.monat, f.jahr}) + " Kalender " + std::to_string(f.art));
            const ty_Jahrestage gehalten = gibGehalteneTage(regel, f.art, f.tag, f.monat, f.jahr);
            EXPECT_EQ(alsListe(gehalten), f.gehalten);
            // Each day it is kept on finds the entry's day, with the year of its anniversary.
            for (const ty_Jahrestag& tag : gehalten)
                EXPECT_TRUE(gibQuelltage(regel, f.art, tag).enthaelt({f.tag, f.monat, f.jahr})) << text(tag);
        }
    }
}

// The lookup backwards from every day of twenty years is the exact inverse of the rule for every
// cell of the index (days 1..31, months 1..13).
TEST(Jahrestage, QuelltageSindDieUmkehrungDerRegel) {
    struct Bereich {
        ty_Kalenderart art;
        int16_t von, bis, monate;
    };
    for (const Bereich& b : {Bereich{kaJuedisch, 5780, 5800, 13}, Bereich{kaIslamisch, 1440, 1460, 12},
                             Bereich{kaGregorianisch, 2020, 2030, 12}}) {
        for (int r = 0; r < anzahlJahrestagsregeln; ++r) {
            const R regel = R(r);
            for (int16_t jahr = b.von; jahr <= b.bis; ++jahr) {
                std::size_t vorwaerts = 0, rueckwaerts = 0;
                for (int16_t monat = 1; monat <= 13; ++monat) {
                    for (int16_t tag = 1; tag <= 31; ++tag) {
                        for (const ty_Jahrestag& k : gibGehalteneTage(regel, b.art, tag, monat, jahr)) {
                            ++vorwaerts;
                            ASSERT_TRUE(gibQuelltage(regel, b.art, k).enthaelt({tag, monat, jahr}))
                                << r << " " << text({tag, monat, jahr}) << " -> " << text(k);
                        }
                        for (const ty_Jahrestag& q : gibQuelltage(regel, b.art, {tag, monat, jahr})) {
                            ++rueckwaerts;
                            const ty_Jahrestage gehalten = gibGehalteneTage(regel, b.art, q.tag, q.monat, q.jahr);
                            ASSERT_TRUE(gehalten.enthaelt({tag, monat, jahr}))
                                << r << " " << text(q) << " -> " << text({tag, monat, jahr});
                        }
                    }
                }
                // The Islamic move crosses the year, so the counts of one year differ by that one.
                if (b.art != kaIslamisch) {
                    EXPECT_EQ(vorwaerts, rueckwaerts) << r << " " << jahr;
                }
            }
        }
    }
}

TEST(Jahrestage, AnkuendigungstageZaehlenBisZumGehaltenenTag) {
    // From 27 Adar I 5787 the next three days are 28, 29, 30 Adar I: under feiern nothing of
    // Adar is kept there, 30 Adar I itself is.
    std::vector<std::pair<ty_Jahrestag, int16_t>> gesehen;
    const auto merke = [&](const ty_Jahrestag& q, const ty_Jahrestag&, int16_t abstand) {
        gesehen.emplace_back(q, abstand);
    };
    fuerJedenKommendenQuelltag(F, kaJuedisch, {27, 6, 5787}, 3, merke);
    EXPECT_EQ(gesehen, (std::vector<std::pair<ty_Jahrestag, int16_t>>{{{30, 6, 5787}, 3}}));
    // From 29 Schebat 5786 (a common year) under jahrzeit: 30 Schebat holds its own day and 30
    // Adar I; 1 Adar follows, which also keeps 1 WeAdar.
    gesehen.clear();
    fuerJedenKommendenQuelltag(J, kaJuedisch, {29, 5, 5786}, 2, merke);
    EXPECT_EQ(gesehen, (std::vector<std::pair<ty_Jahrestag, int16_t>>{
                           {{30, 5, 5786}, 1}, {{30, 6, 5786}, 1}, {{1, 6, 5786}, 2}, {{1, 13, 5786}, 2}}));
    // Across the Islamic new year: 30 Du'l-hiddscha of 1448 is kept on 1 Muharram 1449.
    gesehen.clear();
    fuerJedenKommendenQuelltag(F, kaIslamisch, {29, 12, 1448}, 1, merke);
    EXPECT_EQ(gesehen, (std::vector<std::pair<ty_Jahrestag, int16_t>>{{{1, 1, 1449}, 1}, {{30, 12, 1448}, 1}}));
}

// The look-ahead steps through the days as the date objects do: across the Jewish new year, Adar,
// WeAdar and Nisan, the Islamic new year and the Gregorian reform of October 1582 (under genau
// each day keeps exactly itself, so every step names the next day).
TEST(Jahrestage, VorausschauSchreitetWieDieDaten) {
    for (const int32_t anfang : {2299100, 2460900, 2461400}) {
        for (ty_Kalenderart art : {kaGregorianisch, kaJuedisch, kaIslamisch}) {
            ty_Datumsgruppe gruppe(anfang);
            ty_Jahrestagssuche suche(G, art);
            for (int i = 0; i < 400; ++i, gruppe.geheTagVor()) {
                const ty_Datum& d = gruppe.datum(art);
                std::vector<ty_Jahrestag> schritte;
                suche.fuerJedenKommendenQuelltag(
                    {d.tag(), d.monat(), d.jahr()}, 3,
                    [&](const ty_Jahrestag&, const ty_Jahrestag& tag, int16_t) { schritte.push_back(tag); });
                ty_Datumsgruppe folge(d.julianischerTag);
                std::vector<ty_Jahrestag> erwartet;
                for (int k = 0; k < 3; ++k) {
                    folge.geheTagVor();
                    const ty_Datum& n = folge.datum(art);
                    erwartet.push_back({n.tag(), n.monat(), n.jahr()});
                }
                ASSERT_EQ(schritte, erwartet) << "Kalender " << art << " ab " << text({d.tag(), d.monat(), d.jahr()});
            }
        }
    }
}

// The search of a range, which keeps whole years of stored days, looks ahead exactly as the
// search of a single day: across year ends, the Gregorian reform and leap months, under every rule.
TEST(Jahrestage, VorausschauJahresweiseWieTageweise) {
    struct Schritt {
        ty_Jahrestag quelle, gehalten;
        int16_t abstand;
        bool operator==(const Schritt&) const = default;
    };
    for (int regel = 0; regel < anzahlJahrestagsregeln; ++regel) {
        for (ty_Kalenderart art : {kaGregorianisch, kaJuedisch, kaIslamisch}) {
            ty_Jahrestagssuche tageweise(R(regel), art);
            ty_Jahrestagssuche jahresweise(R(regel), art, true);
            for (const int32_t anfang : {2299050, 2461350}) {
                ty_Datumsgruppe gruppe(anfang);
                for (int i = 0; i < 450; ++i, gruppe.geheTagVor()) {
                    const ty_Datum& d = gruppe.datum(art);
                    const ty_Jahrestag heute{d.tag(), d.monat(), d.jahr()};
                    std::vector<Schritt> erwartet, schritte;
                    tageweise.fuerJedenKommendenQuelltag(heute, 99,
                                                         [&](const ty_Jahrestag& q, const ty_Jahrestag& g, int16_t a) {
                                                             erwartet.push_back({q, g, a});
                                                         });
                    jahresweise.fuerJedenKommendenQuelltag(
                        heute, 99, [&](const ty_Jahrestag& q, const ty_Jahrestag& g, int16_t a) {
                            schritte.push_back({q, g, a});
                        });
                    ASSERT_FALSE(erwartet.empty());
                    ASSERT_TRUE(schritte == erwartet)
                        << "Regel " << regel << ", Kalender " << art << " ab " << text(heute);
                }
            }
        }
    }
}

TEST(Jahrestage, FesteImAdarDesSchaltjahrs) {
    EXPECT_EQ(gibGefeiertenMonat(14, 6, 5787), 13);
    EXPECT_EQ(gibGefeiertenMonat(14, 6, 5786), 6);
    EXPECT_EQ(gibGefeiertenMonat(30, 6, 5787), 6);
    EXPECT_EQ(gibGefeiertenMonat(14, 7, 5787), 7);
}

TEST(Jahrestage, HinweisDesEintragsdialogs) {
    struct Hinweis {
        R regel;
        ty_Kalenderart art;
        int16_t tag, monat;
        const char* text;
    };
    const Hinweis hinweise[] = {
        {F, kaJuedisch, 30, 2, "wird in Jahren ohne 30. Marcheschwan am 1. Kislev angezeigt"},
        {G, kaJuedisch, 30, 2, "wird in Jahren ohne 30. Marcheschwan nicht angezeigt"},
        {F, kaJuedisch, 14, 6, "wird in Schaltjahren am 14. Adar II angezeigt"},
        {B, kaJuedisch, 14, 6, "wird in Schaltjahren auch am 14. Adar II angezeigt"},
        {J, kaJuedisch, 14, 6, ""},
        {F, kaJuedisch, 5, 13, "wird in Gemeinjahren am 5. Adar angezeigt"},
        {F, kaJuedisch, 30, 6, "wird in Gemeinjahren am 1. Nisan angezeigt"},
        {J, kaJuedisch, 30, 6, "wird in Gemeinjahren am 30. Schebat angezeigt"},
        {F, kaIslamisch, 30, 12, "wird in Gemeinjahren am 1. Muharram angezeigt"},
        {F, kaGregorianisch, 29, 2, "wird in Gemeinjahren am 28. Februar angezeigt"},
        {G, kaGregorianisch, 29, 2, "wird in Gemeinjahren nicht angezeigt"},
        {F, kaGregorianisch, 28, 2, ""},
    };
    for (const Hinweis& h : hinweise)
        EXPECT_EQ(gibVerlegungshinweis(h.regel, h.art, h.tag, h.monat), utf8ZuCp437(h.text))
            << h.tag << "." << h.monat << " " << jahrestagsregelNamen()[std::size_t(h.regel)];
}

TEST(Jahrestage, NamenDerRegeln) {
    for (int r = 0; r < anzahlJahrestagsregeln; ++r)
        EXPECT_EQ(gibJahrestagsregel(jahrestagsregelNamen()[std::size_t(r)]), R(r));
    EXPECT_EQ(gibJahrestagsregel("Jahrzeit"), std::nullopt);
    EXPECT_EQ(gibJahrestagsregelVonWert(3), G);
    EXPECT_EQ(gibJahrestagsregelVonWert(200), F);
}

}  // namespace
