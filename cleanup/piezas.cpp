/*
 * Factory functions for the small widgets of the cleanup windows. Each one parents the widget to
 * `padre` and places it at `zona`. The icon's picture is drawn at the zone's size for the screen's
 * pixel ratio. The note starts hidden and hides itself again on a click.
 */
#include "cleanup/piezas.h"

#include "shell/texto_qt.h"

namespace tarvel {

EtiquetaClic* NuevoIconoInfo(QWidget* padre, const QRect& zona) {
    auto* i = new EtiquetaClic(padre);
    i->setGeometry(zona);
    i->setPixmap(Icono(QStringLiteral("info"), zona.size(), padre->devicePixelRatioF()));
    i->setCursor(Qt::PointingHandCursor);
    i->setToolTip(Tr("PiezasLimpieza", "Clic para explicaciones."));
    return i;
}

CajaTexto* NuevaNota(QWidget* padre, const QRect& zona, const QString& texto) {
    auto* n = new CajaTexto(padre);
    n->setGeometry(zona);
    n->SetAltoLinea(15);
    QFont f = n->font();
    f.setPixelSize(12);
    n->setFont(f);
    PonerRol(*n, "nota");
    n->setToolTip(Tr("PiezasLimpieza", "Clic para ocultar"));
    n->PonerTexto(texto);
    QObject::connect(n, &CajaTexto::Click, n, &QWidget::hide);
    n->hide();
    return n;
}

EtiquetaClic* NuevaEtiqueta(QWidget* padre, const QRect& zona, const QString& texto,
                            const char* rol) {
    auto* e = new EtiquetaClic(texto, padre);
    e->setGeometry(zona);
    PonerRol(*e, rol);
    return e;
}

}  // namespace tarvel
