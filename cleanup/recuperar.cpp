#include "cleanup/recuperar.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "cleanup/bacup_interfaz.h"
#include "cleanup/core/recuperacion.h"
#include "cleanup/dialogos_copia.h"
#include "cleanup/piezas.h"
#include "mainwin/vecinas.h"
#include "shell/ajustes.h"
#include "shell/ancho_lista.h"
#include "shell/colocacion.h"
#include "shell/dialogos.h"
#include "shell/regiones.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

constexpr std::uint32_t kRojo = 0x000000FF;  // the see-through colour

}  // namespace

Recuperar::Recuperar(RegistroVentanas& registro)
    : VentanaPiel(QStringLiteral(":/tarvel/ventanas/recuperar.svg"), kRojo, false),
      registro_(registro),
      form_(CargarPrincipal(registro)) {
    setWindowTitle(QStringLiteral("Recuperar"));
    ColocarAlAbrir(*this, [this] { return &form_.ventana(); });
    Salir = NuevoBoton(this, regiones::recuperar::Salir, "cerrar", TamanoBoton::Pequeno,
                       QStringLiteral("Cerrar la aplicación"));
    Label1 = NuevaEtiqueta(this, regiones::recuperar::Label1);
    Label1->hide();
    ListRecuperar = NuevaLista(this, regiones::recuperar::ListRecuperar);
    modelo_ = new ModeloLista(lineas_, this);
    ListRecuperar->setModel(modelo_);
    ListRecuperar->setToolTip(
        QStringLiteral("Esta lista presenta los archivos que se han borrado"));
    cmdOpen = NuevoBoton(this, regiones::recuperar::cmdOpen, "abrir", TamanoBoton::Grande,
                         QStringLiteral("Abrir archivo log"));
    Command1 = NuevoBoton(this, regiones::recuperar::Command1, "recuperar", TamanoBoton::Grande,
                          QStringLiteral("Recuperar archivos al origen"));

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
    if (carpeta.isEmpty()) carpeta = CarpetaDeDialogo(fs, form_.estado().DirVip);
    const QString elegido = DialogosActuales().abrirArchivo(
        this, QStringLiteral("Abrir"), QStringLiteral("Archivos_Borrados (*.log)|*.log"), carpeta);
    if (elegido.isEmpty()) return;
    RecordarCarpetaDialogo(kDialogoLog, elegido);
    const auto ruta = RutaDos(fs, elegido);
    if (!ruta) {
        DialogosActuales().error(this, QStringLiteral("Recuperar"), AvisoSinUnidad(elegido));
        return;
    }

    QElapsedTimer reloj;
    reloj.start();
    // Lines are read from memory: the yield only lets the windows repaint, so nothing can
    // close this window halfway through.
    const auto ceder = [&reloj] {
        if (reloj.elapsed() < 15) return;
        reloj.start();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const LecturaLog lectura =
        LeerLogBorrados(fs, *ruta, deQString(Label1->text()).value_or(""), ceder);
    Label1->setText(aQString(lectura.rotulo));
    switch (lectura.resultado) {
        case LecturaLog::Resultado::noValido:
            hide();
            return;
        case LecturaLog::Resultado::sinArchivos:
            AvisoSinArchivos();
            return;
        case LecturaLog::Resultado::vacio:
        case LecturaLog::Resultado::listado:
            break;
    }
    rutaLog_ = *ruta;
    lineas_ = lectura.archivos;
    modelo_->Sincronizar(true);
    if (!lectura.ilegibles.empty()) {
        DialogosActuales().error(this, QStringLiteral("Recuperar"),
                                 aQString(TextoIlegibles(lectura.ilegibles)));
    }
    if (lineas_.empty()) return;
    AjustarAnchoLista(*ListRecuperar);
    Label1->show();
    Command1->show();
}

void Recuperar::AvisoSinArchivos() {
    QStringList lineas;
    for (const std::string& l : kAvisoSinArchivos) lineas << aQString(l);
    form_.MostrarLineas(lineas);  // two lines: the strip grows to show both
    hide();
    registro_.Descargar<Recuperar>();
}

void Recuperar::RecuperarArchivos() {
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
