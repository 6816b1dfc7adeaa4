// Fuzz target: the recovery window's reading of a deletion log. The input is the file
// X:\Copia\Archivos_Borrados.log of an in-memory file system; the result is held against the
// log's rules as the recovery relies on them, line by line.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>

#include "cleanup/core/log_borrados.h"
#include "cleanup/core/recuperacion.h"
#include "fuzz/comprobar.h"
#include "tests/support/sistema_archivos_memoria.h"

namespace tarvel {
namespace {

using prueba::SistemaArchivosMemoria;

constexpr std::string_view kRuta = "X:\\Copia\\Archivos_Borrados.log";
const std::string kAntes = "caption de antes";

// The lines of a text: each ends at CR LF, a lone CR or a lone LF; a last line needs no end.
Lista lineasDe(std::string_view texto) {
    Lista lineas;
    std::string actual;
    bool abierta = false;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char ch = texto[i];
        if (ch == '\r' || ch == '\n') {
            lineas.push_back(actual);
            actual.clear();
            abierta = false;
            if (ch == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        } else {
            actual += ch;
            abierta = true;
        }
    }
    if (abierta) lineas.push_back(actual);
    return lineas;
}

// A path the recovery can put back: a drive letter, ":\" and a file name.
bool legible(const std::string& linea) {
    if (linea.size() < 4 || !std::isalpha(static_cast<unsigned char>(linea[0])) ||
        static_cast<unsigned char>(linea[0]) > 0x7F || linea[1] != ':' || linea[2] != '\\') {
        return false;
    }
    const std::string nombre = linea.substr(linea.rfind('\\') + 1);
    return !nombre.empty() && nombre != "." && nombre != "..";
}

struct Esperado {
    Lista lista;
    Lista ilegibles;
    std::string cabecera;   // the last header line, or the caption from before
    std::size_t pasos = 0;  // lines taken as a path line (or the end of the file reached)
};

// A header line, and the separator right after it, are not paths; an empty line names
// nothing; a line that names no file is left out and told; every other line is one deleted
// file's path.
Esperado esperado(const Lista& lineas) {
    Esperado e;
    e.cabecera = kAntes;
    std::size_t k = 0;
    while (k < lineas.size()) {
        if (lineas[k].starts_with("Archivos borrados")) {
            e.cabecera = lineas[k];
            ++k;
            if (k < lineas.size() && lineas[k].starts_with("------")) ++k;
            if (k == lineas.size()) break;
        }
        if (legible(lineas[k])) {
            e.lista.push_back(lineas[k]);
        } else if (!lineas[k].empty()) {
            e.ilegibles.push_back(lineas[k]);
        }
        ++k;
        ++e.pasos;
    }
    return e;
}

void probar(std::string_view entrada) {
    SistemaArchivosMemoria fs;
    fs.crear(kRuta, std::string(entrada));
    const LecturaLog lectura = LeerLogBorrados(fs, kRuta, kAntes);
    const Lista lineas = lineasDe(entrada);
    using R = LecturaLog::Resultado;

    // Consistent whatever the bytes: a listing is a non-empty list and nothing else is.
    COMPROBAR((lectura.resultado == R::listado) == !lectura.archivos.empty());
    COMPROBAR(fs.lecturas().size() <= 1);
    for (const auto& l : fs.lecturas()) COMPROBAR(l.desde == 0 && l.maximo == entrada.size());

    if (entrada.size() <= kLargoLogVacio) {
        COMPROBAR(lectura.resultado == R::sinArchivos && lectura.rotulo == kAntes);
        COMPROBAR(fs.lecturas().empty());
    } else {
        const Esperado e = esperado(lineas);
        COMPROBAR(lectura.archivos == e.lista);
        COMPROBAR(lectura.ilegibles == e.ilegibles);
        // Asked to stop, a reading that has lines to walk gives nothing of them.
        std::stop_source parada;
        parada.request_stop();
        const LecturaLog detenida = LeerLogBorrados(fs, kRuta, kAntes, parada.get_token());
        COMPROBAR(detenida.archivos.empty() && detenida.ilegibles.empty());
        COMPROBAR((detenida.resultado == R::detenida) == !lineas.empty());
        if (e.lista.empty()) {
            COMPROBAR(lectura.resultado == R::vacio && lectura.rotulo == e.cabecera);
        } else {
            COMPROBAR(lectura.rotulo ==
                      "Hay: " + std::to_string(e.lista.size()) + " " + e.cabecera);
        }
        // Each listed path is one whole line of the file, neither cut nor joined.
        std::size_t siguiente = 0;
        for (const auto& ruta : lectura.archivos) {
            COMPROBAR(!ruta.empty() && ruta.find_first_of("\r\n") == std::string::npos);
            while (siguiente < lineas.size() && lineas[siguiente] != ruta) ++siguiente;
            COMPROBAR(siguiente < lineas.size());
            ++siguiente;
        }
    }

    // The same bytes under another name are refused; a log that cannot be read lists nothing.
    SistemaArchivosMemoria otro;
    otro.crear("X:\\Copia\\archivos_borrados.log", std::string(entrada));
    const auto rechazo = LeerLogBorrados(otro, "X:\\Copia\\archivos_borrados.log", kAntes);
    COMPROBAR(rechazo.resultado == R::noValido && rechazo.archivos.empty());
    COMPROBAR(rechazo.rotulo == "Este archivo no es v\xE1lido" && otro.lecturas().empty());

    fs.archivo(kRuta)->ilegible = true;
    const auto bloqueado = LeerLogBorrados(fs, kRuta, kAntes);
    COMPROBAR(bloqueado.archivos.empty() && bloqueado.rotulo == kAntes);
    COMPROBAR(bloqueado.resultado ==
              (entrada.size() <= kLargoLogVacio ? R::sinArchivos : R::vacio));
}

}  // namespace
}  // namespace tarvel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    tarvel::probar(std::string_view(reinterpret_cast<const char*>(datos), largo));
    return 0;
}
