/*
 * Builds the program's look from SVG resources. A button face is a plate picture for one state
 * with the glyph drawn on it twice: a dark shadow copy one pixel lower, then the tinted glyph.
 * Slider parts are sized to the slider's track and a fixed thumb length. The application gets its
 * font, a style sheet read from a resource file, and a Qt translator for the chosen language.
 * Every picture is rendered at the control's device pixel ratio. VestirBoton also samples the
 * window's skin under the button, so it must run once the button has its final size and position.
 */
#include "shell/vestuario.h"
#include "engine/traduccion.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QLibraryInfo>
#include <QPainter>
#include <QTranslator>

#include "shell/boton.h"
#include "shell/deslizador.h"
#include "shell/svg.h"
#include "shell/ventana_piel.h"

namespace tarvel {
namespace {

// Glyphs are drawn in this colour; each face recolours them.
constexpr char kTintaGlifo[] = "#d5dae0";
// Thumb length in logical pixels along the slider's axis; the thumb's other side takes the track's
// full thickness.
constexpr int kLargoMando = 12;

// How one face inks its glyph: the colour that replaces kTintaGlifo, the opacity of the shadow
// copy, and how far the glyph sinks.
struct Tinta {
    const char* color;
    qreal sombra;  // opacity of the dark copy one pixel below, which engraves the glyph
    int bajada;    // a pressed glyph sinks one pixel
};

// Fragment of the plate file name for each size; any value other than Grande or Mediano falls to
// the small plate, as in TamanoDe and LadoGlifo.
const char* Nombre(TamanoBoton t) {
    switch (t) {
        case TamanoBoton::Grande:
            return "grande";
        case TamanoBoton::Mediano:
            return "mediano";
        default:
            return "pequeno";
    }
}

// Side of the glyph's square box: 12 logical pixels on the 20 x 20 plate, 16 on the two larger
// plates.
int LadoGlifo(TamanoBoton t) {
    return t == TamanoBoton::Pequeno ? 12 : 16;
}

QByteArray SvgGlifo(const QString& glifo, TamanoBoton t) {
    // A glyph may come drawn for the small plate on its own pixel grid.
    if (t == TamanoBoton::Pequeno) {
        QByteArray propio = LeerSvg(QStringLiteral(":/tarvel/glifos/%1_pequeno.svg").arg(glifo));
        // An empty read means there is no drawing made for the small grid, so the shared glyph
        // file is used instead.
        if (!propio.isEmpty()) return propio;
    }
    return LeerSvg(QStringLiteral(":/tarvel/glifos/%1.svg").arg(glifo));
}

// Centres the glyph box on the plate and applies the face's sink. Example: a Mediano plate (32 x
// 26) with a 16 box puts the glyph at ((32-16)/2, (26-16)/2) = (8, 5). The pressed face, with
// bajada 1, puts it at (8, 6), and its shadow goes one pixel lower still, at (8, 7).
QPixmap Cara(const QByteArray& placa, const QByteArray& glifo, TamanoBoton t, const Tinta& tinta,
             qreal dpr) {
    const QSize tamano = TamanoDe(t);
    QPixmap cara = PixmapSvg(placa, tamano, dpr);
    // A glyph that could not be read leaves the bare plate as the face.
    if (glifo.isEmpty()) return cara;
    const int lado = LadoGlifo(t);
    const QSize caja(lado, lado);
    const QPoint en((tamano.width() - lado) / 2, (tamano.height() - lado) / 2 + tinta.bajada);

    // Recolouring is a plain text substitution on the SVG bytes. Only exact occurrences of
    // kTintaGlifo change, so a glyph's ink follows each face only if it is written in that colour
    // string.
    QByteArray oscuro = glifo;
    oscuro.replace(kTintaGlifo, "#000000");
    QByteArray claro = glifo;
    claro.replace(kTintaGlifo, tinta.color);

    // The shadow is drawn first, so the tinted glyph covers it everywhere except along its lower
    // one-pixel edge.
    QPainter p(&cara);
    p.setOpacity(tinta.sombra);
    p.drawPixmap(en + QPoint(0, 1), PixmapSvg(oscuro, caja, dpr));
    p.setOpacity(1.0);
    p.drawPixmap(en, PixmapSvg(claro, caja, dpr));
    return cara;
}

// Reads one slider part by name from the slider resource folder.
QByteArray Parte(const QString& nombre) {
    return LeerSvg(QStringLiteral(":/tarvel/deslizador/%1.svg").arg(nombre));
}

}  // namespace

QSize TamanoDe(TamanoBoton tamano) {
    switch (tamano) {
        case TamanoBoton::Grande:
            return {40, 32};
        case TamanoBoton::Mediano:
            return {32, 26};
        default:
            return {20, 20};
    }
}

// The glyph is read once and shared by all four faces; each face reads its own plate, named by
// size and state.
CarasBoton CrearCaras(const QString& glifo, TamanoBoton tamano, qreal dpr) {
    const QByteArray svg = SvgGlifo(glifo, tamano);
    const auto placa = [&](const char* estado) {
        return LeerSvg(QStringLiteral(":/tarvel/botones/placa_%1_%2.svg")
                           .arg(QLatin1String(Nombre(tamano)), QLatin1String(estado)));
    };
    // The pressed face uses a lighter shadow and sinks the glyph one pixel; the selected face uses
    // the same colour without the sink.
    return {
        Cara(placa("normal"), svg, tamano, {kTintaGlifo, 0.55, 0}, dpr),
        Cara(placa("encima"), svg, tamano, {"#ffd27a", 0.55, 0}, dpr),
        Cara(placa("pulsado"), svg, tamano, {"#ffb000", 0.35, 1}, dpr),
        Cara(placa("seleccionado"), svg, tamano, {"#ffb000", 0.55, 0}, dpr),
    };
}

void VestirBoton(Button& boton, const QString& glifo, TamanoBoton tamano) {
    boton.resize(TamanoDe(tamano));
    // Faces are rendered for the device pixel ratio the button has at this moment.
    const CarasBoton caras = CrearCaras(glifo, tamano, boton.devicePixelRatioF());
    boton.SetPictureNormal(caras.normal);
    boton.SetPictureOver(caras.encima);
    boton.SetPictureDown(caras.pulsado);
    // The button's disabled picture shows the selected face.
    boton.SetPictureDisabled(caras.seleccionado);
    // Only a button inside a VentanaPiel gets a background sample. Its rectangle is mapped into
    // that window's coordinates, which is what RecorteFondo expects.
    if (auto* piel = qobject_cast<VentanaPiel*>(boton.window())) {
        const QRect zona(boton.mapTo(piel, QPoint(0, 0)), boton.size());
        boton.SetPictureBack(piel->RecorteFondo(zona));
    }
    boton.SetStyle(1);
}

void VestirDeslizador(Slider& deslizador) {
    // A non-zero Position() selects the horizontal parts; the axis letter picks the h or v files.
    const bool horizontal = deslizador.Position() != 0;
    const QString eje = horizontal ? QStringLiteral("h") : QStringLiteral("v");
    const qreal dpr = deslizador.devicePixelRatioF();
    const QSize pista = deslizador.size();
    // Example: a 200 x 14 horizontal track gets a 12 x 14 thumb, and a 14 x 200 vertical track
    // gets a 14 x 12 thumb.
    const QSize mando =
        horizontal ? QSize(kLargoMando, pista.height()) : QSize(pista.width(), kLargoMando);
    deslizador.SetBackColor(0);
    deslizador.SetPictureBack(PixmapSvg(Parte("pista_" + eje), pista, dpr));
    deslizador.SetPictureProgress(PixmapSvg(Parte("progreso_" + eje), pista, dpr));
    deslizador.SetBarOver(PixmapSvg(Parte("mando_" + eje + "_encima"), mando, dpr));
    deslizador.SetBarDown(PixmapSvg(Parte("mando_" + eje + "_pulsado"), mando, dpr));
    deslizador.SetBar(PixmapSvg(Parte("mando_" + eje), mando, dpr));
}

QPixmap Icono(const QString& nombre, QSize tamano, qreal dpr) {
    return PixmapSvg(LeerSvg(QStringLiteral(":/tarvel/iconos/%1.svg").arg(nombre)), tamano, dpr);
}

QString EstiloTarvel() {
    QFile f(QStringLiteral(":/tarvel/estilo.qss"));
    // If the resource cannot be opened the result is an empty string, and an empty style sheet
    // applies no styling.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

}  // namespace tarvel

namespace tarvel {

// The translator is owned by the application, so it lives as long as the application does. It is
// installed only if the qtbase file for the chosen language code loads from Qt's translations
// path; otherwise Qt's own dialogs stay untranslated.
void VestirAplicacion(QApplication& app) {
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    app.setStyleSheet(EstiloTarvel());
    auto* qt = new QTranslator(&app);
    const QString idioma = QString::fromLatin1(CodigoDe(IdiomaElegido()));
    if (qt->load(QStringLiteral("qtbase_") + idioma,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(qt);
    }
}

}  // namespace tarvel
