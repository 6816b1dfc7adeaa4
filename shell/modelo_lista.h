#pragma once
// A list of the analysis shown in a list view without copying it: the model reads the
// engine's lines where they are and converts a line only when the view paints it, so a list
// of hundreds of thousands of paths fills and scrolls at once.

#include <QAbstractListModel>

#include "engine/analisis.h"

namespace tarvel {

class ModeloLista : public QAbstractListModel {
    Q_OBJECT
public:
    ModeloLista(const Lista& lineas, QObject* parent = nullptr);

    const Lista& lineas() const { return lineas_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;

    // Tells the views what the engine changed since the last call. While a list grows its
    // new lines are announced as inserted, which keeps the view's place; `completo` (at the end
    // of a workflow) also repaints the lines already shown, or starts over if the list shrank.
    void Sincronizar(bool completo);

private:
    const Lista& lineas_;
    int filas_ = 0;  // the rows the views know of
};

}  // namespace tarvel
