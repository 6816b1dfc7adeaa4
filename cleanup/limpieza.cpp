#include "cleanup/limpieza.h"

#include <QTimer>

#include "cleanup/bacup.h"
#include "cleanup/paraborrar.h"
#include "cleanup/perdidos.h"
#include "cleanup/recuperar.h"
#include "shell/acoples.h"

namespace tarvel {

void LimpiezaVentanas::cmdPerdidos_Click(InterfazPrincipal& form) {
    Perdidos& perdidos = registro_.Ventana<Perdidos>();
    if (perdidos.isMinimized()) perdidos.showNormal();
    perdidos.setVisible(perdidos.isHidden());
    perdidos.move(form.ventana().pos() + kPerdidosDesdeForm1);
    if (perdidos.isVisible()) perdidos.raise();
}

void LimpiezaVentanas::CommandBorrado_Click(InterfazPrincipal&) {
    // Loading the options window shows the review window, so the first press leaves the
    // options shown and the review hidden; its cmdBorrar shows the review.
    BacUp& opciones = registro_.Ventana<BacUp>();
    opciones.setVisible(opciones.isHidden());
    ParaBorrar& revision = registro_.Ventana<ParaBorrar>();
    revision.setVisible(revision.isHidden());
    if (opciones.isVisible()) opciones.raise();
}

void LimpiezaVentanas::RecuperaBorrados_Click(InterfazPrincipal&) {
    Recuperar& recuperar = registro_.Ventana<Recuperar>();
    recuperar.show();
    recuperar.raise();
}

void LimpiezaVentanas::AjustarAnchoLista(InterfazPrincipal& form, const Lista& lista) {
    const Analisis& e = form.analisis();
    // The captions are written just after the lists: they are shown once the engine has
    // written them, at its next yield or when it is done.
    if (&lista == &e.revision.lineas && registro_.Cargada<ParaBorrar>()) {
        registro_.Ventana<ParaBorrar>().Refrescar();
        QTimer::singleShot(0, &form.ventana(), [&registro = registro_] {
            registro.SiCargada<ParaBorrar>([](ParaBorrar& w) { w.Refrescar(); });
        });
    } else if (&lista == &e.perdidos && registro_.Cargada<Perdidos>()) {
        registro_.Ventana<Perdidos>().Refrescar();
        QTimer::singleShot(0, &form.ventana(), [&registro = registro_] {
            registro.SiCargada<Perdidos>([](Perdidos& w) { w.Refrescar(); });
        });
    }
}

}  // namespace tarvel
