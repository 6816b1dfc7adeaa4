/*
 * Builds the skinned options window for the deletion run: four check boxes whose states are
 * remembered between uses, an info icon that shows a note on the side files, result and
 * backup-folder labels, a progress bar and buttons. Construction also loads and shows the review
 * window and hands it the side-file setting; each later change of that box is passed on while the
 * review is loaded. BorrarSeleccionados reads the boxes into OpcionesBorrado and hands them, with
 * the backup folder, to CorrerBorrado, and the run reports back through the label and bar setters.
 * Salir_Click unloads this window, empties the preview and unloads the review.
 */
#include "cleanup/bacup.h"

#include <QPointer>
#include <algorithm>
#include <limits>

#include "cleanup/corrida_borrado.h"
#include "cleanup/paraborrar_interfaz.h"
#include "cleanup/piezas.h"
#include "engine/flujos.h"
#include "engine/inventario.h"
#include "mainwin/vecinas.h"
#include "shell/ajustes.h"
#include "shell/colocacion.h"
#include "shell/regiones.h"
#include "shell/rotulos_piel.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

constexpr std::uint32_t kRojo = 0x000000FF;  // the see-through colour

// Made with the window, in the language chosen by then; the final line end is the program's.
QString NotaAsociados() {
    return Tr("BacUp",
              "Con esta opci\xF3n activa se borraran\ntodos los archivos con extensiones:\n"
              "H2; HDP; HM2; HMP; HG2; HGP; HA2; HAP\nHF2; HFP\nQue corresponden a:\n"
              "WAV; MP3; OGG; AIF\nFLAC\nCUE y HZ tambi\xE9n se borran.\n"
              "Estas extensiones las vuelve a generar SAM\nal abrir un proyecto.") +
           QLatin1Char('\n');
}

}  // namespace

BacUp::BacUp(RegistroVentanas& registro)
    : VentanaPiel(QStringLiteral(":/tarvel/ventanas/bacup.svg"), kRojo, true),
      registro_(registro),
      form_(CargarPrincipal(registro)) {
    setWindowTitle(Tr("BacUp", "Opciones de copia de seguridad"));
    ColocarAlAbrir(*this, [this] { return &form_.ventana(); });
    cmdSalir = NuevoBoton(this, regiones::bacup::cmdSalir, "cerrar", TamanoBoton::Pequeno,
                          Tr("BacUp", "Cerrar la aplicaci\xF3n"));
    cmdMinimizar = NuevoBoton(this, regiones::bacup::cmdMinimizar, "minimizar",
                              TamanoBoton::Pequeno, Tr("BacUp", "Minimizar a barra de tareas"));
    CheckBorrar =
        NuevaCasilla(this, regiones::bacup::CheckBorrar,
                     Tr("BacUp", "Borrar lista 4 \"Archivos no utilizados\""),
                     Tr("BacUp", "Activar para borrar los archivos no utilizados de la lista 4"));
    CheckBackup = NuevaCasilla(this, regiones::bacup::CheckBackup,
                               Tr("BacUp", "Hacer copia de seguridad de archivos"),
                               Tr("BacUp", "Copia de seguridad de los archivos a borrar"));
    CheckRuta = NuevaCasilla(
        this, regiones::bacup::CheckRuta, Tr("BacUp", "Elegir ruta y nombre de Backup"),
        Tr("BacUp", "Permite elegir la unidad y nombre de la carpeta de seguridad"));
    CheckBorraAsociados = NuevaCasilla(this, regiones::bacup::CheckBorraAsociados,
                                       Tr("BacUp", "Borrar todos los asociados      ------>"),
                                       Tr("BacUp", "Borrar archivos asociados."));
    ImageInfoVip = NuevoIconoInfo(this, regiones::bacup::ImageInfoVip);
    // The options of the last time the window was used, and where the last backup went.
    RecordarCasilla(*CheckBorrar, QStringLiteral("bacup/borrar"));
    RecordarCasilla(*CheckBackup, QStringLiteral("bacup/backup"));
    RecordarCasilla(*CheckRuta, QStringLiteral("bacup/ruta"));
    RecordarCasilla(*CheckBorraAsociados, QStringLiteral("bacup/borra_asociados"));
    ruta = UltimaCopia();
    PonerRotulos(*this, Rotulos::kBacup);

    LabelInfo = NuevaEtiqueta(this, regiones::bacup::LabelInfo, {}, "resultado");
    LabelInfo->hide();
    XP_Bar = new QProgressBar(this);
    XP_Bar->setGeometry(regiones::bacup::XP_Bar);
    // %v shows the raw value instead of Qt's default percentage.
    XP_Bar->setFormat(QStringLiteral("%v"));
    XP_Bar->setAlignment(Qt::AlignCenter);
    // A range of 0 to 0 makes Qt draw a busy indicator; BarraRango sets the real range before a
    // run shows the bar.
    XP_Bar->setRange(0, 0);
    XP_Bar->hide();
    // In the progress bar's place, above it: the bar is gone once the run has ended.
    LabelCopia = NuevaEtiqueta(this, XP_Bar->geometry(), {}, "resultado");
    LabelCopia->hide();

    cmdBorrar = NuevoBoton(this, regiones::bacup::cmdBorrar, "revisar", TamanoBoton::Grande,
                           Tr("BacUp", "Acceder a la ventana Para borrar"));
    Salir = NuevoBoton(this, regiones::bacup::Salir, "salir", TamanoBoton::Grande,
                       Tr("BacUp", "Cerrar ventana"));
    // Over the check boxes, last, so it lies above them when shown.
    AvisoAsociados = NuevaNota(this, regiones::bacup::AvisoAsociados, NotaAsociados());
    AvisoAsociados->SetAltoLinea(14);

    connect(cmdBorrar, &Button::Click, this, &BacUp::cmdBorrar_Click);
    connect(Salir, &Button::Click, this, &BacUp::Salir_Click);
    connect(cmdSalir, &Button::Click, this, &BacUp::Salir_Click);
    connect(cmdMinimizar, &Button::Click, this, &QWidget::showMinimized);
    // This only shows the note, moved back to its region and raised over the check boxes; nothing
    // in this handler hides it again.
    connect(ImageInfoVip, &EtiquetaClic::Click, this, [this] {
        AvisoAsociados->move(regiones::bacup::AvisoAsociados.topLeft());
        AvisoAsociados->show();
        AvisoAsociados->raise();
    });

    // When the review window is not loaded the pointer is null and the change is dropped. The
    // setting reaches the review again when construction or cmdBorrar_Click loads it.
    connect(CheckBorraAsociados, &QCheckBox::toggled, this, [this](bool van) {
        if (InterfazRevision* revision = BuscarRevision(registro_)) revision->MostrarAsociados(van);
    });

    // This must come after every control is created, because it dereferences each pointer.
    NombrarControles();
    // The remembered states were restored above, before the toggled handler was connected, so the
    // side-file setting has to reach the review here explicitly.
    InterfazRevision& revision = CargarRevision(registro_);
    revision.MostrarAsociados(BorraAsociados());
    revision.ventana().show();
}

bool BacUp::BorraAsociados() const {
    return CheckBorraAsociados->isChecked();
}

void BacUp::BorrarSeleccionados(LineasRevision lineas, bool simulado) {
    OpcionesBorrado opciones = Opciones();
    opciones.simular = simulado;
    // This is copied now and captured by value, so the callback applies the folder known when the
    // run began, even if FijarRuta changes ruta meanwhile.
    std::string carpeta = ruta;
    // The run may outlive this window (its close button works while the run waits): it
    // reaches the windows through the registry, and nothing of this window is touched by it.
    RegistroVentanas& registro = registro_;
    InterfazPrincipal& principal = form_;
    // This tracks the main window's widget: if that widget is destroyed before the run reports,
    // vive becomes null and AplicarBorrado is skipped.
    const QPointer<QWidget> vive(&principal.ventana());
    CorrerBorrado(registro, principal, opciones, std::move(lineas),
                  [&registro, &principal, vive, carpeta](const ResultadoBorrado& resultado) {
                      if (vive) AplicarBorrado(registro, principal, resultado, carpeta);
                  });
}

OpcionesBorrado BacUp::Opciones() const {
    OpcionesBorrado op;
    op.borrarAsociados = CheckBorraAsociados->isChecked();
    op.borrarMarcados = CheckBorrar->isChecked();
    op.copia = CheckBackup->isChecked();
    op.elegirCarpeta = CheckRuta->isChecked();
    return op;
}

void BacUp::FijarRuta(const std::string& carpeta, bool elegirRuta) {
    ruta = carpeta;
    CheckRuta->setChecked(elegirRuta);
}

void BacUp::MostrarInfo(const QString& texto) {
    LabelInfo->setText(texto);
    LabelInfo->setToolTip(texto);
}

// Hiding the result hides the backup line with it; showing the result leaves the backup line to
// MostrarCopia.
void BacUp::VerInfo(bool visible) {
    LabelInfo->setVisible(visible);
    if (!visible) LabelCopia->hide();
}

// For D:\Back the line reads "Copia de seguridad en D:\Back", translated. An empty folder still
// sets the text but hides the label.
void BacUp::MostrarCopia(const QString& carpeta) {
    const QString texto = Tr("BacUp", "Copia de seguridad en %1").arg(carpeta);
    LabelCopia->setText(texto);
    LabelCopia->setToolTip(texto);
    LabelCopia->setVisible(!carpeta.isEmpty());
}

void BacUp::VerRevisar(bool visible) {
    cmdBorrar->setVisible(visible);
}

// QProgressBar takes int, so maximo is clamped to 0..INT_MAX: -1 becomes 0, giving the 0-to-0 busy
// bar, and anything past INT_MAX stops there. The value is reset and the bar put back at its
// region before it is shown.
void BacUp::BarraRango(std::int64_t maximo) {
    XP_Bar->setRange(0, int(std::clamp<std::int64_t>(maximo, 0, std::numeric_limits<int>::max())));
    XP_Bar->setValue(0);
    XP_Bar->move(regiones::bacup::XP_Bar.topLeft());
    XP_Bar->show();
}

void BacUp::BarraValor(std::int64_t valor) {
    // The value is clamped to the range BarraRango set. With maximum 9, a valor of 12 shows 9 and
    // -3 shows 0.
    XP_Bar->setValue(int(std::clamp<std::int64_t>(valor, 0, XP_Bar->maximum())));
}

void BacUp::VerBarra(bool visible) {
    XP_Bar->setVisible(visible);
}

// This loads the review if needed and syncs its side-file setting before Alternar, so the review
// shows the current choice whichever way it is switched.
void BacUp::cmdBorrar_Click() {
    InterfazRevision& revision = CargarRevision(registro_);
    revision.MostrarAsociados(BorraAsociados());
    revision.Alternar();
    if (CheckBorraAsociados->isChecked() && !CheckBorrar->isChecked() &&
        !CheckBackup->isChecked()) {
        // The listed files will not be deleted: only the side files will.
        revision.AvisarSoloAsociados();
    }
}

void BacUp::Salir_Click() {
    // registro_ is read into a local before Descargar<BacUp>, so the steps after it use no member
    // of this window.
    RegistroVentanas& registro = registro_;
    registro.Descargar<BacUp>();
    VistaPrevia& vista = VistaPreviaActual();
    vista.Vaciar();
    vista.Control_Click(0);
    DescargarRevision(registro);
}

InterfazOpciones& CargarOpciones(RegistroVentanas& registro) {
    return registro.Ventana<BacUp>();
}

InterfazOpciones* BuscarOpciones(RegistroVentanas& registro) {
    return registro.Buscar<BacUp>();
}

void BacUp::NombrarControles() {
    const std::pair<QObject*, const char*> nombres[] = {
        {CheckBorrar, "CheckBorrar"},
        {CheckBackup, "CheckBackup"},
        {CheckRuta, "CheckRuta"},
        {CheckBorraAsociados, "CheckBorraAsociados"},
        {ImageInfoVip, "ImageInfoVip"},
        {AvisoAsociados, "AvisoAsociados"},
        {LabelInfo, "LabelInfo"},
        {LabelCopia, "LabelCopia"},
        {XP_Bar, "XP_Bar"},
        {cmdBorrar, "cmdBorrar"},
        {Salir, "Salir"},
        {cmdSalir, "cmdSalir"},
        {cmdMinimizar, "cmdMinimizar"},
    };
    // Each objectName is the member's own name; a new control that is to be found by name has to
    // be added to the list above.
    for (const auto& [control, nombre] : nombres) control->setObjectName(QLatin1String(nombre));
}

}  // namespace tarvel
