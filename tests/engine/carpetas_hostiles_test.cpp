// Hostile folders under the analysis: links that loop or lead out of the tree, folders and
// files that cannot be read, names that Windows-1252 cannot hold or that are not UTF-8, paths
// deeper than PATH_MAX, projects of odd sizes, and projects that change while they are read.
// Everything goes through the real file system and the real workflows; a picture of the whole
// tree (and of a folder outside it) taken before and after shows that the analysis touched
// nothing.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <set>

#include "engine/descubrimiento.h"
#include "engine/flujos.h"
#include "engine/sistema_archivos_nativo.h"
#include "tests/support/cadena_honda.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/constructor_vip.h"
#include "tests/support/foto_arbol.h"
#include "tests/support/pantalla_grabadora.h"
#include "tests/support/sin_privilegios.h"

namespace tarvel {
namespace {

using prueba::CadenaHonda;
using prueba::CarpetaTemporal;
using prueba::ConstructorVip;
using prueba::FotoArbol;
using prueba::PantallaGrabadora;
using prueba::SinPrivilegios;
using Lineas = std::vector<std::string>;
using namespace std::string_literals;
namespace fs = std::filesystem;

const std::string kAvisoSinAudio = " >>> AVISO <<<   Este proyecto no tiene archivos de audio";

std::string vip(const Lineas& rutas) {
    ConstructorVip v;
    v.cabecera("Proyecto");
    for (const auto& r : rutas) v.relleno(5).ruta(r);
    return v.fin().construir();
}

class PantallaHostil : public PantallaGrabadora {
public:
    void errorCritico(const std::string& texto) override { errores.push_back(texto); }
    Lineas errores;
};

enum class Flujo { abrir, abrirConSubcarpetas, soltarCarpeta };

std::string NombreFlujo(Flujo f) {
    switch (f) {
        case Flujo::abrir:
            return "open";
        case Flujo::abrirConSubcarpetas:
            return "open with subfolders";
        case Flujo::soltarCarpeta:
            return "drop of the folder";
    }
    return {};
}

// D: is one temporary folder; `fuera` is another one, reachable only through links.
class CarpetasHostilesTest : public ::testing::Test {
protected:
    void proyecto(const std::string& rel, const Lineas& rutas) { dir.crear(rel, vip(rutas)); }

    FotoArbol foto() const { return FotoArbol::de({{"D", dir.raiz()}, {"fuera", fuera.raiz()}}); }

    // Runs a workflow from a fresh window on project `proyecto` or folder `carpeta`.
    bool correr(Flujo flujo, const std::string& proyecto, const std::string& carpeta) {
        e = Analisis{};
        p = PantallaHostil{};
        switch (flujo) {
            case Flujo::abrir:
                return AbrirProyecto(c, proyecto);
            case Flujo::abrirConSubcarpetas:
                e.subcarpetas = true;
                return AbrirProyecto(c, proyecto);
            case Flujo::soltarCarpeta:
                SoltarEnProyectos(c, {carpeta});
                return !e.proyectos.empty();
        }
        return false;
    }

    Lineas proyectos() const {
        Lineas rutas;
        for (const auto& l : e.proyectos) rutas.push_back(RutaTrasFlecha(l));
        return rutas;
    }

    // What holds after every workflow, whatever the folder threw at it: the run is over, and
    // the review window offers only files that the file system can reach again by their path.
    void comprobarFinSano() {
        EXPECT_FALSE(p.descodificando);
        EXPECT_TRUE(p.errores.empty()) << p.errores.front();
        ASSERT_EQ(e.revision.lineas.size(), e.revision.marcas.size());
        for (const auto& ruta : e.revision.lineas) {
            EXPECT_TRUE(fs.existeArchivo(ruta)) << "offered, yet not reachable: " << ruta;
        }
    }
    // No list of the window names anything that holds `parte`.
    void comprobarAusente(std::string_view parte) {
        for (const Lista* lista : {&e.proyectos, &e.referenciasDelProyecto, &e.referenciasUsadas,
                                   &e.inventario, &e.noUtilizados, &e.revision.lineas}) {
            for (const auto& linea : *lista) {
                EXPECT_EQ(linea.find(parte), std::string::npos) << linea;
            }
        }
    }

    CarpetaTemporal dir;
    CarpetaTemporal fuera;
    SistemaArchivosNativo fs{dir.mapa()};
    Analisis e;
    PantallaHostil p;
    Contexto c{e, fs, p};
};

// ---------------------------------------------------------------------------------------
// Links

TEST_F(CarpetasHostilesTest, LinksNeverLeadAnyWalkOutOfTheTreeOrRoundInALoop) {
    proyecto("P\\Tema.vip", {"D:\\P\\Audio\\usado.wav", "D:\\P\\Audio\\Roto.wav"});
    dir.crear("P\\Audio\\usado.wav", "usado");
    dir.crear("P\\Audio\\viejo.wav", "viejo");
    dir.crear("P\\Audio\\viejo.h2", "picos");
    // Outside: a project that would make viejo.wav used, and files that would be gathered.
    fuera.crear("Otro.vip", vip({"D:\\P\\Audio\\viejo.wav"}));
    fuera.crear("Enlazado.vip", vip({"D:\\P\\Audio\\usado.wav"}));
    fuera.crear("Real.wav", "real");
    fuera.crear("Real.h2", "picos reales");
    fuera.crear("Sub\\suelto.wav", "suelto");
    fs::create_directory_symlink("..", dir.nativo("P\\Audio\\Bucle"));  // to its parent
    fs::create_directory_symlink(fuera.raiz(), dir.nativo("P\\Fuera"));
    fs::create_symlink(fuera.raiz() / "Real.wav", dir.nativo("P\\Audio\\Enlace.wav"));
    fs::create_symlink(fuera.raiz() / "Real.h2", dir.nativo("P\\Audio\\Enlace.h2"));
    fs::create_symlink(fuera.raiz() / "Enlazado.vip", dir.nativo("P\\Enlace.vip"));
    fs::create_symlink(fuera.raiz() / "NoExiste.wav", dir.nativo("P\\Audio\\Roto.wav"));
    fs::create_symlink("Yo.wav", dir.nativo("P\\Audio\\Yo.wav"));  // a link to itself
    const FotoArbol antes = foto();

    for (const Flujo flujo : {Flujo::abrir, Flujo::abrirConSubcarpetas, Flujo::soltarCarpeta}) {
        SCOPED_TRACE(NombreFlujo(flujo));
        ASSERT_TRUE(correr(flujo, "D:\\P\\Tema.vip", "D:\\P"));
        comprobarFinSano();
        for (const char* parte : {"Bucle", "Fuera", "Yo.wav", "suelto", "Otro.vip"}) {
            comprobarAusente(parte);
        }
        // A link to a project file reads what it points at, like a link to an audio file
        // counts as a file of its folder; neither leads the walks anywhere.
        EXPECT_EQ(proyectos(), (Lineas{"D:\\P\\Enlace.vip", "D:\\P\\Tema.vip"}));
        EXPECT_EQ(e.noUtilizados, (Lineas{"D:\\P\\Audio\\Enlace.wav", "D:\\P\\Audio\\viejo.wav"}));
        EXPECT_EQ(e.inventario, (Lineas{"D:\\P\\Audio\\Enlace.wav", "D:\\P\\Audio\\viejo.wav",
                                        "D:\\P\\Audio\\Enlace.h2", "D:\\P\\Audio\\viejo.h2"}));
        // A link to nothing is a lost file.
        EXPECT_EQ(e.perdidos.back(), "D:\\P\\Audio\\Roto.wav");
        EXPECT_EQ(antes.diferencias(foto()), "");
    }
}

// ---------------------------------------------------------------------------------------
// Permissions

TEST_F(CarpetasHostilesTest, WhatCannotBeReadIsPassedOverQuietly) {
    proyecto("P\\Tema.vip", {"D:\\P\\Audio\\a.wav", "D:\\P\\Oculta\\usado.wav"});
    proyecto("P\\Bloqueado.vip", {"D:\\P\\Audio\\b.wav"});
    dir.crear("P\\Audio\\a.wav", "a");
    dir.crear("P\\Audio\\b.wav", "b");
    dir.crear("P\\Audio\\mudo.wav", "sin permiso de lectura");
    dir.crear("P\\Cerrada\\x.wav", "x");
    dir.crear("P\\Cerrada\\y.vip", vip({"D:\\P\\Audio\\b.wav"}));
    dir.crear("P\\Oculta\\usado.wav", "u");  // may be entered, not listed
    dir.crear("P\\Oculta\\suelto.wav", "s");
    ::chmod(dir.nativo("P\\Bloqueado.vip").c_str(), 0);
    ::chmod(dir.nativo("P\\Audio\\mudo.wav").c_str(), 0);
    ::chmod(dir.nativo("P\\Cerrada").c_str(), 0);
    ::chmod(dir.nativo("P\\Oculta").c_str(), 0311);
    const FotoArbol antes = foto();

    struct Caso {
        Flujo flujo;
        bool completo;  // false: the open ends where a folder could not be opened
        Lineas proyectos;
    };
    const Caso casos[] = {
        {Flujo::abrir, true, {"D:\\P\\Tema.vip"}},
        // A folder of the tree that cannot be opened ends the open, silently, with list 3 as
        // far as it got.
        {Flujo::abrirConSubcarpetas, false, {"D:\\P\\Tema.vip"}},
        // A drop does not follow a folder without rights (it looks read-only), and passes
        // over one folder it cannot list.
        {Flujo::soltarCarpeta, true, {"D:\\P\\Tema.vip"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(NombreFlujo(caso.flujo));
        {
            SinPrivilegios sin;
            if (!sin.activo()) GTEST_SKIP() << "the capabilities could not be dropped";
            ASSERT_TRUE(correr(caso.flujo, "D:\\P\\Tema.vip", "D:\\P"));
        }
        comprobarFinSano();
        EXPECT_EQ(proyectos(), caso.proyectos);
        if (!caso.completo) {
            EXPECT_TRUE(e.referenciasDelProyecto.empty() && e.referenciasUsadas.empty() &&
                        e.noUtilizados.empty());
            EXPECT_TRUE(e.visible.cmdReset);
            EXPECT_FALSE(e.visible.LabelAviso || e.visible.cmdCancelar || p.reloj);
        } else {
            EXPECT_EQ(e.referenciasDelProyecto,
                      (Lineas{"D:\\P\\Audio\\a.wav", "D:\\P\\Oculta\\usado.wav"}));
            // The project that cannot be read protects nothing; the file without read rights
            // is listed (the listing is enough), what lies in the closed folders is not.
            EXPECT_EQ(e.noUtilizados, (Lineas{"D:\\P\\Audio\\b.wav", "D:\\P\\Audio\\mudo.wav"}));
            // A file in a folder that may be entered but not listed is still found.
            EXPECT_EQ(e.perdidos, Lineas{"1 --> D:\\P\\Tema.vip"});
        }
        comprobarAusente("Cerrada\\");
        comprobarAusente("suelto");
        EXPECT_EQ(antes.diferencias(foto()), "");
    }

    // The unreadable project itself: refused with the warning, nothing else.
    {
        SinPrivilegios sin;
        if (!sin.activo()) GTEST_SKIP() << "the capabilities could not be dropped";
        EXPECT_FALSE(correr(Flujo::abrir, "D:\\P\\Bloqueado.vip", ""));
    }
    EXPECT_EQ(p.textoDecode, kAvisoSinAudio);
    EXPECT_EQ(p.avisos.back().color, 3);
    EXPECT_TRUE(e.proyectos.empty() && e.noUtilizados.empty());
    EXPECT_EQ(antes.diferencias(foto()), "");
}

// ---------------------------------------------------------------------------------------
// Names

TEST_F(CarpetasHostilesTest, NamesOutsideTheCodePageAreNeverListedAndNamesInItMatchExactly) {
    // The project names Caño.wav and été.wav in Windows-1252 bytes.
    proyecto("P\\Tema.vip", {"D:\\P\\Audio\\Ca\xF1o.wav", "D:\\P\\Audio\\\xE9t\xE9.wav"});
    const auto crudo = [&](const std::string& nombre, std::string_view bytes) {
        // Written with the native bytes as given, not through the code page.
        const fs::path ruta = dir.raiz() / "P" / "Audio" / nombre;
        fs::create_directories(ruta.parent_path());
        std::FILE* f = std::fopen(ruta.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    };
    crudo("Ca\xC3\xB1o.wav", "usado");          // Caño.wav in UTF-8: the one the project uses
    crudo("Ca\xF1o.wav", "latin-1");            // the same name in Latin-1 bytes: not UTF-8
    crudo("\xC3\xBF.wav", "ye");                // ÿ.wav in UTF-8
    crudo("\xFF.wav", "byte suelto");           // not UTF-8
    crudo("\xE9t\xE9.wav", "latin-1 tambien");  // été.wav in Latin-1 bytes only
    crudo("\xE9\x8C\xB2\xE9\x9F\xB3.wav", "japones");  // 録音.wav
    crudo("\xCE\xA9mega.wav", "omega");                // Ωmega.wav
    crudo(
        "\xE9\x8C\xB2\xE9\x9F\xB3"
        "/dentro.wav",
        "en carpeta");  // 録音/dentro.wav
    crudo("\xFE/dentro.wav", "en carpeta latin-1");
    crudo("\xE9\x8C\xB2\xE9\x9F\xB3.vip", vip({"D:\\P\\Audio\\Ca\xF1o.wav"}));
    const FotoArbol antes = foto();

    for (const Flujo flujo : {Flujo::abrir, Flujo::abrirConSubcarpetas, Flujo::soltarCarpeta}) {
        SCOPED_TRACE(NombreFlujo(flujo));
        ASSERT_TRUE(correr(flujo, "D:\\P\\Tema.vip", "D:\\P"));
        comprobarFinSano();
        EXPECT_EQ(proyectos(), Lineas{"D:\\P\\Tema.vip"});
        // Only ÿ.wav, by the name that reaches it again; the files no project could name
        // are never offered, and neither is the Latin-1 twin of the used file.
        EXPECT_EQ(e.noUtilizados, Lineas{"D:\\P\\Audio\\\xFF.wav"});
        EXPECT_EQ(e.inventario, Lineas{"D:\\P\\Audio\\\xFF.wav"});
        EXPECT_EQ(e.revision.marcas, std::vector<bool>{true});
        EXPECT_EQ(fs.leerTodo(e.noUtilizados[0]), "ye");
        // été.wav exists only in bytes that are not UTF-8: to the program it is lost.
        EXPECT_EQ(e.perdidos, (Lineas{"1 --> D:\\P\\Tema.vip", "D:\\P\\Audio\\\xE9t\xE9.wav"}));
        EXPECT_EQ(antes.diferencias(foto()), "");
    }
}

// ---------------------------------------------------------------------------------------
// Paths longer than PATH_MAX

TEST_F(CarpetasHostilesTest, FoldersDeeperThanAPathCanNameAreLeftOutQuietly) {
    for (const std::size_t largo : {200, 40}) {
        SCOPED_TRACE("names of " + std::to_string(largo) + " bytes");
        CarpetaTemporal hondo;
        SistemaArchivosNativo nativo{hondo.mapa()};
        Contexto ch{e, nativo, p};
        hondo.crear("P\\Tema.vip", vip({"D:\\P\\a.wav"}));
        hondo.crear("P\\a.wav", "a");
        hondo.crear("P\\viejo.wav", "v");
        CadenaHonda cadena(hondo.nativo("P"), std::string(largo, 'n'),
                           (PATH_MAX / (largo + 1)) + 3);
        const std::string base = "D:\\P";
        // Each folder of the chain shown as "n", or the messages run for pages.
        const auto corto = [nombre = std::string(largo, 'n')](Lineas lineas) {
            for (auto& l : lineas) {
                for (auto i = l.find(nombre); i != std::string::npos; i = l.find(nombre, i + 1)) {
                    l.replace(i, nombre.size(), "n");
                }
            }
            return lineas;
        };
        // Deep, yet reachable: a project and an unused file.
        const std::size_t cerca = cadena.ultimoNivelCon(1 + 12);
        const std::string dosCerca = cadena.dos(base, cerca);
        ASSERT_TRUE(cadena.crear(cerca, "Hondo.vip", vip({dosCerca + "\\usa.wav"})));
        ASSERT_TRUE(cadena.crear(cerca, "usa.wav", "u"));
        ASSERT_TRUE(cadena.crear(cerca, "cerca.wav", "c"));
        // The deepest folder a path can name, holding a file whose own path is too long.
        const std::size_t ultimo = cadena.ultimoNivelCon(0);
        const std::size_t sobra = PATH_MAX - cadena.largoNativo(ultimo);
        const std::string lejos = std::string(std::max<std::size_t>(sobra, 5) - 4, 'x') + ".wav";
        ASSERT_TRUE(cadena.crear(ultimo, lejos, "l"));
        // Past what any path can name: a project and files.
        ASSERT_TRUE(cadena.crear(cadena.niveles(), "Perdido.vip", vip({base + "\\viejo.wav"})));
        ASSERT_TRUE(cadena.crear(cadena.niveles(), "fondo.wav", "f"));
        ASSERT_TRUE(cadena.crear(ultimo + 1, "fondo.h2", "f"));
        const auto fotoHonda = [&] { return FotoArbol::de({{"D", hondo.raiz()}}); };
        const FotoArbol antes = fotoHonda();
        ASSERT_EQ(antes.errores, Lineas{});

        for (const Flujo flujo : {Flujo::abrir, Flujo::abrirConSubcarpetas, Flujo::soltarCarpeta}) {
            SCOPED_TRACE(NombreFlujo(flujo));
            e = Analisis{};
            p = PantallaHostil{};
            bool hecho = false;
            if (flujo == Flujo::soltarCarpeta) {
                SoltarEnProyectos(ch, {"D:\\P"});
                hecho = !e.proyectos.empty();
            } else {
                e.subcarpetas = flujo == Flujo::abrirConSubcarpetas;
                hecho = AbrirProyecto(ch, "D:\\P\\Tema.vip");
            }
            ASSERT_TRUE(hecho);
            EXPECT_FALSE(p.descodificando);
            EXPECT_TRUE(p.errores.empty());
            Lineas esperados = {"D:\\P\\Tema.vip"};
            if (flujo != Flujo::abrir) esperados.push_back(dosCerca + "\\Hondo.vip");
            EXPECT_EQ(corto(proyectos()), corto(esperados));
            // usa.wav is Hondo.vip's, also when list 3 leaves that project out.
            EXPECT_EQ(corto(e.noUtilizados),
                      corto({base + "\\viejo.wav", dosCerca + "\\cerca.wav"}));
            for (const auto& ruta : e.revision.lineas) {
                EXPECT_TRUE(nativo.existeArchivo(ruta))
                    << "offered, yet not reachable: " << corto({ruta})[0];
            }
            EXPECT_EQ(antes.diferencias(fotoHonda()), "");
        }
    }
}

// ---------------------------------------------------------------------------------------
// Project files of odd sizes

TEST_F(CarpetasHostilesTest, ProjectsOfNoSizeOfHeaderSizeOrThatAreFoldersAreRefused) {
    proyecto("P\\Tema.vip", {"D:\\P\\a.wav"});
    dir.crear("P\\a.wav", "a");
    dir.crear("P\\b.wav", "b");
    dir.crear("P\\Cero.vip", "");
    dir.crear("P\\Corto.vip", vip({"D:\\P\\b.wav"}).substr(0, 97));
    dir.crear("P\\Carpeta.vip\\dentro.wav", "en una carpeta con nombre de proyecto");
    dir.crear("P\\Carpeta.vip\\Hijo.vip", vip({"D:\\P\\b.wav"}));
    const FotoArbol antes = foto();

    // Beside a good project they are skipped, in every workflow.
    for (const Flujo flujo : {Flujo::abrir, Flujo::abrirConSubcarpetas, Flujo::soltarCarpeta}) {
        SCOPED_TRACE(NombreFlujo(flujo));
        ASSERT_TRUE(correr(flujo, "D:\\P\\Tema.vip", "D:\\P"));
        comprobarFinSano();
        Lineas esperados = {"D:\\P\\Tema.vip"};
        // The folder named like a project is walked like any folder.
        if (flujo != Flujo::abrir) esperados.push_back("D:\\P\\Carpeta.vip\\Hijo.vip");
        EXPECT_EQ(proyectos(), esperados);
        // b.wav is Hijo.vip's, whether list 3 holds that project or not.
        EXPECT_EQ(e.noUtilizados, (Lineas{"D:\\P\\Carpeta.vip\\dentro.wav"}));
        EXPECT_EQ(e.proyectosFueraDeLista, flujo == Flujo::abrir ? 1 : 0);
        EXPECT_EQ(antes.diferencias(foto()), "");
    }
    // Opened on their own, each gets the warning and nothing else.
    for (const char* ruta :
         {"D:\\P\\Cero.vip", "D:\\P\\Corto.vip", "D:\\P\\Carpeta.vip", "D:\\P\\Carpeta.vip\\"}) {
        SCOPED_TRACE(ruta);
        EXPECT_FALSE(correr(Flujo::abrir, ruta, ""));
        EXPECT_EQ(p.textoDecode, kAvisoSinAudio);
        EXPECT_TRUE(p.textDecodeVisible);
        EXPECT_TRUE(e.proyectos.empty() && e.referenciasDelProyecto.empty() &&
                    e.noUtilizados.empty());
        EXPECT_FALSE(p.descodificando);
    }
    EXPECT_EQ(antes.diferencias(foto()), "");
}

// A sparse project a little over 2 GiB whose only path and end marker lie past byte 2^31,
// where a 32-bit position would have wrapped.
void crearEnorme(const fs::path& ruta, const std::string& referencia) {
    constexpr std::uint64_t kDosGiB = std::uint64_t{1} << 31;
    const std::string cola = referencia + '\0' + "LIST\x10\0\0\0mdrl"s;
    const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t(kDosGiB + 4096)), 0);
    ASSERT_EQ(::pwrite(fd, "Enorme\0", 7, 96), 7);
    ASSERT_EQ(::pwrite(fd, cola.data(), cola.size(), off_t(kDosGiB + 10)), ssize_t(cola.size()));
    ::close(fd);
}

TEST_F(CarpetasHostilesTest, AProjectOfTwoGibibytesIsReadPastItsThirtyFirstBit) {
    proyecto("P\\Tema.vip", {"D:\\P\\a.wav"});
    dir.crear("P\\a.wav", "a");
    dir.crear("P\\lejano.wav", "usado por el proyecto enorme");
    dir.crear("P\\viejo.wav", "v");
    crearEnorme(dir.nativo("P\\Enorme.vip"), "D:\\P\\lejano.wav");
    const FotoArbol antes = foto();

    const auto inicio = std::chrono::steady_clock::now();
    ASSERT_TRUE(correr(Flujo::abrir, "D:\\P\\Tema.vip", ""));
    const std::chrono::duration<double> lapso = std::chrono::steady_clock::now() - inicio;
    std::printf("open beside a 2 GiB project: %.2f s\n", lapso.count());
    comprobarFinSano();
    EXPECT_EQ(proyectos(), (Lineas{"D:\\P\\Enorme.vip", "D:\\P\\Tema.vip"}));
    EXPECT_EQ(e.referenciasUsadas, (Lineas{"1 --> D:\\P\\Enorme.vip", "D:\\P\\lejano.wav",
                                           "2 --> D:\\P\\Tema.vip", "D:\\P\\a.wav"}));
    EXPECT_EQ(e.noUtilizados, Lineas{"D:\\P\\viejo.wav"});
    EXPECT_EQ(antes.diferencias(foto()), "");

    // Without the right to read it, it is refused at once, not walked byte by byte.
    ::chmod(dir.nativo("P\\Enorme.vip").c_str(), 0);
    const FotoArbol cerrado = foto();
    std::chrono::duration<double> cerradoLapso{};
    {
        SinPrivilegios sin;
        if (!sin.activo()) GTEST_SKIP() << "the capabilities could not be dropped";
        const auto otraVez = std::chrono::steady_clock::now();
        ASSERT_TRUE(correr(Flujo::abrir, "D:\\P\\Tema.vip", ""));
        cerradoLapso = std::chrono::steady_clock::now() - otraVez;
    }
    std::printf("open beside an unreadable 2 GiB project: %.2f s\n", cerradoLapso.count());
    EXPECT_EQ(proyectos(), Lineas{"D:\\P\\Tema.vip"});
    EXPECT_EQ(e.noUtilizados, (Lineas{"D:\\P\\lejano.wav", "D:\\P\\viejo.wav"}));
    EXPECT_EQ(cerrado.diferencias(foto()), "");
}

// ---------------------------------------------------------------------------------------
// Projects that change between their discovery and their reading

// The real file system, which changes one project file the moment the engine first lists its
// folder or first reads it; then the engine goes on with what it had already seen.
class SistemaArchivosCambiante : public SistemaArchivosNativo {
public:
    enum class Momento { alListar, alLeer, alSegundaLectura };

    SistemaArchivosCambiante(MapaUnidades mapa, std::string objetivo, Momento momento,
                             std::function<void()> cambio)
        : SistemaArchivosNativo(std::move(mapa)),
          objetivo_(std::move(objetivo)),
          momento_(momento),
          cambio_(std::move(cambio)) {}

    std::optional<std::vector<Entrada>> listar(std::string_view carpeta) override {
        auto entradas = SistemaArchivosNativo::listar(carpeta);
        std::string_view suya = objetivo_;
        suya = suya.substr(0, suya.rfind('\\'));
        while (carpeta.ends_with('\\')) carpeta.remove_suffix(1);
        if (momento_ == Momento::alListar && carpeta == suya) cambiar();
        return entradas;
    }
    std::optional<std::string> leer(std::string_view ruta, std::uint64_t desde,
                                    std::size_t maximo) override {
        if (ruta == objetivo_) {
            ++lecturas_;
            if ((momento_ == Momento::alLeer && lecturas_ == 1) ||
                (momento_ == Momento::alSegundaLectura && lecturas_ == 2)) {
                cambiar();
            }
        }
        return SistemaArchivosNativo::leer(ruta, desde, maximo);
    }

    bool cambiado() const { return hecho_; }

private:
    void cambiar() {
        if (hecho_) return;
        hecho_ = true;
        cambio_();
    }

    std::string objetivo_;
    Momento momento_;
    std::function<void()> cambio_;
    int lecturas_ = 0;
    bool hecho_ = false;
};

TEST_F(CarpetasHostilesTest, AProjectThatChangesWhileTheAnalysisRunsNeverBreaksIt) {
    using Momento = SistemaArchivosCambiante::Momento;
    // Tema uses a.wav, Otro b.wav; c.wav is unused. The same size with c.wav in place of b.wav.
    const std::string tema = vip({"D:\\P\\a.wav"}), otro = vip({"D:\\P\\b.wav"});
    const std::string usaC = vip({"D:\\P\\c.wav"});
    const auto ruta = [&](const char* nombre) { return dir.nativo(std::string("P\\") + nombre); };

    using Cambio = std::function<void(const fs::path&)>;
    const Cambio crece = [](const fs::path& r) {
        std::FILE* f = std::fopen(r.c_str(), "ab");
        const std::string mas = vip({"D:\\P\\c.wav"});
        std::fwrite(mas.data(), 1, mas.size(), f);
        std::fclose(f);
    };
    const Cambio encoge = [](const fs::path& r) { fs::resize_file(r, 120); };
    const Cambio reemplazado = [&](const fs::path& r) {
        const fs::path nuevo = r.string() + ".nuevo";
        std::FILE* f = std::fopen(nuevo.c_str(), "wb");
        std::fwrite(usaC.data(), 1, usaC.size(), f);
        std::fclose(f);
        fs::rename(nuevo, r);
    };
    const Cambio desaparece = [](const fs::path& r) { fs::remove(r); };
    const Cambio carpeta = [](const fs::path& r) {
        fs::remove(r);
        fs::create_directory(r);
    };
    const Cambio fifo = [](const fs::path& r) {
        fs::remove(r);
        ::mkfifo(r.c_str(), 0644);
    };

    struct Caso {
        const char* nombre;
        const char* objetivo;
        Cambio cambio;
        bool abierto;
        Lineas proyectos, lista4;
    };
    const Lineas ambos = {"D:\\P\\Otro.vip", "D:\\P\\Tema.vip"}, soloTema = {"D:\\P\\Tema.vip"};
    const std::vector<Caso> casos = {
        // Another project of the folder: what it had when it was listed counts.
        {"other grows", "Otro.vip", crece, true, ambos, {"D:\\P\\c.wav"}},
        {"other shrinks", "Otro.vip", encoge, true, soloTema, {"D:\\P\\b.wav", "D:\\P\\c.wav"}},
        {"other is replaced", "Otro.vip", reemplazado, true, ambos, {"D:\\P\\b.wav"}},
        {"other disappears",
         "Otro.vip",
         desaparece,
         true,
         soloTema,
         {"D:\\P\\b.wav", "D:\\P\\c.wav"}},
        {"other becomes a folder",
         "Otro.vip",
         carpeta,
         true,
         soloTema,
         {"D:\\P\\b.wav", "D:\\P\\c.wav"}},
        {"other becomes a fifo",
         "Otro.vip",
         fifo,
         true,
         soloTema,
         {"D:\\P\\b.wav", "D:\\P\\c.wav"}},
        // The project being opened.
        {"opened grows", "Tema.vip", crece, true, ambos, {"D:\\P\\c.wav"}},
        {"opened shrinks", "Tema.vip", encoge, false, {}, {}},
        {"opened is replaced", "Tema.vip", reemplazado, true, ambos, {"D:\\P\\a.wav"}},
        {"opened disappears", "Tema.vip", desaparece, false, {}, {}},
        {"opened becomes a folder", "Tema.vip", carpeta, false, {}, {}},
        {"opened becomes a fifo", "Tema.vip", fifo, false, {}, {}},
    };
    for (const auto& caso : casos) {
        for (const Momento momento : {Momento::alListar, Momento::alLeer}) {
            for (const Flujo flujo : {Flujo::abrir, Flujo::soltarCarpeta}) {
                if (flujo == Flujo::soltarCarpeta && !caso.abierto) continue;
                SCOPED_TRACE(std::string(caso.nombre) +
                             (momento == Momento::alListar ? ", when listed" : ", when read") +
                             ", " + NombreFlujo(flujo));
                for (const char* f : {"Tema.vip.nuevo", "Otro.vip.nuevo"}) fs::remove(ruta(f));
                fs::remove_all(ruta("Tema.vip"));
                fs::remove_all(ruta("Otro.vip"));
                dir.crear("P\\Tema.vip", tema);
                dir.crear("P\\Otro.vip", otro);
                for (const char* a : {"a.wav", "b.wav", "c.wav"}) {
                    dir.crear(std::string("P\\") + a, a);
                }
                std::optional<FotoArbol> trasCambio;
                SistemaArchivosCambiante cambiante(
                    dir.mapa(), "D:\\P\\" + std::string(caso.objetivo), momento, [&] {
                        caso.cambio(ruta(caso.objetivo));
                        trasCambio = foto();
                    });
                Contexto cc{e, cambiante, p};
                e = Analisis{};
                p = PantallaHostil{};
                bool abierto;
                if (flujo == Flujo::abrir) {
                    abierto = AbrirProyecto(cc, "D:\\P\\Tema.vip");
                } else {
                    SoltarEnProyectos(cc, {"D:\\P"});
                    abierto = !e.proyectos.empty();
                }
                ASSERT_TRUE(cambiante.cambiado());
                EXPECT_EQ(abierto, caso.abierto);
                EXPECT_FALSE(p.descodificando);
                EXPECT_EQ(proyectos(), caso.proyectos);
                EXPECT_EQ(e.noUtilizados, caso.lista4);
                if (!caso.abierto) {
                    EXPECT_EQ(p.textoDecode, kAvisoSinAudio);
                }
                ASSERT_TRUE(trasCambio);
                EXPECT_EQ(trasCambio->diferencias(foto()), "");
            }
        }
    }
}

TEST_F(CarpetasHostilesTest, ALargeProjectCutShortBetweenTwoPiecesEndsItsReadQuietly) {
    // Larger than what an analysis keeps in memory, so it is read in pieces, and cut to a
    // fraction of its size after the first piece: the rest is simply not there.
    constexpr std::uint64_t MiB = 1 << 20;
    proyecto("P\\Tema.vip", {"D:\\P\\a.wav"});
    dir.crear("P\\a.wav", "a");
    dir.crear("P\\b.wav", "b");
    const fs::path grande = dir.nativo("P\\Grande.vip");
    {
        const int fd = ::open(grande.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t(80 * MiB)), 0);
        ASSERT_EQ(::pwrite(fd, "Grande\0", 7, 96), 7);
        const std::string cola = "D:\\P\\b.wav\0LIST\x10\0\0\0mdrl"s;
        ASSERT_EQ(::pwrite(fd, cola.data(), cola.size(), off_t(60 * MiB)), ssize_t(cola.size()));
        ::close(fd);
    }
    std::optional<FotoArbol> trasCambio;
    SistemaArchivosCambiante cambiante(dir.mapa(), "D:\\P\\Grande.vip",
                                       SistemaArchivosCambiante::Momento::alSegundaLectura, [&] {
                                           fs::resize_file(grande, 20 * MiB);
                                           trasCambio = foto();
                                       });
    Contexto cc{e, cambiante, p};
    ASSERT_TRUE(AbrirProyecto(cc, "D:\\P\\Tema.vip"));
    ASSERT_TRUE(cambiante.cambiado());
    EXPECT_EQ(proyectos(), Lineas{"D:\\P\\Tema.vip"});
    EXPECT_EQ(e.noUtilizados, Lineas{"D:\\P\\b.wav"});
    ASSERT_TRUE(trasCambio);
    EXPECT_EQ(trasCambio->diferencias(foto()), "");
}

}  // namespace
}  // namespace tarvel
