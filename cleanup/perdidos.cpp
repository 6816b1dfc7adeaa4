/*
 * Builds the lost-files window, puts its controls at fixed regions and shows in ListPerdidos,
 * through a ModeloLista, the lost list of the main window's analysis. Refrescar syncs that model,
 * refits the list's width and recounts the caption from the same analysis, so it is called again
 * whenever the analysis changes. Saving goes from the save dialog through the added extension and
 * the overwrite question to a drive-letter path, and is written through the main window's file
 * system. Each failure on the way is shown in an error dialog.
 */
#include "cleanup/perdidos.h"

#include <QFileInfo>

#include "cleanup/core/motivo.h"
#include "cleanup/core/perdidos.h"
#include "cleanup/piezas.h"
#include "engine/inventario.h"
#include "mainwin/presentacion/presentador.h"
#include "shell/acoples.h"
#include "shell/ajustes.h"
#include "shell/ancho_lista.h"
#include "shell/dialogos.h"
#include "shell/regiones.h"
#include "shell/rotulos_piel.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

constexpr std::uint32_t kRojo = 0x000000FF;  // the see-through colour

}  // namespace

Perdidos::Perdidos(RegistroVentanas& registro)
    : VentanaPiel(QStringLiteral(":/tarvel/ventanas/perdidos.svg"), kRojo, true),
      form_(CargarPrincipal(registro)) {
    setWindowTitle(Tr("Perdidos", "Ficheros perdidos"));
    Salir = NuevoBoton(this, regiones::perdidos::Salir, "cerrar", TamanoBoton::Pequeno,
                       Tr("Perdidos", "Cerrar la aplicaci\xF3n"));
    Button2 = NuevoBoton(this, regiones::perdidos::Button2, "minimizar", TamanoBoton::Pequeno,
                         Tr("Perdidos", "Minimizar a barra de tareas"));
    TextEncontrados = NuevaEtiqueta(this, regiones::perdidos::TextEncontrados);
    ListPerdidos = NuevaLista(this, regiones::perdidos::ListPerdidos);
    // The model is given the analysis' lost list; Refrescar calls Sincronizar on it so the view
    // follows that list.
    modelo_ = new ModeloLista(form_.analisis().perdidos, this);
    ListPerdidos->setModel(modelo_);
    ListPerdidos->setToolTip(Tr("Perdidos", "Lista de archivos perdidos"));
    cmdLog = NuevoBoton(this, regiones::perdidos::cmdLog, "guardar", TamanoBoton::Grande,
                        Tr("Perdidos", "Salvar este listado en un fichero tipo log "));
    cmdSalir = NuevoBoton(this, regiones::perdidos::cmdSalir, "salir", TamanoBoton::Grande,
                          Tr("Perdidos", "Salir de la aplicaci\xF3n"));

    // NombrarControles dereferences every control pointer, so it runs only after all six controls
    // have been created.
    PonerRotulos(*this, Rotulos::kPerdidos);
    NombrarControles();
    connect(cmdLog, &Button::Click, this, &Perdidos::cmdLog_Click);
    // Both close buttons only hide the window, so it stays loaded and Refrescar can fill it again
    // before it shows.
    connect(cmdSalir, &Button::Click, this, &QWidget::hide);
    connect(Salir, &Button::Click, this, &QWidget::hide);
    connect(Button2, &Button::Click, this, &QWidget::showMinimized);

    // Load.
    move(form_.ventana().pos() + kPerdidosDesdeForm1);
    // Fills the list and its count once at load, from the analysis as it stands then.
    Refrescar();
}

void Perdidos::Refrescar() {
    modelo_->Sincronizar(true);
    // Runs after the model is synced, so the width fits the lines shown now.
    AjustarAnchoLista(*ListPerdidos);
    TextEncontrados->setText(aQString(TextoEncontrados(ContarPerdidos(form_.analisis().perdidos))));
}

void Perdidos::cmdLog_Click() {
    SistemaArchivosNativo& fs = form_.fs();
    // Where the list was saved last time, else the project's folder.
    QString elegido = DialogosActuales().guardarArchivo(
        this, Tr("Perdidos", "Guardar"),
        Tr("Perdidos", "Archivos log") + QStringLiteral(" (*.log)|*.log"),
        CarpetaDialogo(kDialogoPerdidos, CarpetaDeDialogo(fs, form_.analisis().carpetaProyecto)));
    if (elegido.isEmpty()) return;
    // The folder is remembered before the extension is added, so it is kept even if the person
    // declines the overwrite below.
    RecordarCarpetaDialogo(kDialogoPerdidos, elegido);
    // The default extension; a file of the longer name is asked about like the one chosen.
    if (QFileInfo(elegido).suffix().isEmpty()) {
        // For example, "informe" becomes "informe.log"; if that file exists the person is asked,
        // and a refusal returns without writing.
        elegido += QStringLiteral(".log");
        if (QFileInfo::exists(elegido) &&
            !DialogosActuales().preguntar(this, Tr("Perdidos", "Guardar"),
                                          Tr("Perdidos",
                                             "%1 ya existe.\n\xBF"
                                             "Desea reemplazarlo?")
                                              .arg(QFileInfo(elegido).fileName()))) {
            return;
        }
    }
    // RutaDos turns the chosen name into a drive-letter path; when it yields none,
    // AvisoSinUnidad's text is shown and nothing is written.
    const auto ruta = RutaDos(fs, elegido);
    if (!ruta) {
        DialogosActuales().error(this, Tr("Perdidos", "Ficheros perdidos"),
                                 AvisoSinUnidad(elegido));
        return;
    }
    // The member overload, which reports a failed write in a dialog.
    SalvarLog(*ruta);
}

void Perdidos::SalvarLog(const std::string& ruta) {
    // A list the user believes saved must not be lost quietly: a full disk or a locked
    // folder is said.
    if (const auto error = tarvel::SalvarLog(form_.fs(), ruta, form_.analisis().perdidos)) {
        // The message gives the path and the reason that Motivo makes of the returned error.
        DialogosActuales().error(this, Tr("Perdidos", "Ficheros perdidos"),
                                 Tr("Perdidos", "No se pudo guardar %1 (%2)")
                                     .arg(aQString(ruta), aQString(Motivo(error))));
    }
}

void Perdidos::NombrarControles() {
    const std::pair<QObject*, const char*> nombres[] = {{TextEncontrados, "TextEncontrados"},
                                                        {ListPerdidos, "ListPerdidos"},
                                                        {cmdLog, "cmdLog"},
                                                        {cmdSalir, "cmdSalir"},
                                                        {Salir, "Salir"},
                                                        {Button2, "Button2"}};
    // Each objectName is the member's own name, so code outside finds every control by that name.
    for (const auto& [control, nombre] : nombres) control->setObjectName(QLatin1String(nombre));
}

}  // namespace tarvel
