#include "cleanup/recuperar.h"

#include <QtConcurrent/QtConcurrentRun>

#include "cleanup/bacup_interfaz.h"
#include "cleanup/dialogos_copia.h"
#include "cleanup/piezas.h"
#include "mainwin/vecinas.h"
#include "shell/ajustes.h"
#include "shell/ancho_lista.h"
#include "shell/colocacion.h"
#include "shell/dialogos.h"
#include "shell/regiones.h"
#include "shell/rotulos_piel.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

constexpr std::uint32_t kRojo = 0x000000FF;  // the see-through colour

}  // namespace

Recuperar::Recuperar(RegistroVentanas& registro)
    : VentanaPiel(QStringLiteral(":/tarvel/ventanas/recuperar.svg"), kRojo, false),
      registro_(registro),
      form_(CargarPrincipal(registro)) {
    setWindowTitle(Tr("Recuperar", "Recuperar"));
    ColocarAlAbrir(*this, [this] { return &form_.ventana(); });
    Salir = NuevoBoton(this, regiones::recuperar::Salir, "cerrar", TamanoBoton::Pequeno,
                       Tr("Recuperar", "Cerrar la aplicaci\xF3n"));
    Label1 = NuevaEtiqueta(this, regiones::recuperar::Label1);
    Label1->hide();
    ListRecuperar = NuevaLista(this, regiones::recuperar::ListRecuperar);
    modelo_ = new ModeloLista(lineas_, this);
    ListRecuperar->setModel(modelo_);
    ListRecuperar->setToolTip(
        Tr("Recuperar", "Esta lista presenta los archivos que se han borrado"));
    cmdOpen = NuevoBoton(this, regiones::recuperar::cmdOpen, "abrir", TamanoBoton::Grande,
                         Tr("Recuperar", "Abrir archivo log"));
    Command1 = NuevoBoton(this, regiones::recuperar::Command1, "recuperar", TamanoBoton::Grande,
                          Tr("Recuperar", "Recuperar archivos al origen"));

    PonerRotulos(*this, Rotulos::kRecuperar);
    NombrarControles();
    connect(cmdOpen, &Button::Click, this, &Recuperar::cmdOpen_Click);
    connect(Command1, &Button::Click, this, &Recuperar::RecuperarArchivos);
    connect(Salir, &Button::Click, this, [this] { registro_.Descargar<Recuperar>(); });

    // Load.
    Command1->hide();
    cmdOpen->show();
    VistaPreviaActual().Descargar();
    raise();
    activateWindow();
}

void Recuperar::mousePressEvent(QMouseEvent* e) {
    VentanaPiel::mousePressEvent(e);
    activateWindow();
    raise();
}

Recuperar::~Recuperar() {
    parada_.request_stop();
}

void Recuperar::closeEvent(QCloseEvent* e) {
    OlvidarLectura();
    VentanaPiel::closeEvent(e);
}

void Recuperar::OlvidarLectura() {
    // Its thread stops at its next line; whatever it has found goes nowhere.
    parada_.request_stop();
    delete lectura_;
    lectura_ = nullptr;
    aplazada_.reset();
}

void Recuperar::cmdOpen_Click() {
    VistaPreviaActual().Descargar();
    form_.OcultarRuta();

    // The dialog opens where the backup of this run went, else where it chose a log before,
    // else where the last backup of an earlier run went, else in the project's folder.
    SistemaArchivosNativo& fs = form_.fs();
    QString carpeta;
    if (const InterfazOpciones* opciones = BuscarOpciones(registro_);
        opciones && !opciones->CarpetaCopia().empty()) {
        carpeta = CarpetaDeDialogo(fs, opciones->CarpetaCopia());
    }
    if (carpeta.isEmpty()) carpeta = CarpetaDialogo(kDialogoLog);
    if (carpeta.isEmpty()) carpeta = CarpetaDeDialogo(fs, UltimaCopia());
    if (carpeta.isEmpty()) carpeta = CarpetaDeDialogo(fs, form_.analisis().carpetaProyecto);
    // A log still being read waits for the dialog: shown under it, a log naming no file
    // would close this window while its dialog is open.
    eligiendo_ = true;
    const QString elegido = DialogosActuales().abrirArchivo(
        this, Tr("Recuperar", "Abrir"),
        Tr("Recuperar", "Archivos_Borrados") + QStringLiteral(" (*.log)|*.log"), carpeta);
    eligiendo_ = false;
    if (elegido.isEmpty()) {
        // Nothing else chosen: the log being read is still the one wanted.
        if (aplazada_) {
            const LecturaTerminada terminada = std::move(*aplazada_);
            aplazada_.reset();
            MostrarLectura(terminada.lectura, terminada.ruta);
        }
        return;
    }
    // Another log chosen: the one still being read is not shown.
    OlvidarLectura();
    RecordarCarpetaDialogo(kDialogoLog, elegido);
    const auto ruta = RutaDos(fs, elegido);
    if (!ruta) {
        DialogosActuales().error(this, Tr("Recuperar", "Recuperar"), AvisoSinUnidad(elegido));
        return;
    }

    // The file is read on another thread, with a file system of its own: the window may
    // close, and the program end, before the reading does.
    parada_ = std::stop_source();
    lectura_ = new QFutureWatcher<LecturaLog>(this);
    connect(lectura_, &QFutureWatcher<LecturaLog>::finished, this,
            [this, vigia = lectura_, ruta = *ruta] {
                LecturaLog lectura = vigia->result();
                vigia->deleteLater();
                lectura_ = nullptr;
                if (eligiendo_) {
                    aplazada_ = LecturaTerminada{std::move(lectura), ruta};
                } else {
                    MostrarLectura(lectura, ruta);
                }
            });
    lectura_->setFuture(QtConcurrent::run([fs = SistemaArchivosNativo(fs.mapa()), ruta = *ruta,
                                           antes = deQString(Label1->text()).value_or(""),
                                           parada = parada_.get_token()]() mutable {
        return LeerLogBorrados(fs, ruta, antes, parada);
    }));
}

void Recuperar::MostrarLectura(const LecturaLog& lectura, const std::string& ruta) {
    if (lectura.resultado == LecturaLog::Resultado::detenida) return;
    Label1->setText(aQString(lectura.rotulo));
    switch (lectura.resultado) {
        case LecturaLog::Resultado::noValido:
            hide();
            return;
        case LecturaLog::Resultado::sinArchivos:
            AvisoSinArchivos();
            return;
        case LecturaLog::Resultado::detenida:
        case LecturaLog::Resultado::vacio:
        case LecturaLog::Resultado::listado:
            break;
    }
    rutaLog_ = ruta;
    lineas_ = lectura.archivos;
    modelo_->Sincronizar(true);
    if (!lectura.ilegibles.empty()) {
        DialogosActuales().error(this, Tr("Recuperar", "Recuperar"),
                                 aQString(TextoIlegibles(lectura.ilegibles)));
    }
    if (lineas_.empty()) return;
    AjustarAnchoLista(*ListRecuperar);
    Label1->show();
    Command1->show();
}

void Recuperar::AvisoSinArchivos() {
    QStringList lineas;
    for (const std::string& l : LineasSinArchivos()) lineas << aQString(l);
    form_.MostrarLineas(lineas);  // two lines: the strip grows to show both
    hide();
    registro_.Descargar<Recuperar>();
}

void Recuperar::RecuperarArchivos() {
    // The list shown is about to give way to the log being read.
    if (lectura_) return;
    DialogosCopiaVentana dialogos(this);
    const std::string fin = tarvel::RecuperarArchivos(form_.fs(), dialogos, rutaLog_, lineas_);
    Command1->hide();
    Label1->setText(aQString(fin));
    cmdOpen->hide();
    // What came back is on the disk again: the lists show it.
    form_.RepetirAnalisis();
}

void Recuperar::NombrarControles() {
    const std::pair<QObject*, const char*> nombres[] = {{ListRecuperar, "ListRecuperar"},
                                                        {Label1, "Label1"},
                                                        {cmdOpen, "cmdOpen"},
                                                        {Command1, "Command1"},
                                                        {Salir, "Salir"}};
    for (const auto& [control, nombre] : nombres) control->setObjectName(QLatin1String(nombre));
}

}  // namespace tarvel
