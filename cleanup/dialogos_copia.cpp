#include "cleanup/dialogos_copia.h"

#include "shell/dialogos.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

const QString kTitulo = QStringLiteral("Copiar archivo");

}  // namespace

bool DialogosCopiaVentana::confirmar(const std::string& pregunta) {
    return DialogosActuales().preguntar(ventana_, kTitulo, aQString(pregunta));
}

void DialogosCopiaVentana::avisar(const std::string& texto) {
    DialogosActuales().error(ventana_, kTitulo, aQString(texto));
}

}  // namespace tarvel
