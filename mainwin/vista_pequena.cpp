#include "mainwin/vista_pequena.h"

#include "engine/indice_proyectos.h"

namespace tarvel {
namespace {

// The review's lines stay with the window's copy: the person may edit them meanwhile.
constexpr Lista Analisis::*kListasLargas[] = {
    &Analisis::referenciasDelProyecto, &Analisis::referenciasUsadas, &Analisis::proyectos,
    &Analisis::noUtilizados,           &Analisis::inventario,        &Analisis::perdidos,
    &Analisis::proyectosIlegibles,     &Analisis::proyectosBAKFuera, &Analisis::avisosIndice};

}  // namespace

Analisis CopiaLigera(Analisis& e) {
    // Moved aside and back, not copied: each list stays the same object, which the list
    // views' models hold on to.
    Analisis aparte;
    for (const auto lista : kListasLargas) aparte.*lista = std::move(e.*lista);
    aparte.proyectosVistos = std::move(e.proyectosVistos);
    Analisis copia = e;
    for (const auto lista : kListasLargas) e.*lista = std::move(aparte.*lista);
    e.proyectosVistos = std::move(aparte.proyectosVistos);
    return copia;
}

void CopiarPartesLargas(Analisis& copia, const Analisis& original) {
    for (const auto lista : kListasLargas) copia.*lista = original.*lista;
    copia.proyectosVistos = original.proyectosVistos;
    // The analysis refreshes the index and fills its files used elsewhere, which the window's
    // "used by other projects" list may read meanwhile: it works on an index of its own.
    if (original.indice) copia.indice = std::make_shared<IndiceProyectos>(*original.indice);
}

VistaPequena TomarVista(const Analisis& e, const VistaAnalisis& presentada) {
    return {e.visible, e.TextLapsoTotal, e.TimeDeco, presentada};
}

void PonerVista(Analisis& e, VistaAnalisis& presentada, const VistaPequena& v, bool conCuenta) {
    e.visible = v.visible;
    presentada = v.presentada;
    if (conCuenta) {
        e.TextLapsoTotal = v.TextLapsoTotal;
    } else {
        e.TextLapsoTotal.visible = v.TextLapsoTotal.visible;
    }
    e.TimeDeco = v.TimeDeco;
}

int NumeroDeLista(const Analisis& e, const Lista& lista) {
    const Lista* listas[kListasConNumero] = {
        &e.referenciasDelProyecto, &e.referenciasUsadas, &e.proyectos,
        &e.noUtilizados,           &e.revision.lineas,   &e.perdidos};
    for (int i = 0; i < kListasConNumero; ++i) {
        if (listas[i] == &lista) return i;
    }
    return -1;
}

Lista& ListaDeNumero(Analisis& e, int numero) {
    Lista* listas[kListasConNumero] = {
        &e.referenciasDelProyecto, &e.referenciasUsadas, &e.proyectos,
        &e.noUtilizados,           &e.revision.lineas,   &e.perdidos};
    return *listas[numero];
}

bool ListaVisible(const VistaPequena& v, int numero) {
    const bool visibles[4] = {v.visible.ListVip, v.visible.ListUtilizados, v.visible.ListProyectos,
                              v.visible.ListBorrar};
    return numero >= 0 && numero < 4 && visibles[numero];
}

void ConservarCasillas(Analisis& nuevo, const Analisis& ventana) {
    nuevo.subcarpetas = ventana.subcarpetas;
    nuevo.bak = ventana.bak;
}

void ConservarRevision(Analisis& nuevo, Analisis& ventana) {
    if (nuevo.analisisRevision != ventana.analisisRevision) return;
    nuevo.revision = std::move(ventana.revision);
    nuevo.mapaRevision = ventana.mapaRevision;
}

}  // namespace tarvel
