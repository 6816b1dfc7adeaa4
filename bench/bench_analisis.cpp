// The whole open workflow ("Incluir subcarpetas" checked) on an archive of generar_corpus
// (any of its layouts), against the I/O floor: a find of the tree and a cat of every .vip
// file, in a child process. Both are measured in this run, after a warm-up pass, best of
// three. Then, when strace is installed, the system calls of one analysis by kind (strace -c
// -f of `--una` less those of `--nada`, the same process without the analysis), against what
// the archive's size allows: 3 per project and 3 per folder.
//
//   bench_analisis DIR
//   bench_analisis --una DIR     one analysis and nothing else
//   bench_analisis --nada DIR    neither: what starting and ending the process costs

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "engine/flujos.h"
#include "engine/sistema_archivos_nativo.h"
#include "engine/texto.h"

namespace {

using namespace tarvel;
using Reloj = std::chrono::steady_clock;

double segundos(Reloj::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Counts the yields; with `medir`, also the longest time between two of them (reading the
// clock at every yield costs time of its own, so the timed runs do not do it).
class PantallaBench : public Pantalla {
public:
    explicit PantallaBench(bool medir) : medir_(medir) {}
    void empezar() { ultima_ = Reloj::now(); }
    void ceder() override {
        ++cesiones;
        if (medir_) marcar();
    }
    void Alerta(int, const std::string& texto, bool) override { aviso_ = texto; }
    void terminar() {
        if (medir_) marcar();
    }

    std::uint64_t cesiones = 0;
    Reloj::duration mayorHueco{};
    std::string dondeHueco;  // the status text when the longest gap ended

private:
    void marcar() {
        const auto ahora = Reloj::now();
        if (ahora - ultima_ > mayorHueco) {
            mayorHueco = ahora - ultima_;
            dondeHueco = aviso_ + " @" + std::to_string(cesiones);
        }
        ultima_ = ahora;
    }
    bool medir_;
    Reloj::time_point ultima_{};
    std::string aviso_;
};

// The size of the archive: its folders, its projects and their bytes.
struct Tamano {
    std::uint64_t carpetas = 0, proyectos = 0, bytes = 0;
};
void medirArchivo(const std::filesystem::path& carpeta, Tamano& t) {
    ++t.carpetas;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(carpeta, ec)) {
        if (e.is_directory(ec) && !e.is_symlink(ec)) {
            medirArchivo(e.path(), t);
        } else if (minusculas(e.path().filename().string()).ends_with(".vip")) {
            ++t.proyectos;
            t.bytes += e.file_size(ec);
        }
    }
}

// What any analysis must at least do: every folder listed once, every project read once.
Reloj::duration sueloFindCat(const std::string& dir) {
    const std::string orden = "find '" + dir + "' -iname '*.vip' -print0 | xargs -0 cat >/dev/null";
    const auto t0 = Reloj::now();
    if (std::system(orden.c_str()) != 0) std::cerr << "bench_analisis: falló: " << orden << "\n";
    return Reloj::now() - t0;
}

// The calls of `bench_analisis MODO DIR` by kind, as strace -c -f counts them; empty without
// strace.
std::map<std::string, long> llamadas(const std::string& yo, const char* modo,
                                     const std::string& dir) {
    std::map<std::string, long> cuenta;
    const std::string informe =
        (std::filesystem::temp_directory_path() /
         ("bench_analisis_strace." + std::to_string(Reloj::now().time_since_epoch().count())))
            .string();
    const std::string orden =
        "strace -f -c -o '" + informe + "' '" + yo + "' " + modo + " '" + dir + "' >/dev/null 2>&1";
    if (std::system(orden.c_str()) != 0) return cuenta;
    std::ifstream f(informe);
    for (std::string linea; std::getline(f, linea);) {
        std::istringstream campos(linea);
        std::vector<std::string> c;
        for (std::string x; campos >> x;) c.push_back(x);
        // "% time  seconds  usecs/call  calls  [errors]  syscall"
        if (c.size() < 5 || c.back() == "total" || c[0].starts_with("-") || c[0] == "%") continue;
        cuenta[c.back()] = std::stol(c[3]);
    }
    std::remove(informe.c_str());
    return cuenta;
}

struct Medida {
    Reloj::duration tiempo;
    PantallaBench pantalla;
    Analisis estado;
};

void analizar(SistemaArchivos& fs, Medida& m) {
    m.estado.subcarpetas = true;
    Contexto c{m.estado, fs, m.pantalla};
    m.pantalla.empezar();
    const auto t0 = Reloj::now();
    AbrirProyecto(c, "D:\\Archivo\\Maestro.vip");
    m.tiempo = Reloj::now() - t0;
    m.pantalla.terminar();
}

long picoMemoriaKiB() {
    std::ifstream f("/proc/self/status");
    for (std::string linea; std::getline(f, linea);) {
        if (linea.rfind("VmHWM:", 0) == 0) return std::stol(linea.substr(6));
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string modo = argc == 3 ? argv[1] : "";
    if (argc != 2 && modo != "--una" && modo != "--nada") {
        std::cerr << "uso: bench_analisis [--una | --nada] DIR\n";
        return 2;
    }
    const std::string dir = argv[argc - 1];
    MapaUnidades mapa;
    mapa.asignar('D', dir);
    SistemaArchivosNativo fs(mapa);
    if (modo == "--nada") return 0;
    if (modo == "--una") {
        Medida m{{}, PantallaBench(false), {}};
        analizar(fs, m);
        std::printf("análisis                    %.3f s\n", segundos(m.tiempo));
        return 0;
    }

    Tamano archivo;
    medirArchivo(std::filesystem::path(dir) / "Archivo", archivo);
    sueloFindCat(dir);  // warm the page cache and the directory cache
    {
        Medida calentar{{}, PantallaBench(false), {}};
        analizar(fs, calentar);
    }

    Reloj::duration suelo = Reloj::duration::max(), analisis = Reloj::duration::max();
    Analisis resultado;
    std::uint64_t cesiones = 0;
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        suelo = std::min(suelo, sueloFindCat(dir));

        Medida m{{}, PantallaBench(false), {}};
        analizar(fs, m);
        analisis = std::min(analisis, m.tiempo);
        cesiones = m.pantalla.cesiones;
        if (vuelta == 2) resultado = std::move(m.estado);
    }
    Medida huecos{{}, PantallaBench(true), {}};
    analizar(fs, huecos);

    std::printf("proyectos en la lista 3     %zu\n", resultado.proyectos.size());
    std::printf("líneas de la lista 2        %zu\n", resultado.referenciasUsadas.size());
    std::printf("inventario (List1)          %zu\n", resultado.inventario.size());
    std::printf("no utilizados (lista 4)     %zu\n", resultado.noUtilizados.size());
    std::printf("perdidos (con cabeceras)    %zu\n", resultado.perdidos.size());
    std::printf("archivo                     %llu carpetas, %llu proyectos (%.1f MiB)\n",
                (unsigned long long)archivo.carpetas, (unsigned long long)archivo.proyectos,
                double(archivo.bytes) / (1 << 20));
    std::printf("cesiones por análisis       %llu\n", (unsigned long long)cesiones);
    std::printf("\n");
    std::printf("análisis                    %.3f s\n", segundos(analisis));
    std::printf("suelo (find + cat)          %.3f s\n", segundos(suelo));
    std::printf("razón                       %.2f   (objetivo <= 1.5)\n",
                segundos(analisis) / segundos(suelo));
    std::printf("pico de memoria residente   %.1f MiB   (objetivo <= 256)\n",
                double(picoMemoriaKiB()) / 1024);
    std::printf("mayor hueco entre cesiones  %.1f ms   (objetivo <= 50)\n",
                segundos(huecos.pantalla.mayorHueco) * 1000);
    std::printf("  (terminó en: %s)\n", cp1252AUtf8(huecos.pantalla.dondeHueco).c_str());

    const std::string yo = std::filesystem::canonical("/proc/self/exe").string();
    auto conAnalisis = llamadas(yo, "--una", dir);
    const auto sinAnalisis = llamadas(yo, "--nada", dir);
    if (conAnalisis.empty()) {
        std::printf("\n(sin strace: no se cuentan las llamadas al sistema)\n");
        return 0;
    }
    long total = 0, archivos = 0;
    std::printf("\nllamadas al sistema de un análisis (strace -c -f, sin las del arranque):\n");
    for (auto& [nombre, n] : conAnalisis) {
        const auto it = sinAnalisis.find(nombre);
        n -= it == sinAnalisis.end() ? 0 : it->second;
        if (n <= 0) continue;
        total += n;
        static const char* const deArchivos[] = {"openat", "open",    "newfstatat", "fstat",
                                                 "statx",  "lstat",   "stat",       "getdents64",
                                                 "read",   "pread64", "close",      "readlink"};
        if (std::find(std::begin(deArchivos), std::end(deArchivos), nombre) !=
            std::end(deArchivos)) {
            archivos += n;
            std::printf("  %-12s %ld\n", nombre.c_str(), n);
        }
    }
    const long tope = long(3 * archivo.proyectos + 3 * archivo.carpetas);
    std::printf(
        "  de archivos  %ld   (objetivo <= %ld: 3 por proyecto y 3 por carpeta, más 1 por\n"
        "               referencia fuera de las carpetas listadas)\n",
        archivos, tope);
    std::printf("  todas        %ld\n", total);
    return 0;
}
