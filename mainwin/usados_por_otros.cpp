/*
 * A skinned window that lists the files other folders' projects use, each followed by the projects
 * that use it, taken from the main window's analysis index. Refrescar rebuilds lineas_, syncs the
 * list model and fits the list width. The toggle refreshes the window before every show, and
 * closing only hides it, so the window persists between opens.
 */
#include "mainwin/usados_por_otros.h"

#include "engine/indice_proyectos.h"
#include "engine/traduccion.h"
#include "shell/ancho_lista.h"
#include "shell/piezas.h"
#include "shell/regiones.h"
#include "shell/rotulos_piel.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

constexpr std::uint32_t kRojo = 0x000000FF;  // the see-through colour

}  // namespace

Lista LineasUsadosPorOtros(const Analisis& e) {
    Lista lineas;
    // Without an index the list stays empty.
    if (!e.indice) return lineas;
    const std::string usadoPor = Traducir("UsadosPorOtros", "      usado por %1");
    for (const auto& [archivo, proyectos] : e.indice->usadosPorOtros) {
        lineas.push_back(archivo);
        // Example: a file used by two projects gives three lines, the file and then two indented
        // "usado por" lines.
        for (const std::string& p : proyectos) lineas.push_back(Rellenar(usadoPor, {p}));
    }
    return lineas;
}

UsadosPorOtros::UsadosPorOtros(RegistroVentanas& registro)
    : VentanaPiel(QStringLiteral(":/tarvel/ventanas/usados.svg"), kRojo, true),
      form_(CargarPrincipal(registro)) {
    setWindowTitle(Tr("UsadosPorOtros", "Usados por otros proyectos"));
    Salir = NuevoBoton(this, regiones::usados::Salir, "cerrar", TamanoBoton::Pequeno,
                       Tr("UsadosPorOtros", "Cerrar"));
    TextEncontrados = new QLabel(this);
    TextEncontrados->setObjectName(QStringLiteral("TextEncontrados"));
    TextEncontrados->setGeometry(regiones::usados::TextEncontrados);
    PonerRol(*TextEncontrados, "etiqueta");
    ListUsados = NuevaLista(this, regiones::usados::ListUsados);
    ListUsados->setObjectName(QStringLiteral("ListUsados"));
    modelo_ = new ModeloLista(lineas_, this);
    ListUsados->setModel(modelo_);
    connect(Salir, &Button::Click, this, &QWidget::hide);
    // Filled once here, and later opens refresh it through AlternarUsadosPorOtros.
    Refrescar();
    PonerRotulos(*this, Rotulos::kUsadosPorOtros);
}

void UsadosPorOtros::Refrescar() {
    const Analisis& e = form_.analisis();
    lineas_ = LineasUsadosPorOtros(e);
    modelo_->Sincronizar(true);
    AjustarAnchoLista(*ListUsados);
    // Counts files, not lines, so the example above counts 1.
    const std::size_t archivos = e.indice ? e.indice->usadosPorOtros.size() : 0;
    TextEncontrados->setText(
        Tr("UsadosPorOtros", "Encontrados: %1 archivos que usan proyectos de otras carpetas")
            .arg(archivos));
}

void AlternarUsadosPorOtros(RegistroVentanas& registro, const QPoint& donde) {
    if (UsadosPorOtros* w = registro.Buscar<UsadosPorOtros>(); w && w->isVisible()) {
        // Hidden rather than unloaded, unlike UnidadesIndice.
        w->hide();
        return;
    }
    UsadosPorOtros& w = registro.Ventana<UsadosPorOtros>();
    w.Refrescar();
    w.move(donde);
    w.show();
    w.raise();
}

}  // namespace tarvel
