#include "mainwin/acerca.h"

#include "mainwin/acerca_interfaz.h"

#include "shell/colores.h"
#include "shell/vestuario.h"

namespace tarvel {
namespace {

constexpr std::uint32_t kBlanco = 0x00FFFFFF;  // the see-through colour
constexpr std::uint32_t kColorEtiquetas = 0x00F6F6ED;

}  // namespace

Acerca::Acerca(RegistroVentanas& registro)
    : VentanaPiel(QStringLiteral(":/tarvel/ventanas/acerca.svg"), kBlanco, true),
      registro_(registro) {
    setWindowTitle(QStringLiteral("Acerca de..."));
    setWindowFlag(Qt::Tool);  // not in the task bar

    const QString textos[] = {QStringLiteral("Versión: 1.3"),
                              QStringLiteral("Aplicación para la limpieza de proyectos"),
                              QStringLiteral("Para Samplitude/Sequoia")};
    const QString color = TraducirColor(kColorEtiquetas).name();
    for (int i = 0; i < 3; ++i) {
        auto* etiqueta = new QLabel(textos[i], this);
        etiqueta->setAlignment(Qt::AlignCenter);
        etiqueta->setGeometry(24, 162 + i * 19, 332, 19);
        etiqueta->setStyleSheet(
            QStringLiteral("QLabel { color: %1; font-weight: bold; background: transparent; }")
                .arg(color));
        Etiquetas[i] = etiqueta;
    }

    cmdSalir = new Button(this);
    cmdSalir->move(344, 44);
    VestirBoton(*cmdSalir, QStringLiteral("cerrar"), TamanoBoton::Pequeno);
    cmdSalir->setToolTip(QStringLiteral("Cerrar la aplicación"));
    connect(cmdSalir, &Button::Click, this, [this] { registro_.Descargar<Acerca>(); });
}

void AlternarAcerca(RegistroVentanas& registro, const QPoint& donde) {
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
