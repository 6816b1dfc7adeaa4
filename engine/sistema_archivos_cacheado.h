#pragma once
// One analysis' view of the file system. An analysis lists the same folders several times
// (the project tree, then the inventory of each project folder), tests thousands of files
// for existence and reads every project twice; here each folder is listed once and each
// project read once, and an existence test is answered from the listing of its folder.
// Anything that writes passes through and forgets all that was kept. Lives as long as one
// workflow (the open, drop and double-click workflows each make one), so a change made on
// disk meanwhile is seen by the next one.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/instantanea.h"
#include "engine/sistema_archivos.h"

namespace tarvel {

class SistemaArchivosCacheado : public SistemaArchivos {
public:
    // Project contents are kept up to `maximoBytes` in all; beyond it files are read anew.
    explicit SistemaArchivosCacheado(SistemaArchivos& base,
                                     std::size_t maximoBytes = std::size_t{64} << 20)
        : base_(base), maximoBytes_(maximoBytes) {}

    std::optional<std::vector<Entrada>> listar(std::string_view carpeta) override;
    std::optional<Entrada> examinar(std::string_view ruta) override;
    std::optional<Entrada> examinarConDetalles(std::string_view ruta) override {
        return examinarBase(ruta);
    }
    std::optional<std::string> leer(std::string_view ruta, std::uint64_t desde,
                                    std::size_t maximo) override;
    std::shared_ptr<const std::string> leerCompartido(std::string_view ruta, std::uint64_t desde,
                                                      std::size_t maximo) override;
    std::error_code copiar(std::string_view origen, std::string_view destino) override;
    std::error_code borrar(std::string_view ruta) override;
    std::error_code crearCarpeta(std::string_view ruta) override;
    std::error_code escribir(std::string_view ruta, std::string_view bytes) override;
    std::error_code anadir(std::string_view ruta, std::string_view bytes) override;
    std::error_code renombrar(std::string_view origen, std::string_view destino) override;
    std::error_code renombrarSinReemplazar(std::string_view origen,
                                           std::string_view destino) override;

    // What this view stands on, for a walk too wide to be kept here.
    SistemaArchivos& base() { return base_; }

    // The project files of every folder listed so far, as they were listed.
    Instantanea instantanea() const;

private:
    struct Carpeta {
        std::optional<std::vector<Entrada>> entradas;
        // Built on the first existence test in the folder (the names' places in `entradas`,
        // by hash), and on the first miss (the names folded, sorted).
        std::vector<std::uint32_t> porNombre;
        std::vector<std::string> plegados;
        bool indexada = false, plegada = false;
        std::optional<bool> inexistente;  // asked only of a folder that could not be listed
    };
    struct Contenido {
        std::shared_ptr<const std::string> bytes;  // the file from its first byte
        bool entero = false;
    };

    Carpeta& carpeta(std::string_view ruta);
    // Whether the folder, which could not be listed, does not exist at all: then nothing in it
    // does either, and no reference to it need be asked of the file system one by one.
    bool inexistente(Carpeta& c, std::string_view ruta);
    std::optional<Entrada> examinarBase(std::string_view ruta);
    void olvidar();

    SistemaArchivos& base_;
    std::size_t maximoBytes_;
    std::size_t bytesGuardados_ = 0;
    // Looked up by the folder part of every path examined: no string is made for a lookup.
    struct HashTexto {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    static constexpr std::uint32_t kVacia = ~std::uint32_t{0};
    std::unordered_map<std::string, Carpeta, HashTexto, std::equal_to<>> carpetas_;
    // The folder asked about last, and its key (the map's own, which lives as long as it).
    std::string_view ultimaLlave_;
    Carpeta* ultima_ = nullptr;
    std::unordered_map<std::string, Contenido, HashTexto, std::equal_to<>> contenidos_;
    // What the base said of paths the listings could not answer (another letter case, a
    // folder that cannot be listed): a reference named by many projects is looked up once.
    std::unordered_map<std::string, std::optional<Entrada>> examinados_;
};

}  // namespace tarvel
