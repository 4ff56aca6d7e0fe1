/*
 * Steps a template window from day to day. handleEvent turns a key into a signed step,
 * zeigeTagVersetzt limits the target day to the calendar's range and has the ty_Tagesdarstellung
 * render it, and merke stores the template and day the next step starts from.
 */
#include "shell/tagesfenster.h"

#include "calendar/monatsblatt.h"
#include "shell/tagesdarstellung.h"
#include "tv/scrollbar.h"

ty_Tagesfenster::ty_Tagesfenster(const std::string& titel, uint16_t puffer, ty_Tagesdarstellung& darstellung)
    : ty_Textfenster(titel, 0, sbVertical | sbHandleKeyboard, puffer), darstellung_(darstellung) {}

void ty_Tagesfenster::merke(uint16_t neuesMuster, int32_t neuerTag) {
    muster = neuesMuster;
    tageszahl = neuerTag;
}

void ty_Tagesfenster::handleEvent(TEvent& event) {
    if (event.what == evKeyDown && muster != 0) {
        int schritte = 0;
        if (event.keyCode == kbCtrlRight || event.charCode() == '+') schritte = 1;
        if (event.keyCode == kbCtrlLeft || event.charCode() == '-') schritte = -1;
        if (schritte != 0) {
            clearEvent(event);
            zeigeTagVersetzt(schritte);
            return;
        }
    }
    ty_Textfenster::handleEvent(event);
}

void ty_Tagesfenster::zeigeTagVersetzt(int schritte) {
    if (!anzeige) return;
    const int32_t neu = begrenzeAufBlatt(kaGregorianisch, tageszahl + schritte);
    // At either end of the range the limited day equals the current one, so nothing is cleared or
    // rendered.
    if (neu == tageszahl) return;
    title = darstellung_.zeigeTag(neu);
    // Emptied first, so the new day's text does not follow the old.
    anzeige->leere();
    const uint16_t neuesMuster = darstellung_.gibMusterFuerTag(muster);
    if (const uint16_t nummer = darstellung_.schreibeMuster(neuesMuster, *this)) {
        darstellung_.zeigeMusterfehler(neuesMuster, nummer);
        return;
    }
    drawView();
}
