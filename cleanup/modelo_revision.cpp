/*
 * Serves the review's paths and marks, both held in Analisis, as one list model. filas_ is the
 * count the views were last told of, and it changes only through Sincronizar's reset or Quitar's
 * row removal, so data checks each row against the live lists, which the engine may have refilled
 * first.
 */
#include "cleanup/modelo_revision.h"

#include <algorithm>
#include <limits>

#include "shell/texto_qt.h"

namespace tarvel {
namespace {

int Filas(const Lista& l) {
    // Clamped to int, the row type of Qt models: any size above 2147483647 reports 2147483647
    // rows.
    return int(std::min<std::size_t>(l.size(), std::numeric_limits<int>::max()));
}

}  // namespace

ModeloRevision::ModeloRevision(Analisis& estado, QObject* parent)
    : QAbstractListModel(parent), analisis_(estado), filas_(Filas(estado.revision.lineas)) {}

int ModeloRevision::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : filas_;
}

QVariant ModeloRevision::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid()) return {};
    // The engine may have refilled the lists since the views last heard of them.
    const auto fila = std::size_t(indice.row());
    if (fila >= analisis_.revision.lineas.size()) return {};
    if (rol == Qt::DisplayRole) return aQString(analisis_.revision.lineas[fila]);
    if (rol == Qt::CheckStateRole) {
        // A marks list shorter than the lines counts the rows it lacks as unmarked.
        const bool marcada =
            fila < analisis_.revision.marcas.size() && analisis_.revision.marcas[fila];
        return marcada ? Qt::Checked : Qt::Unchecked;
    }
    return {};
}

void ModeloRevision::Sincronizar() {
    beginResetModel();
    filas_ = Filas(analisis_.revision.lineas);
    endResetModel();
}

void ModeloRevision::Alternar(int fila) {
    auto& marcas = analisis_.revision.marcas;
    if (fila < 0 || fila >= filas_) return;
    // The marks grow to the lines' length first, new ones unmarked: with 5 lines and 3 marks, row
    // 4 can then be flipped.
    if (marcas.size() < analisis_.revision.lineas.size())
        marcas.resize(analisis_.revision.lineas.size());
    marcas[std::size_t(fila)] = !marcas[std::size_t(fila)];
    emit dataChanged(index(fila), index(fila), {Qt::CheckStateRole});
}

void ModeloRevision::Quitar(int fila) {
    if (fila < 0 || fila >= filas_ || std::size_t(fila) >= analisis_.revision.lineas.size()) return;
    beginRemoveRows({}, fila, fila);
    analisis_.revision.lineas.erase(analisis_.revision.lineas.begin() + fila);
    if (std::size_t(fila) < analisis_.revision.marcas.size()) {
        analisis_.revision.marcas.erase(analisis_.revision.marcas.begin() + fila);
    }
    --filas_;
    endRemoveRows();
}

QVariant SoloRutas::data(const QModelIndex& indice, int rol) const {
    // Without a check state the paths view draws no boxes.
    if (rol == Qt::CheckStateRole) return {};
    return QIdentityProxyModel::data(indice, rol);
}

}  // namespace tarvel
