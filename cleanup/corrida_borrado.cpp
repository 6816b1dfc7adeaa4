#include "cleanup/corrida_borrado.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>
#include <limits>

#include "cleanup/bacup.h"
#include "cleanup/carpeta.h"
#include "cleanup/core/borrado.h"
#include "cleanup/paraborrar.h"
#include "cleanup/plan/plan_de_estado.h"
#include "engine/flujos.h"
#include "shell/ajustes.h"
#include "shell/dialogos.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

bool enCurso = false;

// How often the wait for Carpeta looks again at windows that may have gone.
constexpr int kVistazoMs = 100;

// The windows as the run sees them. Each is looked up when the run speaks to it: any of
// them may have been closed since.
class VentanasDeLaCorrida : public VentanasBorrado {
public:
    VentanasDeLaCorrida(RegistroVentanas& registro, InterfazPrincipal& form)
        : registro_(registro), form_(&form.ventana()) {}

    std::optional<std::string> elegirCarpeta() override;
    void cerrarCarpeta() override { registro_.Descargar<Carpeta>(); }

    bool confirmar(const std::string& pregunta) override {
        QWidget* padre = registro_.Buscar<ParaBorrar>();
        if (!padre) padre = registro_.Buscar<BacUp>();
        if (!padre) padre = form_;
        return DialogosActuales().preguntar(padre, QStringLiteral("Borrar"), aQString(pregunta));
    }

    void avisar(const std::string& texto) override {
        // A long folder name may not fit the box: the whole message is also its tooltip.
        registro_.SiCargada<ParaBorrar>([&](ParaBorrar& w) { w.MostrarAviso(aQString(texto)); });
    }
    void verAviso(bool visible) override {
        registro_.SiCargada<ParaBorrar>([&](ParaBorrar& w) { w.VerAviso(visible); });
    }
    void rotuloRevision(const std::string& texto) override {
        registro_.SiCargada<ParaBorrar>([&](ParaBorrar& w) { w.PonerRotulo(aQString(texto)); });
    }
    void verIniciarBorrado(bool visible) override {
        registro_.SiCargada<ParaBorrar>([&](ParaBorrar& w) { w.VerHecho(visible); });
    }
    void verCerrar(bool visible) override {
        registro_.SiCargada<ParaBorrar>([&](ParaBorrar& w) { w.VerSalir(visible); });
    }

    void mostrarResultado(const std::string& texto) override {
        registro_.SiCargada<BacUp>([&](BacUp& w) { w.MostrarInfo(aQString(texto)); });
    }
    void verResultado(bool visible) override {
        registro_.SiCargada<BacUp>([&](BacUp& w) { w.VerInfo(visible); });
    }
    void verRevisar(bool visible) override {
        registro_.SiCargada<BacUp>([&](BacUp& w) { w.VerRevisar(visible); });
    }
    void barraRango(std::int64_t maximo) override {
        registro_.SiCargada<BacUp>([&](BacUp& w) { w.BarraRango(maximo); });
    }
    void barraValor(std::int64_t valor) override {
        registro_.SiCargada<BacUp>([&](BacUp& w) { w.BarraValor(valor); });
    }
    void verBarra(bool visible) override {
        registro_.SiCargada<BacUp>([&](BacUp& w) { w.VerBarra(visible); });
    }

    // The windows repaint between files; the person's clicks and keys wait for the end of
    // the run, so nothing is closed or started halfway through a deletion.
    void ceder() override {
        if (reloj_.isValid() && reloj_.elapsed() < 15) return;
        reloj_.start();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    RegistroVentanas& registro_;
    QPointer<QWidget> form_;  // the main window
    QElapsedTimer reloj_;
};

std::optional<std::string> VentanasDeLaCorrida::elegirCarpeta() {
    BacUp* opciones = registro_.Buscar<BacUp>();
    ParaBorrar* revision = registro_.Buscar<ParaBorrar>();
    if (!opciones || !revision) return std::nullopt;
    opciones->FijarRuta(opciones->ruta, true);
    if (revision->isHidden()) revision->show();

    Carpeta& carpeta = registro_.Ventana<Carpeta>();
    carpeta.back = false;
    carpeta.show();
    carpeta.raise();
    carpeta.activateWindow();

    // Until a choice is made or a window the run needs is gone. Every window keeps working
    // meanwhile, the main window too.
    const QPointer<Carpeta> vigilada(&carpeta);
    const auto seguir = [&] {
        return vigilada && registro_.Cargada<Carpeta>() && !vigilada->isHidden() &&
               !vigilada->back && registro_.Cargada<BacUp>() && registro_.Cargada<ParaBorrar>() &&
               form_ && !form_->isHidden();
    };
    if (seguir()) {
        QEventLoop espera;
        const auto mirar = [&] {
            if (!seguir()) espera.quit();
        };
        QTimer vistazo;
        vistazo.setInterval(kVistazoMs);
        QObject::connect(&vistazo, &QTimer::timeout, &espera, mirar);
        QObject::connect(&carpeta, &Carpeta::Cambio, &espera, mirar);
        QObject::connect(&carpeta, &QObject::destroyed, &espera, &QEventLoop::quit);
        vistazo.start();
        espera.exec();
    }

    if (vigilada && registro_.Cargada<Carpeta>() && vigilada->back && registro_.Cargada<BacUp>() &&
        registro_.Cargada<ParaBorrar>()) {
        return vigilada->ruta;
    }
    registro_.Descargar<Carpeta>();
    return std::nullopt;
}

// The files that were to go and are still where they were, and why, in a message of the window
// that started the run.
void InformarConservados(RegistroVentanas& registro, InterfazPrincipal& form,
                         const ResultadoBorrado& resultado) {
    QWidget* padre = registro.Buscar<ParaBorrar>();
    if (!padre) padre = registro.Buscar<BacUp>();
    if (!padre) padre = &form.ventana();
    DialogosActuales().error(padre, QStringLiteral("Archivos que se borraran"),
                             aQString(TextoConservados(resultado)));
}

}  // namespace

bool BorradoEnCurso() {
    return enCurso;
}

std::optional<ResultadoBorrado> CorrerBorrado(RegistroVentanas& registro, InterfazPrincipal& form,
                                              const OpcionesBorrado& opciones,
                                              LineasRevision lineas) {
    // While an analysis runs, the inventory the side files are taken from is half built.
    if (enCurso || Ocupado(form.estado())) return std::nullopt;
    const QScopedValueRollback<bool> marca(enCurso, true);
    VentanasDeLaCorrida ventanas(registro, form);
    // The review's lines resolve through the map of the analysis that made them: the main
    // window may have read another since, in which their letter leads to another folder.
    ContextoBorrado c{form.ArchivosDeRevision(), ventanas};
    ResultadoBorrado resultado =
        BorrarSegunPlan(c, PlanDeAnalisis(form.estado(), std::move(lineas), opciones));
    // The review shows the run's caption again when it is opened anew.
    if (resultado.rotuloRevision) form.estado().revisionLabelErase = *resultado.rotuloRevision;
    return resultado;
}

void AplicarBorrado(RegistroVentanas& registro, InterfazPrincipal& form,
                    const ResultadoBorrado& resultado, std::string carpetaAnterior) {
    const QScopedValueRollback<bool> marca(enCurso, true);  // the run ends once applied
    registro.SiCargada<BacUp>([&](BacUp& w) {
        w.FijarRuta(resultado.carpetaFijada.value_or(carpetaAnterior), resultado.elegirCarpeta);
        w.MostrarCopia(aQString(resultado.carpetaCopia));
    });
    if (!resultado.carpetaCopia.empty()) RecordarUltimaCopia(resultado.carpetaCopia);
    // The lists show the disk as it is now: the same analysis again, once the run is over.
    if (!resultado.borrados.empty()) form.RepetirAnalisis();
    if (!resultado.conservados.empty() || !resultado.motivo.empty()) {
        InformarConservados(registro, form, resultado);
    }
}

}  // namespace tarvel
