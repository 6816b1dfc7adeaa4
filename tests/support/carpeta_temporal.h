#pragma once
// A fresh folder per test, mapped as drive D:, with helpers to lay out files in it.

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "engine/sistema_archivos_nativo.h"
#include "engine/texto.h"

namespace tarvel::prueba {

class CarpetaTemporal {
public:
    CarpetaTemporal() {
        // create_directory says whether it made the folder, so two tests never share one.
        std::random_device azar;
        const auto base = std::filesystem::temp_directory_path();
        do {
            raiz_ = base / ("tarvel-prueba-" + std::to_string(azar()));
        } while (!std::filesystem::create_directory(raiz_));
    }
    ~CarpetaTemporal() {
        std::error_code ec;
        // Give back write and read rights a test may have taken away, so removal succeeds.
        const auto todos = std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                           std::filesystem::perms::group_exec |
                           std::filesystem::perms::others_read |
                           std::filesystem::perms::others_exec;
        for (auto it = std::filesystem::recursive_directory_iterator(
                 raiz_, std::filesystem::directory_options::skip_permission_denied, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            std::error_code ignorado;
            if (!it->is_symlink()) std::filesystem::permissions(it->path(), todos, ignorado);
        }
        std::filesystem::permissions(raiz_, todos, ec);
        std::filesystem::remove_all(raiz_, ec);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    const std::filesystem::path& raiz() const { return raiz_; }

    // The native path of a relative Windows-1252 path written with "\".
    std::filesystem::path nativo(std::string_view rel) const {
        std::u8string utf8;
        for (const char c : cp1252AUtf8(rel)) utf8 += c == '\\' ? u8'/' : char8_t(c);
        // From UTF-8 explicitly: a plain string would be read in Windows' own code page.
        return raiz_ / utf8;
    }

    // Writes a file (and its folders) at a relative path such as "Sesiones\Toma.wav".
    std::filesystem::path crear(std::string_view rel, std::string_view bytes = {}) const {
        const auto p = nativo(rel);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        ocultarPuntos(rel);
        return p;
    }
    std::filesystem::path crearCarpeta(std::string_view rel) const {
        const auto p = nativo(rel);
        std::filesystem::create_directories(p);
        ocultarPuntos(rel);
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
    // A name that begins with a dot is hidden on Linux; on Windows the attribute says so, and
    // the fixtures mean the same thing on both.
    void ocultarPuntos([[maybe_unused]] std::string_view rel) const {
#ifdef _WIN32
        for (std::size_t fin = 0; fin != std::string_view::npos;) {
            fin = rel.find('\\', fin + 1);
            const std::string_view camino = rel.substr(0, fin);
            const std::string_view nombre = camino.substr(camino.rfind('\\') + 1);
            if (nombre.starts_with('.')) {
                const auto p = nativo(camino);
                ::SetFileAttributesW(p.c_str(),
                                     ::GetFileAttributesW(p.c_str()) | FILE_ATTRIBUTE_HIDDEN);
            }
        }
#endif
    }

    std::filesystem::path raiz_;
};

}  // namespace tarvel::prueba
