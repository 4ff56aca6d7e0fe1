/*
 * Measures free memory through the replaceable answer of aktuellerSpeicher and, when it falls
 * short, closes the graphics driver first and measures again at the end.
 */
#include "shell/speicherpruefung.h"

#include "grafik/grafiktreiber.h"

namespace {

bool reicht(std::size_t groesse, uint16_t flags) {
    const std::size_t frei = flags & gsEinBlock ? aktuellerSpeicher().groessterBlock()
                                                : aktuellerSpeicher().gesamtFrei();
    // Testing against the reserve first keeps the unsigned subtraction from wrapping. With 5000
    // bytes free, 904 remain, so a request for 903 fits and one for 904 does not.
    return frei > kSicherheitsreserve && frei - kSicherheitsreserve > groesse;
}

}  // namespace

bool genugSpeicher(std::size_t groesse, uint16_t flags, ty_Grafiktreiber* grafik,
                   const std::function<void()>& speicherFreigeben) {
    if (reicht(groesse, flags)) return true;
    if (grafik && (flags & (gsGrafikFreigeben | gsFensterSchliessen))) grafik->grafikSchliessen();
    if (((flags & gsFensterSchliessen) || !reicht(groesse, flags)) && speicherFreigeben) speicherFreigeben();
    return reicht(groesse, flags);
}
