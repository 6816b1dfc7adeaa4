// The words on the skins: written by the windows as the pictures drew them, to the pixel, in
// the chosen language, each whole within its room, and never in the way of a drag.

#include "shell/rotulos_piel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "engine/traduccion.h"
#include "shell/svg.h"
#include "shell/textos_recortados.h"
#include "shell/ventana_piel.h"
#include "tests/support/sin_recortes.h"

namespace tarvel {
namespace {

// One skin and its words: the label set to put on it, its file's base name, its key colour and the
// SVG text that skin's picture would have drawn.
struct PielConPalabras {
    Rotulos rotulos;
    const char* archivo;
    std::uint32_t clave;  // &H00BBGGRR
    // The words as the skin's picture drew them before the windows wrote them.
    const char* dibujadas;
};

// Each title is drawn twice, first a dark copy one pixel lower at partial opacity as a shadow and
// then the coloured text, so the windows' labels have to match both layers.
const PielConPalabras kPieles[] = {
    {Rotulos::kForm1, "form1", 0x000000FF,
     R"(<text x="128" y="26" font-family="DejaVu Sans" font-size="11" text-anchor="start" fill="#000000" fill-opacity="0.7">Limpieza de proyectos · Samplitude / Sequoia</text>)"
     R"(<text x="128" y="25" font-family="DejaVu Sans" font-size="11" text-anchor="start" fill="#7f8891">Limpieza de proyectos · Samplitude / Sequoia</text>)"},
    {Rotulos::kAcerca, "acerca", 0x00FFFFFF,
     R"(<text x="190" y="96" font-family="DejaVu Sans" font-size="9" font-weight="bold" text-anchor="middle" fill="#7f8891">LIMPIEZA</text>)"},
    {Rotulos::kUnidadesIndice, "unidades", 0x00FF0000,
     R"(<text x="30" y="20.32" font-family="DejaVu Sans" font-size="12" font-weight="bold" fill="#000000" fill-opacity="0.6">Unidades del índice</text>)"
     R"(<text x="30" y="19.32" font-family="DejaVu Sans" font-size="12" font-weight="bold" fill="#d3d8de">Unidades del índice</text>)"
     R"(<text x="14" y="51" font-family="DejaVu Sans" font-size="10" text-anchor="start" fill="#000000" fill-opacity="0.7">Unidades</text>)"
     R"(<text x="14" y="50" font-family="DejaVu Sans" font-size="10" text-anchor="start" fill="#7f8891">Unidades</text>)"},
    {Rotulos::kUsadosPorOtros, "usados", 0x000000FF,
     R"(<text x="30" y="20.32" font-family="DejaVu Sans" font-size="12" font-weight="bold" fill="#000000" fill-opacity="0.6">Usados por otros proyectos</text>)"
     R"(<text x="30" y="19.32" font-family="DejaVu Sans" font-size="12" font-weight="bold" fill="#d3d8de">Usados por otros proyectos</text>)"},
    {Rotulos::kBacup, "bacup", 0x000000FF,
     R"(<text x="30" y="20.32" font-family="DejaVu Sans" font-size="12" font-weight="bold" fill="#000000" fill-opacity="0.6">Opciones de copia de seguridad</text>)"
     R"(<text x="30" y="19.32" font-family="DejaVu Sans" font-size="12" font-weight="bold" fill="#d3d8de">Opciones de copia de seguridad</text>)"},
    {Rotulos::kCarpeta, "carpeta", 0x00FF0000,
     R"(<text x="30" y="20.32" font-family="DejaVu Sans" font-size="12" font-weight="bold" fill="#000000" fill-opacity="0.6">Ruta para copia de seguridad</text>)"
     R"(<text x="30" y="19.32" font-family="DejaVu Sans" font-size="12" font-weight="bold" fill="#d3d8de">Ruta para copia de seguridad</text>)"
     R"(<text x="14" y="51" font-family="DejaVu Sans" font-size="10" text-anchor="start" fill="#000000" fill-opacity="0.7">Unidad</text>)"
     R"(<text x="14" y="50" font-family="DejaVu Sans" font-size="10" text-anchor="start" fill="#7f8891">Unidad</text>)"
     R"(<text x="158" y="51" font-family="DejaVu Sans" font-size="10" text-anchor="start" fill="#000000" fill-opacity="0.7">Carpeta de seguridad</text>)"
     R"(<text x="158" y="50" font-family="DejaVu Sans" font-size="10" text-anchor="start" fill="#7f8891">Carpeta de seguridad</text>)"},
    {Rotulos::kParaBorrar, "paraborrar", 0x000000FF,
     R"(<text x="30" y="20.32" font-family="DejaVu Sans" font-size="12" font-weight="bold" fill="#000000" fill-opacity="0.6">Archivos que se borraran</text>)"
     R"(<text x="30" y="19.32" font-family="DejaVu Sans" font-size="12" font-weight="bold" fill="#d3d8de">Archivos que se borraran</text>)"},
    {Rotulos::kPerdidos, "perdidos", 0x000000FF,
     R"(<text x="30" y="20.32" font-family="DejaVu Sans" font-size="12" font-weight="bold" fill="#000000" fill-opacity="0.6">Ficheros perdidos</text>)"
     R"(<text x="30" y="19.32" font-family="DejaVu Sans" font-size="12" font-weight="bold" fill="#d3d8de">Ficheros perdidos</text>)"},
    {Rotulos::kRecuperar, "recuperar", 0x000000FF,
     R"(<text x="30" y="20.32" font-family="DejaVu Sans" font-size="12" font-weight="bold" fill="#000000" fill-opacity="0.6">Recuperar</text>)"
     R"(<text x="30" y="19.32" font-family="DejaVu Sans" font-size="12" font-weight="bold" fill="#d3d8de">Recuperar</text>)"},
    {Rotulos::kInfoFile, "infofile", 0x00FF0000,
     R"(<text x="30" y="18.32" font-family="DejaVu Sans" font-size="12" font-weight="bold" fill="#000000" fill-opacity="0.6">Información</text>)"
     R"(<text x="30" y="17.32" font-family="DejaVu Sans" font-size="12" font-weight="bold" fill="#d3d8de">Información</text>)"},
};

// For example, "form1" gives ":/tarvel/ventanas/form1.svg", the same resource that VentanaPiel
// loads and that LeerSvg reads.
QString Ruta(const PielConPalabras& p) {
    return QStringLiteral(":/tarvel/ventanas/%1.svg").arg(p.archivo);
}

// findChildren searches recursively, so labels inside nested child widgets are counted as well.
QList<RotuloPiel*> RotulosDe(const QWidget& v) {
    return v.findChildren<RotuloPiel*>();
}

// The tests change the language, and the expected texts in kPieles are Spanish, so each test
// restores Spanish to keep the next one's pixels and words as written.
class RotulosPiel : public ::testing::Test {
protected:
    void TearDown() override { ElegirIdioma(Idioma::kEspanol); }
};

// Grabs the window with its labels, renders the same SVG with the expected text spliced in, and
// counts differing pixels only inside the labels' boxes.
TEST_F(RotulosPiel, EachWordLooksAndSitsExactlyAsThePictureDrewIt) {
    for (const PielConPalabras& p : kPieles) {
        VentanaPiel v(Ruta(p), p.clave, false);
        PonerRotulos(v, p.rotulos);
        // Both images are converted to RGB32 so pixel() returns values that compare equal for
        // equal colours, whatever format the grab or the renderer produced.
        const QImage escrita = v.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QByteArray svg = LeerSvg(Ruta(p));
        // Inserting before the last "</svg>" places the text after every other element, so it is
        // painted on top, as the labels are.
        svg.insert(svg.lastIndexOf("</svg>"), p.dibujadas);
        const QImage dibujada = RenderizarSvg(svg, v.size()).convertToFormat(QImage::Format_RGB32);
        // Without labels the zone would stay empty, the loops would not run, and the count of zero
        // would pass with nothing compared.
        ASSERT_FALSE(RotulosDe(v).isEmpty()) << p.archivo;
        QRect zona;
        // QRect's |= takes the bounding rectangle, so the gaps between separate labels are
        // compared too.
        for (const RotuloPiel* r : RotulosDe(v)) zona |= r->geometry();
        // A pixel around the boxes too: nothing the picture drew may lie outside them.
        zona.adjust(-1, -1, 1, 1);
        int distintos = 0;
        for (int y = zona.top(); y <= zona.bottom(); ++y) {
            for (int x = zona.left(); x <= zona.right(); ++x) {
                // The comparison yields 0 or 1, so this counts the mismatching pixels.
                distintos += escrita.pixel(x, y) != dibujada.pixel(x, y);
            }
        }
        EXPECT_EQ(distintos, 0) << p.archivo;
    }
}

// Every skin in every language has to give labels with text, each fully inside the window.
TEST_F(RotulosPiel, EveryWordReadsWholeInEveryLanguage) {
    for (Idioma idioma : {Idioma::kEspanol, Idioma::kIngles, Idioma::kAleman}) {
        ElegirIdioma(idioma);
        for (const PielConPalabras& p : kPieles) {
            SCOPED_TRACE(std::string(p.archivo) + " " + std::string(CodigoDe(idioma)));
            VentanaPiel v(Ruta(p), p.clave, false);
            PonerRotulos(v, p.rotulos);
            for (const RotuloPiel* r : RotulosDe(v)) {
                EXPECT_FALSE(r->text().isEmpty());
                // contains() on a rectangle holds only when the whole label box lies within the
                // window.
                EXPECT_TRUE(v.rect().contains(r->geometry())) << r->text().toStdString();
            }
            prueba::SinRecortes(v);
        }
    }
}

// The room runs between izquierda and derecha: 120 gives 90 pixels for the bold 12-point title,
// which the test expects to be reported as cut, and 380 gives 350, which it expects to be left
// alone.
TEST_F(RotulosPiel, AWordLongerThanItsRoomIsReportedAsCut) {
    QWidget ventana;
    ventana.resize(400, 40);
    TrazoRotulo t;
    // Baseline, size, weight and shadow opacity are those of the skins' titles in kPieles.
    t.base = {30, 19.32};
    t.tam = 12;
    t.negrita = true;
    t.color = Qt::white;
    t.sombra = 0.6;
    t.izquierda = 30;
    for (int derecha : {120, 380}) {
        t.derecha = derecha;
        // r is destroyed at the end of each pass, so when the 380 case is counted the 120 label is
        // no longer a child of ventana.
        RotuloPiel r(QStringLiteral("Opciones de copia de seguridad"), t, &ventana);
        EXPECT_EQ(TextosRecortados(ventana).size(), derecha == 120 ? 1 : 0) << derecha;
    }
}

// A press on the title label must move the window just as the background does, here with the
// German text to show that the label translated.
TEST_F(RotulosPiel, APressOnATitleDragsTheWindow) {
    ElegirIdioma(Idioma::kAleman);
    VentanaPiel v(QStringLiteral(":/tarvel/ventanas/perdidos.svg"), 0x000000FF, false);
    PonerRotulos(v, Rotulos::kPerdidos);
    v.move(200, 150);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    const RotuloPiel* titulo = v.findChild<RotuloPiel*>(QStringLiteral("Titulo"));
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->text(), QStringLiteral("Fehlende Dateien"));
    const QPoint sobre = titulo->geometry().center();
    const QPoint antes = v.pos();
    QSignalSpy terminado(&v, &VentanaPiel::movimientoTerminado);
    // The events go to the QWindow, so Qt delivers the press to whatever widget lies under the
    // point, which is the title label itself.
    QTest::mousePress(v.windowHandle(), Qt::LeftButton, {}, sobre);
    QTest::mouseMove(v.windowHandle(), sobre + QPoint(40, 25));
    QTest::mouseRelease(v.windowHandle(), Qt::LeftButton, {}, sobre);
    // The window follows the pointer's offset exactly, and one completed move is signalled on
    // release.
    EXPECT_EQ(v.pos(), antes + QPoint(40, 25));
    EXPECT_EQ(terminado.count(), 1);
}

}  // namespace
}  // namespace tarvel
