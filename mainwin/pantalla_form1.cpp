#include "mainwin/pantalla_form1.h"

#include <QApplication>
#include <QCoreApplication>
#include <algorithm>
#include <limits>

#include "mainwin/form1.h"
#include "mainwin/vecinas.h"
#include "shell/dialogos.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

int Entero(std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

}  // namespace

void PantallaForm1::Alerta(int color, const std::string& texto, bool visible) {
    form_.Alerta(color, aQString(texto), visible);
}

void PantallaForm1::barraRango(std::int64_t minimo, std::int64_t maximo) {
    form_.XP_ProgressBar1->setRange(Entero(minimo), Entero(std::max(minimo, maximo)));
}

void PantallaForm1::barraValor(std::int64_t valor) {
    QProgressBar& barra = *form_.XP_ProgressBar1;
    barra.setValue(std::clamp(Entero(valor), barra.minimum(), barra.maximum()));
}

void PantallaForm1::errorCritico(const std::string& texto) {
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

void PantallaForm1::ceder() {
    if (reloj_.isValid() && reloj_.elapsed() < intervaloMs) return;
    reloj_.start();
    form_.Reflejar(false);
    if (alCeder) alCeder();
    QCoreApplication::processEvents();
}

void PantallaForm1::mostrarTextDecode(bool visible) {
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
