#pragma once
// What the engine tells the screen while it works. The main window implements it; the
// headless scan and the tests implement it their own way (a test's ceder() can count calls
// or ask for a stop at an exact point).

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tarvel {

// Steps of a workflow: what it just did, with the counts that the screen may show. The window
// tracks the reading for itself; a presenter turns the rest into captions.
namespace pasos {
struct DescodificacionEmpieza {};  // projects are being read into the lists
struct DescodificacionTermina {};  // ... no longer: the lists stand, or were cleared
struct Reiniciado {};              // every list emptied, the analysis forgotten
struct LecturaPreparada {};        // the lists of a project about to be read are hidden
// List 3 stands, with this many projects.
struct ProyectosListados {
    std::int64_t cuantos = 0;
};
// A project was read into list 1: whether it named any audio, how many lines list 1 holds,
// and what it is called by (its name or its path).
struct ProyectoLeido {
    bool hallado = false;
    std::int64_t referencias = 0;
    std::string titulo;
};
struct ReferenciasUsadasEmpiezan {};
// List 2 stands: the references read, the projects that named any, the duplicates taken out.
struct ReferenciasUsadasListas {
    std::int64_t leidas = 0, proyectos = 0, duplicados = 0;
};
// List 4 stands: the unused files counted, and the duplicates taken out of them.
struct NoUtilizadosListos {
    std::int64_t contados = 0, duplicados = 0;
};
// The index took files other folders' projects use out of list 4: the unused files counted
// less those, the duplicates that had been taken out, and the lines left.
struct NoUtilizadosProtegidos {
    std::int64_t contados = 0, duplicados = 0, quedan = 0;
};
struct PerdidosListos {  // the lost files, headers and separators not counted
    std::int64_t cuantos = 0;
};
}  // namespace pasos

using Paso =
    std::variant<pasos::DescodificacionEmpieza, pasos::DescodificacionTermina, pasos::Reiniciado,
                 pasos::LecturaPreparada, pasos::ProyectosListados, pasos::ProyectoLeido,
                 pasos::ReferenciasUsadasEmpiezan, pasos::ReferenciasUsadasListas,
                 pasos::NoUtilizadosListos, pasos::NoUtilizadosProtegidos, pasos::PerdidosListos>;

class Pantalla {
public:
    virtual ~Pantalla() = default;

    // The status box: kind 1 progress, 2 information, 3 warning; any other keeps the colour.
    virtual void Alerta(int color, const std::string& texto, bool visible) {
        (void)color, (void)texto, (void)visible;
    }
    // The progress bar XP_ProgressBar1.
    virtual void barraRango(std::int64_t minimo, std::int64_t maximo) {
        (void)minimo, (void)maximo;
    }
    virtual void barraValor(std::int64_t valor) { (void)valor; }
    // A message box with the critical-error icon (the folder-tree listing's failures).
    virtual void errorCritico(const std::string& texto) { (void)texto; }
    // The hourglass pointer while a folder tree is listed.
    virtual void cursorEspera(bool espera) { (void)espera; }
    // The yield to the event loop. Called very often: an implementation throttles by time.
    virtual void ceder() {}
    // The yield while the engine waits for work on a thread of its own: called every few
    // milliseconds, so an implementation that counts calls to read its clock less often must
    // read it at each of these.
    virtual void cederEnEspera() { ceder(); }

    // --- What only the window can do; the workflows call these at their steps ---
    virtual void paso(const Paso& paso) { (void)paso; }
    // Shows or hides the status box TextDecode, keeping its text and colour.
    virtual void mostrarTextDecode(bool visible) { (void)visible; }
    // Unloads the preview windows PlayList, SA, InfoFile and Player.
    virtual void descargarVistaPrevia() {}
    // Unloads the Player window alone.
    virtual void descargarPlayer() {}
    // Enables or disables the clock's timer TimerLap.
    virtual void relojLap(bool activo) { (void)activo; }
    // The main window takes the focus.
    virtual void tomarFoco() {}
    // Fits a list's horizontal scroll range to its widest line. The window tells the list by
    // its address in the analysis (for revisionBorrar it fits the review window's two lists).
    virtual void AjustarAnchoLista(const std::vector<std::string>& lista) { (void)lista; }
    // The media player: stop, and let go of its file (its URL set to empty).
    virtual void detenerReproductor() {}
    virtual void vaciarReproductor() {}
};

}  // namespace tarvel
