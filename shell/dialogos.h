#pragma once
// The questions the program asks the user in a dialog of its own: which file to open or save,
// which folder, "replace it?", and the error it must acknowledge. All of them go through one
// interface, so that a test answers them without a person. Paths are native paths; a cancel
// is an empty answer, never an error.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "engine/unidades.h"

class QWidget;

namespace tarvel {

class Dialogos {
public:
    virtual ~Dialogos() = default;

    // `filtro` is written the program's way: descriptions and patterns separated by "|"
    // ("Proyectos (*.vip)|*.vip"). Each dialog is parented to `padre`, the window concerned,
    // and opens in `carpeta` (a native folder) when one is given.
    virtual QString abrirArchivo(QWidget* padre, const QString& titulo, const QString& filtro,
                                 const QString& carpeta = {}) = 0;
    virtual QStringList abrirArchivos(QWidget* padre, const QString& titulo, const QString& filtro,
                                      const QString& carpeta = {}) = 0;
    // Asks before replacing a file that exists; a "no" there is a cancel.
    virtual QString guardarArchivo(QWidget* padre, const QString& titulo, const QString& filtro,
                                   const QString& carpeta = {}) = 0;
    virtual QString elegirCarpeta(QWidget* padre, const QString& titulo,
                                  const QString& carpeta = {}) = 0;
    // A yes/no question; true for yes.
    virtual bool preguntar(QWidget* padre, const QString& titulo, const QString& texto) = 0;
    // The same question without waiting for the answer: `respuesta` receives it once, from the
    // event loop (at once where the answers are scripted); no when the box goes unanswered.
    virtual void preguntarSinEsperar(QWidget* padre, const QString& titulo, const QString& texto,
                                     std::function<void(bool)> respuesta) {
        respuesta(preguntar(padre, titulo, texto));
    }
    virtual void error(QWidget* padre, const QString& titulo, const QString& texto) = 0;
};

// The dialogs the program uses: the Qt ones unless another implementation was installed.
Dialogos& DialogosActuales();
// Installs `dialogos` (a test's scripted answers); nullptr goes back to the Qt dialogs.
void InstalarDialogos(std::unique_ptr<Dialogos> dialogos);

// The drive map the file dialogs use, read again each time one opens (the system's unless
// another was installed; nullptr goes back to it). A drive-letter path typed into a dialog is
// taken through it, and its drives are listed by letter in the dialog's sidebar.
void InstalarMapaDialogos(std::function<MapaUnidades()> mapa);

// A path typed the Windows way ("D:\Sesiones\Balada.vip", "e:/copias", "D:") as the native
// path it names; nothing when it is not such a path or its drive is not mapped.
std::optional<QString> RutaNativaEscrita(const MapaUnidades& mapa, const QString& escrita);

// "Proyectos (*.vip)|*.vip|Todos|*.*" -> "Proyectos (*.vip);;Todos (*.*)": a description that
// does not end with its patterns gets them appended: Qt reads the patterns from the text.
QString FiltroQt(const QString& filtro);

}  // namespace tarvel
