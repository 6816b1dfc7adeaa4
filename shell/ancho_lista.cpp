#include "shell/ancho_lista.h"

#include <QFontMetrics>
#include <QStyledItemDelegate>

namespace tarvel {
namespace {

constexpr char kPropiedadAncho[] = "tarvelAnchoLista";

// A list view sizes its horizontal range from its items' size hints. With uniform item sizes
// it asks only the first item, which keeps lists of hundreds of thousands of lines fast; this
// delegate makes that one answer the range the list was given.
class DelegadoAncho : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        QSize s = QStyledItemDelegate::sizeHint(opcion, indice);
        if (opcion.widget) {
            const int ancho = opcion.widget->property(kPropiedadAncho).toInt();
            if (ancho > 0) s.setWidth(ancho);
        }
        return s;
    }
};

QString Entrada(const QListView& lista, int fila) {
    const QAbstractItemModel* m = lista.model();
    return m->data(m->index(fila, lista.modelColumn(), lista.rootIndex()), Qt::DisplayRole)
        .toString();
}

}  // namespace

int MedirTexto(const QListView& lista, const QString& texto, int& ancho, int& alto) {
    const QFontMetrics fm(lista.font());
    const int medido = fm.horizontalAdvance(texto);
    ancho = medido + 10;
    alto = fm.height();
    return medido;
}

void AjustarAnchoLista(QListView& lista) {
    const int filas = lista.model() ? lista.model()->rowCount(lista.rootIndex()) : 0;
    int ancho = 0;
    int alto = 0;
    MedirTexto(lista, filas > 0 ? Entrada(lista, 0) : QString(), ancho, alto);
    int rango = ancho;
    // One metrics object for the whole walk: building it per line would cost more than
    // the measuring.
    const QFontMetrics fm(lista.font());
    for (int i = 0; i < filas; ++i) {
        const int a = fm.horizontalAdvance(Entrada(lista, i)) + 10;
        if (a > rango) rango = a + 10;
    }

    lista.setProperty(kPropiedadAncho, rango);
    if (!dynamic_cast<DelegadoAncho*>(lista.itemDelegate())) {
        lista.setItemDelegate(new DelegadoAncho(&lista));
    }
    lista.setUniformItemSizes(true);
    lista.doItemsLayout();
}

int AnchoLista(const QListView& lista) {
    const QVariant v = lista.property(kPropiedadAncho);
    return v.isValid() ? v.toInt() : -1;
}

}  // namespace tarvel
