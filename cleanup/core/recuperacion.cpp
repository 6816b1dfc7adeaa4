/*
 * Turns a deletion log into the list of files to restore and copies them back. LeerLogBorrados
 * checks the file's name and length, splits the text into lines, takes header lines as the
 * caption, and sorts each other non-empty line into restorable paths or unreadable ones, which
 * TextoIlegibles names. RecuperarArchivos copies each path from the log's folder back through
 * CopiarArchivo.
 */
#include "cleanup/core/recuperacion.h"

#include "cleanup/core/log_borrados.h"
#include "engine/traduccion.h"

namespace tarvel {
namespace {

// Text lines as the program reads them: a line ends at CR LF, CR or LF.
Lista Lineas(std::string_view texto) {
    Lista lineas;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const auto fin = texto.find_first_of("\r\n", inicio);
        if (fin == std::string_view::npos) {
            lineas.emplace_back(texto.substr(inicio));
            break;
        }
        lineas.emplace_back(texto.substr(inicio, fin - inicio));
        inicio = fin + 1;
        // A CR right before an LF ends one line, not two: "a\r\n\nb\n" gives "a", "", "b", with no
        // empty line after the last end.
        if (texto[fin] == '\r' && inicio < texto.size() && texto[inicio] == '\n') ++inicio;
    }
    return lineas;
}

// A line the recovery can put back: a drive letter, ":\" and a file name after the last "\".
bool RutaLegible(std::string_view linea) {
    const auto letra = static_cast<unsigned char>(linea.empty() ? 0 : linea[0]);
    // More than three characters means something follows "X:\"; the name after the last backslash
    // must not be empty, "." or "..", so "C:\Copia\" is turned away.
    const bool unidad = linea.size() > 3 &&
                        ((letra >= 'A' && letra <= 'Z') || (letra >= 'a' && letra <= 'z')) &&
                        linea.substr(1, 2) == ":\\";
    if (!unidad) return false;
    const std::string_view nombre = NombreDe(linea);
    return !nombre.empty() && nombre != "." && nombre != "..";
}

// At most this many unreadable lines are named in the message.
constexpr std::size_t kIlegiblesNombradas = 5;

}  // namespace

Lista LineasSinArchivos() {
    return {Traducir("Recuperacion", " >>> AVISO <<< "),
            "   " + Traducir("Recuperacion", "Este archivo no tiene archivos para recuperar")};
}

std::string TextoIlegibles(const Lista& ilegibles) {
    if (ilegibles.empty()) return {};
    std::string texto =
        Traducir("Recuperacion",
                 "Estas l\xEDneas del log no nombran un archivo y no se recuperar\xE1n:") +
        "\n";
    for (std::size_t i = 0; i < ilegibles.size() && i < kIlegiblesNombradas; ++i) {
        texto += "\n" + ilegibles[i];
    }
    // Eight lines show the first five, then "... y 3 más".
    if (ilegibles.size() > kIlegiblesNombradas) {
        texto += "\n\n" + Rellenar(Traducir("Recuperacion", "... y %1 m\xE1s"),
                                   {std::to_string(ilegibles.size() - kIlegiblesNombradas)});
    }
    return texto;
}

LecturaLog LeerLogBorrados(SistemaArchivos& fs, std::string_view ruta, std::string rotulo,
                           std::stop_token parada) {
    LecturaLog lectura;
    lectura.rotulo = std::move(rotulo);
    // The name is compared exactly, so a different letter case counts as not valid.
    if (NombreDe(ruta) != kNombreLog) {
        lectura.resultado = LecturaLog::Resultado::noValido;
        lectura.rotulo = Traducir("Recuperacion", "Este archivo no es v\xE1lido");
        return lectura;
    }
    const auto largo = fs.longitud(ruta);
    // A length that can't be read, or one no longer than an empty log's 109 bytes, is taken to
    // name no file, and the file is not read.
    if (!largo || *largo <= kLargoLogVacio) {
        lectura.resultado = LecturaLog::Resultado::sinArchivos;
        return lectura;
    }

    const Lista lineas = Lineas(fs.leerTodo(ruta).value_or(""));
    for (std::size_t k = 0; k < lineas.size();) {
        if (parada.stop_requested()) {
            // A fresh result, so no line or caption read so far is shown.
            LecturaLog detenida;
            detenida.resultado = LecturaLog::Resultado::detenida;
            return detenida;
        }
        const std::string* linea = &lineas[k++];
        if (linea->starts_with("Archivos borrados")) {
            lectura.rotulo = *linea;
            // A header and separator with nothing after them name no file.
            if (k == lineas.size()) break;
            // The line after a header is skipped only when it is a separator; otherwise it is
            // sorted below like any other line, and a later header replaces the caption.
            linea = &lineas[k++];
            if (linea->starts_with("------")) {
                if (k == lineas.size()) break;
                linea = &lineas[k++];
            }
        }
        if (RutaLegible(*linea)) {
            lectura.archivos.push_back(*linea);
        } else if (!linea->empty()) {
            lectura.ilegibles.push_back(*linea);
        }
    }
    if (lectura.archivos.empty()) return lectura;
    lectura.resultado = LecturaLog::Resultado::listado;
    // After the count comes the log's own header line, as it was written, or the caption before.
    lectura.rotulo = Rellenar(Traducir("Recuperacion", "Hay: %1 %2"),
                              {std::to_string(lectura.archivos.size()), lectura.rotulo});
    return lectura;
}

std::string RecuperarArchivos(SistemaArchivos& fs, DialogosCopia& dialogos,
                              std::string_view rutaLog, const Lista& archivos) {
    // The log's path minus its name, with the backslash kept: D:\Copia2\Archivos_Borrados.log
    // gives D:\Copia2\.
    const std::string_view carpetaLog =
        rutaLog.substr(0, rutaLog.size() - NombreDe(rutaLog).size());
    for (const std::string& linea : archivos) {
        const std::string_view nombre = NombreDe(linea);
        const std::string_view carpeta =
            std::string_view(linea).substr(0, linea.size() - nombre.size());
        // The line's folder ends in a backslash, so CopiarArchivo keeps the bare name; its result
        // is dropped because it tells each failure itself.
        CopiarArchivo(fs, dialogos, std::string(carpetaLog) + std::string(nombre), carpeta);
    }
    return Traducir("Recuperacion", "Operaci\xF3n terminada");
}

}  // namespace tarvel
