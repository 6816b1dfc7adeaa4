/*
 * Each preview window and shared service is reached through the window registry: Buscar gives a
 * window only while it is loaded, and Ventana loads it when it is not. Archivos and Motor fall
 * back to objects of their own when there is no main window or no wiring. The file system and the
 * player stay the same objects across calls.
 */
#include "preview/acceso.h"

#include <QFile>
#include <filesystem>

#include "mainwin/vecinas.h"
#include "preview/audio/motor_gstreamer.h"
#include "preview/infofile.h"
#include "preview/player.h"
#include "preview/playlist.h"
#include "preview/reproductor.h"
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

QWidget* VentanaPlayer(RegistroVentanas& registro) {
    return registro.Buscar<Player>();
}

QWidget* VentanaPlayList(RegistroVentanas& registro) {
    return registro.Buscar<PlayList>();
}

QWidget* VentanaInfoFile(RegistroVentanas& registro) {
    return registro.Buscar<InfoFile>();
}

QWidget* VentanaSA(RegistroVentanas& registro) {
    return registro.Buscar<SA>();
}

QWidget& CargarPlayList(RegistroVentanas& registro) {
    return registro.Ventana<PlayList>();
}

QWidget& CargarSA(RegistroVentanas& registro) {
    return registro.Ventana<SA>();
}

TransportePlayer& Transporte(RegistroVentanas& registro) {
    return registro.Ventana<Player>();
}

void AcoplarSA(RegistroVentanas& registro, const QWidget& player) {
    registro.Ventana<SA>().Acoplar(player);
}

void VaciarPlayList(RegistroVentanas& registro) {
    registro.Ventana<PlayList>().Vaciar();
}

void AnadirAPlayList(RegistroVentanas& registro, std::string linea) {
    registro.Ventana<PlayList>().Anadir(std::move(linea));
}

void AjustarAnchoPlayList(RegistroVentanas& registro) {
    registro.Ventana<PlayList>().AjustarAncho();
}

SistemaArchivosNativo& Archivos(RegistroVentanas& registro) {
    if (InterfazPrincipal* form = Principal(registro)) return form->fs();
    // Built on the first call made without a main window and kept from then on; whenever a main
    // window is loaded, its own file system is returned instead.
    static SistemaArchivosNativo sistema(MapaUnidades::delSistema());
    return sistema;
}

Reproductor& Motor(RegistroVentanas& /*registro*/) {
    // qobject_cast gives nullptr when the object VozDelReproductor returns is not a Reproductor,
    // and then the engine's own player is used.
    if (auto* reproductor = qobject_cast<Reproductor*>(&VozDelReproductor())) return *reproductor;
    // It may outlive the registry it was first asked through: it reads the program's.
    static const auto propio = std::make_unique<Reproductor>(
        crearMotorGStreamer(), []() -> SistemaArchivosNativo& { return Archivos(Ventanas()); });
    return *propio;
}

QString CarpetaNativa(RegistroVentanas& registro, std::string_view rutaDos) {
    // The folder is everything before the last backslash, kept to at least three characters so
    // that a root keeps its drive. For "C:\x.wav" barra is 2, so "C:\" is resolved, not "C:". A
    // path with no backslash gives an empty result.
    const std::size_t barra = rutaDos.rfind('\\');
    if (barra == std::string_view::npos) return {};
    const auto nativa =
        Archivos(registro).resolver(rutaDos.substr(0, std::max<std::size_t>(barra, 3)));
    return nativa ? QFile::decodeName(nativa->c_str()) : QString();
}

QString ConSaltos(const std::string& cp1252) {
    // Only CR LF pairs become LF; a lone CR is left as it is.
    return aQString(cp1252).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace tarvel
