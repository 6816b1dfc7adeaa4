#pragma once
// The one door to the file system. Every path given here is a drive-letter path in
// Windows-1252; the implementation maps it (MapaUnidades). Tests put a fault-injecting
// implementation behind the same interface.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tarvel {

struct Entrada {
    std::string nombre;  // Windows-1252
    bool carpeta = false;
    bool oculto = false;       // on Linux: the name begins with a dot
    bool soloLectura = false;  // the owner may not write it
    std::uint64_t tamano = 0;
    // Whether tamano, modificado and soloLectura are known: a listing may leave them out for
    // folders and plain files (see listar).
    bool detalles = true;
    // Last change of the file's contents, in the system's own units: only ever compared.
    std::int64_t modificado = 0;
    // Which file this is on its disk, links followed: device and inode here, volume serial
    // and file index on Windows. Two names with the same identity are one file. Both zero
    // when the implementation cannot tell.
    std::uint64_t volumen = 0;
    std::uint64_t indice = 0;
};

class SistemaArchivos {
public:
    virtual ~SistemaArchivos() = default;

    // Every entry of a folder but "." and "..", sorted by name: ASCII letters without case,
    // ties by byte value. Links to folders are left out, so no walk leaves its tree or loops.
    // Names that cannot be written in Windows-1252 are left out too. Nothing when the folder
    // cannot be listed. A listing is meant to be cheap: a folder or a plain file other than a
    // project (a name ending in "vip") may come without details (see Entrada::detalles); the
    // kind and the hidden flag are always there, and the identity of every file.
    virtual std::optional<std::vector<Entrada>> listar(std::string_view carpeta) = 0;

    // What the path is, without following a link to a folder; nothing when it does not
    // exist or cannot be examined. A component missing with its exact letters is found in
    // another letter case, as the workstation's own system would.
    virtual std::optional<Entrada> examinar(std::string_view ruta) = 0;
    // The same, always with details: where examinar may answer from a listing, this asks
    // the file itself.
    virtual std::optional<Entrada> examinarConDetalles(std::string_view ruta) {
        return examinar(ruta);
    }

    // Up to `maximo` bytes from `desde` (0-based). Nothing when the file cannot be read.
    virtual std::optional<std::string> leer(std::string_view ruta, std::uint64_t desde,
                                            std::size_t maximo) = 0;
    // The same bytes, perhaps the very ones a cache keeps: none are copied to hand them out.
    // Null when the file cannot be read.
    virtual std::shared_ptr<const std::string> leerCompartido(std::string_view ruta,
                                                              std::uint64_t desde,
                                                              std::size_t maximo);

    // Creates `destino` with the bytes of `origen`; refuses (errc::file_exists) when
    // `destino` exists. A failed copy leaves no partial `destino` behind.
    virtual std::error_code copiar(std::string_view origen, std::string_view destino) = 0;
    // Deletes the file whose last name is exactly the one given (letter case counts there).
    virtual std::error_code borrar(std::string_view ruta) = 0;
    // One folder; its parent must exist. errc::file_exists when the path exists.
    virtual std::error_code crearCarpeta(std::string_view ruta) = 0;
    // Creates or replaces the file with exactly these bytes.
    virtual std::error_code escribir(std::string_view ruta, std::string_view bytes) = 0;
    // Appends the bytes and returns only once they are on the disk (fsync). When they cannot
    // all be written (a full disk) the file is cut back to what it held before: a failed
    // append never leaves part of its bytes behind.
    virtual std::error_code anadir(std::string_view ruta, std::string_view bytes) = 0;
    // Gives the file `origen` the path `destino` in the same folder, replacing a file there in
    // one step: `destino` holds either its old bytes or the new ones, never neither.
    virtual std::error_code renombrar(std::string_view origen, std::string_view destino) = 0;
    // The same in the same folder, but refused (errc::file_exists) when `destino` exists, in
    // one step with the check: nothing that appears meanwhile is ever replaced. The new name
    // is on the disk (its folder synced) when the call returns.
    virtual std::error_code renombrarSinReemplazar(std::string_view origen,
                                                   std::string_view destino) = 0;

    // --- Derived helpers, the same for every implementation ---

    // The program's "normal attributes" lookup: a plain file that is not hidden.
    bool existeArchivo(std::string_view ruta);
    bool esCarpeta(std::string_view ruta);
    std::optional<std::uint64_t> longitud(std::string_view ruta);
    std::optional<std::string> leerTodo(std::string_view ruta);

    // The directory lookup of the program: the entries of the folder of `patron` whose names
    // match its last component ("*.vip", "*", or an exact name, letters without case),
    // plain non-hidden files only, or folders too when `conCarpetas` (then hidden ones too,
    // and always with their details: whether one may be written is what a walk asks of it).
    std::vector<Entrada> buscar(std::string_view patron, bool conCarpetas = false);
};

// The order of a listing: ASCII letters without case, ties by byte value.
bool AntesPorNombre(const Entrada& a, const Entrada& b);

// Wildcard match of a Windows lookup pattern ("*" and "?"), ASCII letters without case.
bool coincide(std::string_view nombre, std::string_view patron);

}  // namespace tarvel
