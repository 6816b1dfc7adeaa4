#pragma once
// The preview windows as the main window sees them: its load and unload requests, its keys,
// its transport and volume requests, the review window's preview, and the main window's list
// interactions (the preview click on lists 1, 2 and 4, the right-button load into the play
// list, the list keys, the Player ON/OFF button and "Player automático"). Installed before the
// main window loads:
//
//   InstalarVistaPrevia(std::make_unique<VistaPreviaVentanas>(Ventanas()));

#include <string>

#include "preview/infofile.h"
#include "preview/player.h"
#include "preview/playlist.h"
#include "preview/sa.h"
#include "preview/vista_previa_registro.h"

namespace tarvel {

class VistaPreviaVentanas : public VistaPreviaRegistro<Player, PlayList, InfoFile, SA> {
public:
    using VistaPreviaRegistro::VistaPreviaRegistro;

    void Detener() override;
    void Vaciar() override;
    EstadoReproduccion playState() const override;
    void Control_Click(int indice) override;
    void CambiarVolumen(int paso) override;
    void Cargar(const std::string& ruta) override;
    int ValorVolumen() const override;

    void ClicLista(InterfazPrincipal& form, int numero, int fila) override;
    void PulsarLista(InterfazPrincipal& form, int numero, int boton) override;
    void TeclaLista(InterfazPrincipal& form, int numero, const QKeyEvent& tecla) override;
    void cmdPlayer_Click(InterfazPrincipal& form) override;
    void CheckPlayer_Click(InterfazPrincipal& form) override;

    // Shows the Player and the play list docked at the main window, and starts the play
    // list's first entry when nothing is loaded; or hides the preview windows.
    void MostrarPlayer(InterfazPrincipal& form, bool visible);
    // A key pressed in list 2 or list 4.
    void TeclasLista(InterfazPrincipal& form, int KeyCode);

private:
    // A take a list click loaded: played from its start, or left stopped there.
    void Atender(Player& player, bool reproducir);
};

}  // namespace tarvel
