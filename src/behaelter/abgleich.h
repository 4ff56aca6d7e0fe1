#pragma once
// A merge walk over two sorted sequences: derived types say how the current elements compare
// and what to do with an element found only in the first, only in the second, or in both.
// Every handler must advance at least one sequence or set `fertig`, or the walk does not end.
#include "behaelter/folge.h"

class ty_Abgleich {
public:
    ty_Abgleich(ty_Folge& erste, ty_Folge& zweite) : erste(erste), zweite(zweite) {}
    virtual ~ty_Abgleich() = default;

    // -1 when the first sequence's current element comes first, 0 when equal, 1 otherwise.
    virtual int vergleiche() = 0;
    virtual void nurZweite() { zweite.naechster(); }
    virtual void nurErste() { erste.naechster(); }
    virtual void beide() {
        erste.naechster();
        zweite.naechster();
    }

    void fuehreAus();
    void weiterZweite() { zweite.naechster(); }

protected:
    ty_Folge& erste;
    ty_Folge& zweite;
    bool fertig = false;
};
