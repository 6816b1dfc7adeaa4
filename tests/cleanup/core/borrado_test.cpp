#include "cleanup/core/borrado.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/sistema_archivos_nativo.h"
#include "tests/cleanup/core/dobles.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/sistema_archivos_con_fallos.h"

namespace tarvel {
namespace {

using prueba::Operacion;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr FechaHora kMomento{3, 11, 2009, 21, 7, 45};
const std::string kExito = " >> Se han efectuado todas las operaciones << ";

std::string Nombre(std::string_view rel) {
    return std::string(rel.substr(rel.rfind('\\') + 1));
}

// A fresh folder as drive D:, the state and the windows of one run.
struct Banco {
    Banco() { estado.DirVip = "D:\\Sesiones\\"; }

    // A line of the review list, with bytes of its own on disk unless `enDisco` is clear.
    void revisar(const std::string& rel, bool marcado = true, bool enDisco = true) {
        const std::string bytes = "audio de " + rel;
        if (enDisco) dir.crear(rel, bytes);
        estado.revisionBorrar.push_back("D:\\" + rel);
        estado.revisionMarcas.push_back(marcado);
        if (enDisco) originales.push_back({rel, bytes});
    }
    void inventariar(const std::string& rel, bool enDisco = true) {
        if (enDisco) dir.crear(rel, "picos");
        estado.List1.push_back("D:\\" + rel);
    }
    std::vector<std::string> borrar() {
        std::vector<std::string> rutas;
        for (const auto& c : BorrarSeleccionados(contexto, LineasDeRevision(estado)).conservados)
            rutas.push_back(c.ruta);
        return rutas;
    }

    // The path lines of a log; nothing when there is no log.
    Lista lineasLog(const std::string& carpeta) {
        const std::string rel = carpeta + "\\Archivos_Borrados.log";
        if (!dir.existe(rel)) return {};
        const std::string texto = dir.contenido(rel);
        if (texto.empty()) return {};  // created, but the header never arrived
        EXPECT_TRUE(texto.starts_with(CabeceraLog(kMomento))) << texto;
        Lista lineas;
        for (std::size_t i = CabeceraLog(kMomento).size(); i < texto.size();) {
            const auto fin = texto.find("\r\n", i);
            EXPECT_NE(fin, std::string::npos) << "a line without its CR LF";
            if (fin == std::string::npos) break;
            lineas.push_back(texto.substr(i, fin - i));
            i = fin + 2;
        }
        return lineas;
    }

    // The safety rule of a backup run: every review file that is gone has its very bytes in
    // the backup folder and its line in the log, on the disk before it went; the log names
    // nothing else.
    void comprobarNadaPerdido(const std::string& carpeta = "Back") {
        Lista idos;
        for (const auto& [rel, bytes] : originales) {
            if (dir.existe(rel)) continue;
            idos.push_back("D:\\" + rel);
            EXPECT_EQ(dir.contenido(carpeta + "\\" + Nombre(rel)), bytes) << rel;
        }
        EXPECT_EQ(lineasLog(carpeta), idos);
        const std::string log = "D:\\" + carpeta + "\\Archivos_Borrados.log";
        const auto& diario = fs.diario();
        for (auto b = diario.begin(); b != diario.end(); ++b) {
            const bool deLaLista =
                std::any_of(originales.begin(), originales.end(),
                            [&](const auto& o) { return "D:\\" + o.first == b->ruta; });
            if (b->operacion != Operacion::borrar || !deLaLista) continue;
            EXPECT_TRUE(std::any_of(diario.begin(), b,
                                    [&](const auto& l) {
                                        return l.operacion == Operacion::anadir && l.ruta == log &&
                                               l.bytes == b->ruta + "\r\n";
                                    }))
                << b->ruta << " was deleted before its log line was on the disk";
        }
    }

    prueba::CarpetaTemporal dir;
    SistemaArchivosNativo nativo{dir.mapa()};
    prueba::SistemaArchivosConFallos fs{nativo};
    Estado estado;
    prueba::VentanasDePrueba ventanas;
    OpcionesBorrado opciones;
    std::string ruta;
    ContextoBorrado contexto{estado, fs, ventanas, opciones, ruta, [] { return kMomento; }};
    std::vector<std::pair<std::string, std::string>> originales;
};

class BorradoTest : public ::testing::Test, public Banco {};

TEST_F(BorradoTest, BackupRunCopiesEveryLineAndDeletesTheMarkedAudioOfEveryType) {
    revisar("Sesiones\\Toma1.wav");
    revisar("Sesiones\\Canci\xF3n.MP3");
    revisar("Sesiones\\Guardar.wav", false);
    revisar("Sesiones\\Sub\\Bajo.flac");
    revisar("Sesiones\\Pista.wma");
    revisar("Sesiones\\Pista.m4a");
    revisar("Sesiones\\Falta.ogg", true, false);
    revisar("Sesiones\\Coro.aif");
    opciones.CheckBorrar = opciones.CheckBackup = true;

    EXPECT_THAT(borrar(), IsEmpty());

    EXPECT_EQ(ruta, "D:\\Back");
    EXPECT_EQ(dir.contenido("Back\\Archivos_Borrados.log"),
              "Archivos borrados  03/11/2009 a las 21:07:45\r\n" + std::string(61, '-') +
                  "\r\nD:\\Sesiones\\Toma1.wav\r\nD:\\Sesiones\\Canci\xF3n.MP3\r\n"
                  "D:\\Sesiones\\Sub\\Bajo.flac\r\nD:\\Sesiones\\Pista.wma\r\n"
                  "D:\\Sesiones\\Pista.m4a\r\nD:\\Sesiones\\Coro.aif\r\n");
    EXPECT_TRUE(dir.existe("Sesiones\\Guardar.wav"));
    EXPECT_TRUE(dir.existe("Back\\Guardar.wav"));
    comprobarNadaPerdido();
    EXPECT_EQ(ventanas.labelInfo, kExito);
    EXPECT_TRUE(ventanas.labelInfoVisible);
    EXPECT_THAT(std::vector(ventanas.eventos.begin(), ventanas.eventos.begin() + 2),
                ElementsAre("verLabelInfo 0", "verCmdBorrar 0"));
    EXPECT_THAT(std::vector(ventanas.eventos.end() - 5, ventanas.eventos.end()),
                ElementsAre("LabelInfo " + kExito, "verLabelInfo 1", "verBarra 0", "verCmdHecho 0",
                            "verSalir 1"));
}

TEST(BorradoDirectoTest, DeletesEveryMarkedFileThatExistsWhateverItsType) {
    for (const bool simulado : {false, true}) {
        SCOPED_TRACE(simulado ? "simulado" : "real");
        Banco b;
        for (const char* n : {"Toma1.wav", "Pista.wma", "Raro.h2", "Bloqueada.wav"}) {
            b.revisar(std::string("S\\") + n);
        }
        b.revisar("S\\Guardar.wav", false);
        b.revisar("S\\Falta.wav", true, false);
        b.fs.fallar({Operacion::borrar}, "Bloqueada", std::errc::permission_denied);
        b.opciones = {.CheckBorrar = true, .CheckBorrado = simulado};

        const auto conservados =
            BorrarSeleccionados(b.contexto, LineasDeRevision(b.estado)).conservados;

        for (const char* n : {"Toma1.wav", "Pista.wma", "Raro.h2"}) {
            EXPECT_EQ(b.dir.existe(std::string("S\\") + n), simulado) << n;
        }
        EXPECT_TRUE(b.dir.existe("S\\Guardar.wav"));
        EXPECT_TRUE(b.dir.existe("S\\Bloqueada.wav"));
        EXPECT_FALSE(b.dir.existe("Back"));
        EXPECT_EQ(b.ruta, "");
        EXPECT_TRUE(b.ventanas.salirVisible);
        if (simulado) {
            EXPECT_THAT(conservados, IsEmpty());
            EXPECT_TRUE(b.ventanas.labelInfoVisible);
            EXPECT_THAT(b.ventanas.labelInfo,
                        ::testing::StartsWith(" >> Simulaci\xF3n: 4 archivos se "
                                              "habr\xED"
                                              "an borrado ("));
        } else {
            ASSERT_EQ(conservados.size(), 1u);
            EXPECT_EQ(conservados[0].ruta, "D:\\S\\Bloqueada.wav");
            EXPECT_EQ(conservados[0].motivo, "no se pudo borrar (acceso denegado)");
            EXPECT_EQ(b.ventanas.labelInfo, " >> Terminado: 1 archivos no se han borrado << ");
        }
    }
}

TEST_F(BorradoTest, SideFilesGoWithoutTouchingAudioOrMakingABackup) {
    revisar("Sesiones\\Old.wav");
    inventariar("Sesiones\\Toma1.h2");
    inventariar("Sesiones\\Toma1.hdp");
    inventariar("Sesiones\\Old.wav");
    inventariar("Sesiones\\Sub\\Old.HZ");
    inventariar("Sesiones\\FreezeData\\F.hgp");
    inventariar("Sesiones\\Voz.m4a");
    inventariar("Sesiones\\Falta.cue", false);
    inventariar("Sesiones\\Bloqueado.hm2");
    fs.fallar({Operacion::borrar}, "Bloqueado", std::errc::permission_denied);
    opciones.CheckBorraAsociados = true;

    borrar();

    for (const char* ido : {"Toma1.h2", "Toma1.hdp", "Sub\\Old.HZ", "FreezeData\\F.hgp"}) {
        EXPECT_FALSE(dir.existe(std::string("Sesiones\\") + ido)) << ido;
    }
    for (const char* queda : {"Old.wav", "Voz.m4a", "Bloqueado.hm2"}) {
        EXPECT_TRUE(dir.existe(std::string("Sesiones\\") + queda)) << queda;
    }
    EXPECT_EQ(ventanas.labelErase, "Se han borrado: 4 archivos asociados");
    EXPECT_EQ(estado.revisionLabelErase, ventanas.labelErase);
    EXPECT_FALSE(dir.existe("Back"));
    // The side file that would not go is told like any other file.
    EXPECT_EQ(ventanas.labelInfo, " >> Terminado: 1 archivos no se han borrado << ");
    EXPECT_TRUE(ventanas.salirVisible);

    // With no side file left the label keeps what it had.
    borrar();
    EXPECT_EQ(std::count_if(ventanas.eventos.begin(), ventanas.eventos.end(),
                            [](const auto& e) { return e.starts_with("LabelErase"); }),
              1);
}

TEST(QuitarBorradosTest, WhatARunDeletedLeavesEveryListAndTheCaptionsCountAgain) {
    for (const bool simulado : {false, true}) {
        SCOPED_TRACE(simulado ? "simulado" : "real");
        Banco b;
        b.revisar("S\\Viejo.wav");
        b.revisar("S\\Guardar.wav", false);
        b.revisar("S\\Bloqueada.wav");
        for (const char* rel : {"S\\Viejo.wav", "S\\Guardar.wav", "S\\Bloqueada.wav"}) {
            b.inventariar(rel, false);
            b.estado.ListBorrar.push_back(std::string("D:\\") + rel);
        }
        b.inventariar("S\\Viejo.h2");
        b.inventariar("S\\Voz.wav");  // used: in List1, not in list 4
        b.estado.nNoUtilizados = 4;   // one line was a repeat of another
        b.estado.LabelErase[1] = {"antes", true};
        b.estado.revisionLabelErase = "Archivos no utilizados: 3";
        b.fs.fallar({Operacion::borrar}, "Bloqueada", std::errc::permission_denied);
        b.opciones = {.CheckBorraAsociados = true, .CheckBorrar = true, .CheckBorrado = simulado};

        const ResultadoBorrado r = BorrarSeleccionados(b.contexto, LineasDeRevision(b.estado));
        QuitarBorrados(b.estado, r.borrados);

        const Estado& e = b.estado;
        if (simulado) {
            // A dry run deletes nothing, side files included.
            EXPECT_EQ(r.borrados, Lista{});
            EXPECT_EQ(e.ListBorrar.size(), 3u);
            EXPECT_EQ(e.revisionBorrar.size(), 3u);
            EXPECT_EQ(e.revisionLabelErase, "Archivos no utilizados: 3");
            EXPECT_EQ(e.LabelErase[1].texto, "antes");
            EXPECT_EQ(r.simulados, 3);  // the side file too
            continue;
        }
        EXPECT_EQ(r.borrados, (Lista{"D:\\S\\Viejo.wav", "D:\\S\\Viejo.h2"}));
        EXPECT_EQ(e.ListBorrar, (Lista{"D:\\S\\Guardar.wav", "D:\\S\\Bloqueada.wav"}));
        EXPECT_EQ(e.List1, (Lista{"D:\\S\\Guardar.wav", "D:\\S\\Bloqueada.wav", "D:\\S\\Voz.wav"}));
        // The marks stay with their lines.
        EXPECT_EQ(e.revisionBorrar, e.ListBorrar);
        EXPECT_EQ(e.revisionMarcas, (std::vector<bool>{false, true}));
        EXPECT_EQ(e.revisionLabelErase, "Archivos a borrar: 2");
        EXPECT_EQ(e.LabelErase[1].texto, "Archivos no utilizados: 3     Duplicados: 1    Total: 2");
        EXPECT_TRUE(e.LabelErase[1].visible);
    }
}

TEST_F(BorradoTest, ADefaultFolderThatExistsSendsThePersonToChooseAnother) {
    revisar("Sesiones\\Primera.wav");
    opciones.CheckBorrar = opciones.CheckBackup = true;
    borrar();
    ASSERT_TRUE(dir.existe("Back\\Archivos_Borrados.log"));
    EXPECT_EQ(ventanas.vecesCarpeta, 0);

    estado.revisionBorrar.clear();
    estado.revisionMarcas.clear();
    revisar("Sesiones\\Segunda.wav");
    ventanas.eventos.clear();
    ventanas.carpetasElegidas = {"D:\\Back", "D:\\Copia2"};  // the first exists as well
    borrar();

    EXPECT_TRUE(opciones.CheckRuta);
    EXPECT_EQ(ventanas.vecesCarpeta, 2);
    EXPECT_EQ(ruta, "D:\\Copia2");
    EXPECT_EQ(lineasLog("Copia2"), Lista{"D:\\Sesiones\\Segunda.wav"});
    EXPECT_EQ(lineasLog("Back"), Lista{"D:\\Sesiones\\Primera.wav"});
    const std::string aviso = "TextSound La carpeta por defecto : D:\\Back ya existe, elegir otra";
    EXPECT_THAT(std::vector(ventanas.eventos.begin() + 2, ventanas.eventos.begin() + 10),
                ElementsAre(aviso, "verTextSound 1", "elegirCarpeta", aviso, "verTextSound 1",
                            "elegirCarpeta", "cerrarCarpeta", "verTextSound 0"));
    EXPECT_FALSE(ventanas.textSoundVisible);
}

TEST_F(BorradoTest, BackupWithoutDeletionLeavesAnEmptyLog) {
    revisar("Sesiones\\Toma1.wav");
    opciones.CheckBackup = true;

    borrar();

    EXPECT_TRUE(dir.existe("Sesiones\\Toma1.wav"));
    EXPECT_TRUE(dir.existe("Back\\Archivos_Borrados.log"));
    EXPECT_EQ(dir.contenido("Back\\Archivos_Borrados.log"), "");
    EXPECT_FALSE(ventanas.labelInfoVisible);
}

TEST(BorradoMismoNombreTest, ASecondFileOfTheSameNameNeverReplacesTheFirstCopy) {
    for (const bool primeraMarcada : {true, false}) {
        SCOPED_TRACE(primeraMarcada ? "primera marcada" : "primera sin marcar");
        Banco caso;
        caso.revisar("Sesiones\\A\\Toma.wav", primeraMarcada);
        caso.revisar("Sesiones\\B\\Toma.wav");
        caso.opciones.CheckBorrar = caso.opciones.CheckBackup = true;

        const auto conservados =
            BorrarSeleccionados(caso.contexto, LineasDeRevision(caso.estado)).conservados;

        EXPECT_EQ(caso.dir.existe("Sesiones\\A\\Toma.wav"), !primeraMarcada);
        EXPECT_TRUE(caso.dir.existe("Sesiones\\B\\Toma.wav"));
        EXPECT_EQ(caso.dir.contenido("Back\\Toma.wav"), "audio de Sesiones\\A\\Toma.wav");
        ASSERT_EQ(conservados.size(), 1u);
        EXPECT_EQ(conservados[0].ruta, "D:\\Sesiones\\B\\Toma.wav");
        EXPECT_EQ(conservados[0].motivo, "no se pudo copiar (ya existe un archivo con ese nombre)");
        EXPECT_EQ(caso.ventanas.labelInfo, " >> Terminado: 1 archivos no se han borrado << ");
        caso.comprobarNadaPerdido();
    }
}

TEST_F(BorradoTest, TheRunWorksOnTheListsAsTheyStoodWhenItStarted) {
    revisar("Sesiones\\Toma1.wav");
    revisar("Sesiones\\Guardar.wav", false);
    revisar("Sesiones\\Toma3.wav");
    opciones.CheckBorrar = opciones.CheckBackup = true;
    ventanas.alCeder = [this] {
        // The review window's Delete key, pressed while the run yields.
        if (estado.revisionBorrar.empty()) return;
        estado.revisionBorrar.erase(estado.revisionBorrar.begin());
        estado.revisionMarcas.erase(estado.revisionMarcas.begin());
    };

    borrar();

    EXPECT_FALSE(dir.existe("Sesiones\\Toma1.wav"));
    EXPECT_TRUE(dir.existe("Sesiones\\Guardar.wav"));
    EXPECT_FALSE(dir.existe("Sesiones\\Toma3.wav"));
    comprobarNadaPerdido();
}

// Faults on the way: after each, every file the person did not ask to lose is still on disk
// or in the backup folder, and the log names exactly the files that are gone.
struct CasoFallo {
    const char* nombre;
    std::function<void(prueba::SistemaArchivosConFallos&, OpcionesBorrado&,
                       prueba::VentanasDePrueba&)>
        preparar;
    std::vector<std::string> quedan;  // of Toma1, Toma2, Toma3, all marked
    std::vector<std::string> conservados;
    std::string labelInfo;
    std::string carpeta = "Back";
};

void PrintTo(const CasoFallo& caso, std::ostream* os) {
    *os << caso.nombre;
}

class FalloBorradoTest : public BorradoTest, public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(FalloBorradoTest, NothingIsLostAndTheLogNamesExactlyWhatWent) {
    const auto& caso = GetParam();
    for (const char* n : {"Toma1.wav", "Toma2.wav", "Toma3.wav"})
        revisar(std::string("Sesiones\\") + n);
    revisar("Sesiones\\Guardar.wav", false);
    opciones.CheckBorrar = opciones.CheckBackup = true;
    caso.preparar(fs, opciones, ventanas);

    const auto conservados = borrar();

    for (const char* n : {"Toma1.wav", "Toma2.wav", "Toma3.wav"}) {
        const bool queda =
            std::find(caso.quedan.begin(), caso.quedan.end(), n) != caso.quedan.end();
        EXPECT_EQ(dir.existe(std::string("Sesiones\\") + n), queda) << n;
    }
    EXPECT_TRUE(dir.existe("Sesiones\\Guardar.wav"));
    comprobarNadaPerdido(caso.carpeta);
    std::vector<std::string> esperados;
    for (const auto& n : caso.conservados) esperados.push_back("D:\\Sesiones\\" + n);
    EXPECT_EQ(conservados, esperados);
    EXPECT_EQ(ventanas.labelInfo, caso.labelInfo);
    EXPECT_TRUE(ventanas.labelInfoVisible);
    EXPECT_TRUE(ventanas.salirVisible);
}

// Whatever stopped the run before its first file, every marked file stays and is counted.
const std::string kTres = " >> Terminado: 3 archivos no se han borrado << ";

INSTANTIATE_TEST_SUITE_P(
    Fallos, FalloBorradoTest,
    ::testing::Values(CasoFallo{"UnaCopiaFalla",
                                [](auto& fs, auto&, auto&) {
                                    fs.fallar({Operacion::copiar}, "Back\\Toma2",
                                              std::errc::io_error);
                                },
                                {"Toma2.wav"},
                                {"Toma2.wav"},
                                " >> Terminado: 1 archivos no se han borrado << "},
                      CasoFallo{"UnaCopiaSeCortaAMitad",
                                [](auto& fs, auto&, auto&) { fs.copiaCorta("Back\\Toma2"); },
                                {"Toma2.wav"},
                                {"Toma2.wav"},
                                " >> Terminado: 1 archivos no se han borrado << "},
                      CasoFallo{"DiscoLlenoTrasLaPrimeraCopia",
                                [](auto& fs, auto&, auto&) {
                                    fs.fallar({Operacion::copiar}, "\\Back\\",
                                              std::errc::no_space_on_device, 1);
                                },
                                {"Toma2.wav", "Toma3.wav"},
                                {"Toma2.wav", "Toma3.wav"},
                                " >> Terminado: 2 archivos no se han borrado << "},
                      CasoFallo{"UnArchivoNoSeDejaBorrar",
                                [](auto& fs, auto&, auto&) {
                                    fs.fallar({Operacion::borrar}, "Toma2",
                                              std::errc::permission_denied);
                                },
                                {"Toma2.wav"},
                                {"Toma2.wav"},
                                " >> Terminado: 1 archivos no se han borrado << "},
                      CasoFallo{"ElLogNoSePuedeCrear",
                                [](auto& fs, auto&, auto&) {
                                    fs.fallar({Operacion::escribir, Operacion::anadir},
                                              "Archivos_Borrados", std::errc::permission_denied);
                                },
                                {"Toma1.wav", "Toma2.wav", "Toma3.wav"},
                                {"Toma1.wav", "Toma2.wav", "Toma3.wav"},
                                kTres},
                      CasoFallo{"LaCarpetaDeSeguridadNoTienePadre",
                                [](auto&, auto& op, auto& v) {
                                    op.CheckRuta = true;
                                    v.carpetasElegidas = {"D:\\NoHay\\Back"};
                                },
                                {"Toma1.wav", "Toma2.wav", "Toma3.wav"},
                                {"Toma1.wav", "Toma2.wav", "Toma3.wav"},
                                kTres,
                                "NoHay\\Back"},
                      CasoFallo{"LaCabeceraDelLogNoSeEscribe",
                                [](auto& fs, auto&, auto&) {
                                    fs.fallar({Operacion::anadir}, "Archivos_Borrados",
                                              std::errc::no_space_on_device);
                                },
                                {"Toma1.wav", "Toma2.wav", "Toma3.wav"},
                                {"Toma1.wav", "Toma2.wav", "Toma3.wav"},
                                kTres},
                      CasoFallo{"ElLogSeLlenaAMediaPasada",
                                [](auto& fs, auto&, auto&) {
                                    fs.fallar({Operacion::anadir}, "Archivos_Borrados",
                                              std::errc::no_space_on_device, 2);
                                },
                                {"Toma2.wav", "Toma3.wav"},
                                {"Toma2.wav", "Toma3.wav"},
                                " >> Terminado: 2 archivos no se han borrado << "}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace tarvel
