// The project index: a take that a project of another folder or drive uses is never offered,
// and so never deleted by a direct run, whatever happened to the index meanwhile. Each case
// lays out an archive on two drives of the real file system, with the index in a cache
// folder of its own, analyses as a person would, deletes every marked file without a backup
// and looks at the disk.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "cleanup/core/borrado.h"
#include "engine/flujos.h"
#include "engine/indice_proyectos.h"
#include "engine/sistema_archivos_nativo.h"
#include "tests/cleanup/core/dobles.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/constructor_vip.h"
#include "tests/support/pantalla_presentada.h"
#include "tests/support/sin_privilegios.h"

namespace tarvel {
namespace {

namespace fs = std::filesystem;

const std::string kAvisoOtros =
    " >>> AVISO <<<   1 archivos los usan proyectos de otras carpetas: no se ofrecen para borrar";
const std::string kCambiados = " >> Proyectos cambiados, nada borrado: vuelva a analizar << ";

// D: and E: are two folders, both roots of the index; F: is D: again under another letter,
// as a second dosdevices link to one disk would be, and no root.
class Archivo {
public:
    Archivo() {
        indice->archivo = ArchivoIndice(cache.raiz());
        indice->raices = {'D', 'E'};
        estado.indice = indice;
    }

    void proyecto(const std::string& rel, const Lista& rutas,
                  prueba::CarpetaTemporal* en = nullptr) {
        (en ? *en : d).crear(rel, prueba::ProyectoCon(rutas));
    }
    void audio(const std::string& rel) { d.crear(rel, "RIFF " + rel); }
    bool existe(const std::string& rel) const { return fs::exists(d.nativo(rel)); }

    bool abrir(const std::string& proyecto) {
        pantalla = prueba::PantallaPresentada(estado);
        return AbrirProyecto(analisis, proyecto);
    }

    // Every marked file of the review deleted, with no backup: what a careless person does.
    void borrarSinCopia() {
        opciones.borrarMarcados = true;
        prueba::Correr(contexto, estado, opciones, ruta);
    }

    // The projects the index holds now, as a program started later would find them.
    Lista indexados() const {
        Lista rutas;
        auto almacen = AlmacenIndice::Abrir(indice->archivo);
        if (almacen) almacen->recorrer([&](const ProyectoIndexado& p) { rutas.push_back(p.ruta); });
        std::sort(rutas.begin(), rutas.end());
        return rutas;
    }

    prueba::CarpetaTemporal d, e, cache;
    MapaUnidades mapa = [this] {
        MapaUnidades m;
        m.asignar('D', d.raiz());
        m.asignar('E', e.raiz());
        m.asignar('F', d.raiz());
        return m;
    }();
    SistemaArchivosNativo nativo{mapa};
    std::shared_ptr<IndiceProyectos> indice = std::make_shared<IndiceProyectos>();
    Analisis estado;
    prueba::PantallaPresentada pantalla{estado};
    std::stop_source parada;
    Contexto analisis{estado, nativo, pantalla, parada.get_token()};
    prueba::VentanasDePrueba ventanas;
    OpcionesBorrado opciones;
    std::string ruta;
    ContextoBorrado contexto{nativo, ventanas};
};

// The old session: its project uses a.wav; b.wav is a take only later projects use.
void SesionVieja(Archivo& a) {
    a.proyecto("Viejo\\Tema.vip", {"D:\\Viejo\\a.wav"});
    for (auto f : {"Viejo\\a.wav", "Viejo\\b.wav", "Viejo\\suelta.wav"}) a.audio(f);
}

struct Caso {
    const char* nombre;
    std::function<void(Archivo&)> preparar;
    std::function<void(Archivo&)> analizar;
    Lista lista4;
    Lista usadoPor;  // the project that keeps b.wav, when one does
    std::vector<std::string> usados;
    std::vector<std::string> sueltos;
};

const std::vector<Caso>& Casos() {
    static const std::vector<Caso> casos = {
        {"a project saved as into a new folder still uses a take of the old one",
         [](Archivo& a) {
             a.proyecto("Nuevo\\Tema.vip", {"D:\\Viejo\\b.wav", "D:\\Nuevo\\c.wav"});
         },
         [](Archivo& a) {
             ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip"));
             EXPECT_EQ(a.pantalla.textoDecode, kAvisoOtros);
             EXPECT_EQ(a.pantalla.presentada.LabelErase[1].texto,
                       "Archivos no utilizados: 1     Duplicados: 0    Total: 1");
         },
         {"D:\\Viejo\\suelta.wav"},
         {"D:\\Nuevo\\Tema.vip"},
         {"Viejo\\a.wav", "Viejo\\b.wav"},
         {"Viejo\\suelta.wav"}},

        {"a project on another drive names the take in other letters and with a step back",
         [](Archivo& a) { a.proyecto("Proy\\OTRO.VIP", {"d:\\viejo\\..\\VIEJO\\\\B.WAV"}, &a.e); },
         [](Archivo& a) { ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip")); },
         {"D:\\Viejo\\suelta.wav"},
         {"E:\\Proy\\OTRO.VIP"},
         {"Viejo\\a.wav", "Viejo\\b.wav"},
         {"Viejo\\suelta.wav"}},

        {"a project on another drive names the take with trailing dots and forward slashes",
         [](Archivo& a) { a.proyecto("Proy\\Otro.vip", {"D:\\Viejo. /b.wav"}, &a.e); },
         [](Archivo& a) { ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip")); },
         {"D:\\Viejo\\suelta.wav"},
         {"E:\\Proy\\Otro.vip"},
         {"Viejo\\a.wav", "Viejo\\b.wav"},
         {"Viejo\\suelta.wav"}},

        {"a project on another drive reaches the take through a letter that is no root",
         [](Archivo& a) { a.proyecto("Proy\\Otro.vip", {"F:\\Viejo\\b.wav"}, &a.e); },
         [](Archivo& a) { ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip")); },
         {"D:\\Viejo\\suelta.wav"},
         {"E:\\Proy\\Otro.vip"},
         {"Viejo\\a.wav", "Viejo\\b.wav"},
         {"Viejo\\suelta.wav"}},

        {"a backup project elsewhere, \"Incluir Vip_BAK\" clear: its take is offered",
         [](Archivo& a) { a.proyecto("Otra\\Tema_BAK.vip", {"D:\\Viejo\\b.wav"}); },
         [](Archivo& a) { ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip")); },
         {"D:\\Viejo\\b.wav", "D:\\Viejo\\suelta.wav"},
         {},
         {"Viejo\\a.wav"},
         {"Viejo\\b.wav", "Viejo\\suelta.wav"}},

        {"a backup project elsewhere, \"Incluir Vip_BAK\" ticked: its take is kept",
         [](Archivo& a) { a.proyecto("Otra\\Tema_BAK.vip", {"D:\\Viejo\\b.wav"}); },
         [](Archivo& a) {
             a.estado.bak = true;
             a.estado.subcarpetas = true;
             ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip"));
         },
         {"D:\\Viejo\\suelta.wav"},
         {"D:\\Otra\\Tema_BAK.vip"},
         {"Viejo\\a.wav", "Viejo\\b.wav"},
         {"Viejo\\suelta.wav"}},

        {"an unreadable project above the session: nothing under it starts marked",
         [](Archivo& a) {
             a.proyecto("Cerrado.vip", {"D:\\Viejo\\b.wav"});
             ::chmod(a.d.nativo("Cerrado.vip").c_str(), 0);
         },
         [](Archivo& a) {
             prueba::SinPrivilegios sin;
             if (!sin.activo()) GTEST_SKIP() << "no se pudieron quitar los privilegios";
             ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip"));
             EXPECT_EQ(a.estado.revision.marcas, (std::vector<bool>{false, false}));
             EXPECT_EQ(a.pantalla.textoDecode,
                       " >>> AVISO <<<   No se pudo leer el proyecto: D:\\Cerrado.vip");
         },
         {"D:\\Viejo\\b.wav", "D:\\Viejo\\suelta.wav"},
         {},
         {"Viejo\\a.wav", "Viejo\\b.wav", "Viejo\\suelta.wav"},
         {}},
    };
    return casos;
}

TEST(Indice, NoTakeAProjectOfAnyRootUsesIsOfferedOrDeleted) {
    for (const Caso& caso : Casos()) {
        SCOPED_TRACE(caso.nombre);
        Archivo a;
        SesionVieja(a);
        caso.preparar(a);
        caso.analizar(a);
        if (::testing::Test::IsSkipped()) continue;
        EXPECT_EQ(a.estado.noUtilizados, caso.lista4);
        EXPECT_EQ(a.estado.revision.lineas, caso.lista4);
        if (caso.usadoPor.empty()) {
            EXPECT_TRUE(a.indice->usadosPorOtros.empty());
        } else {
            ASSERT_EQ(a.indice->usadosPorOtros.size(), 1u);
            EXPECT_EQ(a.indice->usadosPorOtros[0].first, "D:\\Viejo\\b.wav");
            EXPECT_EQ(a.indice->usadosPorOtros[0].second, caso.usadoPor);
        }
        a.borrarSinCopia();
        for (const auto& usado : caso.usados) EXPECT_TRUE(a.existe(usado)) << usado;
        for (const auto& suelto : caso.sueltos) EXPECT_FALSE(a.existe(suelto)) << suelto;
    }
}

// Without the index the same archive offers the take: the index, not some other rule, is
// what keeps it.
TEST(Indice, WithoutTheIndexOnlyTheAnalysedFoldersProtect) {
    Archivo a;
    SesionVieja(a);
    a.proyecto("Nuevo\\Tema.vip", {"D:\\Viejo\\b.wav"});
    a.estado.indice.reset();
    ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip"));
    EXPECT_EQ(a.estado.noUtilizados, (Lista{"D:\\Viejo\\b.wav", "D:\\Viejo\\suelta.wav"}));
}

TEST(Indice, ProjectsChangedAddedAndRemovedBetweenRefreshes) {
    Archivo a;
    SesionVieja(a);
    a.audio("Viejo\\c.wav");
    a.proyecto("Otra\\Usa.vip", {"D:\\Viejo\\b.wav"});
    a.proyecto("Otra\\Cambia.vip", {"D:\\Viejo\\a.wav"});
    ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip"));
    EXPECT_EQ(a.estado.noUtilizados, (Lista{"D:\\Viejo\\c.wav", "D:\\Viejo\\suelta.wav"}));

    // Between two analyses: the removed project no longer keeps b.wav, the changed one now
    // keeps c.wav, the added one keeps suelta.wav.
    fs::remove(a.d.nativo("Otra\\Usa.vip"));
    a.proyecto("Otra\\Cambia.vip", {"D:\\Viejo\\a.wav", "D:\\Viejo\\c.wav"});
    a.proyecto("Nueva\\Llega.vip", {"D:\\Viejo\\suelta.wav"}, &a.e);
    ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip"));
    EXPECT_EQ(a.estado.noUtilizados, Lista{"D:\\Viejo\\b.wav"});
    EXPECT_EQ(a.indexados(),
              (Lista{"D:\\Otra\\Cambia.vip", "D:\\Viejo\\Tema.vip", "E:\\Nueva\\Llega.vip"}));

    // Between the analysis and the run: a project saved meanwhile takes b.wav up again.
    a.proyecto("Otra\\Cambia.vip", {"D:\\Viejo\\a.wav", "D:\\Viejo\\c.wav", "D:\\Viejo\\b.wav"});
    fs::last_write_time(
        a.d.nativo("Otra\\Cambia.vip"),
        fs::last_write_time(a.d.nativo("Otra\\Cambia.vip")) + std::chrono::hours(1));
    a.borrarSinCopia();
    EXPECT_EQ(a.ventanas.resultado, kCambiados);
    EXPECT_TRUE(a.existe("Viejo\\b.wav"));

    // Analysed again, b.wav is kept; a project that appears meanwhile and uses nothing
    // offered stops nothing.
    ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip"));
    EXPECT_TRUE(a.estado.noUtilizados.empty());
    a.audio("Viejo\\nueva.wav");
    a.audio("Viejo\\otra.wav");
    a.proyecto("Nueva\\Ajena.vip", {"E:\\Nueva\\x.wav"}, &a.e);
    ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip"));
    EXPECT_EQ(a.estado.noUtilizados, (Lista{"D:\\Viejo\\nueva.wav", "D:\\Viejo\\otra.wav"}));
    a.proyecto("Nueva\\Otra.vip", {"E:\\Nueva\\y.wav"}, &a.e);
    a.borrarSinCopia();
    EXPECT_FALSE(a.existe("Viejo\\nueva.wav"));
    EXPECT_TRUE(a.existe("Viejo\\b.wav"));
}

// A project that could not be read is read again by the next refresh, even when its size and
// time are what they were: what failed may have been a lock, and meanwhile the index knows
// none of its takes.
TEST(Indice, AProjectUnreadableOnceIsReadAgainWhenItCanBe) {
    Archivo a;
    SesionVieja(a);
    a.proyecto("Otra\\Usa.vip", {"D:\\Viejo\\b.wav"});
    {
        prueba::SinPrivilegios sin;
        if (!sin.activo()) GTEST_SKIP() << "no se pudieron quitar los privilegios";
        ::chmod(a.d.nativo("Otra\\Usa.vip").c_str(), 0);
        ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip"));
        ::chmod(a.d.nativo("Otra\\Usa.vip").c_str(), 0644);
    }
    ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip"));
    EXPECT_EQ(a.estado.noUtilizados, Lista{"D:\\Viejo\\suelta.wav"});
    a.borrarSinCopia();
    EXPECT_TRUE(a.existe("Viejo\\b.wav"));
    EXPECT_FALSE(a.existe("Viejo\\suelta.wav"));
}

// A refresh killed in the middle leaves the index the last refresh left, whole.
TEST(Indice, AKillInTheMiddleOfARefreshLeavesTheOldIndex) {
    Archivo a;
    SesionVieja(a);
    a.proyecto("Otra\\Usa.vip", {"D:\\Viejo\\b.wav"});
    ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip"));
    const Lista antes = a.indexados();
    ASSERT_EQ(antes, (Lista{"D:\\Otra\\Usa.vip", "D:\\Viejo\\Tema.vip"}));

    // Many new projects, and the one that kept b.wav gone: a refresh has much to write.
    for (int i = 0; i < 60; ++i) {
        a.proyecto("Lote\\P" + std::to_string(100 + i) + ".vip", {"D:\\Lote\\x.wav"}, &a.e);
    }
    fs::rename(a.d.nativo("Otra\\Usa.vip"), a.d.nativo("Otra\\Usa.txt"));

    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        // The child refreshes and is killed as soon as it is told of a project being written:
        // the refresh's thread is then somewhere among the sixty, nothing kept yet.
        struct Matar : Pantalla {
            void Alerta(int, const std::string& t, bool) override {
                if (t.find(".vip") != std::string::npos) ::raise(SIGKILL);
            }
        } pantalla;
        SistemaArchivosNativo nativo(a.mapa);
        auto almacen = AlmacenIndice::Abrir(a.indice->archivo);
        if (almacen) RefrescarIndice(*almacen, nativo, {'D', 'E'}, pantalla, {});
        ::_exit(3);  // never reached when the kill came
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << estado;

    EXPECT_EQ(a.indexados(), antes);
    // The next analysis refreshes to the end; the take kept only by the vanished project is
    // offered now, the others still not.
    fs::rename(a.d.nativo("Otra\\Usa.txt"), a.d.nativo("Otra\\Usa.vip"));
    ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip"));
    EXPECT_EQ(a.estado.noUtilizados, Lista{"D:\\Viejo\\suelta.wav"});
    EXPECT_EQ(a.indexados().size(), 62u);
    a.borrarSinCopia();
    EXPECT_TRUE(a.existe("Viejo\\b.wav"));
    EXPECT_FALSE(a.existe("Viejo\\suelta.wav"));
}

// A database that is not a whole index of this version is thrown away and built anew.
TEST(Indice, ADamagedOrForeignDatabaseIsRebuilt) {
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> danos = {
        {"not a database at all",
         [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "no soy una base"; }},
        {"pages overwritten in the middle",
         [](const fs::path& p) {
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(4096);
             const std::string basura(8192, '\x5A');
             f.write(basura.data(), std::streamsize(basura.size()));
         }},
        {"cut short", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"a row's bytes changed, the pages whole",
         [](const fs::path& p) {
             // What Usa.vip names becomes another take: the database itself finds nothing
             // wrong, only the row's own sum can tell.
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             std::string bytes((std::istreambuf_iterator<char>(f)), {});
             const auto donde = bytes.find("D:\\Viejo\\b.wav");
             ASSERT_NE(donde, std::string::npos);
             f.seekp(std::streamoff(donde + 9));
             f.write("x", 1);
         }},
        {"another version",
         [](const fs::path& p) {
             // The version number is four bytes at offset 60 of the file's header.
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(60);
             f.write("\0\0\0\x63", 4);
         }},
    };
    for (const auto& [nombre, danar] : danos) {
        SCOPED_TRACE(nombre);
        Archivo a;
        SesionVieja(a);
        a.proyecto("Otra\\Usa.vip", {"D:\\Viejo\\b.wav"});
        for (int i = 0; i < 40; ++i) {
            a.proyecto("Lote\\P" + std::to_string(i) + ".vip", {"D:\\Lote\\x.wav"}, &a.e);
        }
        ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip"));
        danar(a.indice->archivo);
        ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip"));
        EXPECT_EQ(a.estado.noUtilizados, Lista{"D:\\Viejo\\suelta.wav"});
        EXPECT_EQ(a.indexados().size(), 42u);
        a.borrarSinCopia();
        EXPECT_TRUE(a.existe("Viejo\\b.wav"));
        EXPECT_FALSE(a.existe("Viejo\\suelta.wav"));
    }
}

// Another program holds the index's write lock and never lets go: after a short wait the
// analysis builds an index of its own rather than wait, or go on, without one.
TEST(Indice, AnIndexLockedByAnotherProgramIsRebuilt) {
    Archivo a;
    SesionVieja(a);
    a.proyecto("Otra\\Usa.vip", {"D:\\Viejo\\b.wav"});
    ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip"));

    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        auto almacen = AlmacenIndice::Abrir(a.indice->archivo);
        const char listo = almacen && almacen->empezar() ? 'S' : 'N';
        if (::write(tubo[1], &listo, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    char listo = 0;
    ASSERT_EQ(::read(tubo[0], &listo, 1), 1);
    ASSERT_EQ(listo, 'S');

    const bool abierto = a.abrir("D:\\Viejo\\Tema.vip");
    ::kill(hijo, SIGKILL);
    ::waitpid(hijo, nullptr, 0);
    ::close(tubo[0]);
    ::close(tubo[1]);
    ASSERT_TRUE(abierto);
    EXPECT_EQ(a.estado.noUtilizados, Lista{"D:\\Viejo\\suelta.wav"});
    EXPECT_FALSE(a.estado.revision.lineas.empty());
    a.borrarSinCopia();
    EXPECT_TRUE(a.existe("Viejo\\b.wav"));
    EXPECT_FALSE(a.existe("Viejo\\suelta.wav"));
}

// No index can be kept (the cache folder is a file): list 4 is shown, never offered.
TEST(Indice, AnIndexThatCannotBeKeptOffersNothing) {
    Archivo a;
    SesionVieja(a);
    a.cache.crear("bloqueo", "");
    a.indice->archivo = a.cache.raiz() / "bloqueo" / "indice.sqlite";
    ASSERT_TRUE(a.abrir("D:\\Viejo\\Tema.vip"));
    EXPECT_EQ(a.estado.noUtilizados, (Lista{"D:\\Viejo\\b.wav", "D:\\Viejo\\suelta.wav"}));
    EXPECT_TRUE(a.estado.revision.lineas.empty());
    EXPECT_FALSE(a.estado.visible.CommandBorrado);
    EXPECT_EQ(a.pantalla.textoDecode,
              " >>> AVISO <<<   No se pudo actualizar el \xEDndice de proyectos: la lista 4 no "
              "se ofrece para borrar");
    a.borrarSinCopia();
    EXPECT_TRUE(a.existe("Viejo\\b.wav"));
    EXPECT_TRUE(a.existe("Viejo\\suelta.wav"));
}

// A refresh reads on a thread of its own: the thread that asked for it (the window's) keeps
// answering while one project takes its time to come off the disk.
TEST(Indice, TheAskingThreadKeepsAnsweringWhileAProjectIsRead) {
    Archivo a;
    SesionVieja(a);
    a.proyecto("Otra\\Lento.vip", {"D:\\Viejo\\b.wav"});
    std::atomic<int> cesiones = 0;
    // The slow project comes off the disk once the asking thread has yielded five times, or
    // after two seconds when nothing yields meanwhile.
    struct DiscoLento : SistemaArchivosNativo {
        DiscoLento(const MapaUnidades& m, std::atomic<int>& n)
            : SistemaArchivosNativo(m), cesiones(n) {}
        std::optional<std::string> leer(std::string_view ruta, std::uint64_t desde,
                                        std::size_t maximo) override {
            if (ruta.ends_with("Lento.vip")) {
                for (int i = 0; i < 2000 && cesiones < 5; ++i) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                respondio = cesiones >= 5;
            }
            return SistemaArchivosNativo::leer(ruta, desde, maximo);
        }
        std::atomic<int>& cesiones;
        std::atomic<bool> respondio = false;
    } disco(a.mapa, cesiones);
    struct Contadora : Pantalla {
        explicit Contadora(std::atomic<int>& n) : cesiones(n) {}
        void ceder() override { ++cesiones; }
        std::atomic<int>& cesiones;
    } pantalla(cesiones);

    auto almacen = AlmacenIndice::Abrir(a.indice->archivo);
    ASSERT_TRUE(almacen);
    EXPECT_EQ(RefrescarIndice(*almacen, disco, {'D'}, pantalla, {}), Refresco::hecho);
    EXPECT_TRUE(disco.respondio);
    EXPECT_EQ(a.indexados(), (Lista{"D:\\Otra\\Lento.vip", "D:\\Viejo\\Tema.vip"}));
}

// A cancel during the refresh leaves list 4 shown and not offered, as a cancelled analysis.
TEST(Indice, ACancelledRefreshOffersNothing) {
    Archivo a;
    SesionVieja(a);
    a.proyecto("Otra\\Usa.vip", {"D:\\Viejo\\b.wav"});
    a.pantalla.alCeder = [&a](std::int64_t) {
        if (a.pantalla.textoDecode.starts_with("Actualizando el \xEDndice"))
            a.parada.request_stop();
    };
    AbrirProyecto(a.analisis, "D:\\Viejo\\Tema.vip");
    EXPECT_TRUE(a.estado.referenciasUsadasIncompletas);
    EXPECT_TRUE(a.estado.revision.lineas.empty());
    EXPECT_TRUE(a.indexados().empty());
    a.borrarSinCopia();
    EXPECT_TRUE(a.existe("Viejo\\b.wav"));
    EXPECT_TRUE(a.existe("Viejo\\suelta.wav"));
}

TEST(Indice, DefaultRootsLeaveOutTheSystemDrives) {
    MapaUnidades m;
    m.asignar('C', "/tmp");
    m.asignar('D', "/tmp");
    m.asignar('Q', "/");
    m.asignar('Z', "/");
    EXPECT_EQ(RaicesPorDefecto(m), std::vector<char>{'D'});
}

}  // namespace
}  // namespace tarvel
