// The real file system on Windows, through the wide Win32 API. Names are converted between
// Windows-1252 and UTF-16 here and nowhere else; every call gets an absolute path with the
// "\\?\" prefix, so a path longer than MAX_PATH reaches its file like any other.

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <tuple>

#include "engine/sistema_archivos_nativo.h"
#include "engine/texto.h"

namespace tarvel {
namespace fs = std::filesystem;

namespace {

// The longest path the wide API takes, prefix included.
constexpr std::size_t kLargoMaximo = 32767;
constexpr DWORD kCompartir = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kPedazo = 1 << 20;

std::error_code errorDe(int numero) {
    return {numero, std::generic_category()};
}

// Win32 errors as the portable conditions the callers compare with; the rest keep their code.
std::error_code errorWin(DWORD codigo) {
    switch (codigo) {
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return errorDe(EEXIST);
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
            return errorDe(ENOENT);
        case ERROR_ACCESS_DENIED:
            return errorDe(EACCES);
        case ERROR_WRITE_PROTECT:
            return errorDe(EROFS);
        case ERROR_FILENAME_EXCED_RANGE:
            return errorDe(ENAMETOOLONG);
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return errorDe(EBUSY);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return errorDe(ENOSPC);
        case ERROR_NOT_SAME_DEVICE:
            return errorDe(EXDEV);
        case ERROR_DIR_NOT_EMPTY:
            return errorDe(ENOTEMPTY);
        case ERROR_DIRECTORY:
            return errorDe(ENOTDIR);
        default:
            return {int(codigo), std::system_category()};
    }
}
std::error_code ultimoError() {
    return errorWin(::GetLastError());
}

struct Manija {
    HANDLE h = INVALID_HANDLE_VALUE;
    ~Manija() {
        if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
    }
    bool valida() const { return h != INVALID_HANDLE_VALUE; }
};

struct Busqueda {
    HANDLE h = INVALID_HANDLE_VALUE;
    ~Busqueda() {
        if (h != INVALID_HANDLE_VALUE) ::FindClose(h);
    }
};

std::optional<std::wstring> utf16DeUtf8(std::string_view utf8) {
    if (utf8.empty()) return std::wstring{};
    const int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                        int(utf8.size()), nullptr, 0);
    if (n <= 0) return std::nullopt;
    std::wstring ancho(std::size_t(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()),
                          ancho.data(), n);
    return ancho;
}

std::wstring anchoDe(std::string_view cp1252) {
    // Every Windows-1252 text has a UTF-8 form, and every UTF-8 form a UTF-16 one.
    return utf16DeUtf8(cp1252AUtf8(cp1252)).value_or(std::wstring{});
}

// Nothing for a name Windows-1252 cannot hold, or one that is not even valid UTF-16.
std::optional<std::string> cp1252De(std::wstring_view ancho) {
    if (ancho.empty()) return std::string{};
    const int n = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, ancho.data(),
                                        int(ancho.size()), nullptr, 0, nullptr, nullptr);
    if (n <= 0) return std::nullopt;
    std::string utf8(std::size_t(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, ancho.data(), int(ancho.size()),
                          utf8.data(), n, nullptr, nullptr);
    return utf8ACp1252(utf8);
}

// A name a file can have. Any other one names nothing: "." and ".." would climb out of the
// drive, ":" would reach a stream of another file, "*" and "?" would be patterns to a lookup.
bool nombreValido(std::string_view nombre) {
    if (nombre.empty() || nombre == "." || nombre == "..") return false;
    return std::none_of(nombre.begin(), nombre.end(), [](char c) {
        return static_cast<unsigned char>(c) < 32 ||
               std::string_view("<>:\"/|?*").find(c) != std::string_view::npos;
    });
}

// The absolute form of a drive's root as given to the map: "/" read as "\\", "." and ".."
// taken away. Only the root needs it; the names after it are checked one by one.
std::wstring absoluta(std::wstring w) {
    std::replace(w.begin(), w.end(), L'/', L'\\');
    if (w.rfind(L"\\\\?\\", 0) == 0) return w;
    const DWORD n = ::GetFullPathNameW(w.c_str(), 0, nullptr, nullptr);
    if (n == 0) return w;
    std::wstring completa(n, L'\0');
    const DWORD hecho = ::GetFullPathNameW(w.c_str(), n, completa.data(), nullptr);
    if (hecho == 0 || hecho >= n) return w;
    completa.resize(hecho);
    return completa;
}

// The "\\?\"-prefixed form of an absolute path, as the calls below want it.
std::wstring largo(const fs::path& p) {
    const std::wstring& w = p.native();
    if (w.rfind(L"\\\\?\\", 0) == 0) return w;
    if (w.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + w.substr(2);
    return L"\\\\?\\" + w;
}

// Without a final "\" but for a drive's root, which names the volume itself without one.
std::wstring sinBarraFinal(std::wstring w) {
    while (w.size() > 1 && w.back() == L'\\' && w[w.size() - 2] != L':') w.pop_back();
    return w;
}

// What a lookup or a listing says of one entry, before any link is followed.
struct Hallado {
    DWORD atributos = 0;
    std::uint64_t tamano = 0;
    DWORD etiqueta = 0;           // the reparse tag, when the entry is a reparse point
    std::int64_t modificado = 0;  // last write, in 100 ns steps
    // Volume serial and file index, when the listing already gave them.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> identidad;
};

std::int64_t pasos(const FILETIME& t) {
    return std::int64_t((std::uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime);
}

Hallado halladoDe(const WIN32_FIND_DATAW& d) {
    return {d.dwFileAttributes, (std::uint64_t(d.nFileSizeHigh) << 32) | d.nFileSizeLow,
            d.dwReserved0, pasos(d.ftLastWriteTime), std::nullopt};
}

// The Entrada for what a lookup found at `completo`; nothing for what the program must never
// walk into. A symbolic link or a junction is a link; other reparse points (files kept in the
// cloud, deduplicated ones) are the file itself. The file's identity (and, for a link to a
// file, what it leads to) comes from opening it for its attributes only, which no other
// program's lock refuses.
std::optional<Entrada> entradaDe(const std::wstring& completo, std::string nombre,
                                 const Hallado& hallado) {
    Entrada e;
    e.nombre = std::move(nombre);
    DWORD atributos = hallado.atributos;
    std::uint64_t tamano = hallado.tamano;
    e.modificado = hallado.modificado;
    const bool enlace = (atributos & FILE_ATTRIBUTE_REPARSE_POINT) &&
                        (hallado.etiqueta == IO_REPARSE_TAG_SYMLINK ||
                         hallado.etiqueta == IO_REPARSE_TAG_MOUNT_POINT);
    if (enlace && (atributos & FILE_ATTRIBUTE_DIRECTORY)) return std::nullopt;  // never followed
    if (hallado.identidad && !enlace) {
        std::tie(e.volumen, e.indice) = *hallado.identidad;
    } else {
        Manija h;
        h.h = ::CreateFileW(completo.c_str(), FILE_READ_ATTRIBUTES, kCompartir, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        BY_HANDLE_FILE_INFORMATION info{};
        if (h.valida() && ::GetFileInformationByHandle(h.h, &info)) {
            if (enlace) {
                atributos = info.dwFileAttributes;
                tamano = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
                e.modificado = pasos(info.ftLastWriteTime);
                if (atributos & FILE_ATTRIBUTE_DIRECTORY) return std::nullopt;
            }
            e.volumen = info.dwVolumeSerialNumber;
            e.indice = (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
        } else if (enlace) {
            return std::nullopt;  // a broken link
        }
    }
    e.carpeta = atributos & FILE_ATTRIBUTE_DIRECTORY;
    e.oculto = atributos & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    e.soloLectura = atributos & FILE_ATTRIBUTE_READONLY;
    e.tamano = e.carpeta ? 0 : tamano;
    return e;
}

// The one entry a lookup of an exact path finds; nothing when there is none.
std::optional<WIN32_FIND_DATAW> buscarUno(const std::wstring& completo) {
    WIN32_FIND_DATAW d{};
    Busqueda b;
    b.h = ::FindFirstFileExW(completo.c_str(), FindExInfoBasic, &d, FindExSearchNameMatch, nullptr,
                             0);
    if (b.h == INVALID_HANDLE_VALUE) return std::nullopt;
    return d;
}

std::error_code escribirTodo(HANDLE h, const char* datos, std::size_t n) {
    for (std::size_t hecho = 0; hecho < n;) {
        DWORD escritos = 0;
        const DWORD pedazo = DWORD(std::min<std::size_t>(n - hecho, kPedazo));
        if (!::WriteFile(h, datos + hecho, pedazo, &escritos, nullptr)) return ultimoError();
        if (escritos == 0) return errorDe(EIO);
        hecho += escritos;
    }
    return {};
}

// Deletes the file behind an open handle (which must have DELETE access): no other file that
// took its name meanwhile is touched.
void borrarAbierto(HANDLE h) {
    FILE_DISPOSITION_INFO borrar{};
    borrar.DeleteFile = TRUE;
    ::SetFileInformationByHandle(h, FileDispositionInfo, &borrar, sizeof borrar);
}

}  // namespace

std::optional<fs::path> SistemaArchivosNativo::resolver(std::string_view ruta) {
    const char letra = letraDe(ruta);
    if (!letra || ruta.size() < 3 || ruta[2] != '\\') return std::nullopt;
    const auto raiz = mapa_.raiz(letra);
    if (!raiz) return std::nullopt;
    std::wstring nativa = absoluta(raiz->native());
    std::string_view resto = ruta.substr(3);
    while (!resto.empty()) {
        const auto corte = resto.find('\\');
        const std::string_view nombre = resto.substr(0, corte);
        if (!nombre.empty()) {
            if (!nombreValido(nombre)) return std::nullopt;
            if (!nativa.empty() && nativa.back() != L'\\' && nativa.back() != L'/') nativa += L'\\';
            nativa += anchoDe(nombre);
        }
        if (corte == std::string_view::npos) break;
        resto.remove_prefix(corte + 1);
    }
    // Letter case is the system's own business here: every call finds a name in any case.
    return fs::path(std::move(nativa));
}

std::optional<fs::path> SistemaArchivosNativo::resolverNuevo(std::string_view ruta) {
    const auto corte = ruta.rfind('\\');
    if (corte == std::string_view::npos || corte + 1 >= ruta.size()) return std::nullopt;
    const std::string_view nombre = ruta.substr(corte + 1);
    if (!nombreValido(nombre)) return std::nullopt;
    return resolver(ruta);
}

std::optional<std::vector<Entrada>> SistemaArchivosNativo::listar(std::string_view carpeta) {
    const auto nativa = resolver(carpeta);
    if (!nativa) return std::nullopt;
    const std::wstring completo = sinBarraFinal(largo(*nativa));
    // Listed through the open folder, each batch of entries comes with every file's index: a
    // lookup by name (FindFirstFileExW) would have to open each file again to learn it, which
    // made the scan of the benchmark archive four times slower under Wine.
    Manija h;
    h.h = ::CreateFileW(completo.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES, kCompartir,
                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!h.valida() || !::GetFileInformationByHandle(h.h, &info) ||
        !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return std::nullopt;
    }
    const std::wstring base = completo.back() == L'\\' ? completo : completo + L'\\';
    std::vector<Entrada> entradas;
    std::vector<std::uint64_t> bufer(8192);  // 64 KiB, aligned as the records want
    while (::GetFileInformationByHandleEx(h.h, FileIdBothDirectoryInfo, bufer.data(),
                                          DWORD(bufer.size() * sizeof bufer[0]))) {
        const auto* byte = reinterpret_cast<const unsigned char*>(bufer.data());
        for (;;) {
            const auto* r = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(byte);
            const std::wstring_view crudo(r->FileName, r->FileNameLength / sizeof(wchar_t));
            if (crudo != L"." && crudo != L"..") {
                auto nombre = cp1252De(crudo);
                // A name no project could ever write is left out; so is what lies deeper than a
                // path can name: listed, it could be neither examined, read, copied nor deleted
                // afterwards, only offered and then silently passed over.
                if (nombre && base.size() + crudo.size() < kLargoMaximo) {
                    // For a reparse point the size of its extended attributes holds its tag.
                    Hallado hallado{r->FileAttributes, std::uint64_t(r->EndOfFile.QuadPart),
                                    r->EaSize, std::int64_t(r->LastWriteTime.QuadPart),
                                    std::nullopt};
                    // No index (ReFS's do not fit in 64 bits): the file is opened to learn it.
                    if (r->FileId.QuadPart != 0) {
                        hallado.identidad = std::pair(std::uint64_t(info.dwVolumeSerialNumber),
                                                      std::uint64_t(r->FileId.QuadPart));
                    }
                    if (auto e =
                            entradaDe(base + std::wstring(crudo), std::move(*nombre), hallado)) {
                        entradas.push_back(std::move(*e));
                    }
                }
            }
            if (r->NextEntryOffset == 0) break;
            byte += r->NextEntryOffset;
        }
    }
    // An empty folder (a drive's root has no "." entry) ends at once with "no such file".
    const DWORD fin = ::GetLastError();
    if (fin != ERROR_NO_MORE_FILES && fin != ERROR_FILE_NOT_FOUND) return std::nullopt;
    std::sort(entradas.begin(), entradas.end(), AntesPorNombre);
    return entradas;
}

std::optional<Entrada> SistemaArchivosNativo::examinar(std::string_view ruta) {
    const auto nativa = resolver(ruta);
    if (!nativa) return std::nullopt;
    const std::wstring completo = sinBarraFinal(largo(*nativa));
    if (completo.back() == L'\\') {
        // A drive's root, which no lookup lists: it has attributes but no name.
        WIN32_FILE_ATTRIBUTE_DATA a{};
        if (!::GetFileAttributesExW(completo.c_str(), GetFileExInfoStandard, &a)) {
            return std::nullopt;
        }
        Hallado raiz;
        raiz.atributos = a.dwFileAttributes & ~DWORD(FILE_ATTRIBUTE_REPARSE_POINT);
        return entradaDe(completo, "", raiz);
    }
    const auto d = buscarUno(completo);
    if (!d) return std::nullopt;
    // The name as the disk spells it, as on a system that folds letter case itself.
    return entradaDe(completo, cp1252De(d->cFileName).value_or(""), halladoDe(*d));
}

std::optional<std::string> SistemaArchivosNativo::leer(std::string_view ruta, std::uint64_t desde,
                                                       std::size_t maximo) {
    const auto nativa = resolver(ruta);
    if (!nativa) return std::nullopt;
    Manija f;
    f.h = ::CreateFileW(sinBarraFinal(largo(*nativa)).c_str(), GENERIC_READ, kCompartir, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (!f.valida()) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(f.h, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return std::nullopt;
    }
    const std::uint64_t largoArchivo =
        (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (desde >= largoArchivo) return std::string{};
    const std::size_t n =
        static_cast<std::size_t>(std::min<std::uint64_t>(maximo, largoArchivo - desde));
    std::string datos(n, '\0');
    std::size_t hecho = 0;
    while (hecho < n) {
        const std::uint64_t donde = desde + hecho;
        OVERLAPPED lugar{};
        lugar.Offset = DWORD(donde);
        lugar.OffsetHigh = DWORD(donde >> 32);
        DWORD leidos = 0;
        const DWORD pedazo = DWORD(std::min<std::size_t>(n - hecho, kPedazo));
        if (!::ReadFile(f.h, datos.data() + hecho, pedazo, &leidos, &lugar)) {
            if (::GetLastError() == ERROR_HANDLE_EOF) break;  // the file shrank meanwhile
            return std::nullopt;
        }
        if (leidos == 0) break;
        hecho += leidos;
    }
    datos.resize(hecho);
    return datos;
}

std::error_code SistemaArchivosNativo::copiar(std::string_view origen, std::string_view destino) {
    const auto de = resolver(origen);
    const auto a = resolverNuevo(destino);
    if (!de || !a) return errorDe(ENOENT);
    Manija entrada, salida;
    entrada.h = ::CreateFileW(sinBarraFinal(largo(*de)).c_str(), GENERIC_READ, kCompartir, nullptr,
                              OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (!entrada.valida()) return ultimoError();
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(entrada.h, &info)) return ultimoError();
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return errorDe(EISDIR);
    const std::wstring nueva = largo(*a);
    // CREATE_NEW: an existing file is never replaced.
    salida.h = ::CreateFileW(nueva.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (!salida.valida()) return ultimoError();

    auto fallar = [&](std::error_code ec) {
        borrarAbierto(salida.h);  // never leave half a copy that looks like a backup
        ::CloseHandle(salida.h);
        salida.h = INVALID_HANDLE_VALUE;
        return ec;
    };
    std::string bufer(kPedazo, '\0');
    for (;;) {
        DWORD leidos = 0;
        if (!::ReadFile(entrada.h, bufer.data(), kPedazo, &leidos, nullptr)) {
            return fallar(ultimoError());
        }
        if (leidos == 0) break;
        if (const auto ec = escribirTodo(salida.h, bufer.data(), leidos)) return fallar(ec);
    }
    if (!::FlushFileBuffers(salida.h)) return fallar(ultimoError());
    // A restored take keeps its recording date.
    ::SetFileTime(salida.h, &info.ftCreationTime, &info.ftLastAccessTime, &info.ftLastWriteTime);
    if (!::CloseHandle(salida.h)) {
        salida.h = INVALID_HANDLE_VALUE;
        ::DeleteFileW(nueva.c_str());
        return ultimoError();
    }
    salida.h = INVALID_HANDLE_VALUE;
    const DWORD conservar = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                            FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
    if (info.dwFileAttributes & conservar) {
        ::SetFileAttributesW(nueva.c_str(), info.dwFileAttributes & conservar);
    }
    return {};
}

std::error_code SistemaArchivosNativo::borrar(std::string_view ruta) {
    const auto nativa = resolverNuevo(ruta);
    if (!nativa) return errorDe(ENOENT);
    const std::wstring completo = largo(*nativa);
    // The name exactly as listed: the system would take one in other letters for it, and that
    // may be a file that has taken the listed one's place since.
    const auto d = buscarUno(completo);
    if (!d) return errorDe(ENOENT);
    if (cp1252De(d->cFileName) != ruta.substr(ruta.rfind('\\') + 1)) return errorDe(ENOENT);
    if (d->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return errorDe(EISDIR);
    if (!::DeleteFileW(completo.c_str())) return ultimoError();
    return {};
}

std::error_code SistemaArchivosNativo::crearCarpeta(std::string_view ruta) {
    std::string_view sinBarra = ruta;
    while (sinBarra.size() > 3 && sinBarra.back() == '\\') sinBarra.remove_suffix(1);
    if (examinar(sinBarra)) return errorDe(EEXIST);
    const auto nativa = resolverNuevo(sinBarra);
    if (!nativa) return errorDe(ENOENT);
    if (!::CreateDirectoryW(largo(*nativa).c_str(), nullptr)) return ultimoError();
    return {};
}

std::error_code SistemaArchivosNativo::escribir(std::string_view ruta, std::string_view bytes) {
    const auto nativa = resolverNuevo(ruta);
    if (!nativa) return errorDe(ENOENT);
    const std::wstring destino = largo(*nativa);
    // Write beside it and rename, so a failure never leaves the old file half replaced.
    const std::wstring temporal = destino + L".tarvel-tmp";
    Manija f;
    f.h = ::CreateFileW(temporal.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_ALWAYS,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (!f.valida()) return ultimoError();
    auto ec = escribirTodo(f.h, bytes.data(), bytes.size());
    if (!ec && !::FlushFileBuffers(f.h)) ec = ultimoError();
    if (ec) {
        borrarAbierto(f.h);
        return ec;
    }
    ::CloseHandle(f.h);
    f.h = INVALID_HANDLE_VALUE;
    if (!::MoveFileExW(temporal.c_str(), destino.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ec = ultimoError();
        ::DeleteFileW(temporal.c_str());
        return ec;
    }
    return {};
}

std::error_code SistemaArchivosNativo::anadir(std::string_view ruta, std::string_view bytes) {
    const auto nativa = resolverNuevo(ruta);
    if (!nativa) return errorDe(ENOENT);
    Manija f;
    f.h = ::CreateFileW(largo(*nativa).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (!f.valida()) return ultimoError();
    LARGE_INTEGER antes{};
    if (!::SetFilePointerEx(f.h, LARGE_INTEGER{}, &antes, FILE_END)) return ultimoError();
    // A full disk may take part of the bytes: they are taken back, so a log of lines never
    // ends in half of one.
    auto ec = escribirTodo(f.h, bytes.data(), bytes.size());
    if (!ec && !::FlushFileBuffers(f.h)) ec = ultimoError();
    if (ec && ::SetFilePointerEx(f.h, antes, nullptr, FILE_BEGIN) && ::SetEndOfFile(f.h)) {
        ::FlushFileBuffers(f.h);
    }
    return ec;
}

namespace {

// Both names in one folder, however each path spells its letters: a rename that moved the
// file elsewhere would not be the atomic step the callers count on.
std::error_code moverEnCarpeta(const std::optional<std::filesystem::path>& de,
                               const std::optional<std::filesystem::path>& a, DWORD opciones) {
    if (!de || !a) return errorDe(ENOENT);
    const std::wstring carpetaDe = de->parent_path().native(), carpetaA = a->parent_path().native();
    if (::CompareStringOrdinal(carpetaDe.c_str(), int(carpetaDe.size()), carpetaA.c_str(),
                               int(carpetaA.size()), TRUE) != CSTR_EQUAL) {
        return errorDe(EXDEV);
    }
    if (!::MoveFileExW(largo(*de).c_str(), largo(*a).c_str(), opciones)) return ultimoError();
    return {};
}

}  // namespace

std::error_code SistemaArchivosNativo::renombrar(std::string_view origen,
                                                 std::string_view destino) {
    return moverEnCarpeta(resolver(origen), resolverNuevo(destino),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

std::error_code SistemaArchivosNativo::renombrarSinReemplazar(std::string_view origen,
                                                              std::string_view destino) {
    // Without MOVEFILE_REPLACE_EXISTING the system refuses a name that is taken.
    return moverEnCarpeta(resolver(origen), resolverNuevo(destino), MOVEFILE_WRITE_THROUGH);
}

}  // namespace tarvel
