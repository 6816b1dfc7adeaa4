/*
 * Shows the engine's line list in Qt views through a reference, with filas_ holding the row count
 * the views were last told; data reads the live list, and Sincronizar moves filas_ and sends the
 * matching signal.
 */
#include "shell/modelo_lista.h"

#include <algorithm>
#include <limits>

#include "shell/texto_qt.h"

namespace tarvel {
namespace {

// Qt counts rows in int, so a list longer than INT_MAX shows only its first INT_MAX lines.
int Filas(const Lista& l) {
    return int(std::min<std::size_t>(l.size(), std::numeric_limits<int>::max()));
}

}  // namespace

ModeloLista::ModeloLista(const Lista& lineas, QObject* parent)
    : QAbstractListModel(parent), lineas_(lineas), filas_(Filas(lineas)) {}

int ModeloLista::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : filas_;
}

QVariant ModeloLista::data(const QModelIndex& indice, int rol) const {
    if (rol != Qt::DisplayRole || !indice.isValid()) return {};
    // The engine may have cut the list since the views last heard of it.
    const auto fila = std::size_t(indice.row());
    if (fila >= lineas_.size()) return {};
    return aQString(lineas_[fila]);
}

void ModeloLista::Sincronizar(bool completo) {
    const int ahora = Filas(lineas_);
    // Growth without completo inserts only the new rows (going from 10 to 15 lines inserts rows 10
    // to 14); a shrink, or any size change with completo, resets the model.
    if (ahora > filas_ && !completo) {
        beginInsertRows({}, filas_, ahora - 1);
        filas_ = ahora;
        endInsertRows();
    } else if (ahora != filas_) {
        beginResetModel();
        filas_ = ahora;
        endResetModel();
    } else if (completo && filas_ > 0) {
        emit dataChanged(index(0), index(filas_ - 1));
    }
}

}  // namespace tarvel
