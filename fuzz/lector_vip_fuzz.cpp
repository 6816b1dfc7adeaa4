// Fuzz target: the project reader as Valido and LeerRutasVip see a .vip file, with
// LeerPathVip and BuscarFinDatos beside them. The input is the only file of an in-memory
// file system, and every result is held against a model that follows the reader's rules one
// byte at a time, the way the workstation's format is documented, with none of the reader's
// shortcuts (whole-file reads, runs scanned at once, yields once per block).
//
// The reader never looks at the first 96 bytes of a project unless a read starts before the
// header (a lone end-marker search), so they steer the run:
//   byte 0     the file system: %8 < 5 as it is; 5 a lookup that reports fewer bytes than
//              the file holds, 6 more (a file cut while it is read), by byte 0 / 8 + 1;
//              7 a file that cannot be read at all. Exactly 4: a sparse project of 68 MiB,
//              read in pieces; bytes 1 to 3 then place the input in it, and may make one
//              piece unreadable (see probarEnorme)
//   bytes 1-2  unused (they once gave the data start a previous read left)
//   bytes 3-4  where a lone BuscarFinDatos starts
//   byte 5     %6: the yield at which the user cancels a further read (0: none)
//   byte 6     >= 0xC0: that read's file gets a block of 64 KiB inserted (byte 7 is its
//              byte, bytes 8-9 where it goes), so that its walks yield
// Each of them is still a byte of the file like any other.
//
// A sparse project costs some 16 MiB pieces per read, a hundred times a small one, and would
// take most of a fuzzing run: TARVEL_FUZZ_ENORME builds the target for one kind only (0: byte
// 0 at 4 is an ordinary file system; 2: every input is a sparse project). The replay in the
// test suite keeps both (1).
#ifndef TARVEL_FUZZ_ENORME
#define TARVEL_FUZZ_ENORME 1
#endif

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lector_vip.h"
#include "fuzz/comprobar.h"
#include "tests/support/sistema_archivos_memoria.h"

namespace tarvel {
namespace {

using prueba::SistemaArchivosMemoria;

constexpr std::string_view kRuta = "D:\\P\\Tema.vip";
constexpr std::string_view kCabecera = "1 --> D:\\P\\Tema.vip";
constexpr std::int64_t kBloque = 64 * 1024;  // the reader yields once per this many bytes
// Beyond this size the reader takes a project in pieces of kTrozo bytes.
constexpr std::int64_t kEnteroHasta = std::int64_t{64} << 20;
constexpr std::int64_t kTrozo = std::int64_t{16} << 20;

// Keeps what the reader told the screen; cancels at one chosen yield.
class PantallaFuzz : public Pantalla {
public:
    explicit PantallaFuzz(std::int64_t cancelarEn = 0) : cancelarEn_(cancelarEn) {}
    void ceder() override {
        if (++cesiones == cancelarEn_) parada.request_stop();
    }
    void barraRango(std::int64_t minimo, std::int64_t maximo) override {
        rango = {minimo, maximo};
        ++rangos;
    }
    void barraValor(std::int64_t valor) override { valores.push_back(valor); }

    std::int64_t cesiones = 0;
    std::pair<std::int64_t, std::int64_t> rango{-1, -1};
    int rangos = 0;
    std::vector<std::int64_t> valores;

    std::stop_source parada;

private:
    std::int64_t cancelarEn_;
};

// The model is the yardstick, not the thing under test: libFuzzer's coverage of it would only
// cost time (every comparison of its byte loops traced) and steer the search nowhere.
#if defined(__clang__)
#define SIN_COBERTURA __attribute__((no_sanitize("coverage")))
#else
#define SIN_COBERTURA
#endif

// The file as the reader may see it: `largo` is what the lookup reports, and only the first
// `legibles` bytes can actually be read; or, for a sparse file, those bytes, the bytes of
// `lejos` from the 0-based offset `enLejos`, and zeros everywhere else up to `largo`; but
// nothing can be read from the 0-based offsets [ilegibleDesde, ilegibleHasta).
struct Modelo {
    std::string_view legibles;
    std::int64_t largo;
    bool disperso = false;
    std::string_view lejos;
    std::int64_t enLejos = 0;
    std::int64_t ilegibleDesde = 0, ilegibleHasta = 0;

    SIN_COBERTURA bool ilegible(std::int64_t o) const {
        return o >= ilegibleDesde && o < ilegibleHasta;
    }

    // The byte at a 1-based position, or -1 when it cannot be read.
    SIN_COBERTURA int byte(std::int64_t pos) const {
        if (pos < 1 || pos > largo) return -1;
        const std::int64_t o = pos - 1;
        if (ilegible(o)) return -1;
        if (o < static_cast<std::int64_t>(legibles.size())) {
            return static_cast<unsigned char>(legibles[static_cast<std::size_t>(o)]);
        }
        if (!disperso) return -1;
        if (o >= enLejos && o - enLejos < static_cast<std::int64_t>(lejos.size())) {
            return static_cast<unsigned char>(lejos[static_cast<std::size_t>(o - enLejos)]);
        }
        return 0;
    }

    // The first position from `pos` on that does not lie among a sparse file's zeros: a
    // walk that only passes zeros over jumps there at once.
    SIN_COBERTURA std::int64_t trasCeros(std::int64_t pos) const {
        const std::int64_t o = pos - 1;
        if (!disperso || ilegible(o)) return pos;
        std::int64_t r = pos;
        if (o >= static_cast<std::int64_t>(legibles.size())) {
            if (o < enLejos) {
                r = enLejos + 1;
            } else if (o - enLejos >= static_cast<std::int64_t>(lejos.size())) {
                r = std::max(pos, largo + 1);
            }
        }
        // Not past bytes that cannot be read: they end a walk where zeros do not.
        if (o < ilegibleDesde && r - 1 > ilegibleDesde) r = ilegibleDesde + 1;
        return r;
    }

    // Past the bytes that cannot be read, for the end search that passes them over.
    SIN_COBERTURA std::int64_t trasIlegibles(std::int64_t pos) const {
        return ilegible(pos - 1) ? ilegibleHasta + 1 : pos;
    }

    // The header text from position 97 to the first zero byte, never the last byte; a byte
    // that cannot be read counts as that zero. Sets `inicio` only where the text ends.
    SIN_COBERTURA std::string cabecera(std::int64_t& inicio) const {
        std::string texto;
        for (std::int64_t pos = 97; pos < largo; ++pos) {
            const int b = byte(pos);
            if (b <= 0) {
                inicio = pos + 1;
                break;
            }
            texto += static_cast<char>(b);
        }
        return texto;
    }

    // The first "LIST????mdrl" from `desde`, its L minus 5, or 0; the eleven bytes after
    // any L are passed over with it.
    SIN_COBERTURA std::int64_t fin(std::int64_t desde) const {
        for (std::int64_t pos = desde; pos < largo;) {
            if (byte(pos) != 'L') {
                pos = std::max({pos + 1, trasCeros(pos + 1), trasIlegibles(pos)});
                continue;
            }
            bool marca = true;
            for (int d = 1; d < 12; ++d) {
                const int b = byte(pos + d);
                if (b < 0 || ((d < 4 || d >= 8) && b != "LIST????mdrl"[d])) marca = false;
            }
            if (marca) return pos - 5;
            pos += 12;
        }
        return 0;
    }

    static bool audio(const std::string& ext) {
        return ext == ".mp3" || ext == ".wav" || ext == ".aif" || ext == ".ogg" || ext == ".wma" ||
               ext == ".m4a";
    }
    // ".aif" followed by one of these is ".aiff" or ".aifc", taken whole.
    static bool cuartaDeAiff(int b) { return b == 'f' || b == 'F' || b == 'c' || b == 'C'; }

    // The walk of the data region from `pos` to `fin`; false also when a read fails.
    SIN_COBERTURA bool recorrer(std::int64_t pos, std::int64_t fin, bool anadir, Lista& lineas,
                                std::vector<std::int64_t>& valores) const {
        bool hallado = false;
        for (;;) {
            if (pos >= fin) return hallado;
            std::int64_t comienzo = 0;
            for (;;) {  // the next drive byte, ":" and "\"
                if (const std::int64_t salto = trasCeros(pos); salto > pos) {
                    pos = std::min(salto, fin + 1);  // zeros are steps that find nothing
                    if (pos > fin) return hallado;
                    continue;
                }
                int b = byte(pos);
                if (b < 0) return hallado;
                if (b == ':') {
                    b = byte(++pos);
                    if (b < 0) return hallado;
                    if (b == '\\') {
                        comienzo = pos - 2;
                        break;
                    }
                }
                if (++pos > fin) return hallado;
            }
            std::int64_t ultimo = 0;
            for (;;) {  // up to an audio extension or a zero byte
                int b = byte(pos);
                if (b < 0) return hallado;
                if (b == '.') {
                    std::string ext = ".";
                    for (int k = 1; k <= 3; ++k) {
                        b = byte(pos + k);
                        if (b < 0) return hallado;
                        ext += (b >= 'A' && b <= 'Z') ? char(b - 'A' + 'a') : char(b);
                    }
                    pos += 4;
                    if (ext == ".aif" && cuartaDeAiff(byte(pos))) {
                        ultimo = pos;
                        break;
                    }
                    if (audio(ext)) {
                        ultimo = pos - 1;
                        break;
                    }
                    if (ext == ".fla") {
                        ultimo = pos;
                        break;
                    }
                } else {
                    ++pos;
                }
                if (pos > fin) return hallado;
                if (b == 0) break;
            }
            if (ultimo != 0) {
                std::string ruta;
                for (std::int64_t p = comienzo; p <= ultimo; ++p) {
                    const int b = byte(p);
                    if (b < 0) return hallado;
                    ruta += static_cast<char>(b);
                }
                hallado = true;
                if (!anadir) return true;
                lineas.push_back(ruta);
            }
            valores.push_back(pos);
            ++pos;
        }
    }

    struct Lectura {
        bool hallado = false;
        Lista lineas;
        std::int64_t inicio = 0, fin = 0;
        std::vector<std::int64_t> valores;
    };

    SIN_COBERTURA Lectura leer(bool anadir, std::string_view cabeceraLinea) const {
        Lectura r;
        cabecera(r.inicio);
        r.fin = fin(r.inicio);
        if (!cabeceraLinea.empty()) r.lineas.emplace_back(cabeceraLinea);
        r.hallado = recorrer(r.inicio, r.fin, anadir, r.lineas, r.valores);
        return r;
    }
};

struct Variante {
    std::optional<std::uint64_t> largoAnunciado;
    bool ilegible = false;
};

std::uint8_t control(std::string_view bytes, std::size_t i) {
    return i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0;
}

Variante varianteDe(std::string_view bytes) {
    const std::uint8_t c = control(bytes, 0);
    const std::uint64_t cuanto = c / 8 + 1;
    switch (c % 8) {
        case 5:
            return {bytes.size() > cuanto ? bytes.size() - cuanto : 0, false};
        case 6:
            return {bytes.size() + cuanto, false};
        case 7:
            return {std::nullopt, true};
        default:
            return {};
    }
}

// A file system that holds the project, and the model of what the reader may see of it.
struct Proyecto {
    SistemaArchivosMemoria fs;
    std::string bytes;
    Modelo modelo;

    Proyecto(std::string contenido, const Variante& v) : bytes(std::move(contenido)) {
        auto& a = fs.crear(kRuta, bytes);
        a.largoAnunciado = v.largoAnunciado;
        a.ilegible = v.ilegible;
        const auto largo = static_cast<std::int64_t>(v.largoAnunciado.value_or(bytes.size()));
        const std::size_t legibles =
            v.ilegible ? 0 : std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(largo));
        modelo = Modelo{std::string_view(bytes).substr(0, legibles), largo, false, {}, 0};
    }

    // A sparse file of `largo` bytes: the first `corte` bytes of the input at its start, the
    // rest from the 0-based offset `enLejos` on, zeros between and after.
    // Reads that touch the 0-based offsets [ilegibleDesde, ilegibleHasta) fail.
    Proyecto(std::string contenido, std::size_t corte, std::int64_t enLejos, std::int64_t largo,
             std::int64_t ilegibleDesde, std::int64_t ilegibleHasta)
        : bytes(std::move(contenido)) {
        auto& a = fs.crear(kRuta, bytes.substr(0, corte));
        a.disperso = true;
        a.largoAnunciado = largo;
        a.tramos.emplace_back(enLejos, bytes.substr(corte));
        if (ilegibleHasta > ilegibleDesde) a.ilegibleEntre = {ilegibleDesde, ilegibleHasta};
        const std::string_view todo(bytes);
        modelo = Modelo{todo.substr(0, corte), largo,        true, todo.substr(corte), enLejos,
                        ilegibleDesde,         ilegibleHasta};
    }

    std::int64_t largo() const { return modelo.largo; }
};

// What every call must keep to whatever the bytes: the file read once, from its start, never
// past its end; a bounded number of yields.
void comprobarLecturas(Proyecto& p, std::int64_t cesiones, std::size_t rutas = 0) {
    const auto& lecturas = p.fs.lecturas();
    if (p.largo() <= kEnteroHasta) {
        COMPROBAR(lecturas.size() <= 1);  // a project up to this size is read once, whole
    } else {
        // A huge one a piece at a time, each piece once per walk, and the two pieces a path
        // or the marker crosses once more.
        const std::int64_t piezas = (p.largo() + kTrozo - 1) / kTrozo;
        COMPROBAR(static_cast<std::int64_t>(lecturas.size()) <=
                  3 * piezas + 2 * static_cast<std::int64_t>(rutas) + 2);
    }
    for (const auto& l : lecturas) {
        COMPROBAR(l.ruta == kRuta);
        COMPROBAR(static_cast<std::int64_t>(l.desde) < p.largo());
        COMPROBAR(static_cast<std::int64_t>(l.desde + l.maximo) <= p.largo());
        if (p.largo() > kEnteroHasta) {
            COMPROBAR(static_cast<std::int64_t>(l.desde) % kTrozo == 0 &&
                      static_cast<std::int64_t>(l.maximo) <= kTrozo);
        }
    }
    COMPROBAR(cesiones <= 3 * (p.largo() / kBloque + 1));
    p.fs.olvidarLecturas();
}

// The positions a read finds: the data start where a header text ended, or 0; the data end
// on a marker that lies wholly within the readable file, or 0.
void comprobarPosiciones(const Proyecto& p, std::int64_t inicio, std::int64_t fin,
                         std::int64_t desde) {
    if (inicio != 0) {
        COMPROBAR(inicio >= 98 && inicio <= p.largo());
        COMPROBAR(p.modelo.byte(inicio - 1) <= 0);
    }
    if (fin != 0) {
        const std::int64_t l = fin + 5;
        COMPROBAR(l >= 1 && l >= desde && l + 11 <= p.largo());
        for (int d = 0; d < 12; ++d) {
            const int b = p.modelo.byte(l + d);
            COMPROBAR(b >= 0 && ((d >= 4 && d < 8) || b == "LIST????mdrl"[d]));
        }
    }
}

bool terminaEnAudio(const std::string& ruta) {
    auto ext = [&](std::size_t desdeFinal) {
        std::string e = ruta.substr(ruta.size() - desdeFinal, 4);
        for (char& ch : e) {
            if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
        }
        return e;
    };
    if (ruta.size() >= 7 && Modelo::audio(ext(4))) return true;
    return ruta.size() >= 8 &&
           (ext(5) == ".fla" || (ext(5) == ".aif" && Modelo::cuartaDeAiff(ruta.back())));
}

// Every path is a drive byte (any value), ":" and "\" and an audio extension, and lies in
// the file exactly as stored: raw bytes, capitals kept.
void comprobarRutas(const Proyecto& p, const Lista& lineas, std::size_t desde) {
    for (std::size_t i = desde; i < lineas.size(); ++i) {
        const std::string& ruta = lineas[i];
        COMPROBAR(ruta.size() >= 7 && ruta[1] == ':' && ruta[2] == '\\');
        COMPROBAR(terminaEnAudio(ruta));
        auto esta = [&](std::string_view r) {
            return p.modelo.legibles.find(r) != std::string_view::npos ||
                   p.modelo.lejos.find(r) != std::string_view::npos;
        };
        // In a sparse file the drive byte may be one of the zeros before the far bytes.
        COMPROBAR(esta(ruta) ||
                  (p.modelo.disperso && ruta[0] == '\0' && esta(std::string_view(ruta).substr(1))));
    }
}

struct Lectura {
    bool hallado;
    Lista lineas;
    Analisis estado;
    std::int64_t fin;  // the data end, as the progress bar's range shows it
    std::vector<std::int64_t> valores;
    std::int64_t cesiones;
};

Lectura leerRutas(Proyecto& p, bool anadir, std::string_view cabecera,
                  std::int64_t cancelarEn = 0) {
    Lectura r{false, {}, {}, 0, {}, 0};
    PantallaFuzz pantalla(cancelarEn);
    Contexto c{r.estado, p.fs, pantalla, pantalla.parada.get_token()};
    r.hallado = LeerRutasVip(c, kRuta, r.lineas, cabecera, anadir);
    r.valores = pantalla.valores;
    r.cesiones = pantalla.cesiones;
    if (p.largo() == 0) {
        COMPROBAR(pantalla.rangos == 0);  // refused before the progress bar is touched
    } else {
        COMPROBAR(pantalla.rangos == 1 && pantalla.rango.first == 0);
        r.fin = pantalla.rango.second;
    }
    comprobarLecturas(p, pantalla.cesiones, r.lineas.size());
    const std::size_t rutas = r.lineas.empty() ? 0 : r.lineas.size() - (cabecera.empty() ? 0 : 1);
    COMPROBAR(r.estado.referenciasLeidas == static_cast<std::int64_t>(rutas));
    return r;
}

// A read against the model, with the add flag set.
Lectura comprobarLectura(Proyecto& p, std::string_view cabecera) {
    Lectura r = leerRutas(p, true, cabecera);
    const auto m = p.modelo.leer(true, cabecera);
    COMPROBAR(r.hallado == m.hallado);
    COMPROBAR(r.lineas == m.lineas);
    COMPROBAR(r.fin == m.fin);
    comprobarPosiciones(p, m.inicio, r.fin, m.inicio);
    COMPROBAR(r.valores == m.valores);
    COMPROBAR(r.hallado == (r.lineas.size() > (cabecera.empty() ? 0u : 1u)));
    comprobarRutas(p, r.lineas, cabecera.empty() ? 0 : 1);
    return r;
}

// A first read, and the test mode that project discovery uses.
void comprobarPrimeraLectura(Proyecto& p) {
    comprobarLectura(p, kCabecera);
    const auto m = p.modelo.leer(false, {});
    Analisis estado;
    PantallaFuzz pantalla;
    Contexto c{estado, p.fs, pantalla};
    COMPROBAR(Valido(c, kRuta) == m.hallado);
    COMPROBAR(estado.inventario.empty() && estado.referenciasLeidas == 0 &&
              pantalla.valores == m.valores);
    COMPROBAR(pantalla.rango.second == m.fin);
    comprobarLecturas(p, pantalla.cesiones);
}

// A project past kEnteroHasta, read in pieces: the input's first bytes at the start, its rest
// across the end of the first piece or of the fourth, and zeros between and after them.
// Byte 3 / 2 % 6, when not 0, is the piece (one more than its number) that cannot be read,
// as a bad sector would make it: the reader loses that whole piece.
void probarEnorme(std::string_view entrada) {
    const std::size_t corte = std::min<std::size_t>(entrada.size(), 96 + control(entrada, 1));
    const std::int64_t frontera = (control(entrada, 3) & 1) ? 4 * kTrozo : kTrozo;
    const std::int64_t largo = kEnteroHasta + kTrozo / 4;
    const int malo = control(entrada, 3) / 2 % 6;
    const std::int64_t ilegibleDesde = malo == 0 ? 0 : (malo - 1) * kTrozo;
    const std::int64_t ilegibleHasta = malo == 0 ? 0 : std::min(largo, malo * kTrozo);
    Proyecto p(std::string(entrada), corte, frontera - control(entrada, 2), largo, ilegibleDesde,
               ilegibleHasta);
    // One read only: each costs some 16 MiB pieces, and Valido walks the same way.
    comprobarLectura(p, kCabecera);
}

void probar(std::string_view entrada) {
    if (TARVEL_FUZZ_ENORME == 2 || (TARVEL_FUZZ_ENORME == 1 && control(entrada, 0) == 4)) {
        probarEnorme(entrada);
        return;
    }
    const Variante variante = varianteDe(entrada);
    Proyecto p(std::string(entrada), variante);
    const std::int64_t largo = p.largo();
    if (largo == 0) {  // refused before any read: nothing changes
        Lectura r = leerRutas(p, true, kCabecera);
        COMPROBAR(!r.hallado && r.lineas.empty());
        return;
    }
    comprobarPrimeraLectura(p);
    const auto m = p.modelo.leer(false, {});
    const Lectura prueba = leerRutas(p, false, {});
    COMPROBAR(prueba.hallado == m.hallado && prueba.lineas.empty() && prueba.valores == m.valores);

    // The helpers on their own.
    {
        Analisis estado;
        PantallaFuzz pantalla;
        Contexto c{estado, p.fs, pantalla};
        std::int64_t inicio = 0;
        const CabeceraVip cabecera = LeerPathVip(c, kRuta);
        COMPROBAR(cabecera.texto == p.modelo.cabecera(inicio));
        COMPROBAR(cabecera.inicioDatos == inicio);
        comprobarLecturas(p, pantalla.cesiones);

        const std::int64_t desde =
            (control(entrada, 3) | control(entrada, 4) << 8) % (largo + 20) - 8;
        const std::int64_t fin = BuscarFinDatos(c, kRuta, desde);
        COMPROBAR(fin == p.modelo.fin(desde));
        comprobarPosiciones(p, cabecera.inicioDatos, fin, desde);
        comprobarLecturas(p, pantalla.cesiones);
    }

    // A longer file that yields, read in full and then cancelled at one yield: the cancelled
    // read ends with a part of the full one's lines.
    const int cancelarEn = control(entrada, 5) % 6;
    const int bloques = control(entrada, 6) >= 0xC0 ? 1 : 0;
    if (bloques == 0 && cancelarEn == 0) return;  // the same file and read as above
    std::string larga(entrada);
    if (bloques > 0) {
        const std::size_t donde =
            (control(entrada, 8) | control(entrada, 9) << 8) % (larga.size() + 1);
        larga.insert(donde, std::size_t(bloques * kBloque), static_cast<char>(control(entrada, 7)));
    }
    Variante v2 = variante;
    if (v2.largoAnunciado) {
        *v2.largoAnunciado = *v2.largoAnunciado + larga.size() - entrada.size();
    }
    Proyecto q(std::move(larga), v2);
    const Lectura completa = comprobarLectura(q, {});
    if (cancelarEn == 0) return;
    const Lectura cancelada = leerRutas(q, true, {}, cancelarEn);
    COMPROBAR(cancelada.lineas.size() <= completa.lineas.size());
    COMPROBAR(
        std::equal(cancelada.lineas.begin(), cancelada.lineas.end(), completa.lineas.begin()));
    COMPROBAR(cancelada.hallado == !cancelada.lineas.empty());
    // The marker search never stops early: only a cancel inside the header text, which then
    // finds no data start, gives another end, and no line.
    COMPROBAR(cancelada.fin == completa.fin || cancelada.lineas.empty());
}

}  // namespace
}  // namespace tarvel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    tarvel::probar(std::string_view(reinterpret_cast<const char*>(datos), largo));
    return 0;
}
