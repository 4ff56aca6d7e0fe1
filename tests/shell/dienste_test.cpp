/*
 * Checks the services around the dialogs: the number validator, the text list and its stream form,
 * button texts, saving a text display, and the helpers that build or run dialogs. The first tests
 * call the code directly. Those on the memory screen queue keys, commands and looks at the screen
 * first, and then make the call that runs the dialog, which works through the queue in order. A
 * look therefore has to be queued before the key that closes the box it is meant to see.
 */
#include "dos/speicher.h"
#include "oberflaeche/textdienste.h"
#include "shell/bereichspruefer.h"
#include "shell/dateidialog.h"
#include "shell/textliste.h"

#include "arbeitsverzeichnis.h"
#include "basis/befehle.h"
#include "basis/programmdaten.h"
#include "rahmenumgebung.h"
#include "streams/memorystream.h"
#include "streams/streamtypen.h"
#include "tv/button.h"
#include "tv/commands.h"
#include "tv/dialog.h"
#include "tv/events.h"
#include "tv/statictext.h"
#include "tv/terminal.h"

#include <cstring>

namespace {

TEST(BereichPruefer, LeerzeichenZaehlenNicht) {
    ty_BereichPruefer pruefer(1, 31);
    // With this option transfer moves a four-byte number instead of leaving the text as the data;
    // the validator without it, at the end, returns 0.
    pruefer.options |= voTransfer;
    std::string eingabe = "1 5";
    EXPECT_TRUE(pruefer.isValidInput(eingabe, false));
    EXPECT_TRUE(pruefer.isValid("1 5"));
    EXPECT_TRUE(pruefer.isValid(" 31 "));
    EXPECT_FALSE(pruefer.isValid("32"));
    EXPECT_FALSE(pruefer.isValid("0"));
    EXPECT_FALSE(pruefer.isValid("a"));
    uint8_t rec[4] = {};
    EXPECT_EQ(pruefer.transfer(eingabe, rec, TVTransfer::vtGetData), 4u);
    int32_t wert = 0;
    std::memcpy(&wert, rec, 4);
    EXPECT_EQ(wert, 15);
    // The record still holds 15 from the step before, so reading 0 proves that an unreadable text
    // overwrites it. 0 also lies outside the range of 1 to 31.
    std::string unlesbar = "x";
    pruefer.transfer(unlesbar, rec, TVTransfer::vtGetData);
    std::memcpy(&wert, rec, 4);
    EXPECT_EQ(wert, 0);
    // The low byte comes first, so these bytes are the number 7. The cast is needed because
    // transfer takes one writable pointer for both directions.
    const uint8_t neu[4] = {7, 0, 0, 0};
    std::string text;
    pruefer.transfer(text, const_cast<uint8_t*>(neu), TVTransfer::vtSetData);
    EXPECT_EQ(text, "7");
    ty_BereichPruefer ohne(1, 31);
    EXPECT_EQ(ohne.transfer(text, rec, TVTransfer::vtGetData), 0u) << "without voTransfer the text is the data";
}

TEST(Textliste, BehaeltDieReihenfolgeUndGleiche) {
    ty_Textliste liste;
    // The unsorted order and the repeated b would show a list that sorts or drops duplicates.
    for (const char* s : {"b", "a", "b"}) liste.insert(s);
    ASSERT_EQ(liste.count(), 3);
    EXPECT_EQ(liste.at(0), "b");
    EXPECT_EQ(liste.at(1), "a");
    EXPECT_EQ(liste.at(2), "b");

    TStreamRegistry registry;
    // Both registrations come before the first put, so that the stream knows the list's type when
    // writing and reading.
    registriereStreamtypen(registry);
    registriereShellStreamtypen(registry);
    TMemoryStream strom(registry);
    strom.put(liste);
    // Writing leaves the position behind the list; reading has to start at its beginning.
    strom.setzePosition(0);
    auto gelesen = strom.getAs<ty_Textliste>();
    ASSERT_TRUE(gelesen);
    ASSERT_EQ(gelesen->count(), 3);
    EXPECT_EQ(gelesen->at(1), "a");
    gelesen->insert("a");
    EXPECT_EQ(gelesen->at(3), "a") << "a loaded list goes on appending";
}

TEST(Textdienste, KnopftextAusDemTitel) {
    // Datenwechselei is cut to nine letters, not counting the marks around the first one. A single
    // letter leaves nothing after the marks, and an empty title gets no marks at all.
    const std::pair<const char*, const char*> faelle[] = {
        {"Laden", "~L~aden"},
        {"Speichern unter", "~S~peichern"},
        {"Löschen", "~L~öschen"},
        {"Datenwechselei", "~D~atenwech"},
        {"X", "~X~"},
        {"", ""},
    };
    for (const auto& [titel, text] : faelle) EXPECT_EQ(gibKnopftext(titel), std::string(text)) << titel;
}

TEST(Textdienste, TextUndZeilenEinerUmgelaufenenAnzeige) {
    ty_TestVerzeichnis verzeichnis("b_speichere_text");
    // The eight lines take 44 bytes, but the buffer holds 32. The last five take 5 + 6 + 6 + 7 + 5
    // = 29; drei would make it 34, so whole lines are dropped from the front.
    TTerminal anzeige(TRect(0, 0, 40, 10), nullptr, nullptr, 32);
    for (const char* zeile : {"eins\n", "zwei\n", "drei\n", "vier\n", "fuenf\n", "sechs\n", "sieben\n", "acht\n"})
        anzeige.schreibeText(zeile);
    ASSERT_FALSE(anzeige.puffer().zweiterTeil().empty()) << "the test needs a buffer that wraps";
    const std::string text = anzeige.puffer().text();
    EXPECT_EQ(speichereText("text.txt", anzeige), 0);
    EXPECT_EQ(verzeichnis.lies("text.txt"), text);
    EXPECT_EQ(text, "vier\nfuenf\nsechs\nsieben\nacht\n") << "the oldest lines were dropped";
    EXPECT_EQ(gibZeile(1, anzeige), "vier");
    // The first six lines fill exactly 32 bytes, so sechs ends at the end of the buffer and sieben
    // starts again at its beginning.
    EXPECT_EQ(gibZeile(3, anzeige), "sechs") << "the last line before the end of the buffer";
    EXPECT_EQ(gibZeile(5, anzeige), "acht");
    // Lines count from 1; 0 gives the first line as well.
    EXPECT_EQ(gibZeile(0, anzeige), "vier");

    // A failed save reports a value other than 0 and does not create the missing directory.
    EXPECT_NE(speichereText("fehlt/text.txt", anzeige), 0);
    EXPECT_FALSE(std::filesystem::exists(verzeichnis.pfad() / "fehlt"));
}

using Dialoge = ty_Bildschirmtest;

TEST_F(Dialoge, BereichsmeldungNenntDieGrenzen) {
    ty_BereichPruefer pruefer(1, 31);
    bool anfang = false, gemeldet = false, fehlerbox = false;
    // The message is wrapped in the box, so its beginning and its end are looked for separately.
    merkeOb("Wert liegt nicht im Bereich", anfang);
    merkeOb("1 und 31.", gemeldet);  // the end of the wrapped message
    merkeOb("Fehler", fehlerbox);
    anzeige.taste(kbEnter);
    EXPECT_FALSE(pruefer.validate("32"));
    EXPECT_TRUE(anfang);
    EXPECT_TRUE(gemeldet);
    EXPECT_TRUE(fehlerbox);
    EXPECT_TRUE(pruefer.validate("3 1")) << "a valid text shows nothing";
}

TEST_F(Dialoge, KnopfreiheLaesstLeereTitelAus) {
    TDialog dialog(TRect(0, 0, 60, 10), "Reihe");
    // The entries not filled in below keep empty titles. They get no button and leave no gap: with
    // width 12 and spacing 3 the three buttons start at 2, 17 and 32.
    std::array<ty_Knopfbeschreibung, 8> knoepfe{};
    knoepfe[0] = {"~E~ins", 100, 1};
    knoepfe[2] = {"~Z~wei mit einem sehr langen Titel", 101, 0};
    knoepfe[7] = {"~D~rei", 102, 0};
    baueKnopfreihe(dialog, 2, 5, 12, 3, knoepfe);
    std::vector<TButton*> gebaut;
    dialog.forEach([&](TView* v) {
        if (auto* b = dynamic_cast<TButton*>(v)) gebaut.push_back(b);
    });
    ASSERT_EQ(gebaut.size(), 3u);
    // Sorting by the left edge makes the checks independent of the order in which forEach visits
    // the views.
    std::sort(gebaut.begin(), gebaut.end(),
              [](TButton* a, TButton* b) { return a->getBounds().a.x < b->getBounds().a.x; });
    EXPECT_EQ(gebaut[0]->getBounds(), TRect(2, 5, 14, 7));
    EXPECT_EQ(gebaut[1]->getBounds(), TRect(17, 5, 29, 7));
    EXPECT_EQ(gebaut[2]->getBounds(), TRect(32, 5, 44, 7));
    EXPECT_EQ(gebaut[0]->flags & bfDefault, bfDefault);
    // The 20 characters include the two tildes.
    EXPECT_EQ(gebaut[1]->title, "~Z~wei mit einem seh") << "cut to 20 characters";
    EXPECT_EQ(gebaut[2]->command, 102);
}

TEST_F(Dialoge, InfofensterZeigtVersionDatumUndSpeicher) {
    const std::string angabe = gibVersionsangabe();
    const std::size_t komma = angabe.find(',');
    ASSERT_NE(komma, std::string::npos) << angabe;
    // The total differs clearly from the largest block, so the text 123456 shows that the box
    // reports the total.
    ty_FesterSpeicher speicher(1000, 123456);
    ty_SpeicherEinsatz einsatz(speicher);
    bool version = false, datum = false, frei = false, titel = false;
    merkeOb("Version:          " + angabe.substr(0, komma), version);
    merkeOb("Datum:           " + angabe.substr(komma + 1), datum);
    merkeOb("Freier Speicher:  123456 Byte", frei);
    merkeOb("Programm TAGMERK", titel);
    anzeige.taste(kbEnter);
    zeigeInfoFenster(50, 13, "", std::string(1, zentriermarke) + "Programm TAGMERK\n\n", "", 0xFE02);
    EXPECT_TRUE(version);
    EXPECT_TRUE(datum);
    EXPECT_TRUE(frei);
    EXPECT_TRUE(titel);
    EXPECT_TRUE(anzeige.warteschlangeLeer()) << "Enter on the focused OK button closes the box";
}

class Dateidialoge : public ty_Bildschirmtest {
protected:
    ty_TestVerzeichnis verzeichnis{"b_dateidialog"};
};

TEST_F(Dateidialoge, DateidialogMitKnopfNachDemTitel) {
    verzeichnis.schreibe("heute.zkr", "x");
    ty_Dateidialog dialog("*.zkr", "Laden", "Datei~n~ame:", 0, 0);
    EXPECT_EQ(dialog.helpCtx, hcDateidialog);
    TButton* abbruch = nullptr;
    TButton* laden = nullptr;
    dialog.forEach([&](TView* v) {
        // Anything that is not the OK button counts as Cancel, so this relies on the dialog having
        // just these two buttons.
        if (auto* b = dynamic_cast<TButton*>(v)) (b->command == cmOK ? laden : abbruch) = b;
    });
    ASSERT_TRUE(laden && abbruch);
    EXPECT_EQ(laden->title, "~L~aden");
    // The dialog's own button comes first, Cancel below it.
    EXPECT_EQ(abbruch->getBounds(), TRect(laden->getBounds()).move(0, 3));
    EXPECT_EQ(dialog.current, dialog.fileName);

    bool gelistet = false;
    merkeOb("heute.zkr", gelistet);
    // The command ends the dialog like Cancel, yet must not be lost: the getEvent after it has to
    // deliver it again.
    anzeige.befehl(cmLernprogramm);
    EXPECT_EQ(app->deskTop->execView(dialog), cmCancel);
    EXPECT_TRUE(gelistet);
    TEvent danach{};
    app->getEvent(danach);
    EXPECT_EQ(danach.what, evCommand);
    EXPECT_EQ(danach.command, cmLernprogramm) << "the tutorial command is put back for the application";
}

TEST_F(Dateidialoge, SpeichernUnterFragtVorDemUeberschreiben) {
    verzeichnis.schreibe("alt.txt", "alt");
    std::string name;
    bool gefragt = false, wiederDa = false;
    std::string namensfeld;
    auto erster = std::make_unique<ty_Dateidialog>("*.txt", "Speichern", "~N~ame", 0, 0);
    // speichereUnter takes ownership, so this pointer may only be used while that call runs. The
    // queued action copies the field's text for that reason.
    ty_Dateidialog* dialog = erster.get();
    anzeige.text("alt");
    anzeige.taste(kbEnter);
    merkeOb("Die Datei existiert bereits.", gefragt);
    // Answering no brings back the same dialog object with the chosen name in its field; the Esc
    // queued further down then ends the call with cmCancel.
    anzeige.taste(kbAltN);  // no: the dialog again
    merkeOb("Speichern", wiederDa);
    anzeige.aktion([&] { namensfeld = dialog->fileName->text(); });
    anzeige.taste(kbEsc);
    EXPECT_EQ(speichereUnter(std::move(erster), name, "txt"), cmCancel);
    EXPECT_TRUE(gefragt);
    EXPECT_TRUE(wiederDa);
    EXPECT_EQ(std::filesystem::path(namensfeld).filename(), "alt.txt") << "the dialog shows the name chosen";

    anzeige.text("alt");
    anzeige.taste(kbEnter);
    anzeige.taste(kbAltJ);  // yes: overwrite
    EXPECT_EQ(speichereUnter(std::make_unique<ty_Dateidialog>("*.txt", "Speichern", "~N~ame", 0, 0), name, "txt"),
              cmYes);
    // Only alt was typed; the extension was added. Just the file name is compared, since the
    // result may carry a directory.
    EXPECT_EQ(std::filesystem::path(name).filename(), "alt.txt") << "the name comes back as the dialog completed it";

    anzeige.text("neu");
    anzeige.taste(kbEnter);
    const uint16_t neu =
        speichereUnter(std::make_unique<ty_Dateidialog>("*.txt", "Speichern", "~N~ame", 0, 0), name, "txt");
    EXPECT_NE(neu, cmCancel);
    EXPECT_NE(neu, cmYes) << "a new name is not asked about";
    // An empty queue shows that all the keys of the three runs were used up.
    EXPECT_TRUE(anzeige.warteschlangeLeer());
}

}  // namespace
