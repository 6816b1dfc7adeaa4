/*
 * Builds the controls windows are made of as children of their window, each placed from a skin
 * rectangle, and restyles a control once its role property changes.
 */
#include "shell/piezas.h"

#include <QStyle>

namespace tarvel {

// Only the position is set here, so no width or height is applied to the button; the check box and
// the list take the whole rectangle instead.
Button* NuevoBoton(QWidget* padre, int x, int y, const char* glifo, TamanoBoton tamano,
                   const QString& tooltip) {
    auto* b = new Button(padre);
    b->move(x, y);
    VestirBoton(*b, QLatin1String(glifo), tamano);
    b->setToolTip(tooltip);
    return b;
}

Button* NuevoBoton(QWidget* padre, const QRect& zona, const char* glifo, TamanoBoton tamano,
                   const QString& tooltip) {
    return NuevoBoton(padre, zona.x(), zona.y(), glifo, tamano, tooltip);
}

QCheckBox* NuevaCasilla(QWidget* padre, const QRect& zona, const QString& texto,
                        const QString& tooltip) {
    auto* c = new QCheckBox(texto, padre);
    c->setGeometry(zona);
    c->setToolTip(tooltip);
    return c;
}

QListView* NuevaLista(QWidget* padre, const QRect& zona) {
    auto* l = new QListView(padre);
    l->setGeometry(zona);
    // Uniform item sizes let the view skip measuring each row, which keeps very long lists quick
    // to lay out and scroll.
    l->setUniformItemSizes(true);
    l->setTextElideMode(Qt::ElideNone);
    l->setWordWrap(false);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return l;
}

void PonerRol(QWidget& control, const char* rol) {
    control.setProperty("rol", QLatin1String(rol));
    // One already polished takes its role's rules only when polished again.
    if (control.testAttribute(Qt::WA_WState_Polished)) {
        // Unpolishing first drops the rules the old role gave, so polishing again applies only the
        // ones for the new role.
        control.style()->unpolish(&control);
        control.style()->polish(&control);
    }
}

}  // namespace tarvel
