// The program's own pictures: every window skin renders at its size with a clean outline in
// its key colour, and the controls dress from the faces and slider parts.

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <memory>

#include "shell/boton.h"
#include "shell/colores.h"
#include "shell/deslizador.h"
#include "shell/piel.h"
#include "shell/region.h"
#include "shell/svg.h"
#include "shell/ventana_piel.h"
#include "shell/vestuario.h"
#include "tests/shell/orla.h"

namespace tarvel {
namespace {

// Each row describes one window skin: the resource file stem, the logical size the skin must
// render at, and its key colour. For example, 0x000000FF reads as red and 0x00FF0000 as blue, as
// region_test shows.
struct Skin {
    const char* archivo;
    QSize tamano;
    std::uint32_t clave;  // &H00BBGGRR
};

// The table also serves as the inventory. EveryWindowHasASkin compares its 13 rows with the files
// in the ventanas resource folder, so a skin file added without a row, or a row without a file,
// fails there.
const Skin kPieles[] = {
    {"form1", {1000, 720}, 0x000000FF},   {"acerca", {380, 236}, 0x00FFFFFF},
    {"player", {400, 94}, 0x00FF0000},    {"playlist", {268, 300}, 0x00FF0000},
    {"infofile", {344, 160}, 0x00FF0000}, {"sa", {400, 336}, 0x00FFFFFF},
    {"bacup", {440, 260}, 0x000000FF},    {"paraborrar", {800, 520}, 0x000000FF},
    {"carpeta", {400, 300}, 0x00FF0000},  {"recuperar", {680, 440}, 0x000000FF},
    {"perdidos", {720, 460}, 0x000000FF}, {"unidades", {320, 300}, 0x00FF0000},
    {"usados", {720, 460}, 0x000000FF},
};

// Builds the path from the stem, e.g. "player" becomes ":/tarvel/ventanas/player.svg".
QString Ruta(const Skin& s) {
    return QStringLiteral(":/tarvel/ventanas/%1.svg").arg(s.archivo);
}

TEST(Pieles, EveryWindowHasASkin) {
    EXPECT_EQ(QDir(QStringLiteral(":/tarvel/ventanas")).entryList().size(), std::size(kPieles));
}

TEST(Pieles, EachSkinHasItsSizeACleanOutlineAndNoHoles) {
    for (const Skin& s : kPieles) {
        // The key is translated once to a QRgb so it can be compared directly with what
        // QImage::pixel returns.
        const QRgb clave = TraducirColor(s.clave).rgb();
        // The logical image must keep the table size at both ratios, while the screen image
        // scales. For example, player at 2.0 must have an 800x188 pantalla.
        for (qreal dpr : {1.0, 2.0}) {
            const Piel piel = RenderizarPiel(Ruta(s), clave, dpr);
            // ASSERT stops this test on a size mismatch, because every pixel read below relies on
            // these sizes.
            ASSERT_EQ(piel.tamano(), s.tamano) << s.archivo;
            ASSERT_EQ(piel.pantalla.size(), s.tamano * dpr) << s.archivo;
            const QImage& l = piel.logica;
            // w and h are the last valid pixel indexes, not the width and height.
            const int w = l.width() - 1;
            const int h = l.height() - 1;
            // Rounded corners are see-through, the body is solid.
            for (QPoint esquina : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)}) {
                EXPECT_EQ(l.pixel(esquina), clave)
                    << s.archivo << " " << esquina.x() << "," << esquina.y();
            }
            // Trims 20 pixels from the left, right and bottom and 40 from the top. For player
            // (400x94) this leaves x 20..379 and y 40..73, all of which must be opaque.
            const QRect cuerpo = l.rect().adjusted(20, 40, -20, -20);
            int huecos = 0;
            // Both loops use inclusive bounds because QRect::right() and bottom() are the last
            // pixels inside the rectangle.
            for (int y = cuerpo.top(); y <= cuerpo.bottom(); ++y) {
                for (int x = cuerpo.left(); x <= cuerpo.right(); ++x)
                    huecos += l.pixel(x, y) == clave;
            }
            EXPECT_EQ(huecos, 0) << s.archivo;
            // The outline is checked on both images, so a blend that appears only at the doubled
            // resolution still fails.
            EXPECT_EQ(PixelesDeOrla(l, clave), 0) << s.archivo << " @" << dpr;
            EXPECT_EQ(PixelesDeOrla(piel.pantalla, clave), 0) << s.archivo << " @" << dpr;
            // HuecosDentro maps each screen pixel back to the logical image by dividing by dpr, so
            // at 2.0 each logical pixel is checked against four screen pixels.
            EXPECT_EQ(HuecosDentro(piel.pantalla, l, clave), 0) << s.archivo << " @" << dpr;
        }
    }
}

TEST(Pieles, WindowsAreShapedByTheirSkins) {
    for (const Skin& s : kPieles) {
        // The key is passed in its raw table form here, not translated.
        VentanaPiel v(Ruta(s), s.clave, false);
        EXPECT_EQ(v.size(), s.tamano) << s.archivo;
        // The mask must leave the top-left corner out and include the centre; for player that
        // centre is (200, 47).
        EXPECT_FALSE(v.mask().contains(QPoint(0, 0))) << s.archivo;
        EXPECT_TRUE(v.mask().contains(QPoint(s.tamano.width() / 2, s.tamano.height() / 2)))
            << s.archivo;
    }
}

// A word drawn into a picture cannot be translated: the windows write theirs over the skins.
// Only the program's name stays in them.
TEST(Pieles, NoSkinDrawsAWordButTheProgramsName) {
    // Captures the text between a text element's tags only when that text contains no '<'. An
    // element with child elements does not match, which the count below then catches.
    const QRegularExpression texto(QStringLiteral("<text\\b[^>]*>([^<]*)</text>"));
    for (const Skin& s : kPieles) {
        const QString svg = QString::fromUtf8(LeerSvg(Ruta(s)));
        int palabras = 0;
        for (const auto& m : texto.globalMatch(svg)) {
            ++palabras;
            EXPECT_EQ(m.captured(1), QStringLiteral("TARVEL")) << s.archivo;
        }
        // Every text element is one the pattern read: none nests or hides its words elsewhere.
        EXPECT_EQ(svg.count(QStringLiteral("<text")), palabras) << s.archivo;
    }
}

TEST(Pieles, EveryPictureIsAValidSvg) {
    // Each folder must be non-empty, so a missing resource folder cannot pass by having nothing to
    // check.
    for (const char* carpeta : {"botones", "glifos", "deslizador", "iconos"}) {
        const QDir dir(QStringLiteral(":/tarvel/%1").arg(carpeta));
        ASSERT_FALSE(dir.entryList().isEmpty()) << carpeta;
        for (const QString& f : dir.entryList()) {
            EXPECT_TRUE(QSvgRenderer(dir.filePath(f)).isValid()) << carpeta << "/" << qPrintable(f);
        }
    }
}

// Counts the positions inside cara's area where the two pixmaps differ. Callers pass faces built
// with the same size and ratio, so both images match in size.
int Tinta(const QPixmap& cara, const QPixmap& placa) {
    const QImage a = cara.toImage();
    const QImage b = placa.toImage();
    int distintos = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) distintos += a.pixel(x, y) != b.pixel(x, y);
    }
    return distintos;
}

TEST(Pieles, EveryGlyphDrawsOnEveryPlate) {
    const QDir dir(QStringLiteral(":/tarvel/glifos"));
    for (const QString& f : dir.entryList()) {
        // Small variants are skipped. completeBaseName strips the extension, e.g. "abrir.svg"
        // becomes "abrir".
        if (f.contains(QStringLiteral("_pequeno"))) continue;
        const QString glifo = QFileInfo(f).completeBaseName();
        for (TamanoBoton t : {TamanoBoton::Grande, TamanoBoton::Mediano, TamanoBoton::Pequeno}) {
            for (qreal dpr : {1.0, 2.0}) {
                const CarasBoton caras = CrearCaras(glifo, t, dpr);
                // Faces for a glyph that does not exist serve as bare plates. More than 10
                // differing pixels in each of the four states shows the glyph was drawn in every
                // state.
                const CarasBoton vacias = CrearCaras(QStringLiteral("no-existe"), t, dpr);
                // The logical size must equal TamanoDe(t) at both ratios.
                ASSERT_EQ(caras.normal.deviceIndependentSize(), QSizeF(TamanoDe(t)));
                EXPECT_GT(Tinta(caras.normal, vacias.normal), 10) << qPrintable(glifo);
                EXPECT_GT(Tinta(caras.encima, vacias.encima), 10) << qPrintable(glifo);
                EXPECT_GT(Tinta(caras.pulsado, vacias.pulsado), 10) << qPrintable(glifo);
                EXPECT_GT(Tinta(caras.seleccionado, vacias.seleccionado), 10) << qPrintable(glifo);
            }
        }
    }
}

TEST(Pieles, ADressedButtonSitsOnTheSkinUnderIt) {
    VentanaPiel v(QStringLiteral(":/tarvel/ventanas/form1.svg"), 0x000000FF, false);
    auto* b = new Button(&v);
    // The button sits at (24, 59), so its pixel (x, y) lies over skin pixel (24+x, 59+y).
    b->move(24, 59);
    VestirBoton(*b, QStringLiteral("abrir"), TamanoBoton::Grande);
    EXPECT_EQ(b->size(), QSize(40, 32));
    EXPECT_EQ(b->Style(), 1);
    // The plate's rounded corner shows the skin, not a square of button colour.
    const QImage cara = b->grab().toImage();
    // The corner pixel must equal the skin pixel beneath it. The centre, (20, 16) over skin (44,
    // 75), must differ, which shows the plate is opaque there.
    EXPECT_EQ(cara.pixel(0, 0), v.Fondo().pixel(24, 59));
    EXPECT_NE(cara.pixel(20, 16), v.Fondo().pixel(44, 75));
}

TEST(Pieles, ADressedSliderHasATwelvePixelThumb) {
    QWidget anfitrion;
    Slider s(&anfitrion);
    s.setGeometry(0, 0, 200, 14);
    s.SetPosition(1);
    // With position 1 and max 90, value 90 is the far end. The thumb's left edge is 200 − 12 = 188
    // on the 200-pixel track, given the 12-pixel thumb checked below.
    s.SetMax(90);
    VestirDeslizador(s);
    s.SetValue(90);
    EXPECT_EQ(s.PosicionMando(), 188);
    EXPECT_EQ(s.Bar().deviceIndependentSize(), QSizeF(12, 14));
    EXPECT_FALSE(s.PictureBack().isNull());
    EXPECT_FALSE(s.PictureProgress().isNull());
}

TEST(Pieles, StyleSheetAndIconsAreThere) {
    EXPECT_TRUE(EstiloTarvel().contains(QStringLiteral("QListView")));
    for (const char* n : {"info", "estado_reproduciendo", "estado_pausa", "estado_parado"}) {
        // Each named icon must load at 20x20 and ratio 1.
        EXPECT_FALSE(Icono(QString::fromLatin1(n), {20, 20}, 1.0).isNull()) << n;
    }
}

}  // namespace
}  // namespace tarvel
