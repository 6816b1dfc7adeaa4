#include "shell/ancho_lista.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyledItemDelegate>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "shell/modelo_lista.h"
#include "shell/texto_qt.h"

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
        for (const QChar c : texto) ancho += Avance(c);
        return int(std::ceil(ancho - 0.01));
    }

    // A line of the engine's, measured from its bytes: each Windows-1252 byte is one character
    // on screen, so the sum is the one of its converted text, without converting every line.
    // Font advances are whole 64ths of a pixel: summed as integers they add up to the same
    // width, without a chain of floating-point additions per line.
    int Ancho(std::string_view cp1252) {
        if (!bytesMedidos_) MedirBytes();
        if (!enSesentaycuatroavos_) {
            qreal ancho = 0;
            for (const char b : cp1252) ancho += porByte_[static_cast<unsigned char>(b)];
            return int(std::ceil(ancho - 0.01));
        }
        std::int64_t ancho = 0;
        for (const char b : cp1252) ancho += sesentaycuatroavos_[static_cast<unsigned char>(b)];
        return int(std::ceil(double(ancho) / 64 - 0.01));
    }

private:
    float Avance(QChar c) {
        float& avance = avances_[c.unicode()];
        if (avance < 0) avance = float(fm_.horizontalAdvance(c));
        return avance;
    }

    void MedirBytes() {
        bytesMedidos_ = true;
        enSesentaycuatroavos_ = true;
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            float avance = 0;
            for (const QChar c : aQString(std::string_view(&byte, 1))) avance += Avance(c);
            porByte_[std::size_t(b)] = avance;
            const double enSesentaycuatroavos = double(avance) * 64;
            sesentaycuatroavos_[std::size_t(b)] = std::int32_t(std::lround(enSesentaycuatroavos));
            if (enSesentaycuatroavos != std::round(enSesentaycuatroavos)) {
                enSesentaycuatroavos_ = false;
            }
        }
    }

    QFontMetricsF fm_;
    std::vector<float> avances_;
    bool bytesMedidos_ = false;
    std::array<float, 256> porByte_{};
    std::array<std::int32_t, 256> sesentaycuatroavos_{};
    bool enSesentaycuatroavos_ = false;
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
    const auto crecer = [&](int a) {
        if (a + 10 > rango) rango = a + 20;
    };
    // The lists of the analysis hold hundreds of thousands of lines: measured where they are.
    if (const auto* modelo = dynamic_cast<const ModeloLista*>(lista.model());
        modelo && lista.rootIndex() == QModelIndex() && lista.modelColumn() == 0) {
        const Lista& lineas = modelo->lineas();
        for (int i = 0; i < filas; ++i) {
            crecer(std::size_t(i) < lineas.size() ? medidor.Ancho(lineas[std::size_t(i)]) : 0);
        }
    } else {
        for (int i = 0; i < filas; ++i) crecer(medidor.Ancho(Entrada(lista, i)));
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
