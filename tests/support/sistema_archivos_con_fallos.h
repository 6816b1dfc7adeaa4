#pragma once
// A file system that fails chosen calls on chosen paths, in front of another one (or of the
// real one of a test folder): folders that cannot be listed and files that cannot be read, as
// a locked or vanished path would behave, and writes that fail on a full disk or a locked
// file. It counts the reads and keeps a journal of the calls that changed the disk, so a test
// can check how often the disk was asked and in which order it was changed.

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/sistema_archivos.h"
#include "engine/sistema_archivos_nativo.h"

namespace tarvel::prueba {

enum class Operacion {
    copiar,
    borrar,
    crearCarpeta,
    escribir,
    anadir,
    renombrar,
    renombrarSinReemplazar
};

class SistemaArchivosConFallos : public SistemaArchivos {
public:
    struct Llamada {
        Operacion operacion;
        std::string ruta;   // the destination of a copy or a rename
        std::string bytes;  // what escribir and anadir wrote
    };

    explicit SistemaArchivosConFallos(SistemaArchivos& base) : base_(base) {}
    // In front of the real file system under `mapa`.
    explicit SistemaArchivosConFallos(MapaUnidades mapa)
        : propio_(std::in_place, std::move(mapa)), base_(*propio_) {}

    // Calls of the given operations on a path that contains `parte` fail with `error` once
    // `tras` of them have succeeded: disk full after two copies, a file that cannot be
    // deleted, a log that cannot be created.
    void fallar(std::vector<Operacion> operaciones, std::string parte, std::errc error,
                int tras = 0) {
        fallos_.push_back({std::move(operaciones), std::move(parte), error, tras});
    }
    // A copy onto a path that contains `parte` stops half way yet reports success: only the
    // first half of the bytes arrive.
    void copiaCorta(std::string parte) { cortas_.push_back(std::move(parte)); }

    // The process is killed once `cambios` calls have changed the disk: every later call that
    // would change it does nothing and fails, so the disk stays as a kill at that point leaves it.
    void morirTras(int cambios) { vida_ = cambios; }

    const std::vector<Llamada>& diario() const { return diario_; }

    std::set<std::string> sinListar;  // folders, written without a final "\"
    std::set<std::string> sinLeer;
    int listados = 0, lecturas = 0, examenes = 0;

    std::optional<std::vector<Entrada>> listar(std::string_view carpeta) override {
        ++listados;
        if (sinListar.count(sinBarraFinal(carpeta))) return std::nullopt;
        return base_.listar(carpeta);
    }
    std::optional<Entrada> examinar(std::string_view ruta) override {
        ++examenes;
        return base_.examinar(ruta);
    }
    std::optional<std::string> leer(std::string_view ruta, std::uint64_t desde,
                                    std::size_t maximo) override {
        ++lecturas;
        if (sinLeer.count(std::string(ruta))) return std::nullopt;
        return base_.leer(ruta, desde, maximo);
    }
    std::error_code copiar(std::string_view origen, std::string_view destino) override {
        if (auto error = fallo(Operacion::copiar, origen, destino)) return error;
        if (std::any_of(cortas_.begin(), cortas_.end(),
                        [&](const std::string& p) { return destino.find(p) != destino.npos; })) {
            if (base_.examinar(destino)) return std::make_error_code(std::errc::file_exists);
            const auto datos = base_.leerTodo(origen).value_or("");
            if (auto error = base_.escribir(destino, datos.substr(0, datos.size() / 2))) {
                return error;
            }
            return anotar(Operacion::copiar, destino, {});
        }
        return hecho(base_.copiar(origen, destino), Operacion::copiar, destino);
    }
    std::error_code borrar(std::string_view ruta) override {
        if (auto error = fallo(Operacion::borrar, ruta)) return error;
        return hecho(base_.borrar(ruta), Operacion::borrar, ruta);
    }
    std::error_code crearCarpeta(std::string_view ruta) override {
        if (auto error = fallo(Operacion::crearCarpeta, ruta)) return error;
        return hecho(base_.crearCarpeta(ruta), Operacion::crearCarpeta, ruta);
    }
    std::error_code escribir(std::string_view ruta, std::string_view bytes) override {
        if (auto error = fallo(Operacion::escribir, ruta)) return error;
        return hecho(base_.escribir(ruta, bytes), Operacion::escribir, ruta, bytes);
    }
    std::error_code anadir(std::string_view ruta, std::string_view bytes) override {
        if (auto error = fallo(Operacion::anadir, ruta)) return error;
        return hecho(base_.anadir(ruta, bytes), Operacion::anadir, ruta, bytes);
    }
    std::error_code renombrar(std::string_view origen, std::string_view destino) override {
        if (auto error = fallo(Operacion::renombrar, origen, destino)) return error;
        return hecho(base_.renombrar(origen, destino), Operacion::renombrar, destino);
    }

    std::error_code renombrarSinReemplazar(std::string_view origen,
                                           std::string_view destino) override {
        if (auto error = fallo(Operacion::renombrarSinReemplazar, origen, destino)) return error;
        return hecho(base_.renombrarSinReemplazar(origen, destino),
                     Operacion::renombrarSinReemplazar, destino);
    }

private:
    struct Fallo {
        std::vector<Operacion> operaciones;
        std::string parte;
        std::errc error;
        int tras;
    };

    std::error_code fallo(Operacion op, std::string_view ruta, std::string_view otra = {}) {
        if (vida_ && int(diario_.size()) >= *vida_)
            return std::make_error_code(std::errc::io_error);
        for (auto& f : fallos_) {
            const bool toca =
                std::find(f.operaciones.begin(), f.operaciones.end(), op) != f.operaciones.end() &&
                (ruta.find(f.parte) != ruta.npos ||
                 (!otra.empty() && otra.find(f.parte) != otra.npos));
            if (!toca) continue;
            if (f.tras > 0) {
                --f.tras;
                continue;
            }
            return std::make_error_code(f.error);
        }
        return {};
    }
    std::error_code hecho(std::error_code error, Operacion op, std::string_view ruta,
                          std::string_view bytes = {}) {
        if (!error) anotar(op, ruta, bytes);
        return error;
    }
    std::error_code anotar(Operacion op, std::string_view ruta, std::string_view bytes) {
        diario_.push_back({op, std::string(ruta), std::string(bytes)});
        return {};
    }

    static std::string sinBarraFinal(std::string_view ruta) {
        std::string s(ruta);
        while (s.size() > 3 && s.back() == '\\') s.pop_back();
        return s;
    }

    std::optional<SistemaArchivosNativo> propio_;
    SistemaArchivos& base_;
    std::vector<Fallo> fallos_;
    std::vector<std::string> cortas_;
    std::vector<Llamada> diario_;
    std::optional<int> vida_;
};

}  // namespace tarvel::prueba
