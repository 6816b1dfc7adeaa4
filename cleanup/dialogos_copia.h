#pragma once
// What a copy asks (replace the file that is there?) and the failures it reports, as the
// program's own dialogs in the chosen language, parented to the window that asked for the copy.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "cleanup/core/copia.h"

namespace tarvel {

class DialogosCopiaVentana : public DialogosCopia {
public:
    explicit DialogosCopiaVentana(QWidget* ventana) : ventana_(ventana) {}

    bool confirmar(const std::string& pregunta) override;
    void avisar(const std::string& texto) override;

private:
    QPointer<QWidget> ventana_;
};

}  // namespace tarvel
