#pragma once
// The folder inventory, the unused audio files (list 4, copied into the review
// window) and the lost references (the lost-files window's list).

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/contexto.h"
#include "engine/tipos_archivo.h"  // EsAudio, the audio test the deletion run shares

namespace tarvel {

// The inventory's search patterns, in the order the inventory lists them: one for each
// audio type and each side file of engine/tipos_archivo.h. FLAC files are gathered as
// "*.flac": a bare ".fla" is some other program's file (Flash), and anything gathered that
// is not audio would be deleted with the side files.
extern const std::array<std::string_view, 21> kPatronesInventario;

// The folder of a project, with its trailing "\": the path less as many characters as the
// name a lookup of it finds (the whole path when the file is not found).
std::string CarpetaDeProyecto(Contexto& c, std::string_view ruta);

// Lists the inventory, takes out what list 2 uses and fills list 4 and the review window.
void LlenarListBorrar(Contexto& c);

// The project folders of list 3, each once, searched for the inventory. The
// project files met on the way are added to `proyectos`, when given.
void BuscarArchivosCarpetas(Contexto& c, Lista* proyectos = nullptr);

// Reads the valid projects of `proyectos` that list 3 does not hold (nor, with "Incluir
// Vip_BAK" clear, backups), counting them in ProyectosFueraDeLista, and returns the paths
// they name. They are not part of list 2; they only keep their files from being offered.
Lista LeerProyectosFueraDeLista(Contexto& c, const Lista& proyectos);

// Every file (never a folder) under `carpeta` whose name matches one of `patrones`, appended
// to `destino` as "<folder>\<name>": for each pattern in turn, the matches of the folder and
// then of each subfolder, depth first, each folder's before its subfolders'. The tree is
// walked once for all patterns. A folder that cannot be listed adds nothing.
void BuscarArchivos(Contexto& c, std::string_view carpeta,
                    std::span<const std::string_view> patrones, Lista& destino);

// Takes the used files out of the inventory and puts the remaining audio files into list 4. Used
// are the paths of lists 1 and 2 and of `otrosUsados`, and any file that is the same file on disk
// as one of them.
void BuscarNoUtilizados(Contexto& c, const Lista& otrosUsados = {});

// The references of list 2 that name no plain file, grouped by project, into Analisis::perdidos.
void BuscarPerdidos(Contexto& c);

// The count of unused files alone, in the person's language, as the review shows it.
std::string TextoNoUtilizados(std::int64_t cuantos);

// The lost files of the lost-files list: its lines less the project headers and separators.
std::int64_t ContarPerdidos(const Lista& perdidos);

// List 4 into the review window, every line marked for deletion but those under a project
// that could not be read; nothing when list 2 was cut short by a cancel.
void CopiarListBorrados(Contexto& c);

}  // namespace tarvel
