/*
 * Tests reading a deletion log with LeerLogBorrados and putting its files back with
 * RecuperarArchivos. Each test writes files into a temporary folder that the native file system
 * maps to drive D:, reads a log, and checks its result, file list, unreadable lines and caption.
 * The restore tests then copy files back from the log's folder. The dialog double records each
 * warning and question so the test can compare them. One test makes the log through a real backup
 * run (prueba::Correr) and then restores from it.
 */
#include "cleanup/core/recuperacion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stop_token>

#include "cleanup/core/borrado.h"
#include "engine/sistema_archivos_nativo.h"
#include "tests/cleanup/core/dobles.h"
#include "tests/support/carpeta_temporal.h"

namespace tarvel {
namespace {

using Resultado = LecturaLog::Resultado;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kCabecera = CabeceraLog({3, 11, 2009, 21, 7, 45});
// This must equal the first line that CabeceraLog writes for the date fields above. The captions
// compare against it as "Hay: N " + kLineaCabecera.
const std::string kLineaCabecera = "Archivos borrados  03/11/2009 a las 21:07:45";

class RecuperacionTest : public ::testing::Test {
protected:
    // Writes the content to Back\nombre in the temporary folder and reads it back as
    // D:\Back\nombre, since drive D: is the folder's root. The "sin cabecera" case shows that
    // "caption de antes" becomes the caption when the log has no header line.
    LecturaLog leer(const std::string& contenido,
                    const std::string& nombre = "Archivos_Borrados.log") {
        dir.crear("Back\\" + nombre, contenido);
        return LeerLogBorrados(fs, "D:\\Back\\" + nombre, "caption de antes");
    }

    prueba::CarpetaTemporal dir;
    SistemaArchivosNativo fs{dir.mapa()};
    prueba::DialogosDePrueba dialogos;
};

TEST_F(RecuperacionTest, RefusesAnyOtherFileName) {
    // Names that differ from the expected one only in case or extension are refused, so the name
    // match is exact.
    for (const char* nombre : {"archivos_borrados.log", "Archivos_Borrados.LOG", "Otro.log"}) {
        const auto lectura = leer(kCabecera + "D:\\S\\a.wav\r\n", nombre);
        EXPECT_EQ(lectura.resultado, Resultado::noValido) << nombre;
        EXPECT_EQ(lectura.rotulo, "Este archivo no es v\xE1lido");
        EXPECT_THAT(lectura.archivos, IsEmpty());
    }
}

// Three ways to get sinArchivos: a header with no lines, an empty file, and a path whose folder
// D:\Otra was never created.
TEST_F(RecuperacionTest, ALogOf109BytesOrLessHasNothingToRestore) {
    EXPECT_EQ(leer(kCabecera).resultado, Resultado::sinArchivos);
    EXPECT_EQ(leer("").resultado, Resultado::sinArchivos);
    EXPECT_EQ(LeerLogBorrados(fs, "D:\\Otra\\Archivos_Borrados.log", "").resultado,
              Resultado::sinArchivos);
    EXPECT_THAT(LineasSinArchivos(),
                ElementsAre(" >>> AVISO <<< ", "   Este archivo no tiene archivos para recuperar"));
}

TEST_F(RecuperacionTest, ListsThePathLinesUnderTheHeader) {
    struct Caso {
        const char* nombre;
        std::string contenido;
        Lista lista;
        std::string label1;
    };
    // Long enough to pass 109 bytes without the header and separator.
    const std::string a = "D:\\Sesiones\\Grabaciones de marzo de 2009\\a.wav";
    const std::string b = "D:\\Sesiones\\Grabaciones de marzo de 2009\\Canci\xF3n.wav";
    // Each caption is "Hay: " plus the number of listed lines, followed by the header line or,
    // without a header, the caller's caption. The "sin cabecera" case keeps both copies of a, so
    // duplicates are counted and not merged.
    const Caso casos[] = {
        {"un archivo",
         kCabecera + "D:\\S\\a.wav\r\n",
         {"D:\\S\\a.wav"},
         "Hay: 1 " + kLineaCabecera},
        {"sin cabecera",
         a + "\r\n" + b + "\r\n" + a + "\r\n",
         {a, b, a},
         "Hay: 3 caption de antes"},
        {"cabecera sin separador",
         kLineaCabecera + "\r\n" + a + "\r\n" + b + "\r\n",
         {a, b},
         "Hay: 2 " + kLineaCabecera},
        {"sin el CR LF final", kCabecera + a + "\r\n" + b, {a, b}, "Hay: 2 " + kLineaCabecera},
        {"finales de una sola marca",
         kCabecera + a + "\n" + b + "\r",
         {a, b},
         "Hay: 2 " + kLineaCabecera},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const auto lectura = leer(caso.contenido);
        EXPECT_EQ(lectura.resultado, Resultado::listado);
        EXPECT_EQ(lectura.archivos, caso.lista);
        EXPECT_EQ(lectura.rotulo, caso.label1);
    }
}

// A log cut short or edited by hand: a line that names no file the recovery could put back is
// left out of the list and its count, and named, and never becomes a copy of the backup folder
// itself into a drive's root.
TEST_F(RecuperacionTest, ALineThatNamesNoFileIsLeftOutAndNamed) {
    // The Sesiones folder must exist for the restored files to land in it. The backup copies sit
    // flat in Back under their file names only.
    dir.crearCarpeta("Sesiones");
    std::string contenido = kCabecera;
    Lista buenas;
    for (int i = 0; i < 6; ++i) {
        buenas.push_back("D:\\Sesiones\\Toma" + std::to_string(i) + ".wav");
        contenido += buenas.back() + "\r\n";
        dir.crear("Back\\Toma" + std::to_string(i) + ".wav", "toma");
    }
    // Rejected lines: a drive root, a folder, a relative path, a bare drive, a path ending in
    // "..", another drive's folder, and a UNC path.
    const Lista malas = {"D:\\",
                         "D:\\Sesiones\\",
                         "Sesiones\\Toma.wav",
                         "D:",
                         "D:\\Sesiones\\..",
                         "E:\\Grabaciones\\",
                         "\\\\servidor\\Toma.wav"};
    for (const auto& mala : malas) contenido += mala + "\r\n";

    const auto lectura = leer(contenido);

    EXPECT_EQ(lectura.archivos, buenas);
    // Rejected lines are kept in log order and are not counted in the caption's 6.
    EXPECT_EQ(lectura.ilegibles, malas);
    EXPECT_EQ(lectura.rotulo, "Hay: 6 " + kLineaCabecera);
    // The text shows the first five rejected lines. The other 7 - 5 = 2 are summed up as a count
    // at the end.
    EXPECT_EQ(TextoIlegibles(lectura.ilegibles),
              "Estas l\xEDneas del log no nombran un archivo y no se recuperar\xE1n:\n\nD:\\\n"
              "D:\\Sesiones\\\nSesiones\\Toma.wav\nD:\nD:\\Sesiones\\..\n\n... y 2 m\xE1s");
    EXPECT_EQ(TextoIlegibles({}), "");
    // Only the six good paths are restored, and no warning is raised. b.substr(3) drops the three
    // characters "D:\" to get the path inside the temporary folder.
    RecuperarArchivos(fs, dialogos, "D:\\Back\\Archivos_Borrados.log", lectura.archivos);
    EXPECT_THAT(dialogos.avisos, IsEmpty());
    for (const auto& b : buenas) EXPECT_EQ(dir.contenido(b.substr(3)), "toma");
}

TEST_F(RecuperacionTest, ALongHeaderWithNoPathListsNothing) {
    // A date format longer than ten characters pushes an empty log past 109 bytes.
    const auto lectura = leer("Archivos borrados  3 de noviembre de 2009 a las 21:07:45\r\n" +
                              std::string(61, '-') + "\r\n");
    // The header is long enough to pass the size check, so the result is vacio rather than
    // sinArchivos.
    EXPECT_EQ(lectura.resultado, Resultado::vacio);
    EXPECT_THAT(lectura.archivos, IsEmpty());
}

TEST_F(RecuperacionTest, ReadsALogOfAnySizeUnlessAskedToStop) {
    std::string contenido = kCabecera;
    for (int i = 0; i < 2000; ++i)
        contenido += "D:\\Sesiones\\Toma" + std::to_string(i) + ".wav\r\n";
    // The log is over 32767 bytes, and all 2000 lines are still read.
    ASSERT_GT(contenido.size(), 32767u);
    dir.crear("Back\\Archivos_Borrados.log", contenido);
    std::stop_source parada;
    const auto lectura =
        LeerLogBorrados(fs, "D:\\Back\\Archivos_Borrados.log", "", parada.get_token());
    EXPECT_EQ(lectura.archivos.size(), 2000u);
    EXPECT_EQ(lectura.archivos.back(), "D:\\Sesiones\\Toma1999.wav");

    // A reading whose window has gone ends with nothing to show, not with part of the list.
    parada.request_stop();
    // Once a stop has been asked for, the read returns detenida with an empty list, even though
    // the log is unchanged.
    const auto detenida =
        LeerLogBorrados(fs, "D:\\Back\\Archivos_Borrados.log", "Hay: 3", parada.get_token());
    EXPECT_EQ(detenida.resultado, LecturaLog::Resultado::detenida);
    EXPECT_TRUE(detenida.archivos.empty());
}

TEST_F(RecuperacionTest, PutsTheFilesOfABackupRunBackWhereTheyWere) {
    const Lista rutas = {"D:\\Sesiones\\Toma1.wav", "D:\\Sesiones\\Sub\\Canci\xF3n.mp3",
                         "D:\\Sesiones\\Toma3.aif"};
    // Every review line is marked, so the backup run with borrarMarcados and copia takes all three
    // files.
    Analisis estado;
    estado.carpetaProyecto = "D:\\Sesiones\\";
    for (const auto& r : rutas) {
        dir.crear(r.substr(3), "bytes de " + r);
        estado.revision.lineas.push_back(r);
        estado.revision.marcas.push_back(true);
    }
    prueba::VentanasDePrueba ventanas;
    OpcionesBorrado opciones{.borrarMarcados = true, .copia = true};
    std::string ruta;
    ContextoBorrado contexto{fs, ventanas};
    // An empty conservados means the run kept none of the marked files.
    ASSERT_THAT(prueba::Correr(contexto, estado, opciones, ruta).conservados, IsEmpty());
    for (const auto& r : rutas) ASSERT_FALSE(dir.existe(r.substr(3)));

    const auto lectura = LeerLogBorrados(fs, "D:\\Back\\Archivos_Borrados.log", "");
    ASSERT_EQ(lectura.archivos, rutas);
    // The list comes back in review order, and the restore ends with its finish message.
    EXPECT_EQ(RecuperarArchivos(fs, dialogos, "D:\\Back\\Archivos_Borrados.log", lectura.archivos),
              "Operaci\xF3n terminada");

    for (const auto& r : rutas) EXPECT_EQ(dir.contenido(r.substr(3)), "bytes de " + r);
    EXPECT_TRUE(dir.existe("Back\\Toma1.wav"));  // nothing leaves the backup folder
    EXPECT_THAT(dialogos.avisos, IsEmpty());
    EXPECT_THAT(dialogos.preguntas, IsEmpty());
}

TEST_F(RecuperacionTest, ReportsEveryMissingCopyAndAsksBeforeReplacing) {
    // A dry run's log: the backup folder holds no copy.
    dir.crear("Back\\Archivos_Borrados.log");
    dir.crear("Back\\Ya.wav", "copia");
    dir.crear("Sesiones\\Ya.wav", "la que hay");
    // Answers no to each replace question.
    dialogos.respuesta = false;
    const Lista lista = {"D:\\Sesiones\\a.wav", "D:\\Sesiones\\Ya.wav", "D:\\Sesiones\\b.wav"};

    EXPECT_EQ(RecuperarArchivos(fs, dialogos, "D:\\Back\\Archivos_Borrados.log", lista),
              "Operaci\xF3n terminada");

    // Each missing copy gets its own warning, and the restore goes on and still ends with the
    // finish message.
    EXPECT_THAT(dialogos.avisos,
                ElementsAre("No se pudo copiar D:\\Back\\a.wav en D:\\Sesiones\\a.wav: no existe "
                            "el archivo",
                            "No se pudo copiar D:\\Back\\b.wav en D:\\Sesiones\\b.wav: no existe "
                            "el archivo"));
    EXPECT_THAT(dialogos.preguntas,
                ElementsAre("El archivo D:\\Sesiones\\Ya.wav ya existe. \xBFReemplazarlo?"));
    // After a no, the existing file keeps its content.
    EXPECT_EQ(dir.contenido("Sesiones\\Ya.wav"), "la que hay");
}

}  // namespace
}  // namespace tarvel
