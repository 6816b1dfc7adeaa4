#include "cleanup/piezas.h"

namespace tarvel {

EtiquetaClic* NuevoIconoInfo(QWidget* padre, const QRect& zona) {
    auto* i = new EtiquetaClic(padre);
    i->setGeometry(zona);
    i->setPixmap(Icono(QStringLiteral("info"), zona.size(), padre->devicePixelRatioF()));
    i->setCursor(Qt::PointingHandCursor);
    i->setToolTip(QStringLiteral("Clic para explicaciones."));
    return i;
}

CajaTexto* NuevaNota(QWidget* padre, const QRect& zona, const QString& texto) {
    auto* n = new CajaTexto(padre);
    n->setGeometry(zona);
    n->SetAltoLinea(15);
    QFont f = n->font();
    f.setPixelSize(12);
    n->setFont(f);
    n->setStyleSheet(EstiloNota(QStringLiteral("#5b4a24"), 8));
    n->setToolTip(QStringLiteral("Clic para ocultar"));
    QString lineas = texto;
    n->PonerTexto(lineas.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QObject::connect(n, &CajaTexto::Click, n, &QWidget::hide);
    n->hide();
    return n;
}

EtiquetaClic* NuevaEtiqueta(QWidget* padre, const QRect& zona, const QString& texto,
                            const QString& color, bool negrita) {
    auto* e = new EtiquetaClic(texto, padre);
    e->setGeometry(zona);
    e->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent;"
                                    " font-size: 12px; %2 }")
                         .arg(color, negrita ? QStringLiteral("font-weight: bold;") : QString()));
    return e;
}

}  // namespace tarvel
