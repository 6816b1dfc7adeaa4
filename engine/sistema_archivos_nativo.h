#pragma once

#include <filesystem>

#include "engine/sistema_archivos.h"
#include "engine/unidades.h"

namespace tarvel {

// The real file system behind the drive map.
class SistemaArchivosNativo : public SistemaArchivos {
public:
    explicit SistemaArchivosNativo(MapaUnidades mapa) : mapa_(std::move(mapa)) {}

    const MapaUnidades& mapa() const { return mapa_; }

    std::optional<std::vector<Entrada>> listar(std::string_view carpeta) override;
    std::optional<Entrada> examinar(std::string_view ruta) override;
    std::optional<std::string> leer(std::string_view ruta, std::uint64_t desde,
                                    std::size_t maximo) override;
    std::error_code copiar(std::string_view origen, std::string_view destino) override;
    std::error_code borrar(std::string_view ruta) override;
    std::error_code crearCarpeta(std::string_view ruta) override;
    std::error_code escribir(std::string_view ruta, std::string_view bytes) override;
    std::error_code anadir(std::string_view ruta, std::string_view bytes) override;
    std::error_code renombrar(std::string_view origen, std::string_view destino) override;
    std::error_code renombrarSinReemplazar(std::string_view origen,
                                           std::string_view destino) override;

    // The native path that a drive-letter path names, resolving letter case as the
    // workstation's system would; nothing when the letter is not mapped.
    std::optional<std::filesystem::path> resolver(std::string_view ruta);

private:
    // Opens the exact name first; only a name missing in those letters is looked for in
    // another letter case. Gives the descriptor (or -1 with errno) and the path it opened.
    template <class Abrir>
    int abrirResolviendo(std::string_view ruta, Abrir abrir,
                         std::filesystem::path* usada = nullptr);

    // For files to be created or deleted: the parent is resolved, the last name kept as given.
    std::optional<std::filesystem::path> resolverNuevo(std::string_view ruta);

    MapaUnidades mapa_;
};

}  // namespace tarvel
