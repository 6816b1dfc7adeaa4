/*
 * Fills list 3 (Analisis::proyectos) with numbered lines "N --> path" for project files that pass
 * Valido, taken from the opened project's folder, from its folder tree, or from dropped items and
 * folders. The inventory serves as a shared scratch list: candidatosDeCarpeta, ListarCarpetas and
 * ListarSubcarpetas fill it with paths, and the listing routines then walk it and test each
 * candidate. A dropped folder is walked into a local list instead. The loops call pantalla.ceder
 * so the window keeps answering during long walks.
 */
#include "engine/descubrimiento.h"

#include "engine/lector_vip.h"
#include "engine/texto.h"
#include "engine/traduccion.h"

namespace tarvel {
namespace {

bool contiene(std::string_view texto, std::string_view parte) {
    return texto.find(parte) != std::string_view::npos;
}

// Each caller numbers from 1. For example, 7 and "D:\a.vip" give "7 --> D:\a.vip", and
// RutaDesdeUnidad takes "D:\a.vip" back out of that line.
std::string lineaProyecto(std::int64_t numero, std::string_view ruta) {
    return std::to_string(numero) + " --> " + std::string(ruta);
}

// The project's folder followed by each "*.vip" name of that folder, into the inventory.
void candidatosDeCarpeta(Contexto& c) {
    Analisis& e = c.analisis;
    // The inventory is emptied first, so it ends up holding only this folder's candidates. The
    // pattern and each name are appended to carpetaProyecto with no separator added, so the paths
    // are whole only when it ends in one.
    e.inventario.clear();
    for (const auto& entrada : c.fs.buscar(e.carpetaProyecto + "*.vip")) {
        e.inventario.push_back(e.carpetaProyecto + entrada.nombre);
        c.pantalla.ceder();
    }
}

// The subfolders of a dropped folder that may be searched (no read-only, hidden or linked
// folder), depth-first, each before its own subfolders.
void BuscarCarpetas(Contexto& c, const std::string& carpeta, Lista& carpetas) {
    // Recursing right after each push gives depth-first order: for A with a child A1, followed by
    // B, the list reads A, A\A1, B.
    for (const auto& entrada : c.fs.buscar(carpeta + "\\*", true)) {
        if (entrada.carpeta && !entrada.oculto && !entrada.soloLectura) {
            std::string sub = carpeta + "\\" + entrada.nombre;
            carpetas.push_back(sub);
            BuscarCarpetas(c, sub, carpetas);
        }
        c.pantalla.ceder();
    }
}

// The "*vip" files of each folder. A folder that cannot be listed is passed over once; a
// second one ends the whole search (false).
bool BuscarVips(Contexto& c, const Lista& carpetas, Lista& vips) {
    int fallos = 0;
    for (const auto& carpeta : carpetas) {
        auto entradas = c.fs.listar(carpeta + "\\");
        if (!entradas) {
            // The first folder that cannot be listed is skipped. The second one returns false, and
            // the caller discards everything gathered, so list 3 stays as it was.
            if (++fallos > 1) return false;
            continue;
        }
        for (const auto& entrada : *entradas) {
            if (entrada.carpeta || entrada.oculto) continue;
            if (TerminaEnVip(entrada.nombre)) vips.push_back(carpeta + "\\" + entrada.nombre);
            c.pantalla.ceder();
        }
    }
    return true;
}

}  // namespace

bool TerminaEnVip(std::string_view nombre) {
    if (nombre.size() < 3) return false;
    const std::string_view fin = nombre.substr(nombre.size() - 3);
    // OR-ing with 0x20 lowers an ASCII capital, so "X.VIP" and "x.vip" both match. Only the last
    // three characters count, so "archivovip" also matches, and a name shorter than three
    // characters never does.
    return (fin[0] | 0x20) == 'v' && (fin[1] | 0x20) == 'i' && (fin[2] | 0x20) == 'p';
}

bool EsCopiaBAK(std::string_view ruta) {
    const auto corte = ruta.find_last_of('\\');
    // Only the part after the last backslash is searched, and case counts: "D:\x_BAK\p.vip" is no
    // backup, "D:\p_BAK.vip" is one, and "D:\p_bak.vip" is not.
    return contiene(corte == std::string_view::npos ? ruta : ruta.substr(corte + 1), "_BAK");
}

std::string RutaTrasFlecha(std::string_view linea) {
    // With no ">" the whole line is used. Only leading blanks are removed, and a line of blanks
    // gives an empty path; for example, "3 --> C:\a.vip" gives "C:\a.vip".
    const auto flecha = linea.find('>');
    std::string_view resto = flecha == std::string_view::npos ? linea : linea.substr(flecha + 1);
    const auto inicio = resto.find_first_not_of(' ');
    return inicio == std::string_view::npos ? std::string{} : std::string(resto.substr(inicio));
}

std::string RutaDesdeUnidad(std::string_view linea) {
    const auto dosPuntos = linea.find(':');
    if (dosPuntos == std::string_view::npos) return {};
    // The result starts one character before the first ':', where the drive letter sits: "12 -->
    // D:\a.vip" gives "D:\a.vip". A ':' at the very start keeps the whole line.
    return std::string(linea.substr(dosPuntos == 0 ? 0 : dosPuntos - 1));
}

void ListarProyectosCarpeta(Contexto& c) {
    Analisis& e = c.analisis;
    candidatosDeCarpeta(c);
    std::int64_t numero = 1;
    for (std::size_t i = 0; i < e.inventario.size(); ++i) {
        const std::string ruta = e.inventario[i];
        // List 3 is appended to here, not cleared, and numbered from 1. A backup passes only when
        // e.bak is set, and Valido is called only for candidates that pass that test.
        if ((e.bak || !EsCopiaBAK(ruta)) && Valido(c, ruta)) {
            e.proyectos.push_back(lineaProyecto(numero++, ruta));
        }
        c.pantalla.ceder();
    }
}

void ListarCarpetas(Contexto& c) {
    Analisis& e = c.analisis;
    c.pantalla.cursorEspera(true);
    c.pantalla.ceder();
    e.inventario.clear();
    // The inventory's first entry is the project folder with blanks cut from both ends, or an
    // empty string when it is all blanks. The folder check and the walk below use carpetaProyecto
    // as it stands.
    const auto primero = e.carpetaProyecto.find_first_not_of(' ');
    const auto ultimo = e.carpetaProyecto.find_last_not_of(' ');
    e.inventario.push_back(primero == std::string::npos
                               ? std::string{}
                               : e.carpetaProyecto.substr(primero, ultimo - primero + 1));
    if (!c.fs.esCarpeta(e.carpetaProyecto)) {
        // The folder of the opened project is gone.
        c.pantalla.errorCritico(Traducir("Analisis", "No se ha encontrado la ruta de acceso"));
        c.pantalla.cursorEspera(false);
        return;
    }
    ListarSubcarpetas(c, e.carpetaProyecto);
    c.pantalla.cursorEspera(false);
}

void ListarSubcarpetas(Contexto& c, std::string_view carpeta) {
    const auto entradas = c.fs.listar(carpeta);
    if (!entradas) {  // access denied, or gone meanwhile: nothing from this folder
        c.pantalla.cursorEspera(false);
        return;
    }
    // One "\" between folder and name, also under a drive root ("D:\" + "Sub").
    std::string base(carpeta);
    while (!base.empty() && base.back() == '\\') base.pop_back();
    for (const auto& entrada : *entradas) {
        // Every subfolder is taken, hidden or read-only ones included, and each is followed at
        // once by its own subtree.
        if (!entrada.carpeta) continue;
        std::string sub = base + "\\" + entrada.nombre;
        c.analisis.inventario.push_back(sub);
        ListarSubcarpetas(c, sub);
    }
    c.pantalla.ceder();  // a large tree must not freeze the window
}

bool ListarProyectosCarpetas(Contexto& c) {
    Analisis& e = c.analisis;
    e.proyectos.clear();
    std::int64_t numero = 1;
    for (std::size_t i = 0; i < e.inventario.size(); ++i) {
        const std::string carpeta = e.inventario[i];
        const auto entradas = c.fs.listar(carpeta);
        // List 3 was cleared above, so a folder that cannot be listed leaves it holding the
        // projects of the folders before it.
        if (!entradas) return false;
        const std::string_view separador =
            !carpeta.empty() && carpeta.back() == '\\' ? std::string_view{} : "\\";
        for (const auto& entrada : *entradas) {
            if (entrada.carpeta || !TerminaEnVip(entrada.nombre)) continue;
            const std::string ruta = carpeta + std::string(separador) + entrada.nombre;
            // Here the backup rule looks only at the entry's own name.
            if ((e.bak || !EsCopiaBAK(entrada.nombre)) && Valido(c, ruta)) {
                e.proyectos.push_back(lineaProyecto(numero++, ruta));
                c.pantalla.ceder();
            }
        }
        c.pantalla.ceder();
    }
    return true;
}

void SoltarProyectos(Contexto& c, const std::vector<std::string>& items,
                     const std::function<void()>& prepararLectura) {
    Analisis& e = c.analisis;
    std::int64_t numero = 1;
    bool primero = true;
    for (const auto& item : items) {
        const auto entrada = c.fs.examinar(item);
        const bool visible = entrada && !entrada->carpeta && !entrada->oculto;
        // A missing item, a folder or a hidden file gives an empty name and goes to the folder
        // branch. Only a visible file whose lower-cased name ends in ".vip" counts as a project,
        // so "a.VIP" counts but "avip" does not.
        const std::string nombre = visible ? minusculas(entrada->nombre) : std::string{};
        if (nombre.ends_with(".vip")) {
            if (Valido(c, item)) {
                // List 3 is cleared only at the first dropped project that passes Valido, and that
                // project becomes proyectoSoltado. Numbering continues across all dropped project
                // files.
                if (primero) {
                    e.proyectos.clear();
                    e.proyectoSoltado = item;
                    primero = false;
                }
                e.proyectos.push_back(lineaProyecto(numero++, item));
            }
        } else {
            // Any other item, a plain file included, becomes the current project and is searched
            // as a folder.
            e.proyecto = item;
            if (prepararLectura) prepararLectura();
            BuscarFiles(c, item);
        }
    }
}

void BuscarFiles(Contexto& c, std::string_view texto) {
    Analisis& e = c.analisis;
    std::string carpeta(texto);
    if (!carpeta.empty() && carpeta.back() == '\\') carpeta.pop_back();
    // Any '.' anywhere in the text ends the search, so "D:\v1.2\proj" is not walked either.
    if (contiene(carpeta, ".")) return;

    Lista carpetas{carpeta}, vips;
    BuscarCarpetas(c, carpeta, carpetas);
    if (!BuscarVips(c, carpetas, vips)) return;

    // List 3 is cleared whenever a project name was found, even if none of them then passes
    // Valido. The first one that passes becomes proyectoSoltado.
    if (!vips.empty()) e.proyectos.clear();
    std::int64_t numero = 1;
    for (const auto& ruta : vips) {
        if (!Valido(c, ruta)) continue;
        if (numero == 1) e.proyectoSoltado = ruta;
        e.proyectos.push_back(lineaProyecto(numero++, ruta));
    }
}

void ListarProyectosCarpetaSoltada(Contexto& c) {
    Analisis& e = c.analisis;
    candidatosDeCarpeta(c);
    std::int64_t numero = 1;
    for (std::size_t i = 0; i < e.inventario.size(); ++i) {
        const std::string ruta = e.inventario[i];
        // Appends to list 3, numbered from 1, with no backup test and no yield between candidates.
        if (Valido(c, ruta)) e.proyectos.push_back(lineaProyecto(numero++, ruta));
    }
}

}  // namespace tarvel
