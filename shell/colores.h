#pragma once
// Colours reach the windows as 32-bit &H00BBGGRR values, red in the low byte, the way the
// program's colour tables give them. A value with the top bit set names a system colour.

#include <QColor>
#include <QString>
#include <cstdint>

namespace tarvel {

// The ordinary colour a value stands for. A system colour reference is looked up in the
// application's palette at the moment of the call, so a later palette change shows.
QColor TraducirColor(std::uint32_t valor);

// The colours of the program's own texts on the graphite skins.
inline const QString kColorTexto = QStringLiteral("#d3d8de");
inline const QString kColorAmbar = QStringLiteral("#ffb000");

}  // namespace tarvel
