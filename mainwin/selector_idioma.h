#pragma once
// The link of the main window's bottom bar that chooses the program's language. It names the
// language in its own words; a click offers the three, each named in its own language. The
// choice is remembered for the next start: the windows already open keep their language.

#include <QMenu>
#include <QString>

#include "engine/traduccion.h"
#include "shell/controles.h"

namespace tarvel {

class SelectorIdioma : public EtiquetaClic {
    Q_OBJECT
public:
    // Shows the language in use until the person chooses another.
    explicit SelectorIdioma(QWidget* padre);

    // The languages offered, found by this name (objectName) from outside.
    QMenu* MenuIdioma;

signals:
    // `idioma` was chosen and remembered; `aviso` tells so in that language.
    void Elegido(Idioma idioma, const QString& aviso);

private:
    void Elegir(Idioma idioma);
    void Mostrar(Idioma idioma);
};

// "Español", "English", "Deutsch": a person looking for their language finds it in their own
// words, whatever the program shows now.
QString NombreIdioma(Idioma idioma);

// The note that the chosen language applies from the next start, in that language.
QString AvisoIdioma(Idioma idioma);

}  // namespace tarvel
