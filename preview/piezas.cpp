#include "preview/piezas.h"

namespace tarvel {

QLabel* TextoPantalla(QWidget* padre, const QRect& zona, const QString& texto, int pixeles,
                      Qt::Alignment alineacion) {
    auto* l = new QLabel(texto, padre);
    l->setGeometry(zona);
    l->setAlignment(alineacion);
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent;"
                                    " font: bold %2px 'DejaVu Sans Mono'; }")
                         .arg(kColorAmbar)
                         .arg(pixeles));
    return l;
}

QFrame* Medidor(QWidget* padre, int x, int ancho) {
    auto* m = new QFrame(padre);
    m->setGeometry(x, 0, ancho, 0);
    m->setStyleSheet(QStringLiteral(
        "QFrame { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #b6ffb6,"
        " stop:0.15 #80ff80, stop:1 #3fae4f); border-radius: 2px; }"));
    return m;
}

void PonerMedidor(QFrame& medidor, int lineaBase, int alto) {
    medidor.setGeometry(medidor.x(), lineaBase - alto, medidor.width(), alto);
}

}  // namespace tarvel
