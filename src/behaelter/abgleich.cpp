/*
 * Walks both sequences from their first elements, handing each step to a handler; once one is
 * exhausted, the other's rest goes to its own handler.
 */
#include "behaelter/abgleich.h"

void ty_Abgleich::fuehreAus() {
    erste.geheZumErsten();
    zweite.geheZumErsten();
    while (!fertig) {
        if (erste.amEnde()) {
            if (zweite.amEnde()) return;
            nurZweite();
        } else if (zweite.amEnde()) {
            nurErste();
        } else {
            const int vergleich = vergleiche();
            if (vergleich > 0) nurZweite();
            else if (vergleich == 0) beide();
            else nurErste();
        }
    }
}
