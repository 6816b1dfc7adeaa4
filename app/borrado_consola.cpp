#include "app/borrado_consola.h"

#include <utility>

#include "app/ventanas_consola.h"
#include "cleanup/core/borrado.h"
#include "cleanup/plan/plan_de_estado.h"
#include "engine/texto.h"
#include "engine/traduccion.h"

namespace tarvel {

std::string ProblemaCarpetaCopia(SistemaArchivos& fs, const std::string& carpeta) {
    if (fs.examinar(carpeta)) {
        return Rellenar(
            Traducir("BorradoConsola",
                     "La carpeta %1 ya existe: la copia de seguridad va a una carpeta nueva"),
            {carpeta});
    }
    const auto corte = carpeta.rfind('\\');
    // A folder at a drive's root goes into the root itself, "D:\".
    const std::string padre =
        corte == std::string::npos ? std::string() : carpeta.substr(0, corte == 2 ? 3 : corte);
    if (padre.empty() || !fs.esCarpeta(padre)) {
        return Rellenar(Traducir("BorradoConsola", "No existe la carpeta %1"), {padre});
    }
    return {};
}

int BorrarSinVentana(const Analisis& estado, SistemaArchivos& fs, const PedidoBorrado& pedido,
                     std::ostream& salida, std::ostream& errores, Reloj reloj) {
    // A list 2 cut short, or an index that could not be brought up to date: list 4 may name
    // files in use, and the window would not offer it.
    if (estado.referenciasUsadasIncompletas) {
        errores << cp1252AUtf8(Traducir("BorradoConsola",
                                        "La lista 4 no se ofrece para borrar: nada borrado"))
                << '\n';
        return kSalidaRechazado;
    }
    LineasRevision lineas = LineasDeRevision(estado);
    Lista sinMarcar;
    for (std::size_t i = 0; i < lineas.archivos.size(); ++i) {
        if (i >= lineas.marcas.size() || !lineas.marcas[i]) sinMarcar.push_back(lineas.archivos[i]);
    }
    const bool algoMarcado = sinMarcar.size() < lineas.archivos.size();
    // The side files are looked for here only when nothing is marked: the run looks for them
    // itself, and an archive holds them by the hundred thousand.
    const auto hayAsociados = [&] {
        return pedido.asociados && !BuscarAsociados(fs, estado.inventario).archivos.empty();
    };

    int codigo = 0;
    if (!algoMarcado && !hayAsociados()) {
        // The window offers no run here; a run would only leave an empty backup folder behind,
        // which the next run would find in its way.
        salida << cp1252AUtf8(
                      Traducir("BorradoConsola", " >> No hay archivos marcados para borrar << "))
               << '\n';
    } else {
        OpcionesBorrado opciones;
        opciones.borrarMarcados = true;
        opciones.copia = !pedido.sinCopia;
        opciones.elegirCarpeta = pedido.copia.has_value();
        opciones.borrarAsociados = pedido.asociados;
        opciones.simular = pedido.simular;
        VentanasConsola ventanas(pedido.copia, pedido.si, errores);
        ContextoBorrado c{fs, ventanas, std::move(reloj)};
        const ResultadoBorrado r =
            BorrarRespondiendo(c, PlanDeAnalisis(estado, std::move(lineas), opciones),
                               [&ventanas](const PreguntaBorrado& p, RespuestasBorrado& a) {
                                   ventanas.responder(p, a);
                               });

        if (const auto aviso = ventanas.aviso()) errores << cp1252AUtf8(*aviso) << '\n';
        if (const auto& rotulo = ventanas.rotulo()) salida << cp1252AUtf8(*rotulo) << '\n';
        if (const auto info = ventanas.resultado()) salida << cp1252AUtf8(*info) << '\n';
        if (!ventanas.terminada()) {
            if (ventanas.carpetaRechazada()) {
                errores << cp1252AUtf8(Traducir("BorradoConsola",
                                                "Sin ventana no se puede elegir otra carpeta: "
                                                "--copia CARPETA nombra una nueva. Nada borrado"))
                        << '\n';
            } else if (ventanas.respuestaNo()) {
                errores << cp1252AUtf8(
                               Traducir("BorradoConsola", "Nada borrado: --si responde que s\xED"))
                        << '\n';
            }
            return kSalidaRechazado;
        }
        if (const std::string porque = TextoConservados(r); !porque.empty()) {
            errores << cp1252AUtf8(porque) << '\n';
            codigo = kSalidaConservados;
        }
    }
    // Only a person looking at the review could send these away.
    if (!sinMarcar.empty()) {
        errores << cp1252AUtf8(Rellenar(
                       Traducir("BorradoConsola",
                                "%1 archivos se quedan sin marcar: no se pudo leer un proyecto "
                                "de su carpeta"),
                       {std::to_string(sinMarcar.size())}))
                << '\n';
        for (const std::string& archivo : sinMarcar) errores << cp1252AUtf8(archivo) << '\n';
        if (!pedido.simular) codigo = kSalidaConservados;
    }
    return codigo;
}

}  // namespace tarvel
