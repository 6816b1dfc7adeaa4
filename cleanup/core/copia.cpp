#include "cleanup/core/copia.h"

#include "cleanup/core/motivo.h"

namespace tarvel {

std::string_view NombreDe(std::string_view ruta) {
    const auto corte = ruta.rfind('\\');
    return corte == std::string_view::npos ? ruta : ruta.substr(corte + 1);
}

CopiaVerificada CopiarSinReemplazar(SistemaArchivos& fs, std::string_view origen,
                                    std::string_view destino) {
    const auto fuente = fs.examinar(origen);
    if (!fuente || fuente->carpeta) return {false, "no existe el archivo"};
    if (const auto error = fs.copiar(origen, destino)) {
        if (error == std::errc::file_exists) return {false, "ya existe un archivo con ese nombre"};
        return {false, Motivo(error)};
    }
    const auto copia = fs.examinar(destino);
    if (copia && !copia->carpeta && copia->tamano == fuente->tamano) return {true, {}};
    // The copy refused to replace anything, so what lies there is this copy: a short one must
    // never pass for a backup.
    if (copia && !copia->carpeta) fs.borrar(destino);
    return {false, "la copia no est\xE1 completa"};
}

namespace {

// A free name beside `ruta` for the copy that will replace it.
std::string NombreProvisional(SistemaArchivos& fs, std::string_view ruta) {
    std::string nombre = std::string(ruta) + ".tarvel-copia";
    for (int n = 2; fs.examinar(nombre); ++n) {
        nombre = std::string(ruta) + ".tarvel-copia" + std::to_string(n);
    }
    return nombre;
}

}  // namespace

ResultadoCopia CopiarArchivo(SistemaArchivos& fs, DialogosCopia& dialogos, std::string_view origen,
                             std::string_view destino) {
    const bool enCarpeta = destino.ends_with('\\') || fs.esCarpeta(destino);
    std::string final(destino);
    if (enCarpeta) {
        if (!final.ends_with('\\')) final += '\\';
        final += NombreDe(origen);
    }
    auto fallo = [&](const std::string& motivo) {
        dialogos.avisar("No se pudo copiar " + std::string(origen) + " en " + final + ": " +
                        motivo);
        return ResultadoCopia::fallido;
    };

    const auto fuente = fs.examinar(origen);
    if (!fuente || fuente->carpeta) return fallo("no existe el archivo");
    if (enCarpeta && !fs.esCarpeta(destino))
        return fallo("no existe la carpeta " + std::string(destino));
    const auto existente = fs.examinar(final);
    if (!existente) {
        const auto copia = CopiarSinReemplazar(fs, origen, final);
        return copia.hecha ? ResultadoCopia::copiado : fallo(copia.motivo);
    }
    if (existente->carpeta) return fallo("hay una carpeta con ese nombre");
    if (!dialogos.confirmar("El archivo " + final + " ya existe. \xBFReemplazarlo?")) {
        return ResultadoCopia::conservado;
    }
    const std::string provisional = NombreProvisional(fs, final);
    const auto copia = CopiarSinReemplazar(fs, origen, provisional);
    if (!copia.hecha) return fallo(copia.motivo);
    if (const auto error = fs.renombrar(provisional, final)) {
        fs.borrar(provisional);
        return fallo(Motivo(error));
    }
    return ResultadoCopia::copiado;
}

}  // namespace tarvel
