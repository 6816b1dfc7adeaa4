#pragma once
// What a running analysis shows beside its lists, taken from its own state to be shown by
// the window: which controls are up, the lists' captions and the clock. The window's code
// knows the fields of Analisis that an analysis on a thread of its own hands over only here.

#include <array>

#include "engine/analisis.h"
#include "mainwin/presentacion/vista_analisis.h"

namespace tarvel {

struct VistaPequena {
    Visibilidad visible;
    Rotulo TextLapsoTotal, TimeDeco;
    VistaAnalisis presentada;
};

VistaPequena TomarVista(const Analisis& e, const VistaAnalisis& presentada);
// `conCuenta`: the running count of the clock too; while the window's own timer ticks, the
// window's count is the newer one.
void PonerVista(Analisis& e, VistaAnalisis& presentada, const VistaPequena& v, bool conCuenta);

// Lists 1 to 4 as numbers 0 to 3, the order of the window's list views; from 4 on, the lists
// that other windows show (the review's, the lost files'). -1 for any other.
constexpr int kListasVentana = 4;
constexpr int kListasConNumero = 6;
int NumeroDeLista(const Analisis& e, const Lista& lista);
Lista& ListaDeNumero(Analisis& e, int numero);
bool ListaVisible(const VistaPequena& v, int numero);

// A copy of the state without its long parts (the inventory, lists 1 to 4 and the like),
// quick enough for the window's thread; `e` is as it was. CopiarPartesLargas adds them from the
// original, on the analysis' own thread, before the window changes any of them again.
Analisis CopiaLigera(Analisis& e);
void CopiarPartesLargas(Analisis& copia, const Analisis& original);

// The check boxes are the person's: what they ticked while the analysis ran stays.
void ConservarCasillas(Analisis& nuevo, const Analisis& ventana);
// The review is the person's too: lines taken out of it or unmarked while a workflow ran stay,
// unless that workflow built a new review.
void ConservarRevision(Analisis& nuevo, Analisis& ventana);

}  // namespace tarvel
