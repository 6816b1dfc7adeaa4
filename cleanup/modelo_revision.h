#pragma once
// The review list of ParaBorrar as its two lists show it: the paths (Analisis::revision.lineas)
// and, line for line, their deletion marks (Analisis::revision.marcas). Both lists read the one
// model, so a line removed or a list refilled reaches both at once and they never drift apart.

#include <QAbstractListModel>
#include <QIdentityProxyModel>

#include "engine/analisis.h"

namespace tarvel {

class ModeloRevision : public QAbstractListModel {
    Q_OBJECT
public:
    ModeloRevision(Analisis& estado, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // The path, and its mark as a check state.
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;

    // The engine refilled the lists.
    void Sincronizar();
    // Sets or clears the mark of one line.
    void Alternar(int fila);
    // Removes one line from both lists.
    void Quitar(int fila);

private:
    Analisis& analisis_;
    int filas_ = 0;  // the rows the views know of
};

// What ListBorrar shows of the model: the paths alone; the marks are ListStatus's.
class SoloRutas : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
};

}  // namespace tarvel
