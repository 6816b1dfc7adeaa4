// The project index on the archive of `generar_corpus --indice` (drives D: and E: in DIR/D
// and DIR/E): building it from nothing against the floor (a find of the roots and a cat of
// every project, in this run), a refresh with nothing changed against a find of the roots,
// the look-up an analysis adds, and the peak memory of each. Every figure is the best of
// three after a warm-up pass; each build and refresh runs in a child process of its own, so
// its peak memory is its own.
//
//   bench_indice DIR

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "engine/indice_proyectos.h"
#include "engine/sistema_archivos_nativo.h"

namespace {

using namespace tarvel;
namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

struct Medida {
    double segundos = 0;
    long picoKiB = 0;  // the child's peak resident memory
    int salida = 0;
};

// Runs `trabajo` in a child process and times it there.
Medida enHijo(const std::function<int()>& trabajo) {
    const auto inicio = Reloj::now();
    const pid_t hijo = ::fork();
    if (hijo == 0) ::_exit(trabajo());
    int estado = 0;
    struct rusage uso {};
    ::wait4(hijo, &estado, 0, &uso);
    Medida m;
    m.segundos = std::chrono::duration<double>(Reloj::now() - inicio).count();
    m.picoKiB = uso.ru_maxrss;
    m.salida = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return m;
}

Medida mejorDeTres(const std::function<Medida()>& medir) {
    Medida mejor = medir();
    for (int i = 0; i < 2; ++i) {
        const Medida m = medir();
        if (m.segundos < mejor.segundos) mejor = m;
    }
    return mejor;
}

Medida shell(const std::string& orden) {
    return enHijo([&] { return std::system(orden.c_str()) == 0 ? 0 : 1; });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "uso: bench_indice DIR   (DIR de generar_corpus --indice)\n";
        return 2;
    }
    const fs::path dir = fs::absolute(argv[1]);
    const fs::path cache =
        fs::temp_directory_path() / ("tarvel-bench-indice-" + std::to_string(::getpid()));
    const fs::path archivo = ArchivoIndice(cache);
    MapaUnidades mapa;
    mapa.asignar('D', dir / "D");
    mapa.asignar('E', dir / "E");
    const std::vector<char> raices = {'D', 'E'};
    const std::string d = "'" + (dir / "D").string() + "'", e = "'" + (dir / "E").string() + "'";

    const auto refrescar = [&] {
        SistemaArchivosNativo nativo(mapa);
        auto almacen = AlmacenIndice::Abrir(archivo);
        Pantalla callada;
        return almacen && RefrescarIndice(*almacen, nativo, raices, callada, {}) == Refresco::hecho
                   ? 0
                   : 1;
    };
    const auto desdeNada = [&] {
        fs::remove_all(cache);
        return enHijo(refrescar);
    };

    const std::string find = "find " + d + " " + e + " >/dev/null";
    // One walk of the roots that names every project to cat, as the refresh does in one walk.
    const std::string suelo =
        "find " + d + " " + e + " -iname '*.vip' -print0 | xargs -0 cat >/dev/null";
    shell(suelo);  // warm-up: the folders and the projects in the page cache
    desdeNada();

    const Medida mSuelo = mejorDeTres([&] { return shell(suelo); });
    const Medida mConstruir = mejorDeTres(desdeNada);
    const Medida mFind = mejorDeTres([&] { return shell(find); });
    const Medida mRefresco = mejorDeTres([&] { return enHijo(refrescar); });

    // What an analysis adds once the index is fresh: every project and its references read
    // back from the database.
    std::uint64_t proyectos = 0, referencias = 0;
    const Medida mConsulta = mejorDeTres([&] {
        return enHijo([&] {
            auto almacen = AlmacenIndice::Abrir(archivo);
            std::uint64_t n = 0;
            return almacen && almacen->recorrer(
                                  [&](const ProyectoIndexado& p) { n += p.referencias.size(); })
                       ? 0
                       : 1;
        });
    });
    if (auto almacen = AlmacenIndice::Abrir(archivo)) {
        almacen->recorrer([&](const ProyectoIndexado& p) {
            ++proyectos;
            referencias += p.referencias.size();
        });
    }
    std::error_code ec;
    const auto tamano = fs::file_size(archivo, ec);
    fs::remove_all(cache, ec);

    if (mConstruir.salida || mRefresco.salida || mConsulta.salida) {
        std::cerr << "bench_indice: el índice falló\n";
        return 1;
    }
    const auto mib = [](long kib) { return double(kib) / 1024.0; };
    std::printf("índice: %llu proyectos, %llu referencias, base de %.1f MiB\n",
                (unsigned long long)proyectos, (unsigned long long)referencias,
                double(tamano) / (1 << 20));
    std::printf(
        "construir desde nada: %6.2f s   suelo (find + cat): %6.2f s   %.2f×  (meta ≤ 3×)\n",
        mConstruir.segundos, mSuelo.segundos, mConstruir.segundos / mSuelo.segundos);
    std::printf(
        "refresco sin cambios: %6.2f s   find de las raíces: %6.2f s   %.2f×  (meta ≤ 2×)\n",
        mRefresco.segundos, mFind.segundos, mRefresco.segundos / mFind.segundos);
    std::printf("consulta de un análisis: %6.2f s\n", mConsulta.segundos);
    std::printf(
        "memoria máxima: construir %.0f MiB, refrescar %.0f MiB, consulta %.0f MiB  (meta ≤ 256 "
        "MiB)\n",
        mib(mConstruir.picoKiB), mib(mRefresco.picoKiB), mib(mConsulta.picoKiB));
    return 0;
}
