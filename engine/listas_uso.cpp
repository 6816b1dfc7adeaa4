/*
 * Builds the list of audio paths that the listed projects use. LlenarListUtilizados empties that
 * list and hides it. It then runs DescodificarProyectos, fits the list's width and shows it again.
 * DescodificarProyectos reads each project line through LeerRutasVip, advancing the bar and
 * yielding after every line, and stops when a stop is requested. Repeated paths are removed only
 * after a complete reading; a cancelled reading is marked as incomplete instead.
 */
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
    // Zeroed here because its value is what the final step reports as the references read.
    e.referenciasLeidas = 0;
    e.visible.ListUtilizados = false;
    DescodificarProyectos(c);
    c.pantalla.AjustarAnchoLista(e.referenciasUsadas);
    e.visible.ListUtilizados = true;
}

void DescodificarProyectos(Contexto& c) {
    Analisis& e = c.analisis;
    c.pantalla.paso(pasos::ReferenciasUsadasEmpiezan{});
    // Only projects actually read take a number, so skipped _BAK lines leave no gap in the
    // headers.
    std::int64_t siguiente = 1;
    std::int64_t proyectos = 0;
    c.pantalla.mostrarTextDecode(true);

    const std::size_t total = e.proyectos.size();
    c.pantalla.barraRango(0, std::int64_t(total));
    bool cancelado = false;
    const std::string descodificando = Traducir("Analisis", "Descodificando: %1");
    // The current size is checked as well, so the index never runs past the list if it shrinks
    // while the loop yields.
    for (std::size_t i = 0; i < total && i < e.proyectos.size(); ++i) {
        const std::string linea = e.proyectos[i];
        if (!e.bak && EsCopiaBAK(linea)) {
            e.proyectosBAKFuera.push_back(RutaTrasFlecha(linea));
        } else {
            c.pantalla.Alerta(1, Rellenar(descodificando, {linea}), true);
            const std::string ruta = RutaTrasFlecha(linea);
            // For example, the third project read gives the header "3 --> " followed by its path.
            const std::string cabecera = std::to_string(siguiente) + " --> " + ruta;
            if (LeerRutasVip(c, ruta, e.referenciasUsadas, cabecera, true)) ++proyectos;
            ++siguiente;
        }
        c.pantalla.ceder();
        // The bar's range is 0..total, so its value is the index of the line just handled.
        c.pantalla.barraValor(std::int64_t(i));
        if (c.parada.stop_requested()) {
            cancelado = true;
            break;
        }
    }

    e.referenciasUsadasIncompletas = cancelado;
    std::int64_t duplicados = 0;
    // After a cancel, duplicados stays 0 and the partial list keeps its repeats.
    if (!cancelado) {
        c.pantalla.barraRango(0, std::int64_t(e.referenciasUsadas.size()));
        const std::string eliminando = Traducir("Analisis", "Eliminando duplicado: %1");
        // Headers contain ">" (from " --> ") and separators contain dashes, so every header and
        // separator survives even when it repeats.
        duplicados = QuitarRepetidas(
            e.referenciasUsadas,
            [](const std::string& l) { return contiene(l, ">") || contiene(l, "----------"); },
            [&](std::size_t i, const std::string& linea, bool quitada) {
                // Only removed lines are announced, but every line yields and moves the bar.
                if (quitada) c.pantalla.Alerta(1, Rellenar(eliminando, {linea}), true);
                c.pantalla.ceder();
                c.pantalla.barraValor(std::int64_t(i));
            },
            [&c] { c.pantalla.ceder(); });
    }

    c.pantalla.mostrarTextDecode(false);
    c.pantalla.paso(pasos::ReferenciasUsadasListas{e.referenciasLeidas, proyectos, duplicados});
}

}  // namespace tarvel
