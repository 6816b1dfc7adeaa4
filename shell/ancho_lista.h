#pragma once
// The horizontal scroll range of a list that can hold long paths: wide enough for its
// longest entry, measured in the list's own font, so the user can scroll to a path's end.
// Owners call AjustarAnchoLista once after each refill.

#include <QListView>
#include <QString>

namespace tarvel {

// Measures `texto` in the list's font, as the sum of its characters' advances rounded up:
// `ancho` becomes the width + 10 and `alto` the line height; the result is the bare width.
int MedirTexto(const QListView& lista, const QString& texto, int& ancho, int& alto);

// The range starts 10 pixels beyond the first entry and grows to 20 pixels beyond each later
// entry that is wider than the range so far. An empty list gets 10 pixels.
// Every entry is measured once, so the cost is one measurement per line.
void AjustarAnchoLista(QListView& lista);

// The range last set on the list, or -1 if it has never been set.
int AnchoLista(const QListView& lista);

}  // namespace tarvel
