/*
 * Writes the scan summary as one JSON object by hand. EscribirJson emits one array per list
 * through arreglo, which takes a formatter (medido, conProyectos, proyecto, or CadenaJson for
 * plain paths) that turns one element into a string, then closes with a totals object counted from
 * the same vectors. Every text goes through CadenaJson, which converts the Windows-1252 bytes to
 * UTF-8 before escaping. Optional numbers become null, and times become quoted UTC strings.
 */
#include "app/json_scan.h"

#include <chrono>
#include <cstdio>

#include "engine/texto.h"

namespace tarvel {
namespace {

// "2026-03-01T18:04:05Z": the time a person reads, in UTC so that it means the same anywhere.
std::string Iso8601(std::int64_t segundos) {
    using namespace std::chrono;
    const sys_seconds instante{seconds(segundos)};
    // floor rather than a plain cast, so a time before 1970 falls on the day before with a
    // positive time of day: -1 gives 1969-12-31 and 23:59:59.
    const sys_days dia = floor<days>(instante);
    const year_month_day fecha{dia};
    const hh_mm_ss hora{instante - dia};
    char texto[40];
    // The quotes are part of the result, so callers paste it in as a complete JSON value.
    std::snprintf(texto, sizeof texto, "\"%04d-%02u-%02uT%02d:%02d:%02dZ\"", int(fecha.year()),
                  unsigned(fecha.month()), unsigned(fecha.day()), int(hora.hours().count()),
                  int(hora.minutes().count()), int(hora.seconds().count()));
    return texto;
}

template <class T>
std::string numeroONulo(const std::optional<T>& n) {
    return n ? std::to_string(*n) : "null";
}

std::string cadenas(const Lista& textos) {
    std::string r = "[";
    // A separator goes before every element but the first: {"a", "b"} gives ["a", "b"].
    for (std::size_t i = 0; i < textos.size(); ++i) r += (i ? ", " : "") + CadenaJson(textos[i]);
    return r + "]";
}

// An array with one element a line; `elemento` writes one.
template <class T, class F>
void arreglo(std::ostream& o, const char* clave, const std::vector<T>& elementos, F elemento) {
    o << "  \"" << clave << "\": [";
    const char* separador = "\n    ";
    for (const T& e : elementos) {
        o << separador << elemento(e);
        separador = ",\n    ";
    }
    // An empty list closes on its own line as "[]". The trailing comma is always written because
    // the totals object always comes after the last array.
    o << (elementos.empty() ? "],\n" : "\n  ],\n");
}

std::string medido(const ArchivoMedido& a) {
    return "{\"path\": " + CadenaJson(a.ruta) + ", \"size\": " + numeroONulo(a.tamano) + "}";
}

std::string conProyectos(const ArchivoConProyectos& a) {
    return "{\"path\": " + CadenaJson(a.ruta) + ", \"projects\": " + cadenas(a.proyectos) + "}";
}

std::string proyecto(const ProyectoResumido& p) {
    return "{\"path\": " + CadenaJson(p.ruta) + ", \"size\": " + numeroONulo(p.tamano) +
           ", \"modified\": " + (p.modificado ? Iso8601(*p.modificado) : "null") +
           ", \"backup\": " + (p.copia ? "true" : "false") +
           ", \"readable\": " + (p.legible ? "true" : "false") +
           ", \"references\": " + cadenas(p.referencias) + "}";
}

}  // namespace

std::string CadenaJson(const std::string& cp1252) {
    std::string r = "\"";
    for (const char ch : cp1252AUtf8(cp1252)) {
        const auto u = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            r += '\\';
            r += ch;
        } else if (u < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            r += escape;
        } else {
            r += ch;
        }
    }
    return r + '"';
}

void EscribirJson(std::ostream& o, const ResumenScan& r) {
    o << "{\n";
    arreglo(o, "projects", r.proyectos, proyecto);
    arreglo(o, "unused", r.noUtilizados, medido);
    arreglo(o, "side_files", r.laterales, medido);
    arreglo(o, "lost", r.perdidos, conProyectos);
    arreglo(o, "unreadable", r.ilegibles, CadenaJson);
    arreglo(o, "used_elsewhere", r.usadosPorOtros, conProyectos);
    arreglo(o, "warnings", r.avisos, CadenaJson);
    o << "  \"totals\": {\n"
      << "    \"projects\": " << r.proyectos.size() << ",\n"
      << "    \"unreadable_projects\": " << r.ilegibles.size() << ",\n"
      << "    \"referenced_files\": " << r.archivosReferidos << ",\n"
      << "    \"unused_files\": " << r.noUtilizados.size() << ",\n"
      << "    \"unused_bytes\": " << r.bytesNoUtilizados << ",\n"
      << "    \"side_files\": " << r.laterales.size() << ",\n"
      << "    \"side_file_bytes\": " << r.bytesLaterales << ",\n"
      << "    \"lost_files\": " << r.perdidos.size() << ",\n"
      << "    \"used_elsewhere_files\": " << r.usadosPorOtros.size() << "\n"
      << "  }\n}\n";
}

}  // namespace tarvel
