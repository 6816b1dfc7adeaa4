/*
 * Builds the About window on its skin and lets the main window toggle it. The constructor places
 * three centred credit labels and a close button at fixed regions, and names each one so outside
 * code can find it by objectName. AlternarAcerca hides the window when it is visible; otherwise it
 * gets it from the registry, moves it and brings it to the front.
 */
#include "mainwin/acerca.h"

#include "mainwin/acerca_interfaz.h"

#include "shell/piezas.h"
#include "shell/regiones.h"
#include "shell/rotulos_piel.h"
#include "shell/texto_qt.h"
#include "shell/vestuario.h"
#include "tarvel_version.h"

namespace tarvel {
namespace {

constexpr std::uint32_t kBlanco = 0x00FFFFFF;  // the see-through colour

}  // namespace

Acerca::Acerca(RegistroVentanas& registro)
    : VentanaPiel(QStringLiteral(":/tarvel/ventanas/acerca.svg"), kBlanco, true),
      registro_(registro) {
    setWindowTitle(Tr("Acerca", "Acerca de..."));
    setWindowFlag(Qt::Tool);  // not in the task bar
    PonerRotulos(*this, Rotulos::kAcerca);

    const QString textos[] = {Tr("Acerca", "Versi\xF3n: %1").arg(QStringLiteral(TARVEL_VERSION)),
                              Tr("Acerca", "Aplicaci\xF3n para la limpieza de proyectos"),
                              Tr("Acerca", "Para Samplitude/Sequoia")};
    // The bound of 3 matches textos and Etiquetas, and regiones::acerca::Etiquetas must have at
    // least three rectangles.
    for (int i = 0; i < 3; ++i) {
        auto* etiqueta = new QLabel(textos[i], this);
        etiqueta->setAlignment(Qt::AlignCenter);
        etiqueta->setGeometry(regiones::acerca::Etiquetas[i]);
        PonerRol(*etiqueta, "creditos");
        Etiquetas[i] = etiqueta;
    }

    cmdSalir = new Button(this);
    cmdSalir->move(regiones::acerca::cmdSalir.topLeft());
    VestirBoton(*cmdSalir, QStringLiteral("cerrar"), TamanoBoton::Pequeno);
    cmdSalir->setToolTip(Tr("Acerca", "Cerrar la aplicaci\xF3n"));
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    // The names become "Etiquetas(0)" to "Etiquetas(2)", so each label can be found by its index.
    for (std::size_t i = 0; i < Etiquetas.size(); ++i) {
        Etiquetas[i]->setObjectName(QStringLiteral("Etiquetas(%1)").arg(i));
    }
    // Close goes through the registry, so the window is unloaded rather than only hidden.
    connect(cmdSalir, &Button::Click, this, [this] { registro_.Descargar<Acerca>(); });
}

void AlternarAcerca(RegistroVentanas& registro, const QPoint& donde) {
    // A window that is loaded but hidden falls through and is shown again where asked.
    if (Acerca* acerca = registro.Buscar<Acerca>(); acerca && acerca->isVisible()) {
        acerca->hide();
        return;
    }
    Acerca& acerca = registro.Ventana<Acerca>();
    acerca.move(donde);
    acerca.show();
    acerca.raise();
}

}  // namespace tarvel
