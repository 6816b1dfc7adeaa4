#pragma once
// The main window's doors to the cleanup windows: the lost-files button, the delete button,
// the link "Recuperar borrados", and the refills of the lists those windows show. Installed before
// the main window loads:
//
//   InstalarLimpieza(std::make_unique<LimpiezaVentanas>(Ventanas()));

#include "mainwin/form1_interfaz.h"
#include "mainwin/vecinas.h"
#include "shell/registro_ventanas.h"

namespace tarvel {

class LimpiezaVentanas : public Limpieza {
public:
    explicit LimpiezaVentanas(RegistroVentanas& registro) : registro_(registro) {}

    void cmdPerdidos_Click(InterfazPrincipal& form) override;
    void CommandBorrado_Click(InterfazPrincipal& form) override;
    void RecuperaBorrados_Click(InterfazPrincipal& form) override;
    void AjustarAnchoLista(InterfazPrincipal& form, const Lista& lista) override;

private:
    RegistroVentanas& registro_;
};

}  // namespace tarvel
