#include "mainwin/vista_pequena.h"

namespace tarvel {
namespace {

std::array<Rotulo, 2> Par(const Rotulo (&par)[2]) {
    return {par[0], par[1]};
}

void Poner(Rotulo (&par)[2], const std::array<Rotulo, 2>& v) {
    par[0] = v[0];
    par[1] = v[1];
}

// The review's lines stay with the window's copy: the person may edit them meanwhile.
constexpr Lista Estado::*kListasLargas[] = {&Estado::ListVip,
                                            &Estado::ListUtilizados,
                                            &Estado::ListProyectos,
                                            &Estado::ListBorrar,
                                            &Estado::List1,
                                            &Estado::ListPerdidos,
                                            &Estado::ProyectosIlegibles,
                                            &Estado::ProyectosBAKFuera,
                                            &Estado::AvisosIndice};

}  // namespace

Estado CopiaLigera(Estado& e) {
    // Moved aside and back, not copied: each list stays the same object, which the list
    // views' models hold on to.
    Estado aparte;
    for (const auto lista : kListasLargas) aparte.*lista = std::move(e.*lista);
    aparte.ProyectosVistos = std::move(e.ProyectosVistos);
    Estado copia = e;
    for (const auto lista : kListasLargas) e.*lista = std::move(aparte.*lista);
    e.ProyectosVistos = std::move(aparte.ProyectosVistos);
    return copia;
}

void CopiarPartesLargas(Estado& copia, const Estado& original) {
    for (const auto lista : kListasLargas) copia.*lista = original.*lista;
    copia.ProyectosVistos = original.ProyectosVistos;
}

VistaPequena TomarVista(const Estado& e) {
    return {e.visible,         Par(e.LabelCount), Par(e.LabelAdd), Par(e.LabelCheck),
            Par(e.LabelErase), e.TextLapsoTotal,  e.TimeDeco,      e.Decoding};
}

void PonerVista(Estado& e, const VistaPequena& v, bool conCuenta) {
    e.visible = v.visible;
    Poner(e.LabelCount, v.LabelCount);
    Poner(e.LabelAdd, v.LabelAdd);
    Poner(e.LabelCheck, v.LabelCheck);
    Poner(e.LabelErase, v.LabelErase);
    if (conCuenta) {
        e.TextLapsoTotal = v.TextLapsoTotal;
    } else {
        e.TextLapsoTotal.visible = v.TextLapsoTotal.visible;
    }
    e.TimeDeco = v.TimeDeco;
    e.Decoding = v.Decoding;
}

int NumeroDeLista(const Estado& e, const Lista& lista) {
    const Lista* listas[kListasConNumero] = {&e.ListVip,    &e.ListUtilizados, &e.ListProyectos,
                                             &e.ListBorrar, &e.revisionBorrar, &e.ListPerdidos};
    for (int i = 0; i < kListasConNumero; ++i) {
        if (listas[i] == &lista) return i;
    }
    return -1;
}

Lista& ListaDeNumero(Estado& e, int numero) {
    Lista* listas[kListasConNumero] = {&e.ListVip,    &e.ListUtilizados, &e.ListProyectos,
                                       &e.ListBorrar, &e.revisionBorrar, &e.ListPerdidos};
    return *listas[numero];
}

bool ListaVisible(const VistaPequena& v, int numero) {
    const bool visibles[4] = {v.visible.ListVip, v.visible.ListUtilizados, v.visible.ListProyectos,
                              v.visible.ListBorrar};
    return numero >= 0 && numero < 4 && visibles[numero];
}

void MarcarEnCurso(Estado& e, bool enCurso) {
    e.EnCurso = enCurso;
}

void ConservarCasillas(Estado& nuevo, const Estado& ventana) {
    nuevo.CheckSubPath = ventana.CheckSubPath;
    nuevo.CheckBAK = ventana.CheckBAK;
}

}  // namespace tarvel
