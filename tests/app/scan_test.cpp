/*
 * Runs the built tarvel-scan as a child process against a temporary folder mapped as drive D:, and
 * checks its exact exit status, standard output and standard error. The tests cover the text lists
 * and captions of an analysis, the JSON document, language handling, unusable arguments, and the
 * --borrar deletion with its backup, dry run, confirmation and refusals. The fixture writes four
 * projects and four audio files before each test. escanear and escanearTras build the shell
 * command and always point the cache at the fixture's own folder. The exit statuses checked are 0
 * for success, 1 for a refused project, 2 for unusable arguments, 4 for files left behind and 5
 * for a refused deletion.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "cleanup/core/recuperacion.h"
#include "engine/flujos.h"
#include "engine/sistema_archivos_nativo.h"
#include "engine/texto.h"
#include "engine/traduccion.h"
#include "tarvel_version.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/constructor_vip.h"
#include "tests/support/foto_arbol.h"
#include "tests/support/json_leido.h"
#include "tests/support/pantalla_presentada.h"
#include "tests/support/programa.h"

namespace tarvel {
namespace {

using prueba::CarpetaTemporal;
using prueba::Citar;
using prueba::ConstructorVip;
using prueba::FotoArbol;
using prueba::Resultado;

// As root the scan would read an unreadable file all the same: without the rights that pass
// over the permission bits, as the person at the screen.
const std::string kSinPrivilegios = "setpriv --bounding-set -dac_override,-dac_read_search ";

class ScanTest : public ::testing::Test {
protected:
    // Tema names two existing takes and one file that is never created, so Falta.wav is lost.
    // old.wav is named by no project, so it is the one unused file, and t1.h2 is the side file.
    // Tema_BAK and Sub\Hijo are read only with --bak or --subcarpetas. Midi has no references,
    // which the program refuses.
    ScanTest() {
        proyecto("P\\Tema.vip",
                 {"D:\\P\\Audio\\t1.wav", "D:\\P\\Audio\\Canci\xF3n.wav", "D:\\P\\Falta.wav"});
        proyecto("P\\Tema_BAK.vip", {"D:\\P\\Audio\\t1.wav"});
        proyecto("P\\Sub\\Hijo.vip", {"D:\\P\\Audio\\t1.wav"});
        proyecto("P\\Midi.vip", {});
        for (const char* f : {"t1.wav", "Canci\xF3n.wav", "old.wav", "t1.h2"}) {
            // These files get no content, so old.wav counts as 0 bytes in the no-backup prompt
            // further down.
            dir.crear(std::string("P\\Audio\\") + f);
        }
    }
    // Writes a .vip built with ConstructorVip, holding the given paths, at a path relative to D:;
    // an empty list gives a header-only project.
    void proyecto(const std::string& rel, const std::vector<std::string>& rutas) {
        ConstructorVip vip;
        vip.cabecera("Proyecto");
        for (const auto& r : rutas) vip.relleno(3).ruta(r);
        dir.crear(rel, vip.fin().construir());
    }
    // Runs the scan with D: mapped to the test folder (unless told otherwise).
    Resultado escanear(const std::vector<std::string>& args, bool conUnidad = true) {
        return escanearTras("", args, conUnidad);
    }
    // The same, the command started through `antes` (another program that runs it).
    Resultado escanearTras(const std::string& antes, const std::vector<std::string>& args,
                           bool conUnidad = true) {
        // The project index lives in a cache folder of the test's own, never the user's.
        std::string orden =
            "XDG_CACHE_HOME=" + Citar(cache.raiz().string()) + " " + antes + TARVEL_SCAN;
        // --unidad D=<folder> maps the Windows-style drive letter to the test folder. Without it,
        // as in the version and help tests, D: is not mapped.
        if (conUnidad) orden += " --unidad " + Citar("D=" + dir.raiz().string());
        for (const auto& a : args) orden += " " + Citar(a);
        return prueba::Correr(orden, salidas.raiz());
    }
    FotoArbol fotoD() const { return FotoArbol::de({{"D", dir.raiz()}}); }

    CarpetaTemporal dir, cache;
    CarpetaTemporal salidas;  // what the program wrote on standard output and error
};

TEST_F(ScanTest, OpenPrintsEveryListAndCaptionInUtf8) {
    const auto r = escanear({"--abrir", "D:\\P\\Tema.vip"});
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.errores, "");  // no progress line when standard error is not a terminal
    // The expected text follows the fixture. Tema has three references, one of them missing
    // (ListPerdidos). old.wav is the only unused file (ListBorrar), and List1 adds the side file
    // t1.h2 to it. The captions repeat those counts: 3 used, 1 to erase, 1 lost.
    EXPECT_EQ(r.salida,
              "== ListProyectos ==\n"
              "1 --> D:\\P\\Tema.vip\n"
              "== ListVip ==\n"
              "D:\\P\\Audio\\t1.wav\n"
              "D:\\P\\Audio\\Canción.wav\n"
              "D:\\P\\Falta.wav\n"
              "== ListUtilizados ==\n"
              "1 --> D:\\P\\Tema.vip\n"
              "D:\\P\\Audio\\t1.wav\n"
              "D:\\P\\Audio\\Canción.wav\n"
              "D:\\P\\Falta.wav\n"
              "== ListBorrar ==\n"
              "D:\\P\\Audio\\old.wav\n"
              "== ListPerdidos ==\n"
              "1 --> D:\\P\\Tema.vip\n"
              "D:\\P\\Falta.wav\n"
              "== List1 ==\n"
              "D:\\P\\Audio\\old.wav\n"
              "D:\\P\\Audio\\t1.h2\n"
              "== UsadosPorOtros ==\n"
              "== captions ==\n"
              "LabelCheck(0)=Encontrados 1 proyectos en:\n"
              "LabelCount(0)=3 Archivos utilizados en: Tema.vip\n"
              "LabelAdd(0)=3 Archivos en: 1 proyectos, 0 duplicados; Total: 3\n"
              "LabelErase(0)=\n"
              "LabelErase(1)=Archivos no utilizados: 1     Duplicados: 0    Total: 1\n"
              "TextEncontrados=Encontrados: 1 archivos perdidos o desubicados\n");
}

TEST_F(ScanTest, CheckBoxesAndNativePaths) {
    // --subcarpetas and --bak add Sub\Hijo.vip and Tema_BAK.vip after the opened project. A native
    // host path given to --abrir is reported back in its D: form.
    const auto r = escanear({"--subcarpetas", "--bak", "--abrir", dir.nativo("P\\Tema.vip")});
    EXPECT_EQ(r.estado, 0) << r.errores;
    EXPECT_NE(r.salida.find("== ListProyectos ==\n"
                            "1 --> D:\\P\\Tema.vip\n"
                            "2 --> D:\\P\\Tema_BAK.vip\n"
                            "3 --> D:\\P\\Sub\\Hijo.vip\n"
                            "== ListVip ==\n"),
              std::string::npos)
        << r.salida;
}

TEST_F(ScanTest, DropStartsFromAFreshWindow) {
    const auto r = escanear({"--soltar", "D:\\P\\Midi.vip", dir.nativo("P\\Tema.vip")});
    EXPECT_EQ(r.estado, 0) << r.errores;
    // The first drop read adds the projects of the dropped file's folder.
    EXPECT_NE(r.salida.find("== ListProyectos ==\n"
                            "1 --> D:\\P\\Tema.vip\n"
                            "1 --> D:\\P\\Tema.vip\n"
                            "2 --> D:\\P\\Tema_BAK.vip\n"
                            "== ListVip ==\n"),
              std::string::npos)
        << r.salida;

    // Dropping a file that is no project reads nothing: every list and LabelCheck stay empty, yet
    // the run succeeds.
    const auto nada = escanear({"--soltar", "D:\\P\\Audio\\old.wav"});
    EXPECT_EQ(nada.estado, 0);
    EXPECT_NE(nada.salida.find("== ListProyectos ==\n== ListVip ==\n"), std::string::npos);
    EXPECT_NE(nada.salida.find("LabelCheck(0)=\n"), std::string::npos);
}

TEST_F(ScanTest, RefusedProjectSaysWhyAndFails) {
    // Each refusal exits 1 with one warning line and no standard output. An unmapped drive E: and
    // a native path to a missing file are both reported as missing projects, the latter in D:
    // form.
    const std::pair<std::vector<std::string>, std::string> casos[] = {
        {{"--abrir", "D:\\P\\Midi.vip"}, "Este proyecto no tiene archivos de audio"},
        {{"--abrir", "D:\\P\\NoExiste.vip"}, "No existe el proyecto: D:\\P\\NoExiste.vip"},
        {{"--abrir", "E:\\Tema.vip"}, "No existe el proyecto: E:\\Tema.vip"},
        {{"--abrir", dir.nativo("P\\Ido.vip").string()}, "No existe el proyecto: D:\\P\\Ido.vip"},
        {{"--soltar", "D:\\P\\Ido.vip"}, "No existe el proyecto: D:\\P\\Ido.vip"},
    };
    for (const auto& [argumentos, aviso] : casos) {
        SCOPED_TRACE(argumentos.back());
        const auto r = escanear(argumentos);
        EXPECT_EQ(r.estado, 1);
        EXPECT_EQ(r.errores, " >>> AVISO <<<   " + aviso + "\n");
        EXPECT_EQ(r.salida, "");
    }
}

TEST_F(ScanTest, AProjectThatCannotBeReadIsNamedOnStandardError) {
    ::chmod(dir.nativo("P\\Sub\\Hijo.vip").c_str(), 0);
    // Hijo.vip was made unreadable, and setpriv drops the override rights so the read fails even
    // as root. The run still succeeds, names the project on standard error and leaves it out of
    // list 1.
    const auto r = escanearTras(kSinPrivilegios, {"--subcarpetas", "--abrir", "D:\\P\\Tema.vip"});
    EXPECT_EQ(r.estado, 0) << r.errores;
    EXPECT_EQ(r.errores, "No se pudo leer el proyecto: D:\\P\\Sub\\Hijo.vip\n");
    EXPECT_NE(r.salida.find("== ListProyectos ==\n1 --> D:\\P\\Tema.vip\n== ListVip"),
              std::string::npos)
        << r.salida;
}

// The files of a JSON array of {"path", key} objects, by path.
template <class F>
std::map<std::string, std::string> porRuta(const prueba::Json& arreglo, F valor) {
    std::map<std::string, std::string> r;
    // A later element with the same path replaces an earlier one, so each path appears once in the
    // map.
    for (const auto& e : arreglo.elementos) r[e["path"].cadena] = valor(e);
    return r;
}
std::string tamano(const prueba::Json& e) {
    // A JSON null size becomes the text "null", so a missing size compares as a string like a
    // present one.
    return e["size"].esNulo() ? "null" : std::to_string(e["size"].numero);
}

TEST_F(ScanTest, JsonGivesTheAnalysisAsTypedData) {
    // A lost take two projects name, an unused take and a side file of known sizes, names
    // in Windows-1252, a name with a quote and a control character (a Linux folder can hold
    // one), a project that cannot be read and a backup left unread.
    proyecto("P\\Otra.vip", {"D:\\P\\Falta.wav", "D:\\P\\Audio\\Canci\xF3n.wav"});
    // These sizes feed the totals: 1000 + 20 + 3 = 1023 unused bytes, and t1.h2 gives 7 side-file
    // bytes.
    dir.crear("P\\Audio\\old.wav", std::string(1000, 'a'));
    dir.crear(
        "P\\Audio\\Vi\xF1"
        "eta.wav",
        std::string(20, 'b'));
    // This name holds a quote and a control byte, which the document must escape for the parser to
    // return them unchanged.
    dir.crear("P\\Audio\\di\"jo\x01.wav", std::string(3, 'c'));
    dir.crear("P\\Audio\\t1.h2", std::string(7, 'd'));
    ::chmod(dir.nativo("P\\Sub\\Hijo.vip").c_str(), 0);
    // A fixed modification time on Tema.vip makes its modified field checkable as an exact string.
    const timespec cambio[2] = {{1'700'000'000, 0}, {1'700'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, dir.nativo("P\\Tema.vip").c_str(), cambio, 0), 0);

    const auto r =
        escanearTras(kSinPrivilegios, {"--json", "--subcarpetas", "--abrir", "D:\\P\\Tema.vip"});
    ASSERT_EQ(r.estado, 0) << r.errores;
    const auto doc = prueba::LeerJson(r.salida);

    // Every project read, in list 3's order, then the one that could not be read; the backup
    // was left unread, so it is not one.
    const auto& proyectos = doc["projects"];
    ASSERT_EQ(proyectos.elementos.size(), 3u) << r.salida;
    EXPECT_EQ(proyectos[0]["path"].cadena, "D:\\P\\Otra.vip");
    const auto& tema = proyectos[1];
    EXPECT_EQ(tema["path"].cadena, "D:\\P\\Tema.vip");
    // Compared with the real file size, because the length of the written project is up to
    // ConstructorVip.
    EXPECT_EQ(tema["size"].numero,
              std::int64_t(std::filesystem::file_size(dir.nativo("P\\Tema.vip"))));
    EXPECT_EQ(tema["modified"].cadena, "2023-11-14T22:13:20Z");
    EXPECT_FALSE(tema["backup"].logico);
    EXPECT_TRUE(tema["readable"].logico);
    EXPECT_EQ(tema["references"].cadenas(),
              (std::vector<std::string>{"D:\\P\\Audio\\t1.wav", "D:\\P\\Audio\\Canción.wav",
                                        "D:\\P\\Falta.wav"}));
    // The second project keeps the take the first one named too: list 2 drops it.
    EXPECT_EQ(proyectos[0]["references"].cadenas(),
              (std::vector<std::string>{"D:\\P\\Falta.wav", "D:\\P\\Audio\\Canción.wav"}));
    const auto& hijo = proyectos[2];
    EXPECT_EQ(hijo["path"].cadena, "D:\\P\\Sub\\Hijo.vip");
    EXPECT_FALSE(hijo["readable"].logico);
    EXPECT_EQ(hijo["references"].cadenas(), std::vector<std::string>{});
    EXPECT_EQ(doc["unreadable"].cadenas(), std::vector<std::string>{"D:\\P\\Sub\\Hijo.vip"});

    // Each unused file is keyed by path with its written size, so the map's order, not the
    // document's, is compared.
    EXPECT_EQ(porRuta(doc["unused"], tamano),
              (std::map<std::string, std::string>{{"D:\\P\\Audio\\old.wav", "1000"},
                                                  {"D:\\P\\Audio\\Viñeta.wav", "20"},
                                                  {"D:\\P\\Audio\\di\"jo\x01.wav", "3"}}));
    EXPECT_EQ(porRuta(doc["side_files"], tamano),
              (std::map<std::string, std::string>{{"D:\\P\\Audio\\t1.h2", "7"}}));
    const auto& perdidos = doc["lost"];
    ASSERT_EQ(perdidos.elementos.size(), 1u) << r.salida;
    EXPECT_EQ(perdidos[0]["path"].cadena, "D:\\P\\Falta.wav");
    EXPECT_EQ(perdidos[0]["projects"].cadenas(),
              (std::vector<std::string>{"D:\\P\\Otra.vip", "D:\\P\\Tema.vip"}));
    EXPECT_EQ(doc["used_elsewhere"].elementos.size(), 0u);
    // Two warnings, in order: the backup left unread because --bak was not given, then the
    // unreadable Hijo.vip.
    EXPECT_EQ(doc["warnings"].cadenas(),
              (std::vector<std::string>{
                  " >>> AVISO <<<   1 proyectos _BAK no protegen sus archivos: marque Incluir "
                  "Vip_BAK para protegerlos",
                  " >>> AVISO <<<   No se pudo leer el proyecto: D:\\P\\Sub\\Hijo.vip"}));

    const auto& totales = doc["totals"];
    // Totals follow the fixture: 3 projects (1 unreadable), 3 distinct referenced takes, 3 unused
    // files of 1023 bytes, 1 side file of 7 bytes, 1 lost file, and nothing used elsewhere.
    const std::pair<const char*, std::int64_t> esperados[] = {
        {"projects", 3},        {"unreadable_projects", 1}, {"referenced_files", 3},
        {"unused_files", 3},    {"unused_bytes", 1023},     {"side_files", 1},
        {"side_file_bytes", 7}, {"lost_files", 1},          {"used_elsewhere_files", 0}};
    for (const auto& [clave, valor] : esperados) EXPECT_EQ(totales[clave].numero, valor) << clave;
    // The window's control names are gone from the document.
    for (const char* viejo : {"ListVip", "ListBorrar", "ListPerdidos", "captions"}) {
        EXPECT_FALSE(doc.tiene(viejo)) << viejo;
    }
}

TEST_F(ScanTest, JsonMarksBackupsAndStaysWholeWhenNothingWasFound) {
    const auto r = escanear({"--json", "--bak", "--abrir", "D:\\P\\Tema.vip"});
    ASSERT_EQ(r.estado, 0) << r.errores;
    std::map<std::string, bool> copias;
    const auto leido = prueba::LeerJson(r.salida);
    for (const auto& p : leido["projects"].elementos) {
        // Only Tema_BAK must carry backup true; it is in the document because --bak was given.
        copias[p["path"].cadena] = p["backup"].logico;
    }
    EXPECT_EQ(copias, (std::map<std::string, bool>{{"D:\\P\\Tema.vip", false},
                                                   {"D:\\P\\Tema_BAK.vip", true}}));

    // A drop that reads nothing: every array empty, every total zero.
    const auto nada = escanear({"--json", "--soltar", "D:\\P\\Audio\\old.wav"});
    ASSERT_EQ(nada.estado, 0);
    const auto doc = prueba::LeerJson(nada.salida);
    // Each array must be present and typed as an array even when empty, and every member of totals
    // must be zero.
    for (const char* clave :
         {"projects", "unused", "side_files", "lost", "unreadable", "used_elsewhere", "warnings"}) {
        EXPECT_EQ(doc[clave].tipo, prueba::Json::Tipo::arreglo) << clave;
        EXPECT_TRUE(doc[clave].elementos.empty()) << clave;
    }
    for (const auto& [clave, valor] : doc["totals"].miembros) EXPECT_EQ(valor.numero, 0) << clave;

    // A refused project with --json writes no document at all, only status 1.
    const auto refusado = escanear({"--json", "--abrir", "D:\\P\\Midi.vip"});
    EXPECT_EQ(refusado.estado, 1);
    EXPECT_EQ(refusado.salida, "");
}

// Otro.vip on E: names old.wav. With E: mapped, the project index finds it, so old.wav moves from
// ListBorrar to UsadosPorOtros and a warning says why.
TEST_F(ScanTest, TakesAProjectOfAnotherDriveUsesAreNotOffered) {
    CarpetaTemporal otra;
    ConstructorVip vip;
    vip.cabecera("Otro").relleno(3).ruta("D:\\P\\Audio\\old.wav");
    otra.crear("Mezclas\\Otro.vip", vip.fin().construir());
    const std::string e = "E=" + otra.raiz().string();

    const auto r = escanear({"--unidad", e, "--abrir", "D:\\P\\Tema.vip"});
    EXPECT_EQ(r.estado, 0) << r.errores;
    EXPECT_NE(r.salida.find("== ListBorrar ==\n== ListPerdidos"), std::string::npos) << r.salida;
    EXPECT_NE(r.salida.find("== UsadosPorOtros ==\n"
                            "D:\\P\\Audio\\old.wav --> E:\\Mezclas\\Otro.vip\n"
                            "== captions"),
              std::string::npos)
        << r.salida;
    EXPECT_EQ(r.errores,
              " >>> AVISO <<<   1 archivos los usan proyectos de otras carpetas: no se ofrecen "
              "para borrar\n");
    // The run creates the index as a SQLite file under the test's own cache folder.
    EXPECT_TRUE(std::filesystem::exists(cache.raiz() / "tarvel" / "indice_proyectos.sqlite"));
    // The document names the file with the project that keeps it, and the warning.
    const auto json = escanear({"--json", "--unidad", e, "--abrir", "D:\\P\\Tema.vip"});
    ASSERT_EQ(json.estado, 0) << json.errores;
    const auto doc = prueba::LeerJson(json.salida);
    ASSERT_EQ(doc["used_elsewhere"].elementos.size(), 1u) << json.salida;
    EXPECT_EQ(doc["used_elsewhere"][0]["path"].cadena, "D:\\P\\Audio\\old.wav");
    EXPECT_EQ(doc["used_elsewhere"][0]["projects"].cadenas(),
              std::vector<std::string>{"E:\\Mezclas\\Otro.vip"});
    EXPECT_EQ(doc["unused"].elementos.size(), 0u);
    EXPECT_EQ(doc["totals"]["used_elsewhere_files"].numero, 1);
    // Three warnings, in order: a subfolder project outside list 3 (Sub\Hijo, since --subcarpetas
    // is off), the unread backup, and the file used elsewhere.
    EXPECT_EQ(doc["warnings"].cadenas(),
              (std::vector<std::string>{
                  " >>> AVISO <<<   1 proyectos de subcarpetas no están en la lista 3: sus "
                  "archivos no se ofrecen para borrar",
                  " >>> AVISO <<<   1 proyectos _BAK no protegen sus archivos: marque Incluir "
                  "Vip_BAK para protegerlos",
                  " >>> AVISO <<<   1 archivos los usan proyectos de otras carpetas: no se "
                  "ofrecen para borrar"}));

    // Without the index, or with E: left out of its roots, only the analysed folders protect.
    for (const std::vector<std::string>& alcance :
         {std::vector<std::string>{"--sin-indice"}, std::vector<std::string>{"--raiz", "D:"}}) {
        std::vector<std::string> args = {"--unidad", e};
        args.insert(args.end(), alcance.begin(), alcance.end());
        args.insert(args.end(), {"--abrir", "D:\\P\\Tema.vip"});
        const auto sin = escanear(args);
        EXPECT_EQ(sin.estado, 0) << sin.errores;
        EXPECT_NE(sin.salida.find("== ListBorrar ==\nD:\\P\\Audio\\old.wav\n"), std::string::npos)
            << alcance[0] << sin.salida;
    }
    // --sin-indice together with --raiz is a usage error, and so is a root given without its
    // colon.
    EXPECT_EQ(escanear({"--sin-indice", "--raiz", "D:", "--abrir", "D:\\P\\Tema.vip"}).estado, 2);
    EXPECT_EQ(escanear({"--raiz", "D", "--abrir", "D:\\P\\Tema.vip"}).estado, 2);
}

TEST_F(ScanTest, VersionAndHelpAnswerWithoutAnAnalysis) {
    // Version and help are answered with no drive mapped.
    const auto version = escanear({"--version"}, false);
    EXPECT_EQ(version.estado, 0);
    EXPECT_EQ(version.salida, "tarvel-scan " TARVEL_VERSION "\n");
    for (const char* ayuda : {"--help", "-h"}) {
        const auto r = escanear({ayuda}, false);
        EXPECT_EQ(r.estado, 0);
        EXPECT_EQ(r.salida.rfind("uso: tarvel-scan", 0), 0u) << r.salida;
        EXPECT_NE(r.salida.find("--json"), std::string::npos);
        EXPECT_EQ(r.errores, "");
    }
}

TEST_F(ScanTest, UnusableArgumentsShowTheUsage) {
    // Each case must end with status 2, the program's prefix and its usage on standard error, and
    // no standard output. The cases are: no arguments, missing values, repeated or mixed --abrir
    // and --soltar, --bak with --soltar, a two-letter drive, an unknown option, language codes
    // that are not accepted, a trailing --idioma, and a native path outside every mapped drive.
    const std::vector<std::vector<std::string>> casos = {
        {},
        {"--abrir"},
        {"--abrir", "D:\\P\\Tema.vip", "--abrir", "D:\\P\\Tema.vip"},
        {"--abrir", "D:\\P\\Tema.vip", "--soltar", "D:\\P"},
        {"--soltar"},
        {"--bak", "--soltar", "D:\\P"},
        {"--unidad", "DD=/tmp", "--abrir", "D:\\P\\Tema.vip"},
        {"--unidad"},
        {"--otra", "--abrir", "D:\\P\\Tema.vip"},
        {"--idioma", "xx", "--abrir", "D:\\P\\Tema.vip"},
        {"--idioma", "de_DE", "--abrir", "D:\\P\\Tema.vip"},
        {"--abrir", "D:\\P\\Tema.vip", "--idioma"},
        {"--abrir", "/no/mapeada/Tema.vip"},
    };
    for (const auto& args : casos) {
        std::string todos;
        for (const auto& a : args) todos += a + " ";
        SCOPED_TRACE(todos);
        const auto r = escanear(args);
        EXPECT_EQ(r.estado, 2);
        EXPECT_EQ(r.errores.rfind("tarvel-scan: ", 0), 0u);
        EXPECT_NE(r.errores.find("uso: tarvel-scan"), std::string::npos);
        EXPECT_EQ(r.salida, "");
    }
}

// The part of the text output before its captions, and each caption by its control name.
std::pair<std::string, std::map<std::string, std::string>> listasYRotulos(const std::string& s) {
    // Text without the captions header is treated as all lists and no captions.
    const auto corte = s.find("== captions ==\n");
    if (corte == std::string::npos) return {s, {}};
    std::map<std::string, std::string> rotulos;
    std::size_t desde = corte + std::string("== captions ==\n").size();
    while (desde < s.size()) {
        const auto fin = s.find('\n', desde);
        const std::string linea = s.substr(desde, fin - desde);
        const auto igual = linea.find('=');
        // A line is split at its first '=', so a caption may itself contain '='. Example:
        // "LabelErase(0)=" gives the key LabelErase(0) with an empty value.
        rotulos[linea.substr(0, igual)] = linea.substr(igual + 1);
        // When the last line has no newline, the position jumps to the end of the text and the
        // loop stops.
        desde = fin == std::string::npos ? s.size() : fin + 1;
    }
    return {s.substr(0, corte), rotulos};
}

// Tests that choose a language in this process put Spanish back.
class ScanIdiomaTest : public ScanTest {
protected:
    // ElegirIdioma sets the language of this test process, which the in-process analysis below
    // uses. Resetting it keeps later tests in Spanish.
    void TearDown() override { ElegirIdioma(Idioma::kEspanol); }
};

TEST_F(ScanIdiomaTest, ALanguageTranslatesTheCaptionsAndLeavesTheListsAsTheyAre) {
    const std::vector<std::string> analisis = {"--sin-indice", "--abrir", "D:\\P\\Tema.vip"};
    const auto espanol = escanear(analisis);
    ASSERT_EQ(espanol.estado, 0) << espanol.errores;
    const auto [listas, rotulosEspanol] = listasYRotulos(espanol.salida);
    for (const auto idioma : {Idioma::kIngles, Idioma::kAleman}) {
        const std::string codigo(CodigoDe(idioma));
        SCOPED_TRACE(codigo);
        std::vector<std::string> args = {"--idioma", codigo};
        args.insert(args.end(), analisis.begin(), analisis.end());
        const auto r = escanear(args);
        ASSERT_EQ(r.estado, 0) << r.errores;
        const auto [listasTraducidas, rotulos] = listasYRotulos(r.salida);
        // The lists must be byte-identical in every language; only the captions change.
        EXPECT_EQ(listasTraducidas, listas);

        // The captions, the totals among them, as the main window's would read in that language.
        Analisis ventana;
        SistemaArchivosNativo fs(dir.mapa());
        prueba::PantallaPresentada pantalla(ventana);
        // The expected captions come from the same analysis run inside this process through the
        // presenter. The window's single-byte texts are then converted to UTF-8 to compare with
        // the program's output.
        Contexto c{ventana, fs, pantalla};
        // The language is chosen only around the analysis; if the assertion ends the test early,
        // TearDown resets it.
        ElegirIdioma(idioma);
        ASSERT_TRUE(AbrirProyecto(c, "D:\\P\\Tema.vip"));
        ElegirIdioma(Idioma::kEspanol);
        const std::map<std::string, std::string> esperados = {
            {"LabelCheck(0)", cp1252AUtf8(pantalla.presentada.LabelCheck[0].texto)},
            {"LabelCount(0)", cp1252AUtf8(pantalla.presentada.LabelCount[0].texto)},
            {"LabelAdd(0)", cp1252AUtf8(pantalla.presentada.LabelAdd[0].texto)},
            {"LabelErase(0)", cp1252AUtf8(pantalla.presentada.LabelErase[0].texto)},
            {"LabelErase(1)", cp1252AUtf8(pantalla.presentada.LabelErase[1].texto)},
            {"TextEncontrados", cp1252AUtf8(pantalla.presentada.TextEncontrados.texto)}};
        EXPECT_EQ(rotulos, esperados);
        // Same number of captions as in Spanish: translating adds or drops none.
        EXPECT_EQ(rotulos.size(), rotulosEspanol.size());
    }
}

// Scripts read the Spanish texts: the person's locale changes none of them.
TEST_F(ScanTest, WithoutIdiomaTheLocaleChangesNothing) {
    // German is set in both LANG and LANGUAGE, with the variables that would override them
    // removed. It must change no byte of output or errors, and not the status.
    const std::string aleman = "env -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 LANGUAGE=de ";
    // The cases cover an analysis, help, a usage error and two deletion refusals, each of which
    // prints text a locale could otherwise translate.
    const std::vector<std::vector<std::string>> casos = {
        {"--abrir", "D:\\P\\Tema.vip"},
        {"--help"},
        {"--otra", "--abrir", "D:\\P\\Tema.vip"},
        {"--borrar", "--sin-copia", "--abrir", "D:\\P\\Tema.vip"},
        {"--borrar", "--copia", "D:\\No\\Copia", "--abrir", "D:\\P\\Tema.vip"},
    };
    for (const auto& args : casos) {
        SCOPED_TRACE(args.front());
        const auto espanol = escanear(args);
        const auto r = escanearTras(aleman, args);
        EXPECT_EQ(r.estado, espanol.estado);
        EXPECT_EQ(r.salida, espanol.salida);
        EXPECT_EQ(r.errores, espanol.errores);
    }
}

// The program's own messages in the language asked for, in UTF-8, wherever --idioma stands.
TEST_F(ScanTest, MessagesSpeakTheLanguageAskedFor) {
    struct Caso {
        std::vector<std::string> args;
        int estado;
        std::string salida, errores;  // how each begins
    };
    // --idioma counts even after --help and in capitals ("EN"). After --soltar it is only an item,
    // so that complaint stays in Spanish.
    const Caso casos[] = {
        {{"--help", "--idioma", "en"}, 0, "usage: tarvel-scan [--json]", ""},
        {{"--otra", "--idioma", "de", "--abrir", "D:\\P\\Tema.vip"},
         2,
         "",
         "tarvel-scan: ung\xC3\xBCltiges Argument: --otra\nAufruf: tarvel-scan"},
        {{"--idioma", "EN", "--borrar", "--copia", "D:\\No\\Copia", "--abrir", "D:\\P\\Tema.vip"},
         5,
         "",
         "The folder D:\\No does not exist. Nothing deleted\n"},
        // After --soltar it is an item, as anything is.
        {{"--soltar", "D:\\P\\Audio\\old.wav", "--idioma", "de"},
         2,
         "",
         "tarvel-scan: ninguna unidad lleva a --idioma\nuso: tarvel-scan"},
    };
    for (const auto& [args, estado, salida, errores] : casos) {
        SCOPED_TRACE(args[1]);
        const auto r = escanear(args);
        EXPECT_EQ(r.estado, estado) << r.errores;
        // Each expected text is a prefix. An empty one matches any stream, since rfind of an empty
        // string at 0 returns 0.
        EXPECT_EQ(r.salida.rfind(salida, 0), 0u) << r.salida;
        EXPECT_EQ(r.errores.rfind(errores, 0), 0u) << r.errores;
    }
    // The question is the run's own; the answer and why nothing happened are this program's.
    const auto no =
        escanear({"--idioma", "de", "--borrar", "--sin-copia", "--abrir", "D:\\P\\Tema.vip"});
    // Only the end is checked: the answer given to the question, then the line saying why nothing
    // was deleted.
    EXPECT_TRUE(no.errores.ends_with(" nein\nNichts gel\xC3\xB6scht: --si antwortet mit Ja\n"))
        << no.errores;
}

TEST_F(ScanTest, JsonIsTheSameInEveryLanguageButTheWordsOfItsWarnings) {
    // Keeps what comes before the warnings key and everything from the totals key on, so the rest
    // of the document compares byte for byte. If either key is missing, the whole text is
    // compared.
    const auto sinAvisos = [](const std::string& json) {
        const auto desde = json.find("\"warnings\"");
        const auto hasta = json.find("\"totals\"");
        if (desde == std::string::npos || hasta == std::string::npos) return json;
        return json.substr(0, desde) + json.substr(hasta);
    };
    const std::vector<std::string> analisis = {"--json", "--abrir", "D:\\P\\Tema.vip"};
    const auto espanol = escanear(analisis);
    ASSERT_EQ(espanol.estado, 0) << espanol.errores;
    std::vector<std::string> args = {"--idioma", "de"};
    args.insert(args.end(), analisis.begin(), analisis.end());
    const auto aleman = escanear(args);
    ASSERT_EQ(aleman.estado, 0) << aleman.errores;
    EXPECT_EQ(sinAvisos(aleman.salida), sinAvisos(espanol.salida));
    // The same warnings (the unread backup, the subfolder left out), in whatever words.
    const auto avisos = prueba::LeerJson(espanol.salida)["warnings"].elementos.size();
    // At least one warning is required, or the count comparison below would prove nothing.
    EXPECT_GT(avisos, 0u);
    EXPECT_EQ(prueba::LeerJson(aleman.salida)["warnings"].elementos.size(), avisos);
}

// --borrar: the review's deletion run on what the analysis offers (old.wav, and with
// --asociados the side file t1.h2), into a new backup folder with a log Recuperar reads.
TEST_F(ScanTest, DeletionWithBackupLeavesTheFilesAndALogRecuperarReads) {
    struct Caso {
        std::vector<std::string> copia;
        std::string carpeta;  // the backup folder, relative to D:
        const char* analisis;
    };
    // Cases: the default Back folder on the project's drive, a path with a trailing backslash, a
    // native host path (read back here in D: form), and a backup folder given with --soltar.
    const Caso casos[] = {
        {{}, "Back", "--abrir"},  // the default: the project's drive
        {{"--copia", "D:\\Copias\\Hoy\\"}, "Copias\\Hoy", "--abrir"},
        {{"--copia", "NATIVA"}, "Copias\\Nativa", "--abrir"},
        {{"--copia", "D:\\Copias\\Soltado"}, "Copias\\Soltado", "--soltar"},
    };
    for (const auto& [copia, carpeta, analisis] : casos) {
        SCOPED_TRACE(carpeta);
        const std::string ruta = "D:\\" + carpeta;
        // Copias must exist as the parent, and the backup folder itself must not: an existing
        // folder makes the deletion refuse.
        dir.crearCarpeta("Copias");
        std::filesystem::remove_all(dir.nativo(carpeta));
        // Both files get content so that their backup copies can be compared byte for byte.
        dir.crear("P\\Audio\\old.wav", "RIFF viejo");
        dir.crear("P\\Audio\\t1.h2", "picos");
        const FotoArbol antes = fotoD();

        std::vector<std::string> args = {"--borrar", "--asociados"};
        for (const auto& a : copia) {
            args.push_back(a == "NATIVA" ? dir.nativo("Copias\\Nativa").string() : a);
        }
        args.insert(args.end(), {analisis, "D:\\P\\Tema.vip"});
        const auto r = escanear(args);
        EXPECT_EQ(r.estado, 0) << r.errores;
        // --asociados adds t1.h2, which the first line counts as one side file.
        EXPECT_EQ(r.salida,
                  "Se han borrado: 1 archivos asociados\n"
                  " >> Se han efectuado todas las operaciones << \n");
        EXPECT_EQ(r.errores, "");

        // Gone from the project folder, whole in the backup folder; nothing else touched.
        EXPECT_EQ(dir.contenido(carpeta + "\\old.wav"), "RIFF viejo");
        EXPECT_EQ(dir.contenido(carpeta + "\\t1.h2"), "picos");
        // d is the top folder the run adds: Back, or Copias in every other case. It and Copias are
        // dropped from the later snapshot, and the two deleted files from the earlier one, before
        // comparing.
        const std::string d = "D/" + std::string(carpeta == "Back" ? "Back" : "Copias");
        EXPECT_EQ(antes.sin("D/P/Audio/old.wav")
                      .sin("D/P/Audio/t1.h2")
                      .sin("D/Copias")
                      .diferencias(fotoD().sin(d).sin("D/Copias"), false),
                  "");

        SistemaArchivosNativo fs(dir.mapa());
        // The log lies in the backup folder and must list both files, old.wav first, with no
        // unreadable entries.
        const LecturaLog log = LeerLogBorrados(fs, ruta + "\\Archivos_Borrados.log", "");
        EXPECT_EQ(log.resultado, LecturaLog::Resultado::listado);
        EXPECT_EQ(log.archivos, (Lista{"D:\\P\\Audio\\old.wav", "D:\\P\\Audio\\t1.h2"}));
        EXPECT_EQ(log.ilegibles, Lista{});
    }
}

// Each dry run must report a count and bytes and leave the snapshot unchanged. old.wav holds "RIFF
// viejo", 10 bytes. t1.h2 is empty in the fixture, so --asociados raises the count to 2 while the
// bytes stay 10.
TEST_F(ScanTest, ADryRunWritesNothingToAnyDisk) {
    dir.crear("P\\Audio\\old.wav", "RIFF viejo");
    const std::vector<std::vector<std::string>> casos = {
        {"--simular"},
        {"--simular", "--asociados", "--sin-copia"},
        {"--simular", "--copia", "D:\\Copia"},
    };
    for (const auto& opciones : casos) {
        SCOPED_TRACE(opciones.back());
        const FotoArbol antes = fotoD();
        std::vector<std::string> args = {"--borrar"};
        args.insert(args.end(), opciones.begin(), opciones.end());
        args.insert(args.end(), {"--abrir", "D:\\P\\Tema.vip"});
        const auto r = escanear(args);
        EXPECT_EQ(r.estado, 0) << r.errores;
        // Only the second case has --asociados, at index 1.
        const bool asociados = opciones.size() > 1 && opciones[1] == "--asociados";
        EXPECT_EQ(r.salida, asociados ? " >> Simulaci\xC3\xB3n: 2 archivos se habr\xC3\xAD"
                                        "an borrado (10 bytes) << \n"
                                      : " >> Simulaci\xC3\xB3n: 1 archivos se habr\xC3\xAD"
                                        "an borrado (10 bytes) << \n");
        EXPECT_EQ(antes.diferencias(fotoD()), "");
    }
}

TEST_F(ScanTest, WithoutBackupOnlyAYesDeletes) {
    const FotoArbol antes = fotoD();
    // Without --si, the question is answered no: status 5, nothing changed. The prompt counts
    // old.wav as 1 file of 0 bytes, since the fixture made it empty.
    const auto no = escanear({"--borrar", "--sin-copia", "--abrir", "D:\\P\\Tema.vip"});
    EXPECT_EQ(no.estado, 5);
    EXPECT_EQ(no.salida, "");
    EXPECT_EQ(no.errores,
              "Se borrar\xC3\xA1n definitivamente 1 archivos (0 bytes) sin copia de seguridad. "
              "\xC2\xBF"
              "Continuar? no\n"
              "Nada borrado: --si responde que s\xC3\xAD\n");
    EXPECT_EQ(antes.diferencias(fotoD()), "");

    // With --si, only old.wav disappears from D:.
    const auto si = escanear({"--borrar", "--sin-copia", "--si", "--abrir", "D:\\P\\Tema.vip"});
    EXPECT_EQ(si.estado, 0) << si.errores;
    EXPECT_EQ(si.salida, " >> Se han efectuado todas las operaciones << \n");
    EXPECT_EQ(antes.sin("D/P/Audio/old.wav").diferencias(fotoD(), false), "");
}

TEST_F(ScanTest, ARefusedDeletionDeletesNothing) {
    // A Back folder and a file named Ocupado make the default target and both explicit targets
    // already exist.
    dir.crearCarpeta("Back");
    dir.crear("Ocupado");
    struct Caso {
        std::vector<std::string> opciones;
        int estado;
        std::string errores;  // how it begins
    };
    // A missing parent folder also refuses with status 5. Giving --copia with --sin-copia, or
    // --json with --borrar, is a usage error (2) instead.
    const Caso casos[] = {
        {{},
         5,
         "La carpeta por defecto : D:\\Back ya existe, elegir otra\nSin ventana no se "
         "puede elegir otra carpeta: --copia CARPETA nombra una nueva. Nada borrado\n"},
        {{"--copia", "D:\\Back"}, 5, "La carpeta D:\\Back ya existe"},
        {{"--copia", "D:\\Ocupado"}, 5, "La carpeta D:\\Ocupado ya existe"},
        {{"--copia", "D:\\No\\Copia"}, 5, "No existe la carpeta D:\\No. Nada borrado\n"},
        {{"--copia", "D:\\Copia", "--sin-copia"}, 2, "tarvel-scan: --copia y --sin-copia"},
        {{"--json"}, 2, "tarvel-scan: --json no vale con --borrar"},
    };
    // One snapshot taken before all the cases: every refusal must leave D: exactly as it was.
    const FotoArbol antes = fotoD();
    for (const auto& [opciones, estado, errores] : casos) {
        SCOPED_TRACE(errores);
        std::vector<std::string> args = {"--borrar"};
        args.insert(args.end(), opciones.begin(), opciones.end());
        args.insert(args.end(), {"--abrir", "D:\\P\\Tema.vip"});
        const auto r = escanear(args);
        EXPECT_EQ(r.estado, estado);
        EXPECT_EQ(r.errores.rfind(errores, 0), 0u) << r.errores;
        EXPECT_EQ(r.salida, "");
        EXPECT_EQ(antes.diferencias(fotoD()), "");
    }
    // The options of a deletion mean nothing to a scan.
    EXPECT_EQ(escanear({"--simular", "--abrir", "D:\\P\\Tema.vip"}).estado, 2);
}

// Files that were to stay or could not go: exit 4, and standard error says which and why.
TEST_F(ScanTest, FilesLeftBehindAreNamedWithWhy) {
    // viejo.wav in Sub is named by no project, so with --subcarpetas it is offered unless
    // something stands in the way.
    dir.crear("P\\Sub\\viejo.wav");
    struct Caso {
        const char* nombre;
        std::string bloqueado;  // made unreadable or unwritable, relative to D:
        unsigned modo;
        std::string errores;
    };
    // In the first case Hijo.vip is unreadable, so the files of its folder stay unmarked. In the
    // second, Sub is made read-and-enter only, so removing viejo.wav fails with access denied.
    const Caso casos[] = {
        // The review starts a line under a project that could not be read unmarked.
        {"ilegible", "P\\Sub\\Hijo.vip", 0,
         "1 archivos se quedan sin marcar: no se pudo leer un proyecto de su carpeta\n"
         "D:\\P\\Sub\\viejo.wav\n"},
        {"bloqueada", "P\\Sub", 0555,
         "1 archivos no se han borrado:\n\n"
         "D:\\P\\Sub\\viejo.wav: no se pudo borrar (acceso denegado)\n"},
    };
    for (const auto& [nombre, bloqueado, modo, errores] : casos) {
        SCOPED_TRACE(nombre);
        ::chmod(dir.nativo(bloqueado).c_str(), modo);
        // The block is set just before this run and undone just after (0644 for the file, 0755 for
        // the folder), so each case starts clean and the temporary folder can be removed.
        const auto r = escanearTras(
            kSinPrivilegios,
            {"--borrar", "--sin-copia", "--si", "--subcarpetas", "--abrir", "D:\\P\\Tema.vip"});
        ::chmod(dir.nativo(bloqueado).c_str(), modo == 0 ? 0644 : 0755);
        // The index keeps a project it found unreadable as such until the file changes.
        std::filesystem::remove_all(cache.raiz() / "tarvel");
        // Status 4 still deletes what it can: old.wav is gone, and it is created again for the
        // next case.
        EXPECT_EQ(r.estado, 4) << r.errores;
        EXPECT_NE(r.errores.find(errores), std::string::npos) << r.errores;
        EXPECT_TRUE(dir.existe("P\\Sub\\viejo.wav"));
        EXPECT_FALSE(dir.existe("P\\Audio\\old.wav"));
        dir.crear("P\\Audio\\old.wav");
    }
}

}  // namespace
}  // namespace tarvel
