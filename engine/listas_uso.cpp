#include "engine/listas_uso.h"

#include <string>

#include "engine/descubrimiento.h"
#include "engine/lector_vip.h"
#include "engine/repetidas.h"
#include "engine/traduccion.h"

namespace tarvel {

void LlenarListUtilizados(Contexto& c) {
    Analisis& e = c.analisis;
    e.referenciasUsadas.clear();
    e.referenciasLeidas = 0;
    e.visible.ListUtilizados = false;
    DescodificarProyectos(c);
    c.pantalla.AjustarAnchoLista(e.referenciasUsadas);
    e.visible.ListUtilizados = true;
    e.LabelAdd[0].visible = e.LabelAdd[1].visible = true;
}

void DescodificarProyectos(Contexto& c) {
    Analisis& e = c.analisis;
    e.LabelAdd[0].visible = false;
    std::int64_t siguiente = 1;
    std::int64_t proyectos = 0;
    c.pantalla.mostrarTextDecode(true);

    const std::size_t total = e.proyectos.size();
    c.pantalla.barraRango(0, std::int64_t(total));
    bool cancelado = false;
    const std::string descodificando = Traducir("Analisis", "Descodificando: %1");
    for (std::size_t i = 0; i < total && i < e.proyectos.size(); ++i) {
        const std::string linea = e.proyectos[i];
        if (!e.bak && EsCopiaBAK(linea)) {
            e.proyectosBAKFuera.push_back(RutaTrasFlecha(linea));
        } else {
            c.pantalla.Alerta(1, Rellenar(descodificando, {linea}), true);
            const std::string ruta = RutaTrasFlecha(linea);
            const std::string cabecera = std::to_string(siguiente) + " --> " + ruta;
            if (LeerRutasVip(c, ruta, e.referenciasUsadas, cabecera, true)) ++proyectos;
            ++siguiente;
        }
        c.pantalla.ceder();
        c.pantalla.barraValor(std::int64_t(i));
        if (c.parada.stop_requested()) {
            cancelado = true;
            break;
        }
    }

    e.referenciasUsadasIncompletas = cancelado;
    std::int64_t duplicados = 0;
    if (!cancelado) {
        c.pantalla.barraRango(0, std::int64_t(e.referenciasUsadas.size()));
        const std::string eliminando = Traducir("Analisis", "Eliminando duplicado: %1");
        duplicados = QuitarRepetidas(
            e.referenciasUsadas,
            [](const std::string& l) { return contiene(l, ">") || contiene(l, "----------"); },
            [&](std::size_t i, const std::string& linea, bool quitada) {
                if (quitada) c.pantalla.Alerta(1, Rellenar(eliminando, {linea}), true);
                c.pantalla.ceder();
                c.pantalla.barraValor(std::int64_t(i));
            },
            [&c] { c.pantalla.ceder(); });
    }

    c.pantalla.mostrarTextDecode(false);
    e.LabelAdd[0].texto =
        Rellenar(Traducir("Analisis", "%1 Archivos en: %2 proyectos, %3 duplicados; Total: %4"),
                 {std::to_string(e.referenciasLeidas), std::to_string(proyectos),
                  std::to_string(duplicados), std::to_string(e.referenciasLeidas - duplicados)});
    e.LabelAdd[1].texto = e.carpetaProyecto;
    e.LabelAdd[0].visible = e.LabelAdd[1].visible = true;
}

}  // namespace tarvel
