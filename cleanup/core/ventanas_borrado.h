#pragma once
// What the deletion run asks of the windows BacUp, ParaBorrar and Carpeta: the one answer
// only a person can give (the backup folder) and the controls it shows, hides and fills.
// Texts are Windows-1252.

#include <cstdint>
#include <optional>
#include <string>

namespace tarvel {

class VentanasBorrado {
public:
    virtual ~VentanasBorrado() = default;

    // Shows the review window if it is hidden and the folder window Carpeta, and waits,
    // yielding, until the person has chosen a drive and a new folder name or closed Carpeta.
    // The chosen folder (drive root and name, such as D:\Copia2), or nothing.
    virtual std::optional<std::string> elegirCarpeta() = 0;
    virtual void cerrarCarpeta() {}

    // A yes/no question before deleting without a backup, parented to the review window; the
    // answer a person gives by default is no. True for yes.
    virtual bool confirmar(const std::string& pregunta) = 0;

    // ParaBorrar's one-line message box.
    virtual void TextSound(const std::string& texto) { (void)texto; }
    virtual void verTextSound(bool visible) { (void)visible; }
    // BacUp's result label.
    virtual void LabelInfo(const std::string& texto) { (void)texto; }
    virtual void verLabelInfo(bool visible) { (void)visible; }
    // ParaBorrar's label over the review list.
    virtual void LabelErase(const std::string& texto) { (void)texto; }

    // BacUp's progress bar XP_Bar: range 0 to `maximo`, placed at 33, 180 of BacUp.
    virtual void barraRango(std::int64_t maximo) { (void)maximo; }
    virtual void barraValor(std::int64_t valor) { (void)valor; }
    virtual void verBarra(bool visible) { (void)visible; }

    virtual void verCmdBorrar(bool visible) { (void)visible; }  // BacUp
    virtual void verCmdHecho(bool visible) { (void)visible; }   // ParaBorrar
    virtual void verSalir(bool visible) { (void)visible; }      // ParaBorrar

    // The yield to the event loop; called after every file.
    virtual void ceder() {}
};

}  // namespace tarvel
