#pragma once
// What the media player tells the windows that show it, as it happens: the picture of its
// state, its volume and the time played. The preview windows speak through it; the main
// window, the review window and SA listen, each while it is loaded, and none of them needs to
// know the others.

#include <QObject>
#include <QString>

namespace tarvel {

class VozReproductor : public QObject {
    Q_OBJECT
public:
    void AnunciarEstado(int k) { emit CambioEstado(k); }
    void AnunciarVolumen(int valor, const QString& texto) { emit CambioVolumen(valor, texto); }
    void AnunciarTiempo(const QString& tiempo) { emit CambioTiempo(tiempo); }

signals:
    void CambioEstado(int k);                             // 0 playing, 1 paused, 2 stopped
    void CambioVolumen(int valor, const QString& texto);  // 0 to 90, and as "-N dB"
    void CambioTiempo(const QString& tiempo);             // "mm:ss"
};

// The program's one player voice.
VozReproductor& VozDelReproductor();

}  // namespace tarvel
