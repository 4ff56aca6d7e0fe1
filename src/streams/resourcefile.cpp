/*
 * Keeps objects under string keys in one stream: a header, the objects, then the index. Opening
 * reads header and index and checks both before a key can be looked up; get() seeks to an item and
 * loads it under a read limit. put() writes at the place of the index and moves that place behind
 * the new object. From then on the current index exists in memory alone, and the file is complete
 * again after a successful flush().
 */
#include "streams/resourcefile.h"

#include "dos/codepage.h"
#include "streams/filestream.h"

namespace {

constexpr char kennung[4] = {'F', 'B', 'P', 'R'};

}  // namespace

TResourceItem TItemIO<TResourceItem>::lies(TStream& s) {
    TResourceItem item;
    item.position = s.liesLong();
    item.groesse = s.liesLong();
    item.schluessel = s.liesString();
    return item;
}

void TItemIO<TResourceItem>::schreibe(TStream& s, const TResourceItem& item) {
    s.schreibeLong(item.position);
    s.schreibeLong(item.groesse);
    s.schreibeString(item.schluessel);
}

TResourceFile::TResourceFile(std::unique_ptr<TStream> stream, bool neuAnlegen) : stream_(std::move(stream)) {
    if (!stream_->ok()) return;
    if (neuAnlegen) {
        // Room for the header before the first object; flush() fills it in.
        const char kopf[kopfGroesse] = {};
        stream_->setzePosition(0);
        // setzePosition() refuses targets beyond the end of the data; put() can reach offset 12 of
        // a new file because these bytes exist.
        stream_->schreibeBytes(std::span<const char>(kopf));
        // Marked as changed so that a file without objects still gets its signature and an empty
        // index.
        geaendert_ = true;
        return;
    }
    liesKopfUndIndex();
}

TResourceFile::~TResourceFile() {
    if (!geaendert_ || !ok()) return;
    try {
        flush();
    } catch (const ty_Streamfehler&) {
        // Nothing can be reported from a destructor; callers that care call flush() first.
    }
}

std::unique_ptr<TResourceFile> TResourceFile::oeffne(std::string_view name, const TStreamRegistry& registry) {
    auto datei =
        std::make_unique<TResourceFile>(std::make_unique<TFileStream>(name, ty_Oeffnungsart::lesen, 1024, registry));
    datei->stream().pruefe();
    return datei;
}

std::unique_ptr<TResourceFile> TResourceFile::erzeuge(std::string_view name, const TStreamRegistry& registry) {
    auto datei = std::make_unique<TResourceFile>(
        std::make_unique<TFileStream>(name, ty_Oeffnungsart::neu, 1024, registry), true);
    datei->stream().pruefe();
    return datei;
}

void TResourceFile::weiseZurueck(ty_Streamstatus status, const std::string& grund) {
    index_.removeAll();
    indexPosition_ = kopfGroesse;
    const std::string_view datei = stream_->dateiname();
    // Built before loescheFehler(), because grund can refer to the stream's own error text, which
    // that call clears.
    std::string text = datei.empty()
                           ? "Keine gültige Ressourcendatei: "_cp + grund
                           : "Die Datei "_cp + std::string(datei) + " ist keine gültige Ressourcendatei: "_cp + grund;
    // setzeFehler() keeps the first error, so the old one has to go before the fuller text can be
    // recorded.
    stream_->loescheFehler();
    stream_->setzeFehler(status, std::move(text));
}

void TResourceFile::liesKopfUndIndex() {
    TStream& s = *stream_;
    const int64_t dateigroesse = s.gibGroesse();
    if (dateigroesse < kopfGroesse) {
        weiseZurueck(ty_Streamstatus::formatfehler, "Sie ist zu kurz."_cp);
        return;
    }
    s.setzePosition(0);
    char signatur[4];
    s.liesBytes(std::span<char>(signatur));
    const int64_t datengroesse = s.liesLong();
    const int32_t indexPosition = s.liesLong();
    if (!s.ok()) {
        weiseZurueck(s.status(), s.fehlertext());
        return;
    }
    if (!std::equal(std::begin(signatur), std::end(signatur), std::begin(kennung))) {
        weiseZurueck(ty_Streamstatus::formatfehler, "Die Kennung \"FBPR\" fehlt."_cp);
        return;
    }
    // The size field leaves out the signature and itself, 8 bytes: a value of 92 means the data
    // end at 100. A file of 120 bytes then passes and its last 20 are ignored; one of 99 is
    // refused. The least value accepted is 4, the index position field alone.
    const int64_t ende = datengroesse + 8;
    if (datengroesse < kopfGroesse - 8 || ende > dateigroesse) {
        weiseZurueck(ty_Streamstatus::formatfehler, "Die Größenangabe ("_cp + std::to_string(datengroesse) +
                                                        ") passt nicht zur Dateigröße ("_cp +
                                                        std::to_string(dateigroesse) + ")."_cp);
        return;
    }
    if (indexPosition < kopfGroesse || indexPosition >= ende) {
        weiseZurueck(ty_Streamstatus::formatfehler,
                     "Der Index liegt außerhalb der Datei (Position "_cp + std::to_string(indexPosition) + ")."_cp);
        return;
    }
    s.setzePosition(indexPosition);
    const int32_t vorher = s.setzeLesegrenze(static_cast<int32_t>(ende));
    TResourceCollection index(s);
    s.setzeLesegrenze(vorher);
    if (!s.ok()) {
        const std::string grund = s.status() == ty_Streamstatus::lesefehler
                                      ? "Der Index reicht über das Dateiende hinaus."_cp
                                      : "Der Index ist beschädigt. "_cp + s.fehlertext();
        weiseZurueck(s.status(), grund);
        return;
    }
    index_ = std::move(index);
    // Set before pruefeIndex(), which takes it as the upper bound for the objects.
    indexPosition_ = indexPosition;
    if (!pruefeIndex()) return;
    // The strict key order just checked rules out equal keys, whatever flag the stored index
    // carried.
    index_.duplicates = false;
}

bool TResourceFile::pruefeIndex() {
    for (int16_t i = 0; i < index_.count(); ++i) {
        const TResourceItem& item = index_.at(i);
        // Added in 64 bits, since two large stored values would overflow 32. With the index at 42,
        // an item at 12 with 30 bytes ends at 42 and passes; with 31 bytes it is refused. The
        // lower limit of 2 bytes is the type number that starts an object reference.
        const int64_t ende = static_cast<int64_t>(item.position) + item.groesse;
        if (item.position < kopfGroesse || item.groesse < 2 || ende > indexPosition_) {
            weiseZurueck(ty_Streamstatus::formatfehler,
                         "Die Ressource \""_cp + item.schluessel + "\" liegt außerhalb der Daten."_cp);
            return false;
        }
        // Equal keys compare as 0 and are refused too.
        if (i > 0 && vergleicheBytes(index_.at(static_cast<int16_t>(i - 1)).schluessel, item.schluessel) >= 0) {
            weiseZurueck(ty_Streamstatus::formatfehler,
                         "Die Schlüssel des Index sind nicht geordnet (\""_cp + item.schluessel + "\")."_cp);
            return false;
        }
    }
    return true;
}

std::vector<std::string> TResourceFile::keys() const {
    std::vector<std::string> schluessel;
    schluessel.reserve(static_cast<std::size_t>(index_.count()));
    for (const TResourceItem& item : index_) schluessel.push_back(item.schluessel);
    return schluessel;
}

std::unique_ptr<TStreamable> TResourceFile::get(std::string_view schluessel) {
    letzterFehler_.clear();
    TStream& s = *stream_;
    if (!s.ok()) {
        letzterFehler_ = s.fehlertext();
        return nullptr;
    }
    const int16_t i = index_.indexOf(schluessel);
    if (i < 0) {
        letzterFehler_ = "Die Ressource \""_cp + std::string(schluessel) + "\" fehlt."_cp;
        return nullptr;
    }
    const TResourceItem& item = index_.at(i);
    s.setzePosition(item.position);
    const int32_t vorher = s.setzeLesegrenze(item.position + item.groesse);
    auto objekt = s.get();
    // Restored before the error check, so that both ways out leave the previous limit in place.
    s.setzeLesegrenze(vorher);
    if (!s.ok()) {
        letzterFehler_ = "Die Ressource \""_cp + std::string(schluessel) + "\" ist beschädigt: "_cp + s.fehlertext();
        s.loescheFehler();
        return nullptr;
    }
    // Can be nullptr with letzterFehler() empty: type number 0 was stored under the key.
    return objekt;
}

void TResourceFile::put(const TStreamable& objekt, std::string_view schluessel) {
    TStream& s = *stream_;
    if (!s.ok()) return;
    if (schluessel.size() > 255) {
        s.setzeFehler(ty_Streamstatus::formatfehler, "Der Schlüssel einer Ressource ist länger als 255 Zeichen."_cp);
        return;
    }
    // The object goes over the stored index; index_ holds the entries until flush() writes them
    // behind the objects.
    s.setzePosition(indexPosition_);
    s.put(objekt);
    if (!s.ok()) return;
    const int32_t ende = s.gibPosition();
    // Example: with indexPosition_ at 42 and an object of 30 bytes the item is {42, 30} and the
    // index moves to 72.
    TResourceItem item{indexPosition_, ende - indexPosition_, std::string(schluessel)};
    const int16_t da = index_.indexOf(schluessel);
    // The bytes of the replaced object stay in the file, but this key no longer points to them.
    if (da >= 0) index_.at(da) = std::move(item);
    else index_.insert(std::move(item));
    indexPosition_ = ende;
    geaendert_ = true;
}

void TResourceFile::flush() {
    TStream& s = *stream_;
    s.pruefe();
    if (!geaendert_) return;
    s.setzePosition(indexPosition_);
    index_.store(s);
    const int32_t ende = s.gibPosition();
    s.setzePosition(0);
    s.schreibeBytes(std::span<const char>(kennung));
    s.schreibeLong(ende - 8);
    s.schreibeLong(indexPosition_);
    // Buffered bytes are handed on before pruefe(), so a failure in that step is reported as well
    // and geaendert_ stays set.
    s.leere();
    s.pruefe();
    geaendert_ = false;
}
