/*
 * Builds the amber display labels and the volume meters of the preview windows. Both label
 * functions style text through one stylesheet template, so a resized text keeps the same look.
 */
#include "preview/piezas.h"

#include <QFontMetrics>

namespace tarvel {

namespace {

QString EstiloPantalla(int pixeles) {
    return QStringLiteral(
               "QLabel { color: %1; background: transparent;"
               " font: bold %2px 'DejaVu Sans Mono'; }")
        .arg(kColorAmbar)
        .arg(pixeles);
}

}  // namespace

QLabel* TextoPantalla(QWidget* padre, const QRect& zona, const QString& texto, int pixeles,
                      Qt::Alignment alineacion) {
    auto* l = new QLabel(texto, padre);
    l->setGeometry(zona);
    l->setAlignment(alineacion);
    l->setStyleSheet(EstiloPantalla(pixeles));
    return l;
}

void PonerTextoPantalla(QLabel& label, const QString& texto, int pixeles) {
    constexpr int kMenor = 7;  // smaller than this cannot be read on the display
    QFont letra(QStringLiteral("DejaVu Sans Mono"));
    letra.setBold(true);
    int tamano = pixeles;
    // Sizes are tried downward from pixeles, and the first whose width fits the label's content
    // rectangle is kept. When none fits, the loop ends at kMenor, 7 px, and the text is written at
    // that size anyway.
    for (; tamano > kMenor; --tamano) {
        letra.setPixelSize(tamano);
        if (QFontMetrics(letra).horizontalAdvance(texto) <= label.contentsRect().width()) break;
    }
    label.setStyleSheet(EstiloPantalla(tamano));
    label.setText(texto);
}

QFrame* Medidor(QWidget* padre, int x, int ancho) {
    auto* m = new QFrame(padre);
    // The meter starts with zero height; PonerMedidor later gives it a top and a height.
    m->setGeometry(x, 0, ancho, 0);
    PonerRol(*m, "medidor");
    return m;
}

void PonerMedidor(QFrame& medidor, int lineaBase, int alto) {
    medidor.setGeometry(medidor.x(), lineaBase - alto, medidor.width(), alto);
}

}  // namespace tarvel
