#include "engine/catalogo_qm.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

#include "engine/texto.h"

namespace tarvel {
namespace {

// The .qm layout: a magic number, then blocks (a tag byte, a big-endian length, the bytes);
// the messages block is a run of messages, each a run of tagged fields ending in kFin.
constexpr unsigned char kMagia[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                      0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
constexpr unsigned char kBloqueMensajes = 0x69;
enum Campo : unsigned char {
    kFin = 1,
    kFuente16 = 2,
    kTraduccion = 3,
    kContexto16 = 4,
    kObsoleto1 = 5,
    kFuente = 6,
    kContexto = 7,
    kComentario = 8,
    kObsoleto2 = 9,
};

class Lector {
public:
    explicit Lector(std::span<const unsigned char> b) : b_(b) {}
    bool quedan(std::size_t n) const { return b_.size() - pos_ >= n; }
    bool fin() const { return pos_ >= b_.size(); }
    std::size_t resto() const { return b_.size() - pos_; }
    std::optional<unsigned char> byte() {
        if (!quedan(1)) return std::nullopt;
        return b_[pos_++];
    }
    std::optional<std::uint32_t> u32() {
        if (!quedan(4)) return std::nullopt;
        const std::uint32_t v = (std::uint32_t(b_[pos_]) << 24) |
                                (std::uint32_t(b_[pos_ + 1]) << 16) |
                                (std::uint32_t(b_[pos_ + 2]) << 8) | std::uint32_t(b_[pos_ + 3]);
        pos_ += 4;
        return v;
    }
    std::optional<std::span<const unsigned char>> bytes(std::uint32_t n) {
        if (!quedan(n)) return std::nullopt;
        auto s = b_.subspan(pos_, n);
        pos_ += n;
        return s;
    }

private:
    std::span<const unsigned char> b_;
    std::size_t pos_ = 0;
};

// Every character of Windows-1252 is one UTF-16 unit; a surrogate (a character beyond the
// first plane) is none of them.
std::optional<std::string> utf16aCp1252(std::span<const unsigned char> be) {
    std::string texto;
    texto.reserve(be.size() / 2);
    for (std::size_t i = 0; i + 1 < be.size(); i += 2) {
        const auto byte = CaracterCp1252(char32_t(be[i]) << 8 | be[i + 1]);
        if (!byte) return std::nullopt;
        texto += *byte;
    }
    return texto;
}

std::optional<std::string> utf8aCp1252(std::span<const unsigned char> s) {
    return utf8ACp1252(std::string_view(reinterpret_cast<const char*>(s.data()), s.size()));
}

// One message; false when the bytes end before it does.
bool leerMensaje(Lector& l, CatalogoQm& catalogo) {
    std::optional<std::string> traduccion, fuente, contexto;
    bool primera = true;
    for (;;) {
        const auto campo = l.byte();
        if (!campo) return false;
        switch (*campo) {
            case kFin:
                if (traduccion && !traduccion->empty() && fuente && contexto) {
                    catalogo.emplace(ClaveCatalogo(*contexto, *fuente), std::move(*traduccion));
                }
                return true;
            case kObsoleto1:
                break;
            case kTraduccion: {
                const auto n = l.u32();
                if (!n) return false;
                if (*n == 0xFFFFFFFFu) break;  // no translation at all
                const auto b = l.bytes(*n);
                if (!b) return false;
                // A plural message holds one translation per form: the first is the singular.
                if (primera) traduccion = utf16aCp1252(*b);
                primera = false;
                break;
            }
            case kFuente:
            case kContexto:
            case kComentario: {
                const auto n = l.u32();
                if (!n) return false;
                const auto b = l.bytes(*n);
                if (!b) return false;
                if (*campo == kFuente) fuente = utf8aCp1252(*b);
                if (*campo == kContexto) contexto = utf8aCp1252(*b);
                break;
            }
            case kFuente16:
            case kContexto16:
            case kObsoleto2: {
                const auto n = l.u32();
                if (!n || !l.bytes(*n)) return false;
                break;
            }
            default:
                return false;
        }
    }
}

}  // namespace

CatalogoQm LeerCatalogoQm(std::span<const unsigned char> qm) {
    CatalogoQm catalogo;
    if (qm.size() < sizeof kMagia ||
        !std::equal(std::begin(kMagia), std::end(kMagia), qm.begin())) {
        return catalogo;
    }
    Lector l(qm.subspan(sizeof kMagia));
    while (!l.fin()) {
        const auto etiqueta = l.byte();
        const auto largo = l.u32();
        if (!etiqueta || !largo) break;
        // A cut block is read as far as it goes.
        const auto bloque = l.bytes(std::min<std::uint32_t>(*largo, std::uint32_t(l.resto())));
        if (*etiqueta != kBloqueMensajes) continue;
        Lector m(*bloque);
        while (!m.fin() && leerMensaje(m, catalogo)) {
        }
    }
    return catalogo;
}

}  // namespace tarvel
