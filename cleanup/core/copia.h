#pragma once
// The file copy of the deletion run and of the recovery.

#include <string>
#include <string_view>

#include "engine/sistema_archivos.h"

namespace tarvel {

// What a copy asks the person at the screen and what it tells them. The windows answer with
// a question box and a message box; tests answer on their own.
class DialogosCopia {
public:
    virtual ~DialogosCopia() = default;
    // A yes/no question; true means yes.
    virtual bool confirmar(const std::string& pregunta) = 0;
    virtual void avisar(const std::string& texto) = 0;
};

// What a copy on its way is called, after the name it is to take.
inline constexpr std::string_view kSufijoProvisional = ".tarvel-parcial";

enum class ResultadoCopia { copiado, conservado, fallido };

// Copies `origen` into the folder `destino` under the file's own name (`destino` ends in "\"
// or names a folder), or else to the full path `destino`. An existing file is replaced only
// after a yes, and only once the new copy is complete beside it, so a failed copy never costs
// the file that was there. Every failure is told with avisar. `conservado`: the answer was no.
ResultadoCopia CopiarArchivo(SistemaArchivos& fs, DialogosCopia& dialogos, std::string_view origen,
                             std::string_view destino);

// A copy to a path where nothing is yet, good only when the copy is there with the original's
// size. It never replaces a file and leaves nothing of its own behind when it fails; killed
// halfway, it may leave a file ending in kSufijoProvisional beside `destino`, never a cut
// file under that name.
struct CopiaVerificada {
    bool hecha = false;
    std::string motivo;  // why not, when not
};
CopiaVerificada CopiarSinReemplazar(SistemaArchivos& fs, std::string_view origen,
                                    std::string_view destino);

// The file's name with its extension: what follows the last "\".
std::string_view NombreDe(std::string_view ruta);

}  // namespace tarvel
