#include "preview/acceso.h"

#include <QFile>
#include <filesystem>

#include "mainwin/form1.h"
#include "mainwin/vecinas.h"
#include "preview/audio/motor_gstreamer.h"
#include "preview/playlist.h"
#include "preview/reproductor.h"
#include "shell/texto_qt.h"

namespace tarvel {

Form1* Principal(RegistroVentanas& registro) {
    return registro.Buscar<Form1>();
}

const QWidget* VentanaPrincipal(RegistroVentanas& registro) {
    return Principal(registro);
}

const QWidget* VentanaPlayList(RegistroVentanas& registro) {
    return registro.Buscar<PlayList>();
}

SistemaArchivosNativo& Archivos(RegistroVentanas& registro) {
    if (Form1* form = Principal(registro)) return form->fs();
    static SistemaArchivosNativo sistema(MapaUnidades::delSistema());
    return sistema;
}

Reproductor& Motor(RegistroVentanas& registro) {
    if (auto* reproductor = qobject_cast<Reproductor*>(&VozDelReproductor())) return *reproductor;
    static const auto propio = std::make_unique<Reproductor>(
        crearMotorGStreamer(),
        [&registro]() -> SistemaArchivosNativo& { return Archivos(registro); });
    return *propio;
}

QString CarpetaNativa(RegistroVentanas& registro, std::string_view rutaDos) {
    const std::size_t barra = rutaDos.rfind('\\');
    if (barra == std::string_view::npos) return {};
    const auto nativa =
        Archivos(registro).resolver(rutaDos.substr(0, std::max<std::size_t>(barra, 3)));
    return nativa ? QFile::decodeName(nativa->c_str()) : QString();
}

QString ConSaltos(const std::string& cp1252) {
    return aQString(cp1252).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace tarvel
