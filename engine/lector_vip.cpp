#include "engine/lector_vip.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/texto.h"
#include "engine/tipos_archivo.h"

namespace tarvel {
namespace {

// Up to this size a project is read into memory whole; beyond it, in pieces of kTrozo, so
// that a huge (or damaged, or sparse) file never costs more memory than one piece.
constexpr std::uint64_t kEnteroHasta = std::uint64_t{64} << 20;
constexpr std::uint64_t kTrozo = std::uint64_t{16} << 20;

// The bytes of one project file by 1-based position, read once per pass over the file
// instead of one file access per byte.
class BytesVip {
public:
    BytesVip(SistemaArchivos& fs, std::string_view ruta, std::uint64_t largo)
        : fs_(fs), ruta_(ruta), largo_(largo) {}

    std::int64_t largo() const { return static_cast<std::int64_t>(largo_); }
    // Some piece could not be read whole: what the project names is not fully known.
    bool fallo() const { return fallo_; }

    // The byte at `pos`, or kIlegible when the position lies outside the file or cannot be
    // read. A value rather than an out-parameter, so the walks keep their byte in a register.
    static constexpr int kIlegible = -1;
    int leer(std::int64_t pos) {
        // Wraps to a huge index for a position before the piece held.
        const auto i = static_cast<std::uint64_t>(pos - 1) - base_;
        if (i < vista_.size()) return static_cast<unsigned char>(vista_[i]);
        return cargar(pos);
    }

    // The bytes held from `pos` to the end of the piece that holds it; empty when the byte at
    // `pos` cannot be read.
    std::string_view tramo(std::int64_t pos) {
        if (leer(pos) == kIlegible) return {};
        return vista_.substr(static_cast<std::size_t>(pos - 1) - base_);
    }

    // For a byte at `pos` that cannot be read, the first position after it that might be:
    // the rest of a piece that failed or came back short cannot be read either.
    std::int64_t trasIlegible(std::int64_t pos) const {
        const auto desplazamiento = static_cast<std::uint64_t>(pos - 1);
        if (pos >= 1 && cargado_ && desplazamiento >= base_ && desplazamiento - base_ < alcance_) {
            return static_cast<std::int64_t>(base_ + alcance_) + 1;
        }
        return pos + 1;
    }

    // The bytes from `desde` to `hasta`, both included; nothing when one cannot be read.
    std::optional<std::string> texto(std::int64_t desde, std::int64_t hasta) {
        const auto largo = static_cast<std::size_t>(std::max<std::int64_t>(0, hasta - desde + 1));
        if (const std::string_view aqui = tramo(desde); aqui.size() >= largo) {
            return std::string(aqui.substr(0, largo));
        }
        std::string t;  // across two pieces of a huge file
        t.reserve(largo);
        for (std::int64_t p = desde; p <= hasta; ++p) {
            const int b = leer(p);
            if (b == kIlegible) return std::nullopt;
            t += static_cast<char>(b);
        }
        return t;
    }

private:
    int cargar(std::int64_t pos) {
        if (pos < 1 || static_cast<std::uint64_t>(pos) > largo_) return kIlegible;
        const auto desplazamiento = static_cast<std::uint64_t>(pos - 1);
        if (cargado_ && desplazamiento >= base_ && desplazamiento - base_ < alcance_) {
            return kIlegible;  // this piece was read already and came back short or failed
        }
        base_ = largo_ <= kEnteroHasta ? 0 : desplazamiento / kTrozo * kTrozo;
        alcance_ = std::min(largo_ <= kEnteroHasta ? largo_ : kTrozo, largo_ - base_);
        // Shared with the workflow's cache: the second read of a project copies nothing.
        datos_ = fs_.leerCompartido(ruta_, base_, static_cast<std::size_t>(alcance_));
        fallo_ = fallo_ || !datos_ || datos_->size() < alcance_;
        vista_ = datos_ ? std::string_view(*datos_) : std::string_view{};
        cargado_ = true;
        const auto i = desplazamiento - base_;
        if (i >= vista_.size()) return kIlegible;
        return static_cast<unsigned char>(vista_[i]);
    }

    SistemaArchivos& fs_;
    std::string ruta_;
    std::uint64_t largo_;
    std::shared_ptr<const std::string> datos_;
    std::string_view vista_;  // of datos_, empty without it
    std::uint64_t base_ = 0;
    std::uint64_t alcance_ = 0;
    bool cargado_ = false;
    bool fallo_ = false;
};

// A walk yields once per this many bytes it examines. Yielding after every byte cost more
// than the reading itself, and this many bytes take well under a millisecond.
constexpr std::int64_t kBytesPorCesion = 64 * 1024;

class Cesiones {
public:
    explicit Cesiones(Pantalla& pantalla) : pantalla_(pantalla) {}

    // Bytes left before the next yield.
    std::int64_t margen() const { return restantes_; }

    // `n` bytes examined, at most margen(); yields when they use up the margin.
    void pasar(std::int64_t n = 1) {
        restantes_ -= n;
        if (restantes_ > 0) return;
        restantes_ = kBytesPorCesion;
        pantalla_.ceder();
    }

private:
    Pantalla& pantalla_;
    std::int64_t restantes_ = kBytesPorCesion;
};

// The header text starts at byte 97 and ends at the first zero byte.
constexpr std::int64_t kInicioCabecera = 97;

CabeceraVip leerCabecera(Contexto& c, BytesVip& f) {
    Cesiones cesiones(c.pantalla);
    CabeceraVip cabecera;
    for (std::int64_t pos = kInicioCabecera; pos < f.largo();) {
        const int b = f.leer(pos);
        if (b == 0 || b == BytesVip::kIlegible) {  // a byte that cannot be read ends the text
            cabecera.inicioDatos = pos + 1;
            break;
        }
        cabecera.texto += static_cast<char>(b);
        ++pos;
        cesiones.pasar();
        if (c.parada.stop_requested()) break;
    }
    return cabecera;
}

bool esMarcadorFin(BytesVip& f, std::int64_t posL) {
    static constexpr char kMarcador[] = "LIST????mdrl";
    for (std::int64_t k = 1; k < 12; ++k) {
        const int b = f.leer(posL + k);
        if (b == BytesVip::kIlegible) return false;
        if ((k < 4 || k >= 8) && b != static_cast<unsigned char>(kMarcador[k])) return false;
    }
    return true;
}

std::int64_t buscarFin(Contexto& c, BytesVip& f, std::int64_t desde) {
    Cesiones cesiones(c.pantalla);
    for (std::int64_t pos = desde; pos < f.largo();) {
        const std::string_view tramo = f.tramo(pos).substr(
            0, static_cast<std::size_t>(std::min(f.largo() - pos, cesiones.margen())));
        if (tramo.empty()) {
            // Bytes that cannot be read are passed over, all those of the piece at once: one
            // by one, a huge file that cannot be read took seconds to give nothing.
            const std::int64_t n = std::min(f.trasIlegible(pos) - pos, cesiones.margen());
            pos += n;
            cesiones.pasar(n);
            continue;
        }
        const auto* l = static_cast<const char*>(std::memchr(tramo.data(), 'L', tramo.size()));
        if (!l) {
            pos += static_cast<std::int64_t>(tramo.size());
            cesiones.pasar(static_cast<std::int64_t>(tramo.size()));
            continue;
        }
        const std::int64_t posL = pos + (l - tramo.data());
        if (esMarcadorFin(f, posL)) return posL - 5;
        cesiones.pasar(posL - pos + 1);
        // The eleven bytes after an "L" are consumed with it: a marker starting among them
        // is not seen.
        pos = posL + 12;
    }
    return 0;
}

// Walks the data region [inicio, fin] for drive-letter paths ending in an audio extension.
// The path positions follow the workstation's own layout byte for byte.
bool recorrerDatos(Contexto& c, BytesVip& f, std::int64_t inicioDatos, std::int64_t fin,
                   Lista& destino, bool anadir) {
    Analisis& e = c.analisis;
    std::int64_t pos = inicioDatos;
    Cesiones cesiones(c.pantalla);
    bool hallado = false;
    constexpr int kIlegible = BytesVip::kIlegible;
    int b = 0;
    for (;;) {
        // The next "x:\". The bytes up to the next ":" are passed over in one run, each a
        // step of its own; a run ends where a yield is due, so a stop, which is asked for
        // during a yield, is still tested at the step after every yield.
        if (pos >= fin) return hallado;
        std::int64_t inicio;
        for (;;) {
            const std::string_view tramo = f.tramo(pos).substr(
                0, static_cast<std::size_t>(std::min(fin - pos + 1, cesiones.margen())));
            if (tramo.empty()) return hallado;
            const auto* dosPuntos =
                static_cast<const char*>(std::memchr(tramo.data(), ':', tramo.size()));
            std::int64_t pasos =
                dosPuntos ? dosPuntos - tramo.data() : static_cast<std::int64_t>(tramo.size());
            if (pasos == 0) {  // a ":" and the byte after it make one step
                ++pos;
                if ((b = f.leer(pos)) == kIlegible) return hallado;
                if (b == '\\') {
                    inicio = pos - 2;
                    break;
                }
                pasos = 1;
            }
            pos += pasos;
            if (pos > fin) return hallado;
            cesiones.pasar(pasos);
            if (c.parada.stop_requested()) return hallado;
        }

        // The path, up to an audio extension or a zero byte.
        std::int64_t ultimo = 0;
        for (;;) {
            if ((b = f.leer(pos)) == kIlegible) return hallado;
            if (b == '.') {
                int x[3];
                for (int k = 0; k < 3; ++k) {
                    if ((x[k] = f.leer(pos + 1 + k)) == kIlegible) return hallado;
                }
                const std::string ext{char(x[0]), char(x[1]), char(x[2])};
                pos += 4;
                // A four-letter audio type (".aiff", ".aifc", ".flac") is taken whole, even
                // where its first three letters are an audio type of their own.
                if (const int cuarta = f.leer(pos);
                    cuarta != kIlegible && EsExtensionAudio(ext + char(cuarta))) {
                    ultimo = pos;
                    break;
                }
                if (EsExtensionAudio(ext)) {
                    ultimo = pos - 1;
                    break;
                }
                if (minusculas(ext) == "fla") {  // cut ".flac": one byte more, whatever it is
                    ultimo = pos;
                    break;
                }
                b = x[2];
            } else {
                ++pos;
            }
            if (pos > fin) return hallado;
            cesiones.pasar();
            if (b == 0) break;  // no audio extension before the end of the text
        }

        if (ultimo != 0) {
            const auto ruta = f.texto(inicio, ultimo);
            if (!ruta) return hallado;
            hallado = true;
            if (!anadir) return true;
            destino.push_back(*ruta);
            ++e.referenciasLeidas;
        }
        c.pantalla.barraValor(pos);
        ++pos;
    }
}

}  // namespace

bool LeerRutasVip(Contexto& c, std::string_view ruta, Lista& destino, std::string_view cabecera,
                  bool anadir) {
    if (minusculas(ruta).find(".vip") == std::string::npos) return false;
    const auto entrada = c.fs.examinar(ruta);
    if (!entrada || entrada->carpeta || entrada->oculto || entrada->tamano == 0) return false;

    BytesVip bytes(c.fs, ruta, entrada->tamano);
    // Each read finds its own region: a header that never ends leaves none to walk, whatever
    // project was read before.
    const std::int64_t inicio = leerCabecera(c, bytes).inicioDatos;
    const std::int64_t fin = buscarFin(c, bytes, inicio);
    c.pantalla.barraRango(0, fin);
    if (!cabecera.empty()) destino.emplace_back(cabecera);
    const bool hallado = recorrerDatos(c, bytes, inicio, fin, destino, anadir);
    if (bytes.fallo()) {
        Lista& ilegibles = c.analisis.proyectosIlegibles;
        if (std::find(ilegibles.begin(), ilegibles.end(), ruta) == ilegibles.end()) {
            ilegibles.emplace_back(ruta);
        }
    }
    return hallado;
}

CabeceraVip LeerPathVip(Contexto& c, std::string_view ruta) {
    if (ruta.empty()) return {};
    const auto largo = c.fs.longitud(ruta);
    if (!largo || *largo == 0) return {};
    BytesVip bytes(c.fs, ruta, *largo);
    return leerCabecera(c, bytes);
}

std::int64_t BuscarFinDatos(Contexto& c, std::string_view ruta, std::int64_t desde) {
    const auto largo = c.fs.longitud(ruta);
    if (!largo || *largo == 0) return 0;
    BytesVip bytes(c.fs, ruta, *largo);
    return buscarFin(c, bytes, desde);
}

bool Valido(Contexto& c, std::string_view archivo) {
    if (archivo.find("FreezeData") != std::string_view::npos) return false;
    if (!c.fs.existeArchivo(archivo)) return false;
    if (archivo.find('.') == std::string_view::npos) return false;
    return LeerRutasVip(c, archivo, c.analisis.inventario, {}, false);
}

std::string Obtener_Nombre_Archivo(std::string_view p) {
    const auto corte = p.find_last_of("\\/:");
    return std::string(corte == std::string_view::npos ? p : p.substr(corte + 1));
}

}  // namespace tarvel
