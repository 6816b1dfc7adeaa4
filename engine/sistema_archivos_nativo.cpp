#include "engine/sistema_archivos_nativo.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "engine/descubrimiento.h"
#include "engine/plegado.h"
#include "engine/texto.h"

namespace tarvel {
namespace fs = std::filesystem;

namespace {

std::error_code errorDe(int numero) {
    return {numero, std::generic_category()};
}
std::error_code ultimoError() {
    return errorDe(errno);
}

struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// The Entrada for a stat result; nothing for what the program must never walk into.
std::optional<Entrada> entradaDe(std::string nombre, const struct stat& st, bool esEnlace) {
    Entrada e;
    e.nombre = std::move(nombre);
    e.carpeta = S_ISDIR(st.st_mode);
    if (e.carpeta && esEnlace) return std::nullopt;  // a link to a folder is never followed
    if (!e.carpeta && !S_ISREG(st.st_mode)) return std::nullopt;  // devices, sockets, fifos
    e.oculto = !e.nombre.empty() && e.nombre[0] == '.';
    e.soloLectura = !(st.st_mode & S_IWUSR);
    e.tamano = e.carpeta ? 0 : static_cast<std::uint64_t>(st.st_size);
    e.modificado = std::int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    e.volumen = static_cast<std::uint64_t>(st.st_dev);
    e.indice = static_cast<std::uint64_t>(st.st_ino);
    return e;
}

// A new or changed name is on the disk only once its folder is.
void sincronizarCarpeta(const fs::path& carpeta) {
    Descriptor d;
    d.fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d.fd >= 0) ::fsync(d.fd);
}

std::optional<Entrada> examinarNativo(const fs::path& p, std::string nombre) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return std::nullopt;
    const bool enlace = S_ISLNK(st.st_mode);
    if (enlace && ::stat(p.c_str(), &st) != 0) return std::nullopt;  // a broken link
    return entradaDe(std::move(nombre), st, enlace);
}

}  // namespace

std::optional<fs::path> SistemaArchivosNativo::resolver(std::string_view ruta) {
    auto exacta = mapa_.aNativo(ruta);
    if (!exacta) return std::nullopt;
    struct stat st {};
    if (::lstat(exacta->c_str(), &st) == 0 || errno != ENOENT) return exacta;

    // Walk down from the drive root, finding each missing name in another letter case.
    fs::path actual = *mapa_.raiz(letraDe(ruta));
    const fs::path rel = exacta->lexically_relative(actual);
    bool perdido = false;  // a name found in no letter case: nothing below it exists
    for (const auto& parte : rel) {
        if (parte.empty() || parte == ".") continue;
        fs::path siguiente = actual / parte;
        if (perdido) {
            actual = std::move(siguiente);
            continue;
        }
        if (::lstat(siguiente.c_str(), &st) != 0) {
            perdido = true;
            const auto buscado = utf8ACp1252(parte.string());
            if (DIR* d = buscado ? ::opendir(actual.c_str()) : nullptr) {
                while (const dirent* de = ::readdir(d)) {
                    const auto nombre = utf8ACp1252(de->d_name);
                    if (nombre && igualesSinCaso(*nombre, *buscado)) {
                        siguiente = actual / de->d_name;
                        perdido = false;
                        break;
                    }
                }
                ::closedir(d);
            }
        }
        actual = std::move(siguiente);
    }
    return actual;
}

std::optional<fs::path> SistemaArchivosNativo::resolverNuevo(std::string_view ruta) {
    const auto corte = ruta.rfind('\\');
    if (corte == std::string_view::npos || corte + 1 >= ruta.size()) return std::nullopt;
    const std::string_view nombre = ruta.substr(corte + 1);
    if (nombre == "." || nombre == "..") return std::nullopt;
    auto padre = resolver(ruta.substr(0, corte + 1));
    if (!padre) return std::nullopt;
    return *padre / cp1252AUtf8(nombre);
}

template <class Abrir>
int SistemaArchivosNativo::abrirResolviendo(std::string_view ruta, Abrir abrir, fs::path* usada) {
    const auto exacta = mapa_.aNativo(ruta);
    if (!exacta) {
        errno = ENOENT;
        return -1;
    }
    int fd = abrir(*exacta);
    if (fd >= 0 || errno != ENOENT) {
        if (usada) *usada = *exacta;
        return fd;
    }
    const auto resuelta = resolver(ruta);
    if (!resuelta || *resuelta == *exacta) {
        errno = ENOENT;
        return -1;
    }
    if (usada) *usada = *resuelta;
    return abrir(*resuelta);
}

// Room for the records of a folder of a few thousand entries in one call.
constexpr std::size_t kBuferListado = std::size_t{256} << 10;
// A read of more than this takes its memory as the bytes arrive, so a huge `maximo` asked of a
// small file costs no more than the file.
constexpr std::size_t kPrimeraLectura = std::size_t{64} << 20;

std::optional<std::vector<Entrada>> SistemaArchivosNativo::listar(std::string_view carpeta) {
    fs::path nativa;
    Descriptor dirfd;
    dirfd.fd = abrirResolviendo(
        carpeta,
        [](const fs::path& p) { return ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); },
        &nativa);
    if (dirfd.fd < 0) return std::nullopt;
    // The device of the folder's own file system, which the entries that are not examined
    // share. A plain file examined below tells it when it is the very entry the records name
    // (the same file number): a file mounted over its name, or a link, never does. Only a
    // folder where no such file was examined asks the folder itself.
    std::optional<std::uint64_t> dispositivo;

    // The folder's own records give each entry's kind and file number: a plain file or a
    // folder costs no call of its own. Links (followed or left out), entries of unknown kind
    // and project files (their size and time) are examined. The records are read until the
    // system says there are no more: some file systems (FUSE ones) hand them out a page at a
    // time, so a short batch is not the end.
    std::vector<Entrada> entradas;
    thread_local std::unique_ptr<char[]> bufer(new char[kBuferListado]);
    for (;;) {
        const ssize_t n = ::getdents64(dirfd.fd, bufer.get(), kBuferListado);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        for (ssize_t desde = 0; desde < n;) {
            const auto* de = reinterpret_cast<const struct dirent64*>(bufer.get() + desde);
            desde += de->d_reclen;
            const std::string_view crudo = de->d_name;
            if (crudo == "." || crudo == "..") continue;
            // Most names are plain ASCII, the same bytes in both code pages.
            auto nombre = std::all_of(crudo.begin(), crudo.end(),
                                      [](char c) { return static_cast<unsigned char>(c) < 0x80; })
                              ? std::optional<std::string>(crudo)
                              : utf8ACp1252(crudo);
            if (!nombre) continue;  // a name no project could ever write
            // Deeper than a path can name: listed, it could be neither examined, read, copied
            // nor deleted afterwards, only offered and then silently passed over.
            if (nativa.native().size() + 1 + crudo.size() >= PATH_MAX) continue;
            if ((de->d_type == DT_REG && !TerminaEnVip(*nombre)) || de->d_type == DT_DIR) {
                Entrada e;
                e.nombre = std::move(*nombre);
                e.carpeta = de->d_type == DT_DIR;
                e.oculto = e.nombre[0] == '.';
                e.detalles = false;  // and its volume set below, from `dispositivo`
                e.indice = static_cast<std::uint64_t>(de->d_ino);
                entradas.push_back(std::move(e));
                continue;
            }
            if (de->d_type != DT_REG && de->d_type != DT_LNK && de->d_type != DT_UNKNOWN) {
                continue;  // devices, sockets, fifos
            }
            struct stat st {};
            if (::fstatat(dirfd.fd, de->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            if (!dispositivo && S_ISREG(st.st_mode) && st.st_ino == de->d_ino) {
                dispositivo = static_cast<std::uint64_t>(st.st_dev);
            }
            const bool enlace = S_ISLNK(st.st_mode);
            if (enlace && ::fstatat(dirfd.fd, de->d_name, &st, 0) != 0) continue;
            if (auto e = entradaDe(std::move(*nombre), st, enlace))
                entradas.push_back(std::move(*e));
        }
    }
    for (Entrada& e : entradas) {
        if (e.detalles) continue;
        if (!dispositivo) {
            struct stat propia {};
            if (::fstat(dirfd.fd, &propia) != 0) return std::nullopt;
            dispositivo = static_cast<std::uint64_t>(propia.st_dev);
        }
        e.volumen = *dispositivo;
    }
    // Sorted by place, then moved once: a folder of a hundred thousand names would otherwise
    // move whole entries at every step of the sort.
    std::vector<std::uint32_t> orden(entradas.size());
    for (std::uint32_t i = 0; i < orden.size(); ++i) orden[i] = i;
    std::sort(orden.begin(), orden.end(), [&](std::uint32_t a, std::uint32_t b) {
        return AntesPorNombre(entradas[a], entradas[b]);
    });
    std::vector<Entrada> ordenadas;
    ordenadas.reserve(entradas.size());
    for (const std::uint32_t i : orden) ordenadas.push_back(std::move(entradas[i]));
    return ordenadas;
}

std::optional<Entrada> SistemaArchivosNativo::examinar(std::string_view ruta) {
    const auto exacta = mapa_.aNativo(ruta);
    if (!exacta) return std::nullopt;
    struct stat st {};
    if (::lstat(exacta->c_str(), &st) != 0) {
        if (errno != ENOENT) return std::nullopt;
        const auto resuelta = resolver(ruta);
        if (!resuelta || *resuelta == *exacta) return std::nullopt;
        const std::string nombreNativo = resuelta->filename().string();
        return examinarNativo(*resuelta, utf8ACp1252(nombreNativo).value_or(""));
    }
    const std::string nombreNativo = exacta->filename().string();
    auto nombre = utf8ACp1252(nombreNativo.empty() ? std::string_view{} : nombreNativo);
    const bool enlace = S_ISLNK(st.st_mode);
    if (enlace && ::stat(exacta->c_str(), &st) != 0) return std::nullopt;  // a broken link
    return entradaDe(nombre.value_or(""), st, enlace);
}

std::optional<std::string> SistemaArchivosNativo::leer(std::string_view ruta, std::uint64_t desde,
                                                       std::size_t maximo) {
    Descriptor f;
    // Without O_NONBLOCK a fifo put where the file was would block the open until some other
    // program wrote to it; on a plain file the flag changes nothing.
    f.fd = abrirResolviendo(ruta, [](const fs::path& p) {
        return ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    });
    if (f.fd < 0) return std::nullopt;
    // The caller knows the size from a listing: asked for exactly that many bytes, the file
    // is read in one call, with no question about its size first.
    std::string datos;
    std::size_t hecho = 0;
    while (hecho < maximo) {
        if (datos.size() == hecho) {
            datos.resize(std::min(maximo, std::max(hecho * 2, kPrimeraLectura)));
        }
        const ssize_t r =
            ::pread(f.fd, datos.data() + hecho, datos.size() - hecho, off_t(desde + hecho));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return std::nullopt;  // a folder, among others
        if (r == 0) break;               // the end, or the file shrank meanwhile
        hecho += std::size_t(r);
    }
    datos.resize(hecho);
    if (hecho < maximo) {
        // Short: only a plain file's end may cut a read short; a fifo or a device put where
        // the file was is not read at all.
        struct stat st {};
        if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    }
    return datos;
}

std::error_code SistemaArchivosNativo::copiar(std::string_view origen, std::string_view destino) {
    const auto de = resolver(origen);
    const auto a = resolverNuevo(destino);
    if (!de || !a) return errorDe(ENOENT);
    Descriptor entrada, salida;
    entrada.fd = ::open(de->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // see leer
    if (entrada.fd < 0) return ultimoError();
    struct stat st {};
    if (::fstat(entrada.fd, &st) != 0) return ultimoError();
    if (!S_ISREG(st.st_mode)) return errorDe(EISDIR);
    salida.fd = ::open(a->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
    if (salida.fd < 0) return ultimoError();

    auto fallar = [&](int numero) {
        ::close(salida.fd);
        salida.fd = -1;
        ::unlink(a->c_str());  // never leave half a copy that looks like a backup
        return errorDe(numero);
    };
    std::string bufer(1 << 20, '\0');
    for (;;) {
        const ssize_t r = ::read(entrada.fd, bufer.data(), bufer.size());
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return fallar(errno);
        if (r == 0) break;
        for (ssize_t hecho = 0; hecho < r;) {
            const ssize_t w = ::write(salida.fd, bufer.data() + hecho, std::size_t(r - hecho));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) return fallar(errno);
            hecho += w;
        }
    }
    if (::fsync(salida.fd) != 0) return fallar(errno);
    const struct timespec tiempos[2] = {st.st_atim, st.st_mtim};
    ::futimens(salida.fd, tiempos);  // a restored take keeps its recording date
    if (::close(salida.fd) != 0) {
        salida.fd = -1;
        ::unlink(a->c_str());
        return ultimoError();
    }
    salida.fd = -1;
    return {};
}

std::error_code SistemaArchivosNativo::borrar(std::string_view ruta) {
    // The name exactly as listed: one in other letters is another file here, maybe one a
    // project uses, never a stand-in for a file that has gone since it was listed.
    const auto nativa = resolverNuevo(ruta);
    if (!nativa) return errorDe(ENOENT);
    if (::unlink(nativa->c_str()) != 0) return ultimoError();
    return {};
}

std::error_code SistemaArchivosNativo::crearCarpeta(std::string_view ruta) {
    std::string_view sinBarra = ruta;
    while (sinBarra.size() > 3 && sinBarra.back() == '\\') sinBarra.remove_suffix(1);
    if (resolver(sinBarra) && examinar(sinBarra)) return errorDe(EEXIST);
    const auto nativa = resolverNuevo(sinBarra);
    if (!nativa) return errorDe(ENOENT);
    if (::mkdir(nativa->c_str(), 0777) != 0) return ultimoError();
    return {};
}

std::error_code SistemaArchivosNativo::escribir(std::string_view ruta, std::string_view bytes) {
    const auto nativa = resolverNuevo(ruta);
    if (!nativa) return errorDe(ENOENT);
    // Write beside it and rename, so a failure never leaves the old file half replaced.
    const fs::path temporal = nativa->string() + ".tarvel-tmp";
    Descriptor f;
    f.fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (f.fd < 0) return ultimoError();
    for (std::size_t hecho = 0; hecho < bytes.size();) {
        const ssize_t w = ::write(f.fd, bytes.data() + hecho, bytes.size() - hecho);
        if (w < 0 && errno == EINTR) continue;
        if (w < 0) {
            const auto ec = ultimoError();
            ::unlink(temporal.c_str());
            return ec;
        }
        hecho += std::size_t(w);
    }
    if (::fsync(f.fd) != 0 || ::close(f.fd) != 0) {
        f.fd = -1;
        const auto ec = ultimoError();
        ::unlink(temporal.c_str());
        return ec;
    }
    f.fd = -1;
    if (::rename(temporal.c_str(), nativa->c_str()) != 0) {
        const auto ec = ultimoError();
        ::unlink(temporal.c_str());
        return ec;
    }
    return {};
}

std::error_code SistemaArchivosNativo::anadir(std::string_view ruta, std::string_view bytes) {
    const auto existente = resolver(ruta);
    const auto nativa = (existente && examinar(ruta)) ? existente : resolverNuevo(ruta);
    if (!nativa) return errorDe(ENOENT);
    Descriptor f;
    f.fd = ::open(nativa->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (f.fd < 0) return ultimoError();
    struct stat antes {};
    if (::fstat(f.fd, &antes) != 0) return ultimoError();
    // A full disk may take part of the bytes: they are taken back, so a log of lines never
    // ends in half of one.
    auto deshacer = [&](int numero) {
        if (::ftruncate(f.fd, antes.st_size) == 0) ::fsync(f.fd);
        return errorDe(numero);
    };
    for (std::size_t hecho = 0; hecho < bytes.size();) {
        const ssize_t w = ::write(f.fd, bytes.data() + hecho, bytes.size() - hecho);
        if (w < 0 && errno == EINTR) continue;
        if (w < 0) return deshacer(errno);
        hecho += std::size_t(w);
    }
    if (::fsync(f.fd) != 0) return deshacer(errno);
    return {};
}

std::error_code SistemaArchivosNativo::renombrar(std::string_view origen,
                                                 std::string_view destino) {
    const auto de = resolver(origen);
    const auto existente = resolver(destino);
    const auto a = (existente && examinar(destino)) ? existente : resolverNuevo(destino);
    if (!de || !a) return errorDe(ENOENT);
    if (de->parent_path() != a->parent_path()) return errorDe(EXDEV);
    if (::rename(de->c_str(), a->c_str()) != 0) return ultimoError();
    sincronizarCarpeta(a->parent_path());
    return {};
}

std::error_code SistemaArchivosNativo::renombrarSinReemplazar(std::string_view origen,
                                                              std::string_view destino) {
    const auto de = resolver(origen);
    const auto a = resolverNuevo(destino);
    if (!de || !a) return errorDe(ENOENT);
    if (de->parent_path() != a->parent_path()) return errorDe(EXDEV);
    if (::renameat2(AT_FDCWD, de->c_str(), AT_FDCWD, a->c_str(), RENAME_NOREPLACE) != 0) {
        // A file system that cannot rename this way may still link: the link is refused when
        // the name is taken, and the old name goes only once the new one holds the file.
        if (errno != EINVAL && errno != ENOSYS) return ultimoError();
        if (::link(de->c_str(), a->c_str()) != 0) return ultimoError();
        ::unlink(de->c_str());
    }
    sincronizarCarpeta(a->parent_path());
    return {};
}

}  // namespace tarvel
