// The whole open workflow ("Incluir subcarpetas" checked) on the corpus of generar_corpus,
// against the I/O floor: reading every .vip file once and listing every folder once. Both
// are measured in this run, after a warm-up pass, best of three.
//
//   bench_analisis DIR
//   bench_analisis --una DIR     one analysis and nothing else, to be counted by strace -c

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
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

// What any analysis must at least do: every folder listed once, every project read once.
std::uint64_t sueloES(SistemaArchivos& fs, const std::string& carpeta) {
    std::uint64_t bytes = 0;
    const auto entradas = fs.listar(carpeta);
    if (!entradas) return 0;
    for (const auto& e : *entradas) {
        const std::string ruta = carpeta + e.nombre;
        if (e.carpeta) {
            bytes += sueloES(fs, ruta + "\\");
        } else if (minusculas(e.nombre).ends_with(".vip")) {
            bytes += fs.leerTodo(ruta).value_or("").size();
        }
    }
    return bytes;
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
    const bool una = argc == 3 && std::string(argv[1]) == "--una";
    if (argc != 2 && !una) {
        std::cerr << "uso: bench_analisis [--una] DIR\n";
        return 2;
    }
    MapaUnidades mapa;
    mapa.asignar('D', argv[argc - 1]);
    SistemaArchivosNativo fs(mapa);
    if (una) {
        Medida m{{}, PantallaBench(false), {}};
        analizar(fs, m);
        std::printf("análisis                    %.3f s\n", segundos(m.tiempo));
        return 0;
    }

    sueloES(fs, "D:\\Archivo\\");  // warm the page cache and the directory cache
    {
        Medida calentar{{}, PantallaBench(false), {}};
        analizar(fs, calentar);
    }

    Reloj::duration suelo = Reloj::duration::max(), analisis = Reloj::duration::max();
    std::uint64_t bytesVip = 0;
    Analisis resultado;
    std::uint64_t cesiones = 0;
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        const auto t0 = Reloj::now();
        bytesVip = sueloES(fs, "D:\\Archivo\\");
        suelo = std::min(suelo, Reloj::now() - t0);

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
    std::printf("bytes de proyectos leídos   %.1f MiB\n", double(bytesVip) / (1 << 20));
    std::printf("cesiones por análisis       %llu\n", (unsigned long long)cesiones);
    std::printf("\n");
    std::printf("análisis                    %.3f s\n", segundos(analisis));
    std::printf("suelo de E/S                %.3f s\n", segundos(suelo));
    std::printf("razón                       %.2f   (objetivo <= 2.0)\n",
                segundos(analisis) / segundos(suelo));
    std::printf("pico de memoria residente   %.1f MiB   (objetivo <= 256)\n",
                double(picoMemoriaKiB()) / 1024);
    std::printf("mayor hueco entre cesiones  %.1f ms   (objetivo <= 50)\n",
                segundos(huecos.pantalla.mayorHueco) * 1000);
    std::printf("  (terminó en: %s)\n", cp1252AUtf8(huecos.pantalla.dondeHueco).c_str());
    return 0;
}
