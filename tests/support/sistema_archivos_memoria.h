#pragma once
// A file system held in memory: drive-letter paths compared exactly, folders implied by the
// files under them. For fuzz targets and tests that need a file's bytes exactly as given,
// a file that lies about its length, or one that cannot be read, without touching a disk.
// Every read is kept, so a caller can check where a reader looked and how much it asked for.

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/sistema_archivos.h"

namespace tarvel::prueba {

class SistemaArchivosMemoria : public SistemaArchivos {
public:
    struct Archivo {
        std::string bytes;
        // The length a lookup reports when it is not the bytes' own: a file that shrank
        // (or grew) between the lookup and the read.
        std::optional<std::uint64_t> largoAnunciado;
        bool ilegible = false;  // every read fails, as a locked file's would
        // A sparse file: zeros up to largoAnunciado wherever neither `bytes` (from offset 0)
        // nor one of these runs (each at its 0-based offset) says otherwise. A file of any
        // size then costs only what it holds, until a read asks for its zeros.
        bool disperso = false;
        std::vector<std::pair<std::uint64_t, std::string>> tramos;
        // A read that touches these 0-based offsets [first, second) fails, as a bad sector's.
        std::optional<std::pair<std::uint64_t, std::uint64_t>> ilegibleEntre;
    };
    struct Lectura {
        std::string ruta;
        std::uint64_t desde;
        std::size_t maximo;
        std::size_t devueltos;  // 0 too when the read failed
    };

    Archivo& crear(std::string_view ruta, std::string bytes = {}) {
        Archivo& a = archivos_[std::string(ruta)];
        a = Archivo{};
        a.bytes = std::move(bytes);
        return a;
    }
    void crearCarpetaVacia(std::string_view ruta) { carpetas_.insert(sinBarraFinal(ruta)); }
    Archivo* archivo(std::string_view ruta) {
        const auto it = archivos_.find(std::string(ruta));
        return it == archivos_.end() ? nullptr : &it->second;
    }

    const std::vector<Lectura>& lecturas() const { return lecturas_; }
    void olvidarLecturas() { lecturas_.clear(); }

    std::optional<std::vector<Entrada>> listar(std::string_view carpeta) override {
        const std::string prefijo = sinBarraFinal(carpeta) + "\\";
        if (!esCarpetaInterna(sinBarraFinal(carpeta))) return std::nullopt;
        std::map<std::string, Entrada> vistas;
        auto anotar = [&](const std::string& ruta) {
            if (!ruta.starts_with(prefijo) || ruta.size() == prefijo.size()) return;
            const std::string resto = ruta.substr(prefijo.size());
            const auto corte = resto.find('\\');
            const std::string nombre = resto.substr(0, corte);
            if (corte != std::string::npos || !archivos_.count(ruta)) {
                vistas[nombre] = entradaCarpeta(nombre);
            } else if (!vistas.count(nombre)) {
                vistas[nombre] = entradaArchivo(nombre, archivos_.at(ruta));
            }
        };
        for (const auto& [ruta, a] : archivos_) anotar(ruta);
        for (const auto& ruta : carpetas_) anotar(ruta);
        std::vector<Entrada> entradas;
        for (auto& [nombre, e] : vistas) entradas.push_back(std::move(e));
        std::sort(entradas.begin(), entradas.end(), [](const Entrada& a, const Entrada& b) {
            const auto ca = clave(a.nombre), cb = clave(b.nombre);
            return ca != cb ? ca < cb : a.nombre < b.nombre;
        });
        return entradas;
    }

    std::optional<Entrada> examinar(std::string_view ruta) override {
        const std::string r(ruta);
        const std::string nombre = nombreDe(r);
        if (const auto it = archivos_.find(r); it != archivos_.end()) {
            return entradaArchivo(nombre, it->second);
        }
        if (esCarpetaInterna(sinBarraFinal(ruta))) return entradaCarpeta(nombre);
        return std::nullopt;
    }

    std::optional<std::string> leer(std::string_view ruta, std::uint64_t desde,
                                    std::size_t maximo) override {
        Lectura lectura{std::string(ruta), desde, maximo, 0};
        const Archivo* a = archivo(ruta);
        if (!a || a->ilegible || tocaIlegible(*a, desde, maximo)) {
            lecturas_.push_back(lectura);
            return std::nullopt;
        }
        std::string datos = a->disperso ? leerDisperso(*a, desde, maximo)
                            : desde < a->bytes.size()
                                ? a->bytes.substr(static_cast<std::size_t>(desde), maximo)
                                : "";
        lectura.devueltos = datos.size();
        lecturas_.push_back(lectura);
        return datos;
    }

    std::error_code copiar(std::string_view origen, std::string_view destino) override {
        const Archivo* a = archivo(origen);
        if (!a) return std::make_error_code(std::errc::no_such_file_or_directory);
        if (a->ilegible) return std::make_error_code(std::errc::permission_denied);
        if (examinar(destino)) return std::make_error_code(std::errc::file_exists);
        if (!padreExiste(destino))
            return std::make_error_code(std::errc::no_such_file_or_directory);
        crear(destino, a->bytes);
        return {};
    }
    std::error_code borrar(std::string_view ruta) override {
        if (archivos_.erase(std::string(ruta))) return {};
        if (carpetas_.erase(sinBarraFinal(ruta))) return {};
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    std::error_code crearCarpeta(std::string_view ruta) override {
        if (examinar(ruta)) return std::make_error_code(std::errc::file_exists);
        if (!padreExiste(ruta)) return std::make_error_code(std::errc::no_such_file_or_directory);
        crearCarpetaVacia(ruta);
        return {};
    }
    std::error_code escribir(std::string_view ruta, std::string_view bytes) override {
        if (!padreExiste(ruta)) return std::make_error_code(std::errc::no_such_file_or_directory);
        crear(ruta, std::string(bytes));
        return {};
    }
    std::error_code anadir(std::string_view ruta, std::string_view bytes) override {
        if (Archivo* a = archivo(ruta)) {
            a->bytes += bytes;
            return {};
        }
        return escribir(ruta, bytes);
    }
    std::error_code renombrar(std::string_view origen, std::string_view destino) override {
        const auto it = archivos_.find(std::string(origen));
        if (it == archivos_.end())
            return std::make_error_code(std::errc::no_such_file_or_directory);
        Archivo a = std::move(it->second);
        archivos_.erase(it);
        archivos_[std::string(destino)] = std::move(a);
        return {};
    }
    std::error_code renombrarSinReemplazar(std::string_view origen,
                                           std::string_view destino) override {
        if (examinar(destino)) return std::make_error_code(std::errc::file_exists);
        return renombrar(origen, destino);
    }

private:
    static bool tocaIlegible(const Archivo& a, std::uint64_t desde, std::size_t maximo) {
        if (!a.ilegibleEntre || maximo == 0) return false;
        const auto [inicio, fin] = *a.ilegibleEntre;
        return desde < fin && desde + maximo > inicio;
    }
    static std::string leerDisperso(const Archivo& a, std::uint64_t desde, std::size_t maximo) {
        const std::uint64_t largo = a.largoAnunciado.value_or(a.bytes.size());
        if (desde >= largo) return {};
        std::string datos(static_cast<std::size_t>(std::min<std::uint64_t>(maximo, largo - desde)),
                          '\0');
        auto copiar = [&](std::uint64_t en, const std::string& tramo) {
            const std::uint64_t inicio = std::max(en, desde);
            const std::uint64_t fin = std::min(en + tramo.size(), desde + datos.size());
            for (std::uint64_t o = inicio; o < fin; ++o) datos[o - desde] = tramo[o - en];
        };
        copiar(0, a.bytes);
        for (const auto& [en, tramo] : a.tramos) copiar(en, tramo);
        return datos;
    }
    static std::string sinBarraFinal(std::string_view ruta) {
        std::string s(ruta);
        while (s.size() > 3 && s.back() == '\\') s.pop_back();
        if (s.size() == 3 && s.back() == '\\') s.pop_back();  // "D:\" is the folder "D:"
        return s;
    }
    static std::string nombreDe(const std::string& ruta) {
        const std::string s = sinBarraFinal(ruta);
        const auto corte = s.rfind('\\');
        return corte == std::string::npos ? s : s.substr(corte + 1);
    }
    static std::string clave(const std::string& nombre) {
        std::string c = nombre;
        for (char& ch : c) {
            if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
        }
        return c;
    }
    static Entrada entradaCarpeta(const std::string& nombre) {
        Entrada e;
        e.nombre = nombre;
        e.carpeta = true;
        e.oculto = nombre.starts_with('.');
        return e;
    }
    static Entrada entradaArchivo(const std::string& nombre, const Archivo& a) {
        Entrada e;
        e.nombre = nombre;
        e.oculto = nombre.starts_with('.');
        e.tamano = a.largoAnunciado.value_or(a.bytes.size());
        return e;
    }
    // A drive root, a folder made on its own, or a folder that some path lies under.
    bool esCarpetaInterna(const std::string& ruta) const {
        if (ruta.size() == 2 && ruta[1] == ':') return true;
        if (carpetas_.count(ruta)) return true;
        const std::string prefijo = ruta + "\\";
        auto debajo = [&](const std::string& r) { return r.starts_with(prefijo); };
        return std::any_of(archivos_.begin(), archivos_.end(),
                           [&](const auto& par) { return debajo(par.first); }) ||
               std::any_of(carpetas_.begin(), carpetas_.end(), debajo);
    }
    bool padreExiste(std::string_view ruta) const {
        const std::string s = sinBarraFinal(ruta);
        const auto corte = s.rfind('\\');
        return corte != std::string::npos && esCarpetaInterna(sinBarraFinal(s.substr(0, corte)));
    }

    std::map<std::string, Archivo> archivos_;
    std::set<std::string> carpetas_;
    std::vector<Lectura> lecturas_;
};

}  // namespace tarvel::prueba
