#pragma once
// The pieces the cleanup windows are built of beyond the shell's: the information icon, the
// hidden notes and labels.

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QString>

#include "shell/boton.h"
#include "shell/controles.h"
#include "shell/piezas.h"
#include "shell/rutas_dialogo.h"
#include "shell/vestuario.h"

namespace tarvel {

// The "Clic para explicaciones." picture.
EtiquetaClic* NuevoIconoInfo(QWidget* padre, const QRect& zona);
// A read-only note, hidden until its picture is clicked; a click on it hides it again.
CajaTexto* NuevaNota(QWidget* padre, const QRect& zona, const QString& texto);
// A label of the window's text; `rol` picks its look in the style sheet ("etiqueta", the
// green "resultado", the bold "etiquetaNegrita").
EtiquetaClic* NuevaEtiqueta(QWidget* padre, const QRect& zona, const QString& texto = {},
                            const char* rol = "etiqueta");

}  // namespace tarvel
