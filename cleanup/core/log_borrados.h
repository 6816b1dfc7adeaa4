#pragma once
// The deletion log Archivos_Borrados.log, kept in the backup folder: a header line with the
// date and time, a line of 61 hyphens, then the full path of each deleted file, one per line,
// Windows-1252 with CR LF ends. The recovery window reads it, and logs written years ago must
// still read, so the format never changes.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/sistema_archivos.h"

namespace tarvel {

inline constexpr std::string_view kNombreLog = "Archivos_Borrados.log";
// Header and separator with their line ends: a log that names no file is this long.
inline constexpr std::uint64_t kLargoLogVacio = 109;

struct FechaHora {
    int dia = 1, mes = 1, anio = 2000;
    int hora = 0, minuto = 0, segundo = 0;
};
using Reloj = std::function<FechaHora()>;
FechaHora AhoraLocal();

// "Archivos borrados  03/11/2009 a las 21:07:45" and the separator, each with CR LF. The date
// is always 10 characters and the time 8, which keeps an empty log at 109 bytes.
std::string CabeceraLog(const FechaHora& momento);

// Writes one run's log. Every line is on the disk when its call returns, so the files named
// so far are the ones a crash may already have deleted.
class LogBorrados {
public:
    LogBorrados(SistemaArchivos& fs, std::string ruta) : fs_(fs), ruta_(std::move(ruta)) {}

    const std::string& ruta() const { return ruta_; }

    // A new, empty file (one left from before is replaced).
    std::error_code crear();
    std::error_code cabecera(const FechaHora& momento);
    std::error_code anotar(std::string_view archivo);
    // Takes the last path line back out, for a file that could not be deleted after all.
    std::error_code retirarUltimo();

private:
    std::error_code anadir(std::string linea);

    SistemaArchivos& fs_;
    std::string ruta_;
    std::string escrito_;           // what the file holds
    std::size_t inicioUltimo_ = 0;  // where the last path line begins
};

}  // namespace tarvel
