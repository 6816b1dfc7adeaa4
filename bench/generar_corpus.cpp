// Lays out a large archive for the analysis benchmark, mapped as drive D::
//
//   D:\Archivo\Maestro.vip                      the project the benchmark opens
//   D:\Archivo\Biblioteca\KitNN\*.wav           a sample library many projects use
//   D:\Archivo\ArtistaNN\DiscoN\SesionN\        one project per session, its takes with
//                                               their side files, old takes no project uses,
//                                               now and then a FreezeData folder
//
// 2,000 projects, 300,000 references (150 each: 20 own takes, 2 lost files, 128 samples),
// about 150,000 audio and side files (empty). Done once: a second run finds the stamp file.
//
// With --hondo the sessions lie deeper, as a studio's archive often does, ten projects to a
// folder: D:\Archivo\ClienteN\AnioN\ArtistaN\DiscoN\SesionN.vip (200 such folders).
//
// With --una-carpeta every session shares one folder, as a studio that never made one per
// session has it: D:\Archivo\Sesiones\SesionN.vip, 2,000 projects and their 150,000 files
// side by side.
//
// With --indice it lays out what the project index walks: two drives, DIR/D and DIR/E, each
// with 1,000 session folders (Cliente\Anio\Sesion) of ten projects (one of them a _BAK)
// and 750 files (25 takes of each project with their two side files): 20,000 projects,
// 1.5 million files. Each project names its 25 takes, 5 of a sibling's and 20 samples of
// the other drive's library: a million references. FILES scales the files of a folder down.
//
//   generar_corpus [--hondo | --una-carpeta] DIR
//   generar_corpus --indice DIR [FILES]

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kArtistas = 40, kDiscos = 10, kSesiones = 5;  // 2,000 session folders
constexpr int kKits = 20, kMuestrasPorKit = 100;
constexpr int kTomasUsadas = 20, kTomasViejas = 6, kPerdidas = 2, kMuestrasPorProyecto = 128;
constexpr const char* kSello = "corpus-v2";
// The deep layout: 5 x 4 x 5 x 2 folders four levels down, ten sessions in each.
constexpr int kClientes = 5, kAnios = 4, kArtistasHondo = 5, kDiscosHondo = 2, kSesionesHondo = 10;

void vacio(const fs::path& p) {
    std::ofstream(p, std::ios::binary);
}

// Bytes that stand for the rest of a project's data: anything but a colon, so the only
// paths the reader finds are the references written on purpose. `sinL` keeps out the "L"
// too, for the bytes before the end marker: the reader steps over the eleven bytes after
// any "L", so one there would hide the marker.
void relleno(std::string& vip, std::mt19937& azar, int minimo, int maximo, bool sinL = false) {
    const int n = std::uniform_int_distribution<int>(minimo, maximo)(azar);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < n; ++i) {
        int b = byte(azar);
        if (b == ':' || (sinL && b == 'L')) b = 'K';
        vip += char(b);
    }
}

void escribirVip(const fs::path& p, const std::string& titulo,
                 const std::vector<std::string>& rutas, std::mt19937& azar) {
    std::string vip(96, '\x11');
    vip += "Samplitude project " + titulo;
    vip += '\0';
    for (const auto& r : rutas) {
        relleno(vip, azar, 40, 90);
        vip += '\0';
        vip += r;
        vip += '\0';
    }
    relleno(vip, azar, 200, 400, true);
    vip += std::string("LIST\x40\x00\x00\x00mdrl", 12);
    relleno(vip, azar, 1500, 2500);  // what follows the data region: never read
    std::ofstream(p, std::ios::binary).write(vip.data(), std::streamsize(vip.size()));
}

std::string dos(const std::string& rel) {
    return "D:\\" + rel;
}

// The archive of the index benchmark (see the top of this file).
int corpusIndice(const fs::path& raiz, int archivosPorCarpeta) {
    const std::string sello = std::string(kSello) + "-indice-" + std::to_string(archivosPorCarpeta);
    if (std::ifstream(raiz / sello)) return 0;
    constexpr int kClientesIx = 10, kAniosIx = 10, kSesionesIx = 10, kProyectos = 10;
    constexpr int kMuestras = 500;
    const int tomas = std::max(1, archivosPorCarpeta / (3 * kProyectos));
    std::mt19937 azar(20240611);
    long archivos = 0, proyectos = 0, referencias = 0;
    for (const char unidad : {'D', 'E'}) {
        const fs::path disco = raiz / std::string(1, unidad);
        const char otra = unidad == 'D' ? 'E' : 'D';
        fs::create_directories(disco / "Biblioteca");
        for (int m = 0; m < kMuestras; ++m)
            vacio(disco / "Biblioteca" / ("M" + std::to_string(m) + ".wav"));
        archivos += kMuestras;
        std::uniform_int_distribution<int> muestra(0, kMuestras - 1);
        for (int c = 0; c < kClientesIx; ++c)
            for (int y = 0; y < kAniosIx; ++y)
                for (int s = 0; s < kSesionesIx; ++s) {
                    const std::string rel = "Cliente" + std::to_string(c) + "\\Anio" +
                                            std::to_string(y) + "\\Sesion" + std::to_string(s);
                    const fs::path carpeta = disco / ("Cliente" + std::to_string(c)) /
                                             ("Anio" + std::to_string(y)) /
                                             ("Sesion" + std::to_string(s));
                    fs::create_directories(carpeta);
                    const std::string dosCarpeta = std::string(1, unidad) + ":\\" + rel + "\\";
                    for (int p = 0; p < kProyectos; ++p) {
                        std::vector<std::string> rutas;
                        const auto toma = [&](int proyecto, int t) {
                            return "P" + std::to_string(proyecto) + "_Toma" + std::to_string(t);
                        };
                        for (int t = 0; t < tomas; ++t) {
                            for (const char* ext : {".wav", ".h2", ".hdp"}) {
                                vacio(carpeta / (toma(p, t) + ext));
                            }
                            archivos += 3;
                            rutas.push_back(dosCarpeta + toma(p, t) + ".wav");
                        }
                        for (int t = 0; t < 5 && t < tomas; ++t) {
                            rutas.push_back(dosCarpeta + toma((p + 1) % kProyectos, t) + ".wav");
                        }
                        for (int m = 0; m < 20; ++m) {
                            rutas.push_back(std::string(1, otra) + ":\\Biblioteca\\M" +
                                            std::to_string(muestra(azar)) + ".wav");
                        }
                        const std::string nombre = "Tema" + std::to_string(p) +
                                                   (p == kProyectos - 1 ? "_BAK" : "") + ".vip";
                        escribirVip(carpeta / nombre, rel, rutas, azar);
                        ++proyectos, referencias += long(rutas.size());
                    }
                }
    }
    std::ofstream(raiz / sello) << proyectos << " proyectos, " << referencias << " referencias, "
                                << archivos << " archivos\n";
    std::cout << proyectos << " proyectos, " << referencias << " referencias, " << archivos
              << " archivos en " << raiz << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--indice") {
        return corpusIndice(argv[2], argc >= 4 ? std::max(3, std::atoi(argv[3])) : 750);
    }
    const bool hondo = argc == 3 && std::string(argv[1]) == "--hondo";
    const bool unaCarpeta = argc == 3 && std::string(argv[1]) == "--una-carpeta";
    if (argc != 2 && !hondo && !unaCarpeta) {
        std::cerr << "uso: generar_corpus [--hondo | --una-carpeta] DIR | --indice DIR [FILES]\n";
        return 2;
    }
    const fs::path raiz = argv[argc - 1];
    if (std::ifstream(raiz / kSello)) return 0;
    fs::create_directories(raiz);
    std::mt19937 azar(20240607);
    long archivos = 0, proyectos = 0, referencias = 0;

    std::vector<std::string> biblioteca;
    for (int k = 0; k < kKits; ++k) {
        const std::string kit = "Archivo\\Biblioteca\\Kit" + std::to_string(k);
        fs::create_directories(raiz / "Archivo" / "Biblioteca" / ("Kit" + std::to_string(k)));
        for (int m = 0; m < kMuestrasPorKit; ++m) {
            const std::string nombre = "Muestra_" + std::to_string(m);
            const fs::path carpeta = raiz / "Archivo" / "Biblioteca" / ("Kit" + std::to_string(k));
            for (const char* ext : {".wav", ".h2", ".hdp"}) vacio(carpeta / (nombre + ext));
            archivos += 3;
            biblioteca.push_back(dos(kit + "\\" + nombre + ".wav"));
        }
    }
    std::uniform_int_distribution<std::size_t> muestra(0, biblioteca.size() - 1);
    auto muestras = [&](std::vector<std::string>& rutas) {
        for (int i = 0; i < kMuestrasPorProyecto; ++i) rutas.push_back(biblioteca[muestra(azar)]);
    };

    std::vector<std::string> maestro;
    muestras(maestro);
    maestro.push_back(dos("Archivo\\Mezclas\\Perdida_1.wav"));
    maestro.push_back(dos("Archivo\\Mezclas\\Perdida_2.wav"));
    while (maestro.size() < 150) maestro.push_back(biblioteca[muestra(azar)]);
    escribirVip(raiz / "Archivo" / "Maestro.vip", "Maestro", maestro, azar);
    ++proyectos, referencias += long(maestro.size());

    // The folder of each session (its path under the archive) and its project's name.
    struct Sesion {
        std::vector<std::string> carpeta;
        std::string proyecto;
    };
    std::vector<Sesion> sesiones;
    if (hondo) {
        for (int c = 0; c < kClientes; ++c)
            for (int y = 0; y < kAnios; ++y)
                for (int a = 0; a < kArtistasHondo; ++a)
                    for (int d = 0; d < kDiscosHondo; ++d)
                        for (int s = 0; s < kSesionesHondo; ++s) {
                            sesiones.push_back(
                                {{"Cliente" + std::to_string(c), "Anio" + std::to_string(y),
                                  "Artista" + std::to_string(a), "Disco" + std::to_string(d)},
                                 "Sesion" + std::to_string(s)});
                        }
    } else if (unaCarpeta) {
        for (int s = 0; s < kArtistas * kDiscos * kSesiones; ++s) {
            sesiones.push_back({{"Sesiones"}, "Sesion" + std::to_string(s)});
        }
    } else {
        for (int a = 0; a < kArtistas; ++a)
            for (int d = 0; d < kDiscos; ++d)
                for (int s = 0; s < kSesiones; ++s) {
                    sesiones.push_back({{"Artista" + std::to_string(a), "Disco" + std::to_string(d),
                                         "Sesion" + std::to_string(s)},
                                        "Sesion"});
                }
    }

    for (std::size_t i = 0; i < sesiones.size(); ++i) {
        const Sesion& sesion = sesiones[i];
        std::string rel = "Archivo";
        fs::path carpeta = raiz / "Archivo";
        for (const auto& parte : sesion.carpeta) {
            rel += "\\" + parte;
            carpeta /= parte;
        }
        fs::create_directories(carpeta);
        // Takes are named after their session, so ten sessions can share a folder.
        const std::string prefijo = hondo || unaCarpeta ? sesion.proyecto + "_" : "";
        std::vector<std::string> rutas;
        for (int t = 0; t < kTomasUsadas; ++t) {
            const std::string toma = prefijo + "Toma_" + std::to_string(t);
            for (const char* ext : {".wav", ".h2", ".hdp"}) vacio(carpeta / (toma + ext));
            archivos += 3;
            rutas.push_back(dos(rel + "\\" + toma + ".wav"));
        }
        for (int t = 0; t < kTomasViejas; ++t) {
            const std::string toma = prefijo + "Vieja_" + std::to_string(t);
            for (const char* ext : {".wav", ".h2"}) vacio(carpeta / (toma + ext));
            archivos += 2;
        }
        vacio(carpeta / (prefijo + "Mezcla.cue"));
        vacio(carpeta / (prefijo + "Mezcla.hz"));
        archivos += 2;
        if (i % 5 == 0) {
            fs::create_directories(carpeta / "FreezeData");
            vacio(carpeta / "FreezeData" / (prefijo + "Pista1.wav"));
            vacio(carpeta / "FreezeData" / (prefijo + "Pista1.h2"));
            archivos += 2;
        }
        for (int p = 0; p < kPerdidas; ++p) {
            rutas.push_back(dos(rel + "\\" + prefijo + "Borrada_" + std::to_string(p) + ".wav"));
        }
        muestras(rutas);
        if (i + 1 == sesiones.size()) continue;  // 1,999 sessions with a project, plus Maestro.vip
        escribirVip(carpeta / (sesion.proyecto + ".vip"), rel, rutas, azar);
        ++proyectos, referencias += long(rutas.size());
    }
    std::ofstream(raiz / kSello) << proyectos << " proyectos, " << referencias << " referencias, "
                                 << archivos << " archivos\n";
    std::cout << proyectos << " proyectos, " << referencias << " referencias, " << archivos
              << " archivos en " << raiz << "\n";
    return 0;
}
