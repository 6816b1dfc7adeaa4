#include "cleanup/corrida_borrado.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <memory>
#include <thread>

#include "cleanup/archivos_detenibles.h"
#include "cleanup/bacup.h"
#include "cleanup/carpeta.h"
#include "cleanup/core/borrado.h"
#include "cleanup/entrada_en_espera.h"
#include "cleanup/paraborrar.h"
#include "cleanup/plan/plan_de_estado.h"
#include "cleanup/relevo_borrado.h"
#include "engine/flujos.h"
#include "shell/ajustes.h"
#include "shell/dialogos.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

bool enCurso = false;

FabricaArchivosBorrado& Fabrica() {
    static FabricaArchivosBorrado fabrica;
    return fabrica;
}

// Its own instance, so that nothing the window thread does with the main window's reaches the
// run's thread.
std::unique_ptr<SistemaArchivos> ArchivosPara(const MapaUnidades& mapa) {
    if (Fabrica()) return Fabrica()(mapa);
    return std::make_unique<SistemaArchivosNativo>(mapa);
}

// How often the wait for Carpeta looks again at windows that may have gone.
constexpr int kVistazoMs = 100;

// The windows as the run sees them, on the window thread. Each is looked up when the run's
// word reaches it: any of them may have been closed since.
class VentanasDeLaCorrida : public VentanasBorrado {
public:
    explicit VentanasDeLaCorrida(RegistroVentanas& registro) : registro_(registro) {}

    void cerrarCarpeta() override { registro_.Descargar<Carpeta>(); }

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

private:
    RegistroVentanas& registro_;
};

// A run from the press of "Hecho" to its result: the core runs the plan on a thread of its own
// until it stops at a question; the question is put to the person without waiting for the
// answer, and the plan runs again once it comes. While the core works on the files the
// person's input waits unseen (EntradaEnEspera). It lives on the main window, so it goes with
// it; a run under way then finishes the file it is on, and its thread ends before the windows
// go. The program's end does the same.
class Corrida : public QObject {
public:
    Corrida(RegistroVentanas& registro, InterfazPrincipal& form, PlanBorrado plan,
            AlTerminarBorrado alTerminar)
        : QObject(&form.ventana()),
          registro_(registro),
          form_(form),
          ventana_(&form.ventana()),
          ventanas_(registro),
          relevo_(*this, ventanas_, [this] { archivos_->entreArchivos(); }),
          plan_(std::move(plan)),
          alTerminar_(std::move(alTerminar)) {
        enCurso = true;
        vistazo_.setInterval(kVistazoMs);
        connect(&vistazo_, &QTimer::timeout, this, &Corrida::mirarCarpeta);
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &Corrida::detener);
    }
    // Gone with the main window: the files are left as the run left them, its result unseen.
    ~Corrida() override {
        detener();
        if (!terminada_) enCurso = false;
    }

    // Runs the plan as far as it goes without waiting for the person.
    void seguir() {
        // An analysis started while a question was open ends first: it rebuilds what the
        // review's lines resolve through.
        if (form_.Ocupada()) {
            QTimer::singleShot(kVistazoMs, this, [this] { seguir(); });
            return;
        }
        // The review's lines resolve through the map of the analysis that made them: the
        // main window may have read another since, in which their letter leads to another
        // folder. The core holds the map resolved through now against the one the projects
        // were seen through, and deletes nothing when they differ.
        plan_.mapaLineas = form_.analisis().mapaRevision;
        archivos_ =
            std::make_unique<ArchivosDetenibles>(ArchivosPara(form_.ArchivosDeRevision().mapa()));
        espera_ = std::make_unique<EntradaEnEspera>(ventana_);
        hilo_ = std::thread([this, plan = plan_] {
            ContextoBorrado c{*archivos_, relevo_};
            auto resultado = std::make_shared<ResultadoBorrado>(BorrarSegunPlan(c, plan));
            // After everything the run showed: the same receiver keeps the order.
            relevo_.enviar([this, resultado](VentanasBorrado&) { hecho(*resultado); });
        });
    }

private:
    RegistroVentanas& registro_;
    InterfazPrincipal& form_;
    QPointer<QWidget> ventana_;  // the main window
    VentanasDeLaCorrida ventanas_;
    RelevoVentanas relevo_;
    PlanBorrado plan_;
    AlTerminarBorrado alTerminar_;
    QPointer<Carpeta> carpeta_;
    QTimer vistazo_;
    bool terminada_ = false;
    // While the core works on the files.
    std::unique_ptr<ArchivosDetenibles> archivos_;
    std::unique_ptr<EntradaEnEspera> espera_;
    std::thread hilo_;

    // The run's thread is done with the plan: the person's input counts again, and the run
    // ends or asks what it stopped at.
    void hecho(const ResultadoBorrado& resultado) {
        if (hilo_.joinable()) hilo_.join();  // at once: its last act was to send this
        espera_.reset();
        if (!resultado.pregunta) return terminar(resultado);
        if (resultado.pregunta->tipo == PreguntaBorrado::Tipo::sinCopia) {
            preguntar(resultado.pregunta->texto);
            return;  // on with the answer
        }
        plan_.respuestas.carpeta.reset();
        if (!mostrarCarpeta()) {
            plan_.respuestas.carpeta = "";
            seguir();
        }
        // Else on with the folder window's choice, or its close.
    }

    // The file the run is on is finished; the files after it are left as they are.
    void detener() {
        if (!hilo_.joinable()) return;
        archivos_->pedirParada();
        hilo_.join();
        espera_.reset();
    }

    // A yes/no question before deleting without a backup, parented to the review window. The
    // run goes on from the event loop once it is answered, not from inside the box.
    void preguntar(const std::string& pregunta) {
        QWidget* padre = registro_.Buscar<ParaBorrar>();
        if (!padre) padre = registro_.Buscar<BacUp>();
        if (!padre) padre = ventana_;
        const QPointer<Corrida> yo(this);
        DialogosActuales().preguntarSinEsperar(padre, Tr("ParaBorrar", "Borrar"),
                                               aQString(pregunta), [yo](bool si) {
                                                   if (!yo) return;
                                                   QTimer::singleShot(0, yo, [yo, si] {
                                                       yo->plan_.respuestas.sinCopia = si;
                                                       yo->seguir();
                                                   });
                                               });
    }

    // Shows the review window if it is hidden and the folder window; false when a window the
    // run needs is gone.
    bool mostrarCarpeta() {
        BacUp* opciones = registro_.Buscar<BacUp>();
        ParaBorrar* revision = registro_.Buscar<ParaBorrar>();
        if (!opciones || !revision) return false;
        opciones->FijarRuta(opciones->ruta, true);
        if (revision->isHidden()) revision->show();

        Carpeta& carpeta = registro_.Ventana<Carpeta>();
        carpeta.back = false;
        carpeta.show();
        carpeta.raise();
        carpeta.activateWindow();
        if (carpeta_ != &carpeta) {
            carpeta_ = &carpeta;
            // Queued: the folder window is not closed from inside its own click.
            connect(&carpeta, &Carpeta::Cambio, this, &Corrida::mirarCarpeta, Qt::QueuedConnection);
            connect(&carpeta, &QObject::destroyed, this, &Corrida::mirarCarpeta,
                    Qt::QueuedConnection);
        }
        // The windows the run needs may go without a word to it: the main window hidden,
        // say. Every window keeps working meanwhile, the main window too.
        vistazo_.start();
        return true;
    }

    bool esperandoCarpeta() const {
        return carpeta_ && registro_.Cargada<Carpeta>() && !carpeta_->isHidden() &&
               !carpeta_->back && registro_.Cargada<BacUp>() && registro_.Cargada<ParaBorrar>() &&
               ventana_ && !ventana_->isHidden();
    }

    // The folder chosen, or the folder window or another window the run needs gone: the run
    // goes on with the choice, or with none.
    void mirarCarpeta() {
        if (!vistazo_.isActive() || esperandoCarpeta()) return;
        vistazo_.stop();
        if (carpeta_ && registro_.Cargada<Carpeta>() && carpeta_->back &&
            registro_.Cargada<BacUp>() && registro_.Cargada<ParaBorrar>()) {
            plan_.respuestas.carpeta = carpeta_->ruta;
        } else {
            registro_.Descargar<Carpeta>();
            plan_.respuestas.carpeta = "";
        }
        seguir();
    }

    void terminar(const ResultadoBorrado& resultado) {
        vistazo_.stop();
        terminada_ = true;
        // The review shows the run's caption again when it is opened anew.
        if (resultado.rotuloRevision)
            form_.analisis().revisionLabelErase = *resultado.rotuloRevision;
        // A run that ended without the folder its window offered leaves no window behind.
        if (registro_.Cargada<Carpeta>()) registro_.Descargar<Carpeta>();
        if (alTerminar_) alTerminar_(resultado);
        deleteLater();
        enCurso = false;
    }
};

// The files that were to go and are still where they were, and why, in a message of the window
// that started the run.
void InformarConservados(RegistroVentanas& registro, InterfazPrincipal& form,
                         const ResultadoBorrado& resultado) {
    QWidget* padre = registro.Buscar<ParaBorrar>();
    if (!padre) padre = registro.Buscar<BacUp>();
    if (!padre) padre = &form.ventana();
    DialogosActuales().error(padre, Tr("ParaBorrar", "Archivos que se borraran"),
                             aQString(TextoConservados(resultado)));
}

}  // namespace

bool BorradoEnCurso() {
    return enCurso;
}

void InstalarArchivosBorrado(FabricaArchivosBorrado fabrica) {
    Fabrica() = std::move(fabrica);
}

bool CorrerBorrado(RegistroVentanas& registro, InterfazPrincipal& form,
                   const OpcionesBorrado& opciones, LineasRevision lineas,
                   AlTerminarBorrado alTerminar) {
    // While an analysis runs, the inventory the side files are taken from is half built.
    if (enCurso || form.Ocupada()) return false;
    auto* corrida =
        new Corrida(registro, form, PlanDeAnalisis(form.analisis(), std::move(lineas), opciones),
                    std::move(alTerminar));
    corrida->seguir();
    return true;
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
