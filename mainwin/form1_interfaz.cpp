/*
 * Both functions reach the main window in the registry as Form1 and hand it out only through its
 * interface.
 */
#include "mainwin/form1_interfaz.h"

#include "mainwin/form1.h"

namespace tarvel {

InterfazPrincipal& CargarPrincipal(RegistroVentanas& registro) {
    return registro.Ventana<Form1>();
}

InterfazPrincipal* BuscarPrincipal(RegistroVentanas& registro) {
    return registro.Buscar<Form1>();
}

}  // namespace tarvel
