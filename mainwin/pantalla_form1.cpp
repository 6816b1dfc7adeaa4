/*
 * Carries out the engine's screen calls on the main window. Status and progress writes only go
 * into avance_, either directly or merged by Sumar from another thread. Mostrar applies the latest
 * of each to the status box and progress bar, then clears it. The critical-error dialog and the
 * decoding box call Mostrar first, so the status box is current when they appear. Step reports set
 * the decoding flag and then go to the presenter. Player, preview and list-width hooks go to the
 * installed neighbour objects.
 */
#include "mainwin/pantalla_form1.h"

#include <QApplication>
#include <algorithm>
#include <limits>

#include "mainwin/form1.h"
#include "mainwin/presentacion/presentador.h"
#include "mainwin/vecinas.h"
#include "shell/dialogos.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

// Clamps a 64-bit count to int rather than letting it wrap, so 5,000,000,000 becomes INT_MAX.
int Entero(std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

}  // namespace

void PantallaForm1::Alerta(int color, const std::string& texto, bool visible) {
    avance_.Alerta(color, texto, visible);
}

void PantallaForm1::barraRango(std::int64_t minimo, std::int64_t maximo) {
    avance_.barraRango(minimo, maximo);
}

void PantallaForm1::barraValor(std::int64_t valor) {
    avance_.barraValor(valor);
}

void PantallaForm1::Mostrar() {
    if (avance_.aviso) {
        // Moved out and reset before Alerta runs, so each pending notice reaches the box only
        // once.
        const Avance::Aviso aviso = std::move(*avance_.aviso);
        avance_.aviso.reset();
        form_.Alerta(aviso.color, aQString(aviso.texto), aviso.visible);
    }
    QProgressBar& barra = *form_.XP_ProgressBar1;
    // The range is applied before the value, so the value is clamped against the new range.
    if (avance_.rango) {
        barra.setRange(Entero(avance_.rango->first), Entero(avance_.rango->second));
        avance_.rango.reset();
    }
    if (avance_.valor) {
        // QProgressBar ignores values outside its range, so the value is clamped instead. With a
        // range of 0..100, a value of 150 shows as 100.
        barra.setValue(std::clamp(Entero(*avance_.valor), barra.minimum(), barra.maximum()));
        avance_.valor.reset();
    }
}

void PantallaForm1::errorCritico(const std::string& texto) {
    Mostrar();
    DialogosActuales().error(&form_, QStringLiteral("Tarvel"), aQString(texto));
}

void PantallaForm1::cursorEspera(bool espera) {
    if (espera) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++esperas_;
    } else if (esperas_ > 0) {
        QApplication::restoreOverrideCursor();
        --esperas_;
    }
}

void PantallaForm1::paso(const Paso& paso) {
    if (std::holds_alternative<pasos::DescodificacionEmpieza>(paso)) {
        form_.descodificando_ = true;
    } else if (std::holds_alternative<pasos::DescodificacionTermina>(paso)) {
        form_.descodificando_ = false;
    }
    Presentar(paso, form_.analisis_, form_.presentada_);
}

void PantallaForm1::mostrarTextDecode(bool visible) {
    Mostrar();
    form_.TextDecode->setVisible(visible);
}

void PantallaForm1::descargarVistaPrevia() {
    VistaPreviaActual().Descargar();
}

void PantallaForm1::descargarPlayer() {
    VistaPreviaActual().DescargarPlayer();
}

void PantallaForm1::relojLap(bool activo) {
    if (activo) {
        form_.TimerLap.start();
    } else {
        form_.TimerLap.stop();
    }
}

void PantallaForm1::tomarFoco() {
    form_.activateWindow();
    form_.setFocus();
}

void PantallaForm1::AjustarAnchoLista(const std::vector<std::string>& lista) {
    // A list with a view in the window is sized by the window. Any other list goes to the
    // installed cleanup object.
    if (form_.VistaDe(lista)) {
        form_.AjustarAnchoLista(lista);
    } else {
        LimpiezaActual().AjustarAnchoLista(form_, lista);
    }
}

void PantallaForm1::detenerReproductor() {
    VistaPreviaActual().Detener();
}

void PantallaForm1::vaciarReproductor() {
    VistaPreviaActual().Vaciar();
}

}  // namespace tarvel
