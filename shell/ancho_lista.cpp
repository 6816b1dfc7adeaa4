#include "shell/ancho_lista.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyledItemDelegate>
#include <cmath>
#include <vector>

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

// Widths are the sum of the characters' advances, the way the system's text-extent call
// measures (without kerning, which only ever narrows a path by a few pixels). Shaping every
// line instead would cost seconds on a list of 300,000 paths; this costs milliseconds.
class Medidor {
public:
    explicit Medidor(const QFont& fuente) : fm_(fuente), avances_(0x10000, -1.0f) {}

    int Ancho(const QString& texto) {
        qreal ancho = 0;
        for (const QChar c : texto) {
            float& avance = avances_[c.unicode()];
            if (avance < 0) avance = float(fm_.horizontalAdvance(c));
            ancho += avance;
        }
        return int(std::ceil(ancho - 0.01));
    }

private:
    QFontMetricsF fm_;
    std::vector<float> avances_;
};

QString Entrada(const QListView& lista, int fila) {
    const QAbstractItemModel* m = lista.model();
    return m->data(m->index(fila, lista.modelColumn(), lista.rootIndex()), Qt::DisplayRole)
        .toString();
}

}  // namespace

int MedirTexto(const QListView& lista, const QString& texto, int& ancho, int& alto) {
    lista.ensurePolished();  // a style sheet's font reaches the list when it is polished
    Medidor medidor(lista.font());
    const int medido = medidor.Ancho(texto);
    ancho = medido + 10;
    alto = QFontMetrics(lista.font()).height();
    return medido;
}

void AjustarAnchoLista(QListView& lista) {
    lista.ensurePolished();
    const int filas = lista.model() ? lista.model()->rowCount(lista.rootIndex()) : 0;
    int ancho = 0;
    int alto = 0;
    MedirTexto(lista, filas > 0 ? Entrada(lista, 0) : QString(), ancho, alto);
    int rango = ancho;
    Medidor medidor(lista.font());
    for (int i = 0; i < filas; ++i) {
        const int a = medidor.Ancho(Entrada(lista, i)) + 10;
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
