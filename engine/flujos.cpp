/*
 * Runs the main window's workflows over the shared analysis: opening a project, dropping items on
 * list 3, double-clicking a list-3 line, cancelling, resetting, and the analysis clock.
 * AbrirProyecto, SoltarEnProyectos and DobleClicProyectos each wrap the window's file system in a
 * SistemaArchivosCacheado for that one call and build their own Contexto around it. A run clears
 * or hides the lists, fills list 3, and reads the chosen project into list 1. It then fills lists
 * 2 and 4 and searches for lost files. An open or a drop ends by storing the cache's snapshot and
 * the drive map as what the analysis saw.
 */
#include "engine/flujos.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_set>

#include "engine/descubrimiento.h"
#include "engine/indice_proyectos.h"
#include "engine/inventario.h"
#include "engine/lector_vip.h"
#include "engine/listas_uso.h"
#include "engine/plegado.h"
#include "engine/sistema_archivos_cacheado.h"
#include "engine/traduccion.h"

namespace tarvel {
namespace {

// The mark that opens a warning in the status box.
std::string marcaAviso() {
    return Traducir("Analisis", " >>> AVISO <<<   ");
}

std::string noExiste() {
    return Traducir("Analisis", "No existe el proyecto: %1");
}

// What the last analysis saw of the projects (ProyectosVistos) stays: the review window may
// still hold its lines after a reset, and a run from them is checked against it.
void olvidarProtecciones(Analisis& e) {
    e.proyectosIlegibles.clear();
    e.proyectosFueraDeLista = 0;
    e.proyectosBAKFuera.clear();
    e.avisosIndice.clear();
    // The shared index itself stays. Only its record of files used by other projects is emptied,
    // and a null index is skipped.
    if (e.indice) e.indice->usadosPorOtros.clear();
}

// The backups left unread, each once whatever the step that met it. The project read into
// list 1 is not one of them: its takes are protected, whatever its name.
std::size_t contarBAKFuera(const Analisis& e) {
    std::unordered_set<std::string> distintos;
    for (const std::string& ruta : e.proyectosBAKFuera) distintos.insert(plegar(ruta));
    // Paths are folded before counting, so "C:\P_BAK.vip" and "c:\p_bak.vip" count once. The
    // current project is then removed: with e.proyecto set to "C:\P_BAK.vip", those two count 0.
    distintos.erase(plegar(e.proyecto));
    return distintos.size();
}

// The status box's warnings, one a line; `nombrar` names the paths of a list, ten at most.
class Avisos {
public:
    // Each plain line gets the translated warning mark in front.
    void linea(const std::string& l) { entera(marcaAviso() + l); }
    // A warning that carries its own mark.
    void entera(const std::string& l) {
        if (!texto_.empty()) texto_ += '\n';
        texto_ += l;
    }
    // `plantilla` puts each path in place of its %1.
    void nombrar(const std::string& plantilla, const Lista& rutas) {
        constexpr std::size_t kNombrados = 10;
        for (std::size_t i = 0; i < rutas.size() && i < kNombrados; ++i) {
            linea(Rellenar(plantilla, {rutas[i]}));
        }
        // Thirteen paths give ten marked lines, followed by one unmarked line carrying the
        // remainder, 3.
        if (rutas.size() > kNombrados) {
            texto_ += '\n' + Rellenar(Traducir("Analisis", "\x85 y %1 m\xE1s"),
                                      {std::to_string(rutas.size() - kNombrados)});
        }
    }
    void mostrar(Contexto& c) const {
        // An empty box shows nothing, so a run without warnings leaves the alert as it was.
        if (!texto_.empty()) c.pantalla.Alerta(3, texto_, true);
    }

private:
    std::string texto_;
};

// What kept files from being offered, or failed to, where the person cannot see it in the
// lists: dropped projects that do not exist, projects of the walked folders that list 3 does
// not hold, backups left unread, and projects that could not be read.
void avisarProtecciones(Contexto& c, const Lista& inexistentes = {}) {
    const Analisis& e = c.analisis;
    Avisos avisos;
    // The order is: missing dropped projects first, then the count of projects outside list 3, the
    // backups left unread, the index's own warnings as they stand, and finally the unreadable
    // projects.
    avisos.nombrar(noExiste(), inexistentes);
    if (e.proyectosFueraDeLista > 0) {
        avisos.linea(Rellenar(Traducir("Analisis",
                                       "%1 proyectos de subcarpetas no est\xE1n en la lista 3: sus "
                                       "archivos no se ofrecen para borrar"),
                              {std::to_string(e.proyectosFueraDeLista)}));
    }
    if (const std::size_t copias = contarBAKFuera(e); copias > 0) {
        avisos.linea(Rellenar(Traducir("Analisis",
                                       "%1 proyectos _BAK no protegen sus archivos: marque "
                                       "Incluir Vip_BAK para protegerlos"),
                              {std::to_string(copias)}));
    }
    for (const std::string& aviso : e.avisosIndice) avisos.entera(aviso);
    avisos.nombrar(Traducir("Analisis", "No se pudo leer el proyecto: %1"), e.proyectosIlegibles);
    avisos.mostrar(c);
}

std::string descodificando(const std::string& ruta) {
    return Rellenar(Traducir("Analisis", "Descodificando: %1"), {ruta});
}

// Empties lists 1 to 4 and the protections, hides the lists and buttons, brings back the big
// digits and zeroes the clock. proyectosVistos is left as it was.
void reiniciar(Contexto& c) {
    Analisis& e = c.analisis;
    Visibilidad& v = e.visible;
    c.pantalla.relojLap(false);
    c.pantalla.Alerta(0, "", false);
    v.LabelAviso = false;
    v.ListVip = false;
    e.referenciasDelProyecto.clear();
    c.pantalla.paso(pasos::Reiniciado{});
    v.ListUtilizados = false;
    e.referenciasUsadas.clear();
    // The cut-short mark goes together with list 2, because borradoPosible refuses deletion while
    // it stands.
    e.referenciasUsadasIncompletas = false;
    olvidarProtecciones(e);
    e.proyectos.clear();
    v.ListProyectosInfo = false;
    v.ListBorrar = false;
    e.noUtilizados.clear();
    v.ListProyectos = true;
    v.cmdCancelar = v.cmdPerdidos = v.CommandBorrado = false;
    v.ListPath = false;
    v.ShapeVol = false;
    c.pantalla.descargarVistaPrevia();
    v.TextNum1 = {true, true, true, true};
    e.TimeDeco.texto.clear();
    e.TextLapsoTotal.texto.clear();
    e.crono = 0;
    c.pantalla.paso(pasos::DescodificacionTermina{});
}

void mostrarProyectosEncontrados(Contexto& c) {
    c.pantalla.paso(pasos::ProyectosListados{std::int64_t(c.analisis.proyectos.size())});
}

// Reads `ruta` into list 1 and reports it by `titulo`.
bool leerListaVip(Contexto& c, const std::string& ruta, const std::string& titulo) {
    Analisis& e = c.analisis;
    // The read count is zeroed before each read. On failure, list 1 stays hidden, but the step is
    // still reported with the size list 1 has.
    e.referenciasLeidas = 0;
    const bool hallado = LeerRutasVip(c, ruta, e.referenciasDelProyecto, "", true);
    if (hallado) {
        c.pantalla.AjustarAnchoLista(e.referenciasDelProyecto);
        e.visible.ListVip = true;
    }
    c.pantalla.paso(
        pasos::ProyectoLeido{hallado, std::int64_t(e.referenciasDelProyecto.size()), titulo});
    return hallado;
}

// A list 4 holding one file offers deletion after a double-click (minimo 1) but not after an open
// (minimo 2). A list 2 cut short blocks both.
bool borradoPosible(const Analisis& e, std::size_t minimo) {
    return e.noUtilizados.size() >= minimo && !e.referenciasUsadasIncompletas;
}

}  // namespace

bool AbrirProyecto(Contexto& ventana, std::string_view archivo) {
    // The cache lives only for this call; its snapshot becomes proyectosVistos at the end.
    SistemaArchivosCacheado fs(ventana.fs);
    Contexto c{ventana.analisis, fs, ventana.pantalla, ventana.parada};
    Analisis& e = c.analisis;
    Visibilidad& v = e.visible;

    // The reset happens before the checks, so a missing or invalid project leaves cleared lists
    // and returns false.
    reiniciar(c);
    if (!c.fs.examinar(archivo)) {
        c.pantalla.Alerta(3, marcaAviso() + Rellenar(noExiste(), {archivo}), true);
        return false;
    }
    if (!Valido(c, archivo)) {
        c.pantalla.Alerta(
            3, marcaAviso() + Traducir("Analisis", "Este proyecto no tiene archivos de audio"),
            true);
        return false;
    }
    c.pantalla.paso(pasos::DescodificacionEmpieza{});
    e.proyecto = archivo;
    e.nombreProyecto = Obtener_Nombre_Archivo(e.proyecto);
    e.carpetaProyecto = CarpetaDeProyecto(c, e.proyecto);

    v.cmdPerdidos = v.CommandBorrado = false;
    v.cmdCancelar = true;
    v.TextNum1 = {false, false, false, false};
    v.LabelAviso = true;
    iniciarCrono(c);

    if (e.subcarpetas) {
        ListarCarpetas(c);
        // With subfolders on, the tree goes into the inventory first, and list 3 is then rebuilt
        // from it.
        if (!ListarProyectosCarpetas(c)) {
            // A folder of the tree could not be opened: the open ends with what it has, but
            // not with a running clock and a banner that asks to wait for nothing.
            c.pantalla.relojLap(false);
            v.LabelAviso = v.XP_ProgressBar1 = v.cmdCancelar = false;
            v.cmdReset = true;
            c.pantalla.paso(pasos::DescodificacionTermina{});
            // Returns true because the open happened: list 3 is partial, and lists 1, 2 and 4 stay
            // empty from the reset.
            return true;
        }
    } else {
        ListarProyectosCarpeta(c);
    }

    c.pantalla.AjustarAnchoLista(e.proyectos);
    v.ListProyectos = true;
    mostrarProyectosEncontrados(c);

    e.referenciasDelProyecto.clear();
    c.pantalla.Alerta(1, descodificando(e.proyecto), true);
    v.XP_ProgressBar1 = true;
    leerListaVip(c, e.proyecto, e.nombreProyecto);
    c.pantalla.Alerta(1, ": ", false);

    LlenarListUtilizados(c);
    LlenarListBorrar(c);

    MostrarTiempoDeco(c);
    MostrarTiempoTotal(c);

    c.pantalla.mostrarTextDecode(false);
    v.XP_ProgressBar1 = v.LabelAviso = false;
    if (borradoPosible(e, 2)) v.CommandBorrado = true;

    e.proyectoSoltado.clear();
    v.cmdCancelar = false;
    v.ShapeVol = true;

    BuscarPerdidos(c);
    // The snapshot and the drive map are taken after BuscarPerdidos, so together they cover every
    // read of this open.
    e.proyectosVistos = fs.instantanea();
    e.mapaVistos = e.mapa;
    avisarProtecciones(c);

    v.cmdReset = true;
    c.pantalla.paso(pasos::DescodificacionTermina{});
    return true;
}

// Hides lists 1, 2 and 4 and both result buttons, and shows Cancel. SoltarEnProyectos also runs it
// for each dropped item that is not a project file.
void PrepararLectura(Contexto& c) {
    Analisis& e = c.analisis;
    Visibilidad& v = e.visible;
    c.pantalla.descargarVistaPrevia();
    c.pantalla.paso(pasos::LecturaPreparada{});
    v.ListVip = v.ListUtilizados = v.ListBorrar = false;
    v.cmdPerdidos = v.CommandBorrado = false;
    v.cmdCancelar = true;
    v.TextNum1 = {false, false, false, false};
}

bool SoltarEnProyectos(Contexto& ventana, const std::vector<std::string>& items) {
    SistemaArchivosCacheado fs(ventana.fs);
    Contexto c{ventana.analisis, fs, ventana.pantalla, ventana.parada};
    Analisis& e = c.analisis;

    c.pantalla.tomarFoco();
    e.visible.ListProyectosInfo = false;
    c.pantalla.mostrarTextDecode(false);
    PrepararLectura(c);
    olvidarProtecciones(e);
    e.proyectoSoltado.clear();
    c.pantalla.Alerta(1, "", false);
    e.visible.LabelAviso = true;
    // An empty drop only resets, and counts as success.
    if (items.empty()) {
        reiniciar(c);
        return true;
    }
    // A file gone between the drag and the drop (or named by a script) is said to be gone,
    // not taken for a folder without projects.
    Lista inexistentes;
    // Missing items are noted before SoltarProyectos, which takes each of them for a folder. A
    // drop of just "C:\gone.vip" lists nothing, resets below, warns that the item does not exist,
    // and returns false.
    for (const std::string& item : items) {
        if (!c.fs.examinar(item)) inexistentes.push_back(item);
    }
    iniciarCrono(c);
    SoltarProyectos(c, items, [&c] { PrepararLectura(c); });

    c.pantalla.AjustarAnchoLista(e.proyectos);
    // A dropped project, or one found in a dropped folder, is decoded. The warnings follow only
    // when no stop was requested and list 3 still holds lines.
    if (!e.proyectoSoltado.empty()) {
        DescodificarArrastrado(c);
        if (!c.parada.stop_requested() && !e.proyectos.empty()) {
            e.proyectosVistos = fs.instantanea();
            e.mapaVistos = e.mapa;
            avisarProtecciones(c, inexistentes);
        }
        return true;
    }
    reiniciar(c);
    Avisos avisos;
    avisos.nombrar(noExiste(), inexistentes);
    avisos.mostrar(c);
    // Returns false only when the drop found no project and some item was missing.
    return inexistentes.empty();
}

void DescodificarArrastrado(Contexto& c) {
    Analisis& e = c.analisis;
    Visibilidad& v = e.visible;
    c.pantalla.mostrarTextDecode(false);
    PrepararLectura(c);
    c.pantalla.paso(pasos::DescodificacionEmpieza{});

    const std::string titulo = Obtener_Nombre_Archivo(e.proyectoSoltado);
    // An empty e.proyecto means nothing was read before, and only then are the folder's projects
    // appended to list 3. A dropped folder has already set e.proyecto, so it skips this step.
    const bool primeraLectura = e.proyecto.empty();
    e.proyecto = e.proyectoSoltado;
    e.carpetaProyecto = CarpetaDeProyecto(c, e.proyecto);
    if (primeraLectura) {
        ListarProyectosCarpetaSoltada(c);
        c.pantalla.AjustarAnchoLista(e.proyectos);
    }
    v.ListProyectos = true;
    v.ListProyectosInfo = false;
    c.pantalla.tomarFoco();
    mostrarProyectosEncontrados(c);

    e.referenciasDelProyecto.clear();
    c.pantalla.Alerta(1, descodificando(e.proyectoSoltado), true);
    v.XP_ProgressBar1 = true;
    leerListaVip(c, e.proyectoSoltado, titulo);

    c.pantalla.Alerta(1, ": ", false);
    LlenarListUtilizados(c);
    LlenarListBorrar(c);
    BuscarPerdidos(c);

    v.ListBorrar = true;
    v.cmdCancelar = false;
    v.XP_ProgressBar1 = false;
    MostrarTiempoTotal(c);
    MostrarTiempoDeco(c);
    v.LabelAviso = false;
    c.pantalla.Alerta(1, ": ", false);
    v.ShapeVol = true;
    c.pantalla.paso(pasos::DescodificacionTermina{});
    v.cmdReset = true;
    // A stop requested during the run clears everything at the very end, after the finished state
    // has been reported.
    if (c.parada.stop_requested()) reiniciar(c);
}

// Stores no snapshot, so proyectosVistos keeps what the last open or drop saw.
void DobleClicProyectos(Contexto& ventana, std::size_t indice) {
    SistemaArchivosCacheado fs(ventana.fs);
    Contexto c{ventana.analisis, fs, ventana.pantalla, ventana.parada};
    c.pantalla.vaciarReproductor();
    c.pantalla.paso(pasos::DescodificacionEmpieza{});
    DescodificarSeleccionado(c, indice);
    c.pantalla.paso(pasos::DescodificacionTermina{});
}

void DescodificarSeleccionado(Contexto& c, std::size_t indice) {
    Analisis& e = c.analisis;
    Visibilidad& v = e.visible;
    c.pantalla.descargarPlayer();
    c.pantalla.mostrarTextDecode(false);
    v.ListPath = false;
    iniciarCrono(c);

    // The path is taken from the line's drive letter onward: "2 --> D:\p.vip" gives "D:\p.vip". An
    // index past the end of list 3 reads an empty path.
    const std::string ruta =
        indice < e.proyectos.size() ? RutaDesdeUnidad(e.proyectos[indice]) : "";
    v.cmdPerdidos = v.CommandBorrado = false;
    v.cmdCancelar = true;
    v.ListProyectosInfo = false;
    v.ListProyectos = true;
    mostrarProyectosEncontrados(c);

    e.referenciasDelProyecto.clear();
    v.ListVip = false;
    c.pantalla.Alerta(1, descodificando(ruta), true);
    v.XP_ProgressBar1 = true;
    leerListaVip(c, ruta, ruta);

    c.pantalla.Alerta(1, ": ", false);
    v.ListVip = true;
    v.XP_ProgressBar1 = false;
    // Lists 2 and 4 are not refilled here, so both buttons follow what earlier steps left, and one
    // file in list 4 is enough to offer deletion.
    if (ContarPerdidos(e.perdidos) > 0) v.cmdPerdidos = true;
    if (borradoPosible(e, 1)) v.CommandBorrado = true;
    v.cmdCancelar = false;
    MostrarTiempoTotal(c);
    MostrarTiempoDeco(c);
}

void Cancelar(Contexto& c) {
    // Touches no list: it reports the end, offers Reset and drops the preview.
    c.pantalla.paso(pasos::DescodificacionTermina{});
    c.analisis.visible.cmdReset = true;
    c.pantalla.descargarVistaPrevia();
}

void Resetear(Contexto& c) {
    reiniciar(c);
}

void iniciarCrono(Contexto& c) {
    Analisis& e = c.analisis;
    // The elapsed box starts at " 0", the text that TextoTick counts from.
    e.TextLapsoTotal = {" 0", true};
    c.pantalla.relojLap(true);
    e.crono = 0;
}

void TickCrono(Analisis& a) {
    // The text and the number advance separately. crono gathers 0.1 per tick, with the rounding of
    // binary fractions, while the text is counted exactly in tenths.
    a.TextLapsoTotal.texto = TextoTick(a.TextLapsoTotal.texto);
    a.crono += 0.1;
}

void MostrarTiempoDeco(Contexto& c) {
    Analisis& e = c.analisis;
    e.TimeDeco = {TextoTiempo(e.crono, e.separadorDecimal), true};
    e.visible.LabelD = true;
}

void MostrarTiempoTotal(Contexto& c) {
    Analisis& e = c.analisis;
    c.pantalla.relojLap(false);
    e.TextLapsoTotal.texto = TextoTiempo(e.crono, e.separadorDecimal);
}

std::string TextoTiempo(double crono, char separadorDecimal) {
    // Above 59 seconds the time is rounded to whole seconds: 125.5 becomes 126, shown as 2 min 6
    // seg, and 59.5 becomes 60, shown as 1 min 0 seg.
    if (crono > 59) {
        const long long segundos = std::llrint(crono);  // the default rounding: halves to even
        return Rellenar(Traducir("Medidas", "%1 min %2 seg"),
                        {std::to_string(segundos / 60), std::to_string(segundos % 60)});
    }
    // to_chars, unlike printf, ignores the C locale a GUI toolkit may have switched.
    char texto[64];
    // Up to 59 seconds, two decimals are shown with the user's decimal sign: 12.3 with ',' gives
    // "12,30 seg".
    const auto fin =
        std::to_chars(texto, texto + sizeof texto, crono, std::chars_format::fixed, 2).ptr;
    std::replace(texto, fin, '.', separadorDecimal);
    return Rellenar(Traducir("Medidas", "%1 seg"), {std::string_view(texto, fin - texto)});
}

std::string TextoTick(std::string_view actual) {
    // The text is read back as a number each time; counting in tenths keeps it exact.
    while (!actual.empty() && actual.front() == ' ') actual.remove_prefix(1);
    double valor = 0;
    std::from_chars(actual.data(), actual.data() + actual.size(), valor);
    // Adds one tenth: " .9" reads as 0.9, gives 10 and the text " 1", and " 1" gives 11 and "
    // 1.1". Whole seconds drop the decimal, and below one second there is no leading 0, so " 0"
    // becomes " .1". Text that does not parse counts as 0.
    const long long decimas = std::llround(valor * 10) + 1;
    std::string texto = " ";
    if (decimas / 10 != 0) texto += std::to_string(decimas / 10);
    if (decimas % 10 != 0) texto += "." + std::to_string(decimas % 10);
    return texto;
}

}  // namespace tarvel
