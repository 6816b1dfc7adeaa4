#pragma once
// The recovery: reading a deletion log the way the recovery window opens one, and copying the
// files it names back from the backup folder.

#include <stop_token>
#include <string>
#include <string_view>

#include "cleanup/core/copia.h"
#include "engine/lista.h"
#include "engine/sistema_archivos.h"

namespace tarvel {

struct LecturaLog {
    enum class Resultado {
        noValido,     // not named Archivos_Borrados.log: the window hides, its caption too
        sinArchivos,  // no file to restore: LineasSinArchivos in the path strip, window closed
        vacio,        // no path line read: nothing more happens
        listado,      // the caption and the button that restores shown
        detenida,     // stopped before its end: nothing read is shown
    };
    Resultado resultado = Resultado::vacio;
    Lista archivos;      // the files to restore
    std::string rotulo;  // the window's caption afterwards
    // Lines that name no file the recovery could put back (a path cut short, a folder): left
    // out of the list and of its count.
    Lista ilegibles;
};

// The message for the lines a reading left out, naming the first few; empty when none.
std::string TextoIlegibles(const Lista& ilegibles);

// The main window's path strip when a log names no file.
Lista LineasSinArchivos();

// Reads the chosen file (a drive-letter path). `rotulo` is the window's caption before, which
// "Hay: " keeps when the file holds no header line. A stop asked for through `parada` is seen
// between lines.
LecturaLog LeerLogBorrados(SistemaArchivos& fs, std::string_view ruta, std::string rotulo,
                           std::stop_token parada = {});

// Copies each file of the list from the folder that holds the log `rutaLog` back into the
// folder of its line, asking before replacing and telling every failure through `dialogos`.
// Returns the window's caption when done.
std::string RecuperarArchivos(SistemaArchivos& fs, DialogosCopia& dialogos,
                              std::string_view rutaLog, const Lista& archivos);

}  // namespace tarvel
