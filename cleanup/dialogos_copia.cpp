/*
 * Answers a copy's questions and shows its failures through the program's current dialogs, all
 * under one title, parented to the window given at construction.
 */
#include "cleanup/dialogos_copia.h"

#include "shell/dialogos.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

QString Titulo() {
    return Tr("DialogosCopia", "Copiar archivo");
}

}  // namespace

bool DialogosCopiaVentana::confirmar(const std::string& pregunta) {
    return DialogosActuales().preguntar(ventana_, Titulo(), aQString(pregunta));
}

void DialogosCopiaVentana::avisar(const std::string& texto) {
    DialogosActuales().error(ventana_, Titulo(), aQString(texto));
}

}  // namespace tarvel
