#pragma once
// A picture of folder trees, taken before and after a workflow to prove that nothing was lost
// or touched that was not asked for. Each entry keeps its kind, permission bits, size, a hash
// of its bytes, its modification time and its inode; a link keeps its target text and is never
// followed. The walk goes through directory descriptors, so a tree deeper than PATH_MAX is
// seen whole, and a sparse file is hashed by its data extents, so a 2 GiB one costs nothing.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvel::prueba {

struct NodoFoto {
    char tipo = '?';  // 'f' file, 'd' folder, 'l' link, 'o' anything else
    unsigned modo = 0;
    std::uint64_t tamano = 0;
    std::uint64_t huella = 0;  // of the bytes, holes included by their place
    std::int64_t mtimeSeg = 0, mtimeNs = 0;
    std::uint64_t inodo = 0;
    std::string destino;  // what a link points to

    bool operator==(const NodoFoto&) const = default;
};

class FotoArbol {
public:
    // Each root under its own label: "D/P/Tema.vip", "fuera/Real.wav".
    static FotoArbol de(
        std::initializer_list<std::pair<std::string, std::filesystem::path>> raices) {
        FotoArbol foto;
        for (const auto& [etiqueta, raiz] : raices) {
            const int fd = ::open(raiz.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0) {
                foto.errores.push_back(etiqueta + ": " + std::to_string(errno));
                continue;
            }
            struct stat st {};
            ::fstat(fd, &st);
            foto.nodos[etiqueta] = nodoDe(st, -1, {});
            foto.recorrer(fd, etiqueta);
            ::close(fd);
        }
        return foto;
    }

    // The same picture without the entry `clave` and everything under it.
    FotoArbol sin(std::string_view clave) const {
        FotoArbol foto = *this;
        const std::string debajo = std::string(clave) + "/";
        std::erase_if(foto.nodos, [&](const auto& par) {
            return par.first == clave || par.first.starts_with(debajo);
        });
        return foto;
    }

    // What differs from `despues`, one line per entry; empty when nothing does. Folders'
    // times change whenever a file is made or removed in them: `tiemposDeCarpetas` clear
    // leaves them out.
    std::string diferencias(const FotoArbol& despues, bool tiemposDeCarpetas = true) const {
        std::string texto;
        for (const auto& e : errores) texto += "no se pudo leer " + e + "\n";
        for (const auto& e : despues.errores) texto += "no se pudo leer " + e + "\n";
        for (const auto& [clave, antes] : nodos) {
            const auto it = despues.nodos.find(clave);
            if (it == despues.nodos.end()) {
                texto += "falta    " + visible(clave) + "\n";
                continue;
            }
            NodoFoto a = antes, b = it->second;
            if (!tiemposDeCarpetas && a.tipo == 'd' && b.tipo == 'd') {
                a.mtimeSeg = b.mtimeSeg;
                a.mtimeNs = b.mtimeNs;
            }
            if (!(a == b)) texto += "cambiado " + visible(clave) + describir(a, b) + "\n";
        }
        for (const auto& [clave, nodo] : despues.nodos) {
            if (!nodos.contains(clave)) texto += "nuevo    " + visible(clave) + "\n";
        }
        return texto;
    }

    std::map<std::string, NodoFoto> nodos;
    std::vector<std::string> errores;

private:
    static std::string visible(std::string_view bytes) {
        static constexpr char kHex[] = "0123456789abcdef";
        std::string s;
        for (const char ch : bytes) {
            const auto c = static_cast<unsigned char>(ch);
            if (c >= 0x20 && c < 0x7F) {
                s += ch;
            } else {
                s += "\\x";
                s += kHex[c >> 4];
                s += kHex[c & 15];
            }
        }
        if (s.size() > 160) s = s.substr(0, 60) + "..." + s.substr(s.size() - 90);
        return s;
    }
    static std::string describir(const NodoFoto& a, const NodoFoto& b) {
        std::string s;
        if (a.tipo != b.tipo) s += std::string(" tipo ") + a.tipo + "->" + b.tipo;
        if (a.modo != b.modo) s += " modo";
        if (a.tamano != b.tamano) {
            s += " tamano " + std::to_string(a.tamano) + "->" + std::to_string(b.tamano);
        }
        if (a.huella != b.huella) s += " contenido";
        if (a.mtimeSeg != b.mtimeSeg || a.mtimeNs != b.mtimeNs) s += " mtime";
        if (a.inodo != b.inodo) s += " inodo";
        if (a.destino != b.destino) s += " destino";
        return s;
    }

    // FNV-1a over the data extents and where they lie.
    static std::uint64_t huellaDe(int fd, std::uint64_t tamano) {
        std::uint64_t h = 1469598103934665603ull;
        auto mezclar = [&h](const void* datos, std::size_t n) {
            const auto* p = static_cast<const unsigned char*>(datos);
            for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
        };
        std::vector<char> bufer(1 << 16);
        off_t pos = 0;
        while (static_cast<std::uint64_t>(pos) < tamano) {
            off_t datos = ::lseek(fd, pos, SEEK_DATA);
            if (datos < 0) break;  // only a hole is left
            off_t hueco = ::lseek(fd, datos, SEEK_HOLE);
            if (hueco < 0) hueco = static_cast<off_t>(tamano);
            mezclar(&datos, sizeof datos);
            for (off_t p = datos; p < hueco;) {
                const auto n = ::pread(fd, bufer.data(),
                                       static_cast<std::size_t>(std::min<off_t>(
                                           hueco - p, static_cast<off_t>(bufer.size()))),
                                       p);
                if (n <= 0) return h ^ 0xDEAD;  // unreadable now: never equal by chance
                mezclar(bufer.data(), static_cast<std::size_t>(n));
                p += n;
            }
            pos = hueco;
        }
        return h;
    }

    static NodoFoto nodoDe(const struct stat& st, int dirfd, const char* nombre) {
        NodoFoto n;
        n.tipo = S_ISREG(st.st_mode)   ? 'f'
                 : S_ISDIR(st.st_mode) ? 'd'
                 : S_ISLNK(st.st_mode) ? 'l'
                                       : 'o';
        n.modo = st.st_mode & 07777;
        n.tamano = n.tipo == 'd' ? 0 : static_cast<std::uint64_t>(st.st_size);
        n.mtimeSeg = st.st_mtim.tv_sec;
        n.mtimeNs = st.st_mtim.tv_nsec;
        n.inodo = st.st_ino;
        if (n.tipo == 'l') {
            char destino[4096];
            const auto largo = ::readlinkat(dirfd, nombre, destino, sizeof destino);
            if (largo > 0) n.destino.assign(destino, static_cast<std::size_t>(largo));
        } else if (n.tipo == 'f') {
            const int fd = ::openat(dirfd, nombre, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                n.huella = huellaDe(fd, n.tamano);
                ::close(fd);
            } else {
                n.huella = 0xBAD;
            }
        }
        return n;
    }

    void recorrer(int fd, const std::string& clave) {
        const int copia = ::dup(fd);
        DIR* d = copia >= 0 ? ::fdopendir(copia) : nullptr;
        if (!d) {
            if (copia >= 0) ::close(copia);
            errores.push_back(clave + ": " + std::to_string(errno));
            return;
        }
        std::vector<std::string> carpetas;
        while (const dirent* de = ::readdir(d)) {
            const std::string_view nombre = de->d_name;
            if (nombre == "." || nombre == "..") continue;
            struct stat st {};
            if (::fstatat(fd, de->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            const std::string hijo = clave + "/" + std::string(nombre);
            nodos[hijo] = nodoDe(st, fd, de->d_name);
            if (S_ISDIR(st.st_mode)) carpetas.emplace_back(nombre);
        }
        ::closedir(d);
        for (const auto& nombre : carpetas) {
            const int sub =
                ::openat(fd, nombre.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub < 0) {
                errores.push_back(clave + "/" + nombre + ": " + std::to_string(errno));
                continue;
            }
            recorrer(sub, clave + "/" + nombre);
            ::close(sub);
        }
    }
};

}  // namespace tarvel::prueba
