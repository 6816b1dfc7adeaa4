/*
 * Writes the deletion log through the file system and keeps in memory a copy of what the file
 * holds: crear empties both, cabecera and anotar append, and retirarUltimo rewrites the file
 * without the last path line. The copy grows only after an append succeeds.
 */
#include "cleanup/core/log_borrados.h"

#include <cstdio>
#include <ctime>

namespace tarvel {

FechaHora AhoraLocal() {
    const std::time_t ahora = std::time(nullptr);
    std::tm t{};
#ifdef _WIN32
    ::localtime_s(&t, &ahora);
#else
    ::localtime_r(&ahora, &t);
#endif
    return {t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec};
}

std::string CabeceraLog(const FechaHora& m) {
    char fecha[64];
    // The modulos keep every field within its width, so the header stays its fixed length: a year
    // 12345 prints as 2345.
    std::snprintf(fecha, sizeof fecha, "%02d/%02d/%04d a las %02d:%02d:%02d", m.dia % 100,
                  m.mes % 100, m.anio % 10000, m.hora % 100, m.minuto % 100, m.segundo % 100);
    return "Archivos borrados  " + std::string(fecha) + "\r\n" + std::string(61, '-') + "\r\n";
}

std::error_code LogBorrados::crear() {
    escrito_.clear();
    return fs_.escribir(ruta_, {});
}

std::error_code LogBorrados::cabecera(const FechaHora& momento) {
    return anadir(CabeceraLog(momento));
}

std::error_code LogBorrados::anotar(std::string_view archivo) {
    const std::size_t inicio = escrito_.size();
    const auto error = anadir(std::string(archivo) + "\r\n");
    // Only a line that was written becomes the one retirarUltimo removes.
    if (!error) inicioUltimo_ = inicio;
    return error;
}

std::error_code LogBorrados::retirarUltimo() {
    // Rewritten whole and put in place in one step: the log never lacks a deleted file.
    const std::string resto = escrito_.substr(0, inicioUltimo_);
    if (const auto error = fs_.escribir(ruta_, resto)) return error;
    escrito_ = resto;
    return {};
}

std::error_code LogBorrados::anadir(std::string linea) {
    if (const auto error = fs_.anadir(ruta_, linea)) return error;
    escrito_ += linea;
    return {};
}

}  // namespace tarvel
