/*
 * Collects stream output in a fixed array and hands it to the connected sink when the array is
 * full or the stream is flushed. Without a sink the text is dropped.
 */
#include "tv/textstream.h"

TTextStreambuf::TTextStreambuf() { setp(puffer.data(), puffer.data() + puffer.size()); }

void TTextStreambuf::verbinde(TTextsenke* ziel) {
    // Text still waiting goes to the old sink.
    gibWeiter();
    senke = ziel;
}

void TTextStreambuf::gibWeiter() {
    std::size_t n = static_cast<std::size_t>(pptr() - pbase());
    if (n > 0 && senke) senke->schreibeText(std::string_view(pbase(), n));
    setp(puffer.data(), puffer.data() + puffer.size());
}

TTextStreambuf::int_type TTextStreambuf::overflow(int_type c) {
    gibWeiter();
    // The array is empty again here, so c fits.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int TTextStreambuf::sync() {
    gibWeiter();
    return 0;
}

TTextStream::TTextStream() : std::ostream(&buf) { setf(std::ios::unitbuf); }

void TTextStream::oeffne(TTextsenke& ziel) {
    buf.verbinde(&ziel);
    clear();
}

void TTextStream::schliesse() {
    flush();
    buf.verbinde(nullptr);
}
