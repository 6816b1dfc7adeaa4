#pragma once
// The pieces the cleanup windows are built of beyond the shell's: the information icon, the
// hidden notes and labels; and the way a path from a
// file dialog becomes a drive-letter path.

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sistema_archivos_nativo.h"
#include "mainwin/controles.h"
#include "shell/boton.h"
#include "shell/piezas.h"
#include "shell/vestuario.h"

namespace tarvel {

// Colours of the program's texts on the graphite skins.
inline const QString kColorTexto = QStringLiteral("#d3d8de");
inline const QString kColorAmbar = QStringLiteral("#ffb000");

// The "Clic para explicaciones." picture.
EtiquetaClic* NuevoIconoInfo(QWidget* padre, const QRect& zona);
// A read-only note, hidden until its picture is clicked; a click on it hides it again. The
// lines of `texto` are separated by CR LF, as the program writes them.
CajaTexto* NuevaNota(QWidget* padre, const QRect& zona, const QString& texto);
EtiquetaClic* NuevaEtiqueta(QWidget* padre, const QRect& zona, const QString& texto = {},
                            const QString& color = kColorTexto, bool negrita = false);

// The drive-letter path of a path a dialog gave; nothing when no drive letter leads to it.
std::optional<std::string> RutaDeDialogo(const SistemaArchivosNativo& fs, const QString& nativo);
// The native folder a dialog opens in for a drive-letter folder; empty when it cannot be found.
QString CarpetaDeDialogo(SistemaArchivosNativo& fs, std::string_view carpetaDos);
// What the windows say about a path from a dialog that no drive letter reaches.
QString AvisoSinUnidad(const QString& nativo);

}  // namespace tarvel
