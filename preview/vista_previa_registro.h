#pragma once
// The part of the main window's requests to the preview windows that only needs the window
// registry: loading them hidden, unloading them, hiding InfoFile, and keeping the shown ones
// docked to the main window when it moves. It also owns the program's media player, which
// outlives every window: installed, the player is there; uninstalled, it ends. The preview
// subsystem derives from it, adds what needs its own windows' operations (Control_Click, the
// volume, the list clicks) and installs it:
//
//   class VistaPreviaVentanas : public VistaPreviaRegistro<Player, PlayList, InfoFile, SA> {...};
//   InstalarVistaPrevia(std::make_unique<VistaPreviaVentanas>(Ventanas()));
//
// `Player` needs public `int PosX, PosY`: its docking offset from the main window in twips.

#include <memory>

#include "mainwin/form1_interfaz.h"
#include "mainwin/vecinas.h"
#include "preview/acceso.h"
#include "preview/audio/motor_gstreamer.h"
#include "preview/reproductor.h"
#include "shell/acoples.h"
#include "shell/colocacion.h"
#include "shell/registro_ventanas.h"

namespace tarvel {

template <class Player, class PlayList, class InfoFile, class SA>
class VistaPreviaRegistro : public VistaPrevia {
public:
    // Without an engine of its own the player starts the GStreamer one.
    explicit VistaPreviaRegistro(RegistroVentanas& registro,
                                 std::unique_ptr<MotorMedia> motor = nullptr)
        : registro_(registro),
          reproductor_(motor ? std::move(motor) : crearMotorGStreamer(),
                       [&registro]() -> SistemaArchivosNativo& { return Archivos(registro); }) {}

    void CargarPlayer() override { registro_.template Ventana<Player>(); }
    void CargarSA() override { registro_.template Ventana<SA>(); }
    void Descargar() override {
        registro_.template Descargar<PlayList>();
        registro_.template Descargar<SA>();
        registro_.template Descargar<InfoFile>();
        registro_.template Descargar<Player>();
    }
    void DescargarPlayer() override { registro_.template Descargar<Player>(); }
    void OcultarInfoFile() override {
        registro_.template SiCargada<InfoFile>([](InfoFile& w) { w.hide(); });
    }

    // The Player at its offset from the main window, the shown play list at its own from the
    // Player; the shown information and spectrum windows go just as far as the Player went,
    // each kept at the offset it had from it.
    void ReAcoplar(InterfazPrincipal& form, bool trasArrastre) override {
        Player* player = registro_.template Buscar<Player>();
        if (!player) return;
        if (trasArrastre && player->isMinimized()) player->showNormal();
        if (!player->isVisible()) return;
        const QPoint antes = player->pos();
        player->move(form.ventana().pos() + PixelesDeTwips(player->PosX, player->PosY));
        const auto seguir = [&](QWidget& w) {
            if (!w.isVisible() || SeguirAcople(w, *player)) return;
            w.move(w.pos() + player->pos() - antes);
            FijarAcople(w, *player);
        };
        registro_.template SiCargada<PlayList>([&](PlayList& w) {
            if (w.isVisible()) w.move(player->pos() + kPlayListDesdePlayer);
        });
        registro_.template SiCargada<SA>([&](SA& w) { seguir(w); });
        registro_.template SiCargada<InfoFile>([&](InfoFile& w) {
            if (!w.isVisible()) return;
            seguir(w);
            w.activateWindow();
            w.raise();
        });
    }

protected:
    RegistroVentanas& registro_;
    Reproductor reproductor_;
};

}  // namespace tarvel
