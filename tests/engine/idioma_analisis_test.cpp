// An analysis speaks the language chosen in its captions and warnings, with its numbers and
// paths in place, and leaves the lines of its lists (which the program reads back) as they are.

#include <gtest/gtest.h>

#include <functional>

#include "engine/flujos.h"
#include "engine/traduccion.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/constructor_vip.h"
#include "tests/support/pantalla_grabadora.h"
#include "tests/support/sistema_archivos_con_fallos.h"

namespace tarvel {
namespace {

using Lineas = std::vector<std::string>;

// D:\P holds two projects, a backup one and a MIDI-only one; D:\P\Audio their takes and two
// old ones. One take is lost.
class IdiomaAnalisisTest : public ::testing::Test {
protected:
    // Tema and Otro share t2.wav, so the analysis sees five paths with one duplicate, four files
    // in all. The unused files are old1, old2 and bak.wav, three in all, because the backup
    // project is left unread. Falta.wav is never created and is the one lost file. Midi.vip names
    // no audio and is not counted among the two projects.
    IdiomaAnalisisTest() {
        proyecto("P\\Tema.vip",
                 {"D:\\P\\Audio\\t1.wav", "D:\\P\\Audio\\t2.wav", "D:\\P\\Falta.wav"});
        proyecto("P\\Otro.vip", {"D:\\P\\Audio\\t2.wav", "D:\\P\\Audio\\o1.wav"});
        proyecto("P\\Tema_BAK.vip", {"D:\\P\\Audio\\bak.wav"});
        proyecto("P\\Midi.vip", {});
        for (const char* f :
             {"t1.wav", "t2.wav", "o1.wav", "bak.wav", "old1.wav", "old2.wav", "t1.h2"}) {
            dir.crear(std::string("P\\Audio\\") + f);
        }
    }
    // The chosen language is not held by the fixture, so it is put back to Spanish, the language
    // the other tests' expected texts are written in.
    void TearDown() override { ElegirIdioma(Idioma::kEspanol); }

    void proyecto(const std::string& rel, const Lineas& rutas) {
        prueba::ConstructorVip vip;
        vip.cabecera("Proyecto");
        // Each path follows five filler bytes, and the end marker closes the data region after the
        // last one.
        for (const auto& r : rutas) vip.relleno(5).ruta(r);
        dir.crear(rel, vip.fin().construir());
    }

    // What one open shows, then the warning of an open of a project that is gone.
    struct Vista {
        Estado estado;
        std::string avisoAbierto, avisoInexistente;
    };
    // Both opens report through the same recorder, so each decode text is copied out right after
    // its open. The second open uses its own Estado, so the failed open of the missing Ido.vip
    // leaves the first analysis as it was.
    Vista abrirEn(Idioma idioma) {
        ElegirIdioma(idioma);
        Vista v;
        prueba::PantallaGrabadora p;
        Contexto c{v.estado, fs, p};
        EXPECT_TRUE(AbrirProyecto(c, "D:\\P\\Tema.vip"));
        v.avisoAbierto = p.textoDecode;
        Estado otro;
        Contexto c2{otro, fs, p};
        EXPECT_FALSE(AbrirProyecto(c2, "D:\\P\\Ido.vip"));
        v.avisoInexistente = p.textoDecode;
        return v;
    }

    prueba::CarpetaTemporal dir;
    prueba::SistemaArchivosConFallos fs{dir.mapa()};
};

TEST_F(IdiomaAnalisisTest, CaptionsAndWarningsSpeakTheLanguageAndListsStayAsTheyAre) {
    const Vista es = abrirEn(Idioma::kEspanol);
    const Vista de = abrirEn(Idioma::kAleman);

    using Texto = std::function<std::string(const Vista&)>;
    // rotulo and primero turn a pointer to an Estado member into one getter type, so every case
    // row can hold its own reader. LabelErase needs index 1, which primero does not give, so that
    // row has its own lambda.
    const auto rotulo = [](Rotulo Estado::*r) {
        return Texto([r](const Vista& v) { return (v.estado.*r).texto; });
    };
    const auto primero = [](Rotulo(Estado::*par)[2]) {
        return Texto([par](const Vista& v) { return (v.estado.*par)[0].texto; });
    };
    const struct {
        const char* que;
        Texto texto;
        std::string espanol, aleman;
    } casos[] = {
        {"LabelCheck(0)", primero(&Estado::LabelCheck),
         "Encontrados 2 proyectos en:", "2 Projekte gefunden in:"},
        {"LabelCount(0)", primero(&Estado::LabelCount), "3 Archivos utilizados en: Tema.vip",
         "3 Dateien verwendet in: Tema.vip"},
        {"LabelAdd(0)", primero(&Estado::LabelAdd),
         "5 Archivos en: 2 proyectos, 1 duplicados; Total: 4",
         "5 Dateien in: 2 Projekten, 1 Duplikate; gesamt: 4"},
        {"LabelErase(1)", [](const Vista& v) { return v.estado.LabelErase[1].texto; },
         "Archivos no utilizados: 3     Duplicados: 0    Total: 3",
         "Unbenutzte Dateien: 3     Duplikate: 0    Gesamt: 3"},
        {"TextEncontrados", rotulo(&Estado::TextEncontrados),
         "Encontrados: 1 archivos perdidos o desubicados",
         "Gefunden: 1 fehlende oder verschobene Dateien"},
        {"TimeDeco", rotulo(&Estado::TimeDeco), "0.00 seg", "0.00 s"},
        {"the warning of the backup left unread", [](const Vista& v) { return v.avisoAbierto; },
         " >>> AVISO <<<   1 proyectos _BAK no protegen sus archivos: marque Incluir Vip_BAK "
         "para protegerlos",
         " >>> WARNUNG <<<   1 _BAK-Projekte sch\xFCtzen ihre Dateien nicht: Markieren Sie "
         "\x84Vip_BAK einbeziehen\x93, um sie zu sch\xFCtzen"},
        {"the warning of a project that is gone", [](const Vista& v) { return v.avisoInexistente; },
         " >>> AVISO <<<   No existe el proyecto: D:\\P\\Ido.vip",
         " >>> WARNUNG <<<   Das Projekt existiert nicht: D:\\P\\Ido.vip"},
    };
    // Each row is read from both views, so one table checks that numbers and paths land in the
    // same places in both languages.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.que);
        EXPECT_EQ(caso.texto(es), caso.espanol);
        EXPECT_EQ(caso.texto(de), caso.aleman);
    }

    // The lines of the lists are read back (project headers, separators): never translated.
    EXPECT_EQ(de.estado.ListProyectos, es.estado.ListProyectos);
    EXPECT_EQ(de.estado.ListVip, es.estado.ListVip);
    EXPECT_EQ(de.estado.ListUtilizados, es.estado.ListUtilizados);
    EXPECT_EQ(de.estado.ListBorrar, es.estado.ListBorrar);
    EXPECT_EQ(de.estado.ListPerdidos, es.estado.ListPerdidos);
    EXPECT_EQ(de.estado.revisionBorrar, es.estado.revisionBorrar);
    // Otro.vip, numbered 1 here, has no lost file, so its header is followed directly by the
    // separator line. Falta.wav, the one path never created, comes under Tema.vip.
    EXPECT_EQ(de.estado.ListPerdidos, (Lineas{"1 --> D:\\P\\Otro.vip", std::string(100, '-'),
                                              "2 --> D:\\P\\Tema.vip", "D:\\P\\Falta.wav"}));
}

}  // namespace
}  // namespace tarvel
