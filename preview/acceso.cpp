#include "preview/acceso.h"

#include <QFile>
#include <filesystem>

#include "mainwin/vecinas.h"
#include "preview/playlist.h"
#include "preview/sa.h"
#include "shell/texto_qt.h"

namespace tarvel {

InterfazPrincipal* Principal(RegistroVentanas& registro) {
    return BuscarPrincipal(registro);
}

const QWidget* VentanaPrincipal(RegistroVentanas& registro) {
    InterfazPrincipal* form = Principal(registro);
    return form ? &form->ventana() : nullptr;
}

const QWidget* VentanaPlayList(RegistroVentanas& registro) {
    return registro.Buscar<PlayList>();
}

SistemaArchivosNativo& Archivos(RegistroVentanas& registro) {
    if (InterfazPrincipal* form = Principal(registro)) return form->fs();
    static SistemaArchivosNativo sistema(MapaUnidades::delSistema());
    return sistema;
}

Reproductor& Motor(RegistroVentanas& registro) {
    return registro.Ventana<SA>().WindowsMediaPlayer();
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
