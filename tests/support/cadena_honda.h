#pragma once
// A chain of folders nested deeper than a path can name (PATH_MAX, 4,096 bytes): built, filled
// and removed one level at a time through directory descriptors, since no call that takes a
// whole path reaches its bottom. Declare it after the CarpetaTemporal that holds it, so it is
// gone before that folder's own removal, which cannot reach so deep.

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::prueba {

class CadenaHonda {
public:
    // `niveles` folders, each named `nombre`, the first one inside the existing `base`.
    CadenaHonda(std::filesystem::path base, std::string nombre, std::size_t niveles)
        : base_(std::move(base)), nombre_(std::move(nombre)), niveles_(niveles) {
        int fd = ::open(base_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (std::size_t i = 0; fd >= 0 && i < niveles_; ++i) {
            ::mkdirat(fd, nombre_.c_str(), 0755);
            const int sub = ::openat(fd, nombre_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(fd);
            fd = sub;
        }
        if (fd >= 0) ::close(fd);
    }
    ~CadenaHonda() {
        const int fd = ::open(base_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return;
        borrarDentro(fd, nombre_);
        ::close(fd);
    }
    CadenaHonda(const CadenaHonda&) = delete;
    CadenaHonda& operator=(const CadenaHonda&) = delete;

    std::size_t niveles() const { return niveles_; }

    // Length of the native path of the folder at `nivel` (1 is the first folder of the chain).
    std::size_t largoNativo(std::size_t nivel) const {
        return base_.native().size() + nivel * (nombre_.size() + 1);
    }
    // The deepest level whose folder a path can still name with room for `resto` bytes more
    // ("/" and a file name).
    std::size_t ultimoNivelCon(std::size_t resto) const {
        std::size_t nivel = 0;
        while (nivel < niveles_ && largoNativo(nivel + 1) + resto < PATH_MAX) ++nivel;
        return nivel;
    }

    // The drive-letter path of the folder at `nivel`, given that of `base`.
    std::string dos(std::string_view baseDos, std::size_t nivel) const {
        std::string ruta(baseDos);
        for (std::size_t i = 0; i < nivel; ++i) ruta += "\\" + nombre_;
        return ruta;
    }

    // A file with these bytes in the folder at `nivel`.
    bool crear(std::size_t nivel, const std::string& archivo, std::string_view bytes) const {
        int fd = abrirNivel(nivel);
        if (fd < 0) return false;
        const int f = ::openat(fd, archivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ::close(fd);
        if (f < 0) return false;
        const bool bien = ::write(f, bytes.data(), bytes.size()) == ssize_t(bytes.size());
        ::close(f);
        return bien;
    }
    // Whether the file is still there, looked up level by level.
    bool existe(std::size_t nivel, const std::string& archivo) const {
        int fd = abrirNivel(nivel);
        if (fd < 0) return false;
        struct stat st {};
        const bool hay = ::fstatat(fd, archivo.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        ::close(fd);
        return hay;
    }

private:
    int abrirNivel(std::size_t nivel) const {
        int fd = ::open(base_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (std::size_t i = 0; fd >= 0 && i < nivel; ++i) {
            const int sub = ::openat(fd, nombre_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(fd);
            fd = sub;
        }
        return fd;
    }

    static void borrarDentro(int padre, const std::string& nombre) {
        const int fd =
            ::openat(padre, nombre.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            std::vector<std::pair<std::string, bool>> entradas;
            if (DIR* d = ::fdopendir(::dup(fd))) {
                while (const dirent* de = ::readdir(d)) {
                    const std::string_view n = de->d_name;
                    if (n == "." || n == "..") continue;
                    struct stat st {};
                    if (::fstatat(fd, de->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
                    entradas.emplace_back(std::string(n), S_ISDIR(st.st_mode));
                }
                ::closedir(d);
            }
            for (const auto& [n, carpeta] : entradas) {
                if (carpeta) {
                    ::fchmodat(fd, n.c_str(), 0755, 0);
                    borrarDentro(fd, n);
                } else {
                    ::unlinkat(fd, n.c_str(), 0);
                }
            }
            ::close(fd);
        }
        ::unlinkat(padre, nombre.c_str(), AT_REMOVEDIR);
    }

    std::filesystem::path base_;
    std::string nombre_;
    std::size_t niveles_;
};

}  // namespace tarvel::prueba
