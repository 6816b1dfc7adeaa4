#pragma once
// Text that does not fit its box: a caption cut at its edge, a check box's words under the
// next control, a box whose lines run out of sight with no way to scroll to them. The window
// tests look for them on every window they show.

#include <QStringList>

class QWidget;

namespace tarvel {

// One line for each shown control of `ventana` whose text needs more room than its box has:
// labels (a word-wrapped one may take more rows, as far as its height allows), buttons and
// check boxes, one-line text boxes, and multi-line boxes that cannot scroll. A caption drawn
// shortened on purpose (EtiquetaClic with an elision, its whole text a click away) is not
// listed. Empty when everything fits.
QStringList TextosRecortados(const QWidget& ventana);

}  // namespace tarvel
