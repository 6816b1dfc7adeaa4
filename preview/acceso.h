#pragma once
// How the preview windows reach what they share: the main window (when it is loaded), its
// file system, the program's media player, and one another. A preview window includes no
// other window's header: it reaches the others here, as widgets where it only places or shows
// them, and through the few calls below where it needs more.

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
class TransportePlayer;

// The main window, or nullptr while it is not loaded (or still loading).
InterfazPrincipal* Principal(RegistroVentanas& registro);
// The same window as a plain widget, for those that only need where it stands.
const QWidget* VentanaPrincipal(RegistroVentanas& registro);
// The preview windows, or nullptr while they are not loaded.
QWidget* VentanaPlayer(RegistroVentanas& registro);
QWidget* VentanaPlayList(RegistroVentanas& registro);
QWidget* VentanaInfoFile(RegistroVentanas& registro);
QWidget* VentanaSA(RegistroVentanas& registro);
// The play list and the spectrum window, loaded (and left hidden) when they are not.
QWidget& CargarPlayList(RegistroVentanas& registro);
QWidget& CargarSA(RegistroVentanas& registro);

// The Player's transport, keys, title and information calls; the Player is loaded when it is
// not.
TransportePlayer& Transporte(RegistroVentanas& registro);
// The spectrum window goes to its place at `player` (SA::Acoplar), loaded when it is not.
void AcoplarSA(RegistroVentanas& registro, const QWidget& player);
// The play list's lines: emptied; one added; the view told of them and fitted to their width.
void VaciarPlayList(RegistroVentanas& registro);
void AnadirAPlayList(RegistroVentanas& registro, std::string linea);
void AjustarAnchoPlayList(RegistroVentanas& registro);

// The main window's file system; the system's drive map when there is no main window.
SistemaArchivosNativo& Archivos(RegistroVentanas& registro);

// The program's media player, which the preview's wiring (VistaPreviaRegistro) owns; without
// that wiring, one on the GStreamer engine made on first use and kept to the program's end.
Reproductor& Motor(RegistroVentanas& registro);

// The native folder of a drive-letter path's folder, for a dialog to open in; empty when it
// cannot be found.
QString CarpetaNativa(RegistroVentanas& registro, std::string_view rutaDos);
// Texts the program writes with CR LF line ends, as the screen shows them.
QString ConSaltos(const std::string& cp1252);

}  // namespace tarvel
