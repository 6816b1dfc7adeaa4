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
    const int anterior = aviso_ ? aviso_->color : 0;
    aviso_ = Aviso{color >= 1 && color <= 3 ? color : anterior, texto, visible};
}

void PantallaForm1::barraRango(std::int64_t minimo, std::int64_t maximo) {
    rango_ = {minimo, std::max(minimo, maximo)};
}

void PantallaForm1::barraValor(std::int64_t valor) {
    valor_ = valor;
}

void PantallaForm1::Mostrar() {
    if (aviso_) {
        const Aviso aviso = std::move(*aviso_);
        aviso_.reset();
        form_.Alerta(aviso.color, aQString(aviso.texto), aviso.visible);
    }
    QProgressBar& barra = *form_.XP_ProgressBar1;
    if (rango_) {
        barra.setRange(Entero(rango_->first), Entero(rango_->second));
        rango_.reset();
    }
    if (valor_) {
        barra.setValue(std::clamp(Entero(*valor_), barra.minimum(), barra.maximum()));
        valor_.reset();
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

void PantallaForm1::ceder() {
    // The engine yields after every byte it reads: reading the clock each time would cost
    // more than the reading. Every 64th yield is close enough to the interval.
    if (intervaloMs > 0 && reloj_.isValid()) {
        if (++cesiones_ % 64 != 0 || reloj_.elapsed() < intervaloMs) return;
    }
    Responder();
}

void PantallaForm1::cederEnEspera() {
    if (intervaloMs > 0 && reloj_.isValid() && reloj_.elapsed() < intervaloMs) return;
    Responder();
}

void PantallaForm1::Responder() {
    reloj_.start();
    form_.Reflejar(false);
    if (alCeder) alCeder();
    QCoreApplication::processEvents();
}

void PantallaForm1::paso(Paso paso) {
    form_.descodificando_ = paso == Paso::descodificacionEmpieza;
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
