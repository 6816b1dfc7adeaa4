#pragma once
// How the preview windows reach what they share: the main window (when it is loaded), its
// file system and the media player hosted by SA.

#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sistema_archivos_nativo.h"
#include "mainwin/form1_interfaz.h"
#include "shell/registro_ventanas.h"

namespace tarvel {

class Reproductor;

// The main window, or nullptr while it is not loaded (or still loading).
InterfazPrincipal* Principal(RegistroVentanas& registro);
// The same window as a plain widget, for those that only need where it stands.
const QWidget* VentanaPrincipal(RegistroVentanas& registro);
// The play list, or nullptr while it is not loaded.
const QWidget* VentanaPlayList(RegistroVentanas& registro);

// The main window's file system; the system's drive map when there is no main window.
SistemaArchivosNativo& Archivos(RegistroVentanas& registro);

// The media player. It lives on SA: using it loads SA, hidden, when it is not loaded.
Reproductor& Motor(RegistroVentanas& registro);

// The native folder of a drive-letter path's folder, for a dialog to open in; empty when it
// cannot be found.
QString CarpetaNativa(RegistroVentanas& registro, std::string_view rutaDos);
// Texts the program writes with CR LF line ends, as the screen shows them.
QString ConSaltos(const std::string& cp1252);

}  // namespace tarvel
