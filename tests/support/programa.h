#pragma once
// Runs a built program through the shell, as a user's terminal would, and keeps what it said.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tarvel::prueba {

struct Resultado {
    int estado = -1;  // the exit code; -1 when the program did not exit by itself
    std::string salida, errores;
};

// One shell word, whatever the text holds.
inline std::string Citar(const std::string& s) {
    std::string q = "'";
    for (char ch : s) q += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return q + "'";
}

inline std::string LeerTodo(const std::filesystem::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs `orden` (already quoted) with its output and errors kept in files of `carpeta`.
inline Resultado Correr(std::string orden, const std::filesystem::path& carpeta) {
    const auto salida = carpeta / "salida.txt", errores = carpeta / "errores.txt";
    orden += " >" + Citar(salida.string()) + " 2>" + Citar(errores.string()) + " </dev/null";
    Resultado r;
    const int estado = std::system(orden.c_str());
    r.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    r.salida = LeerTodo(salida);
    r.errores = LeerTodo(errores);
    return r;
}

}  // namespace tarvel::prueba
