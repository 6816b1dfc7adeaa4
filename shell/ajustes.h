#pragma once
// What the program remembers between runs, in the user's settings file
// (~/.config/tarvel/tarvel.conf): the folder each file dialog chose from last, the last backup
// folder, the options of the backup window and whether the lists show their tooltips. What an
// analysis reads ("Incluir subcarpetas", "Incluir Vip_BAK") and "Player automático" are not
// remembered: they start clear on every run, so a new analysis never reads more than asked.
//
// A remembered value that no longer fits (a folder since removed, a value of the wrong kind)
// is passed over for the window's own start value.

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/traduccion.h"

class QCheckBox;
class QSettings;

namespace tarvel {

// The settings store. Writes reach the disk when the object goes.
std::unique_ptr<QSettings> AbrirAjustes();

// The file dialogs that remember their folder.
inline constexpr char kDialogoProyectos[] = "proyectos";  // main window: open a project
inline constexpr char kDialogoLog[] = "log_borrados";     // recovery: open a deletion log
inline constexpr char kDialogoPerdidos[] = "perdidos";    // lost files: save the list
inline constexpr char kDialogoAudio[] = "audio";          // player: open audio files

// The native folder `dialogo` chose its file from last, while that folder exists; else
// `porDefecto`.
QString CarpetaDialogo(const char* dialogo, const QString& porDefecto = {});
// Remembers the folder of `elegido`, the native path just chosen in `dialogo`.
void RecordarCarpetaDialogo(const char* dialogo, const QString& elegido);

// The backup folder of the last deletion run, a drive-letter path ("" when none is known).
std::string UltimaCopia();
void RecordarUltimaCopia(const std::string& ruta);

// The drive letters the project index walks, as the person chose them in "Unidades del
// índice"; nothing while never chosen (the index then walks every letter but the system's).
std::optional<std::vector<char>> RaicesIndice();
void RecordarRaicesIndice(const std::vector<char>& raices);

// The language the person chose in the program; nothing while never chosen (the system's
// locale then decides).
std::optional<Idioma> IdiomaRecordado();
void RecordarIdioma(Idioma idioma);

// Sets `casilla` to what was remembered under `clave` (leaves it as it is when nothing was)
// and remembers every later change of it, by the person or by the program.
void RecordarCasilla(QCheckBox& casilla, const QString& clave);

}  // namespace tarvel
