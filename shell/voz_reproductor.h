#pragma once
// What the program's media player tells the windows that show it, as it happens: the picture
// of its state, its volume, the time played and the end of an item. The player belongs to the
// preview layer (preview/reproductor.h); this is its voice, kept here so that the main window
// and the review window subscribe without knowing any preview window, and each listens only
// while it is loaded.

#include <QObject>
#include <QString>

#include "shell/estado_reproduccion.h"

namespace tarvel {

class VozReproductor : public QObject {
    Q_OBJECT
public:
    // From its making to its end, the program's voice: the windows loaded meanwhile hear it.
    VozReproductor();
    ~VozReproductor() override;

signals:
    // The state the transport left: playing, paused or stopped (ImagenDeEstado: its picture).
    void CambioEstado(EstadoReproduccion estado);
    void CambioVolumen(int valor, const QString& texto);  // 0 to 90, and as "-N dB"
    // "mm:ss", and the seconds it stands for, while the player follows its item.
    void CambioTiempo(const QString& tiempo, double segundos);
    // The item being followed played to its end.
    void FinDeElemento();

private:
    struct Reserva {};
    explicit VozReproductor(Reserva);
    friend VozReproductor& VozDelReproductor();
};

// The program's player voice; while no player has been made, one that nobody speaks through.
VozReproductor& VozDelReproductor();

}  // namespace tarvel
