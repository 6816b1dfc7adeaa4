#pragma once
// The file system of a deletion run on its worker thread, in front of its own instance of the
// real one: the window thread may ask it to stop (the program is closing). It stops before the
// run's first change to the disk, or once the run is between two files, so the file it is on
// is copied, logged and deleted whole; the checks before the first change (the projects, the
// index) are never cut short, so they never mistake a stop for a file that is gone. From the
// stop on every call fails, which the run reads as files it cannot reach: it keeps them and
// ends without touching the disk again.

#include <atomic>
#include <memory>

#include "engine/sistema_archivos.h"

namespace tarvel {

class ArchivosDetenibles : public SistemaArchivos {
public:
    explicit ArchivosDetenibles(std::unique_ptr<SistemaArchivos> base) : base_(std::move(base)) {}

    // From any thread.
    void pedirParada() { pedida_ = true; }
    // From the run's thread, between two files: stops there if asked to, once the run has
    // changed the disk.
    void entreArchivos() {
        if (pedida_ && cambiado_) parada_ = true;
    }

    std::optional<std::vector<Entrada>> listar(std::string_view carpeta) override;
    std::optional<Entrada> examinar(std::string_view ruta) override;
    std::optional<Entrada> examinarConDetalles(std::string_view ruta) override;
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

private:
    // Whether a change may go ahead; the first one asked for after the stop does not.
    bool puedeCambiar();

    std::unique_ptr<SistemaArchivos> base_;
    std::atomic<bool> pedida_ = false;
    // Only the run's thread reads and writes these.
    bool cambiado_ = false;
    bool parada_ = false;
};

}  // namespace tarvel
