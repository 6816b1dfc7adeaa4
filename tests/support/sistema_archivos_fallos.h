#pragma once
// The real file system in a test folder, with folders that cannot be listed and files that
// cannot be read, as a locked or vanished path would behave. Paths compare exactly.

#include <set>
#include <string>

#include "engine/sistema_archivos_nativo.h"

namespace tarvel::prueba {

class SistemaArchivosConFallos : public SistemaArchivosNativo {
public:
    using SistemaArchivosNativo::SistemaArchivosNativo;

    std::optional<std::vector<Entrada>> listar(std::string_view carpeta) override {
        ++listados;
        if (sinListar.count(sinBarraFinal(carpeta))) return std::nullopt;
        return SistemaArchivosNativo::listar(carpeta);
    }
    std::optional<std::string> leer(std::string_view ruta, std::uint64_t desde,
                                    std::size_t maximo) override {
        ++lecturas;
        if (sinLeer.count(std::string(ruta))) return std::nullopt;
        return SistemaArchivosNativo::leer(ruta, desde, maximo);
    }
    std::optional<Entrada> examinar(std::string_view ruta) override {
        ++examenes;
        return SistemaArchivosNativo::examinar(ruta);
    }

    std::set<std::string> sinListar;  // folders, written without a final "\"
    std::set<std::string> sinLeer;
    int listados = 0, lecturas = 0, examenes = 0;

private:
    static std::string sinBarraFinal(std::string_view ruta) {
        std::string s(ruta);
        while (s.size() > 3 && s.back() == '\\') s.pop_back();
        return s;
    }
};

}  // namespace tarvel::prueba
