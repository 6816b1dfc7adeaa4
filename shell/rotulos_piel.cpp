#include "shell/rotulos_piel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "shell/regiones.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

const QColor kTexto(0xd3, 0xd8, 0xde);    // a title's letters
const QColor kGrabado(0x7f, 0x88, 0x91);  // an engraved word's
constexpr int kHolguraBotones = 4;        // between a title and the buttons after it

QString Numero(qreal v) {
    return QString::number(v, 'g', 8);
}

QString Letras(const TrazoRotulo& t, qreal y, const QString& color, qreal opacidad,
               const QString& texto) {
    return QStringLiteral(
               "<text x=\"%1\" y=\"%2\" font-family=\"DejaVu Sans\" font-size=\"%3\"%4 "
               "text-anchor=\"%5\" fill=\"%6\" fill-opacity=\"%7\">%8</text>")
        .arg(Numero(t.base.x()), Numero(y), QString::number(t.tam),
             t.negrita ? QStringLiteral(" font-weight=\"bold\"") : QString(),
             t.centrado ? QStringLiteral("middle") : QStringLiteral("start"), color,
             Numero(opacidad), texto.toHtmlEscaped());
}

// A title in a header band `alto` pixels high, as far as the first of the band's buttons.
void Titulo(QWidget& v, const QString& texto, int alto, const QRect& primerBoton) {
    TrazoRotulo t;
    t.tam = 12;
    t.negrita = true;
    // Centred in the band by the letters' usual height.
    t.base = {30, alto / 2.0 + t.tam * 0.36};
    t.color = kTexto;
    t.sombra = 0.6;
    t.izquierda = 30;
    t.derecha = primerBoton.left() - kHolguraBotones;
    (new RotuloPiel(texto, t, &v))->setObjectName(QStringLiteral("Titulo"));
}

// A word engraved in the metal, from `base` as far as `derecha`.
void Grabado(QWidget& v, const char* nombre, const QString& texto, QPointF base, int tam,
             int derecha) {
    TrazoRotulo t;
    t.base = base;
    t.tam = tam;
    t.color = kGrabado;
    t.sombra = 0.7;
    t.izquierda = int(base.x());
    t.derecha = derecha;
    (new RotuloPiel(texto, t, &v))->setObjectName(QLatin1String(nombre));
}

// The SVG of the word in the box `g` (in its window's pixels), shadow first.
QByteArray Descripcion(const TrazoRotulo& t, const QRect& g, const QString& texto) {
    QString svg = QStringLiteral(
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                      "viewBox=\"%3 %4 %1 %2\">")
                      .arg(g.width())
                      .arg(g.height())
                      .arg(g.x())
                      .arg(g.y());
    if (t.sombra > 0) {
        svg += Letras(t, t.base.y() + 1, QStringLiteral("#000000"), t.sombra, texto);
    }
    svg += Letras(t, t.base.y(), t.color.name(), 1, texto);
    svg += QStringLiteral("</svg>");
    return svg.toUtf8();
}

}  // namespace

RotuloPiel::RotuloPiel(const QString& texto, const TrazoRotulo& trazo, QWidget* ventana)
    : QLabel(texto, ventana), trazo_(trazo) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    // The letters the skin's renderer draws: unhinted, so the widths measured here are the
    // widths drawn.
    QFont letra(QStringLiteral("DejaVu Sans"));
    letra.setPixelSize(trazo.tam);
    letra.setBold(trazo.negrita);
    letra.setHintingPreference(QFont::PreferNoHinting);
    setFont(letra);
    setAlignment((trazo.centrado ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    const QFontMetricsF fm(letra);
    const int arriba = int(std::floor(trazo.base.y() - fm.ascent()));
    const int abajo = int(std::ceil(trazo.base.y() + (trazo.sombra > 0 ? 1 : 0) + fm.descent()));
    setGeometry(trazo.izquierda, arriba, trazo.derecha - trazo.izquierda, abajo - arriba);
}

RotuloPiel::~RotuloPiel() = default;

void RotuloPiel::paintEvent(QPaintEvent*) {
    // Drawn by the same renderer, from the same description, as the skin drew it: the word
    // looks as it did in the picture, to the pixel.
    if (!dibujo_ || dibujado_ != text() || dibujadoEn_ != geometry()) {
        dibujado_ = text();
        dibujadoEn_ = geometry();
        dibujo_ = std::make_unique<QSvgRenderer>(Descripcion(trazo_, dibujadoEn_, dibujado_));
    }
    QPainter p(this);
    dibujo_->render(&p, QRectF(rect()));
}

void PonerRotulos(QWidget& v, Rotulos piel) {
    switch (piel) {
        case Rotulos::kForm1:
            Grabado(v, "Subtitulo", Tr("Pieles", "Limpieza de proyectos \xB7 Samplitude / Sequoia"),
                    {128, 25}, 11, regiones::form1::cmdMinimizar.left() - kHolguraBotones);
            return;
        case Rotulos::kAcerca: {
            // Under the emblem's line and no wider than it: the disc narrows below.
            TrazoRotulo t;
            t.base = {190, 96};
            t.centrado = true;
            t.tam = 9;
            t.negrita = true;
            t.color = kGrabado;
            t.izquierda = 190 - 30;
            t.derecha = 190 + 30;
            (new RotuloPiel(Tr("Pieles", "LIMPIEZA"), t, &v))
                ->setObjectName(QStringLiteral("Lema"));
            return;
        }
        case Rotulos::kUnidadesIndice: {
            using namespace regiones::unidades;
            Titulo(v, Tr("Pieles", "Unidades del \xEDndice"), 30, cmdSalir);
            Grabado(v, "RotuloUnidades", Tr("Pieles", "Unidades"), {14, 50}, 10,
                    ListUnidades.left() + ListUnidades.width());
            return;
        }
        case Rotulos::kUsadosPorOtros:
            Titulo(v, Tr("Pieles", "Usados por otros proyectos"), 30, regiones::usados::Salir);
            return;
        case Rotulos::kBacup:
            Titulo(v, Tr("Pieles", "Opciones de copia de seguridad"), 30,
                   regiones::bacup::cmdMinimizar);
            return;
        case Rotulos::kCarpeta: {
            using namespace regiones::carpeta;
            Titulo(v, Tr("Pieles", "Ruta para copia de seguridad"), 30, cmdSalir);
            Grabado(v, "RotuloUnidad", Tr("Pieles", "Unidad"), {14, 50}, 10,
                    ListDrive.left() + ListDrive.width());
            Grabado(v, "RotuloCarpeta", Tr("Pieles", "Carpeta de seguridad"), {158, 50}, 10,
                    TextCarpeta.left() + TextCarpeta.width());
            return;
        }
        case Rotulos::kParaBorrar:
            Titulo(v, Tr("Pieles", "Archivos que se borraran"), 30,
                   regiones::paraborrar::cmdMinimizar);
            return;
        case Rotulos::kPerdidos:
            Titulo(v, Tr("Pieles", "Ficheros perdidos"), 30, regiones::perdidos::Button2);
            return;
        case Rotulos::kRecuperar:
            Titulo(v, Tr("Pieles", "Recuperar"), 30, regiones::recuperar::Salir);
            return;
        case Rotulos::kInfoFile:
            Titulo(v, Tr("Pieles", "Informaci\xF3n"), 26, regiones::infofile::cmdSalir);
            return;
    }
}

}  // namespace tarvel
