/*
 * Checks how a memorial entry becomes a record of fixed length and is read back, how it is printed
 * as a short line or a detailed block, and how an overview of a set selects and prints entries.
 * Most entry tests start from one sample entry and change only the fields they are about; the
 * overview tests fill a set through the shared helpers. The printing functions share an error
 * store: a failed write is recorded there, and a recorded error stops later output, so a test that
 * expects text needs a store without one.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "calendar/tagesbereich.h"
#include "dos/codepage.h"
#include "gedenkhilfe.h"
#include "memorial/eintrag.h"
#include "memorial/uebersicht.h"
#include "testhilfe.h"

namespace {

ty_Gedenktag beispiel() {
    ty_Gedenktag e(3, 5, 0);
    e.nummer = 2;
    e.beschreibung = "Anna Müller"_cp;
    e.vorausTage = 7;
    e.vonJahr = 1920;
    e.bisJahr = letztesJahrDesBereichs;
    e.danachLoeschen = 0;
    e.bedeutung = bdGeburtstag;
    e.bereich = brAllgemein;
    return e;
}

TEST(EintragTest, DatensatzHatDieFestenStellenInLittleEndian) {
    ty_Gedenktag e = beispiel();
    // Four different bytes, so that a wrong byte order shows: 0x01020304 must be stored as 4, 3,
    // 2, 1.
    e.vorausTage = 0x01020304;
    e.danachLoeschen = 1;
    e.bereich = brDioezesan;
    const ty_Eintragsdaten d = gibDatensatz(e);
    struct Feld {
        std::size_t stelle;
        std::vector<uint8_t> bytes;
    };
    // Offset 9 holds the length of the text, 11 here because the umlaut takes one byte in the code
    // page. The text area runs from 10 to 264 whatever that length is, so the next number starts
    // at 265. 1920 is 0x0780 and is stored as 80 07.
    for (const Feld& f : {Feld{0, {3, 0, 0, 0}}, Feld{4, {5, 0, 0, 0}}, Feld{8, {2}}, Feld{9, {11, 'A'}},
                          Feld{265, {4, 3, 2, 1}}, Feld{269, {0x80, 0x07, 0, 0}}, Feld{273, {0x0F, 0x27, 0, 0}},
                          Feld{277, {1, 0}}, Feld{279, {1, 0}}, Feld{281, {7, 0}}}) {
        EXPECT_EQ(std::vector<uint8_t>(d.begin() + long(f.stelle), d.begin() + long(f.stelle + f.bytes.size())),
                  f.bytes)
            << "Stelle " << f.stelle;
    }
    ty_Gedenktag zurueck;
    // Preset to a year so that the reset by uebernimmDatensatz can be seen.
    zurueck.jahr = 1999;
    uebernimmDatensatz(zurueck, d);
    EXPECT_EQ(zurueck.jahr, 0);  // an entry read from a record is always a memorial entry
    EXPECT_EQ(gibDatensatz(zurueck), d);
    EXPECT_NE(zurueck.datum, nullptr);
}

TEST(EintragTest, BytesHinterDerBeschreibungBleibenErhalten) {
    ty_Eintragsdaten d{};
    d.fill(0xAB);
    ty_Gedenktag e = beispiel();
    // 255 characters fill the text area up to its last byte, 264. The four of "kurz" then cover
    // only 10 to 13, so byte 14 still shows the earlier text.
    e.beschreibung = std::string(255, 'z');
    schreibeDatensatz(e, d);
    EXPECT_EQ(d[9], 255);
    EXPECT_EQ(d[264], 'z');
    e.beschreibung = "kurz";
    schreibeDatensatz(e, d);
    EXPECT_EQ(d[9], 4);
    EXPECT_EQ(d[14], 'z');  // undefined bytes of the stored record are kept
    ty_Gedenktag lang;
    uebernimmDatensatz(lang, gibDatensatz(beispiel()));
    EXPECT_EQ(lang.beschreibung, beispiel().beschreibung);
}

TEST(EintragTest, LeerEintragUndTabellen) {
    const ty_Gedenktag& leer = leerEintrag();
    EXPECT_EQ(leer.tag, 0);
    EXPECT_EQ(leer.nummer, 1);
    EXPECT_EQ(leer.vonJahr, 3);
    EXPECT_EQ(leer.bisJahr, letztesJahrDesBereichs);
    ty_Gedenktag kopie(leer);
    kopie.normalisiere();
    EXPECT_EQ(kopie.tag, 1);
    EXPECT_EQ(kopie.monat, 1);
    // An empty text is a regular result here. The lookups below give the same for an index outside
    // the table, so a caller cannot take it as the sign of a bad index.
    EXPECT_EQ(gibBedeutungsKurzform(bdPersoenlich), "");
    EXPECT_EQ(gibBedeutungsLabel(bdPersoenlich), "Persönl. Tag"_cp);
    EXPECT_EQ(gibBereichsKurzform(brJuedisch), "(jüd.) "_cp);
    EXPECT_EQ(gibBereichsName(brDioezesan), "diözesan"_cp);
    EXPECT_EQ(gibBereichsKurzform(9), "");  // outside the table
    EXPECT_EQ(gibBedeutungsName(-1), "");
}

TEST(EintragTest, KurzeUndAusfuehrlicheTextform) {
    ty_Fehlerspeicher fehler;
    std::ostringstream kurz, lang;
    schreibeEintrag(kurz, beispiel(), false, fehler);
    EXPECT_EQ(kurz.str(), " 3. 5. Anna Müller\r\n"_cp);
    schreibeEintrag(lang, beispiel(), true, fehler);
    EXPECT_EQ(lang.str(),
              " 3. 5. Anna Müller\r\n"
              "  Geburtstag (allgemein)\r\n"
              "  Anzeigen von 1920 bis 9999, nicht löschen, 7 Tage vorher ankündigen.\r\n\r\n"_cp);
    struct Fall {
        int32_t tage;
        const char* text;
    };
    // Only 1 takes the singular; 0 and 2 take the plural. The space after "Tag" in the middle case
    // makes a wrong "1 Tage" fail.
    for (Fall f : {Fall{0, " 0 Tage "}, Fall{1, " 1 Tag vorher"}, Fall{2, " 2 Tage "}}) {
        ty_Gedenktag e = beispiel();
        e.vorausTage = f.tage;
        e.danachLoeschen = 1;
        std::ostringstream aus;
        schreibeEintrag(aus, e, true, fehler);
        EXPECT_NE(aus.str().find(f.text), std::string::npos) << aus.str();
        EXPECT_NE(aus.str().find("danach löschen"_cp), std::string::npos);
    }
    EXPECT_FALSE(fehler.fehlerVorhanden());
}

// The short line names a Jewish or Islamic entry's month and gives the year of an entry of one year.
TEST(EintragTest, KurzformMitMonatsnamenUndJahr) {
    struct Fall {
        int32_t tag, monat;
        int16_t bereich;
        int32_t von, bis;
        const char* zeile;
    };
    const Fall faelle[] = {
        {15, 7, brJuedisch, 3, 9999, "15. Nisan Pessach\r\n"},
        {1, 9, brIslamisch, 3, 9999, " 1. Ramadan Pessach\r\n"},
        {14, 13, brJuedisch, 5787, 5787, "14. Adar II 5787 Pessach\r\n"},
        {14, 6, brJuedisch, 5787, 5787, "14. Adar I 5787 Pessach\r\n"},
        {14, 6, brJuedisch, 5786, 5786, "14. Adar 5786 Pessach\r\n"},
        {1, 3, brKatholisch, 2027, 2027, " 1. 3.2027 Pessach\r\n"},
        {1, 3, brAllgemein, 2027, 2028, " 1. 3. Pessach\r\n"},
    };
    ty_Fehlerspeicher fehler;
    for (const Fall& f : faelle) {
        ty_Gedenktag e(f.tag, f.monat, 0);
        e.bereich = f.bereich;
        e.vonJahr = f.von;
        e.bisJahr = f.bis;
        e.beschreibung = "Pessach";
        std::ostringstream aus;
        schreibeEintrag(aus, e, false, fehler);
        EXPECT_EQ(aus.str(), f.zeile);
    }
}

TEST(EintragTest, SchreibfehlerWirdAls120VermerktUndStopptDieAusgabe) {
    ty_Fehlerspeicher fehler;
    std::ostringstream defekt;
    defekt.setstate(std::ios::badbit);
    schreibeEintrag(defekt, beispiel(), true, fehler);
    EXPECT_EQ(fehler.nummer, 120);
    // This stream is in order, so its empty text comes from the error still held in fehler.
    std::ostringstream danach;
    schreibeEintrag(danach, beispiel(), false, fehler);
    EXPECT_EQ(danach.str(), "");  // an error is pending: nothing more
}

TEST(UebersichtTest, OptionenWaehlenDieBereiche) {
    ty_Testverzeichnis verzeichnis;
    ty_Testantwort antwort;
    auto datei = ty_Gedenkdatei::oeffne("U.IDX", "U.INH", "U.VRS", false, antwort);
    // The second entry comes before the first in the calendar, so the expected text also proves
    // the order by day.
    fuegeEin(*datei, 2, 1, "kath", 0, brKatholisch);
    fuegeEin(*datei, 1, 1, "jued", 0, brJuedisch);
    fuegeEin(*datei, 3, 1, "islam", 0, brIslamisch);
    fuegeEin(*datei, 4, 1, "lokal", 0, brLokal);
    struct Fall {
        uint16_t optionen;
        std::string text;
    };
    for (const Fall& f :
         {Fall{7, " 1. Tischri jued\r\n 2. 1. kath\r\n 3. Muharram islam\r\n 4. 1. lokal\r\n"},
          Fall{uoChristlich, " 2. 1. kath\r\n 4. 1. lokal\r\n"}, Fall{uoJuedisch, " 1. Tischri jued\r\n"},
          Fall{uoIslamisch, " 3. Muharram islam\r\n"}, Fall{0, ""}, Fall{uoAusfuehrlich, ""}}) {
        ty_Fehlerspeicher fehler;
        std::ostringstream aus;
        // The result is 4 even for options that print nothing, so it follows the walk through the
        // set and not the entries selected.
        EXPECT_EQ(schreibeUebersicht(aus, f.optionen, *datei, fehler), 4);
        EXPECT_EQ(aus.str(), f.text) << f.optionen;
        EXPECT_EQ(datei->aktuell().tag, 0);  // behind the last entry afterwards
    }
    std::ostringstream aus;
    ty_Fehlerspeicher fehler;
    schreibeUebersicht(aus, uoJuedisch | uoAusfuehrlich, *datei, fehler);
    EXPECT_EQ(aus.str(),
              " 1. Tischri jued\r\n  Geburtstag (jüdisch)\r\n"
              "  Anzeigen von    3 bis 9999, nicht löschen, 0 Tage vorher ankündigen.\r\n\r\n"_cp);
}

// A device that takes the text into its buffer and fails only when the buffer is written out,
// as a full disk does with a short overview.
class VollesGeraet : public std::streambuf {
public:
    // A text of up to 4096 bytes goes into the buffer without a call to overflow, so writing it
    // seems to succeed.
    VollesGeraet() { setp(puffer_, puffer_ + sizeof puffer_); }

protected:
    // The -1 makes a flush of the stream set badbit, which is the first sign of the failure.
    int sync() override { return -1; }
    int_type overflow(int_type) override { return traits_type::eof(); }

private:
    char puffer_[4096];
};

TEST(UebersichtTest, SchreibfehlerBeimAusschreibenWirdVermerkt) {
    ty_Testverzeichnis verzeichnis;
    ty_Testantwort antwort;
    auto datei = ty_Gedenkdatei::oeffne("U.IDX", "U.INH", "U.VRS", false, antwort);
    fuegeEin(*datei, 2, 1, "kurz");
    VollesGeraet geraet;
    std::ostream aus(&geraet);
    ty_Fehlerspeicher fehler;
    // One short entry fits into the buffer, so error 120 can be noted only if the overview flushes
    // the stream and checks it afterwards.
    schreibeUebersicht(aus, uoAnfang, *datei, fehler);
    EXPECT_EQ(fehler.nummer, 120);
}

TEST(UebersichtTest, LeererSatzErgibtEins) {
    ty_Testverzeichnis verzeichnis;
    ty_Testantwort antwort;
    auto datei = ty_Gedenkdatei::oeffne("U.IDX", "U.INH", "U.VRS", false, antwort);
    ty_Fehlerspeicher fehler;
    std::ostringstream aus;
    // An empty set gives 1, not 0, so the result must not be taken for the number of entries.
    EXPECT_EQ(schreibeUebersicht(aus, 7, *datei, fehler), 1);
    EXPECT_EQ(aus.str(), "");
}

}  // namespace
