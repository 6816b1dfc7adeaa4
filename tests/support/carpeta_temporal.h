#pragma once
// A fresh folder per test, mapped as drive D:, with helpers to lay out files in it.

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/sistema_archivos_nativo.h"
#include "engine/texto.h"

namespace tarvel::prueba {

class CarpetaTemporal {
public:
    CarpetaTemporal() {
        std::string plantilla =
            (std::filesystem::temp_directory_path() / "tarvel-prueba-XXXXXX").string();
        raiz_ = ::mkdtemp(plantilla.data());
    }
    ~CarpetaTemporal() {
        std::error_code ec;
        // Give back write and read rights a test may have taken away, so removal succeeds.
        for (auto it = std::filesystem::recursive_directory_iterator(
                 raiz_, std::filesystem::directory_options::skip_permission_denied, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_symlink()) ::chmod(it->path().c_str(), 0755);
        }
        ::chmod(raiz_.c_str(), 0755);
        std::filesystem::remove_all(raiz_, ec);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    const std::filesystem::path& raiz() const { return raiz_; }

    // The native path of a relative Windows-1252 path written with "\".
    std::filesystem::path nativo(std::string_view rel) const {
        std::string utf8 = cp1252AUtf8(rel);
        for (char& c : utf8) {
            if (c == '\\') c = '/';
        }
        return raiz_ / utf8;
    }

    // Writes a file (and its folders) at a relative path such as "Sesiones\Toma.wav".
    std::filesystem::path crear(std::string_view rel, std::string_view bytes = {}) const {
        const auto p = nativo(rel);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return p;
    }
    std::filesystem::path crearCarpeta(std::string_view rel) const {
        const auto p = nativo(rel);
        std::filesystem::create_directories(p);
        return p;
    }
    bool existe(std::string_view rel) const { return std::filesystem::exists(nativo(rel)); }
    std::string contenido(std::string_view rel) const {
        std::ifstream f(nativo(rel), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    // The drive map of the test: D: is this folder.
    MapaUnidades mapa() const {
        MapaUnidades m;
        m.asignar('D', raiz_);
        return m;
    }

private:
    std::filesystem::path raiz_;
};

}  // namespace tarvel::prueba
