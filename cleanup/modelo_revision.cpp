#include "cleanup/modelo_revision.h"

#include <algorithm>
#include <limits>

#include "shell/texto_qt.h"

namespace tarvel {
namespace {

int Filas(const Lista& l) {
    return int(std::min<std::size_t>(l.size(), std::numeric_limits<int>::max()));
}

}  // namespace

ModeloRevision::ModeloRevision(Estado& estado, QObject* parent)
    : QAbstractListModel(parent), estado_(estado), filas_(Filas(estado.revisionBorrar)) {}

int ModeloRevision::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : filas_;
}

QVariant ModeloRevision::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid()) return {};
    // The engine may have refilled the lists since the views last heard of them.
    const auto fila = std::size_t(indice.row());
    if (fila >= estado_.revisionBorrar.size()) return {};
    if (rol == Qt::DisplayRole) return aQString(estado_.revisionBorrar[fila]);
    if (rol == Qt::CheckStateRole) {
        const bool marcada = fila < estado_.revisionMarcas.size() && estado_.revisionMarcas[fila];
        return marcada ? Qt::Checked : Qt::Unchecked;
    }
    return {};
}

void ModeloRevision::Sincronizar() {
    beginResetModel();
    filas_ = Filas(estado_.revisionBorrar);
    endResetModel();
}

void ModeloRevision::Alternar(int fila) {
    auto& marcas = estado_.revisionMarcas;
    if (fila < 0 || fila >= filas_) return;
    if (marcas.size() < estado_.revisionBorrar.size()) marcas.resize(estado_.revisionBorrar.size());
    marcas[std::size_t(fila)] = !marcas[std::size_t(fila)];
    emit dataChanged(index(fila), index(fila), {Qt::CheckStateRole});
}

void ModeloRevision::Quitar(int fila) {
    if (fila < 0 || fila >= filas_ || std::size_t(fila) >= estado_.revisionBorrar.size()) return;
    beginRemoveRows({}, fila, fila);
    estado_.revisionBorrar.erase(estado_.revisionBorrar.begin() + fila);
    if (std::size_t(fila) < estado_.revisionMarcas.size()) {
        estado_.revisionMarcas.erase(estado_.revisionMarcas.begin() + fila);
    }
    --filas_;
    endRemoveRows();
}

QVariant SoloRutas::data(const QModelIndex& indice, int rol) const {
    if (rol == Qt::CheckStateRole) return {};
    return QIdentityProxyModel::data(indice, rol);
}

}  // namespace tarvel
