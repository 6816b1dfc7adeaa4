#include "engine/unidades.h"

#include <cstdlib>
#include <system_error>

#include "engine/texto.h"

namespace tarvel {
namespace fs = std::filesystem;

namespace {

int indice(char letra) {
    if (letra >= 'a' && letra <= 'z') return letra - 'a';
    if (letra >= 'A' && letra <= 'Z') return letra - 'A';
    return -1;
}

}  // namespace

char letraDe(std::string_view rutaDos) {
    if (rutaDos.size() < 2 || rutaDos[1] != ':' || indice(rutaDos[0]) < 0) return 0;
    return char('A' + indice(rutaDos[0]));
}

void MapaUnidades::asignar(char letra, fs::path raiz, TipoUnidad tipo) {
    const int i = indice(letra);
    if (i < 0) return;
    unidades_[i] = Unidad{std::move(raiz), tipo};
}

std::optional<fs::path> MapaUnidades::raiz(char letra) const {
    const int i = indice(letra);
    if (i < 0 || !unidades_[i]) return std::nullopt;
    return unidades_[i]->raiz;
}

TipoUnidad MapaUnidades::tipo(char letra) const {
    const int i = indice(letra);
    return (i < 0 || !unidades_[i]) ? TipoUnidad::ninguna : unidades_[i]->tipo;
}

std::vector<char> MapaUnidades::letras() const {
    std::vector<char> v;
    for (int i = 0; i < 26; ++i) {
        if (unidades_[i]) v.push_back(char('A' + i));
    }
    return v;
}

std::optional<fs::path> MapaUnidades::aNativo(std::string_view rutaDos) const {
    const char letra = letraDe(rutaDos);
    if (!letra || rutaDos.size() < 3 || rutaDos[2] != '\\') return std::nullopt;
    auto nativo = raiz(letra);
    if (!nativo) return std::nullopt;
    std::string_view resto = rutaDos.substr(3);
    while (!resto.empty()) {
        const auto corte = resto.find('\\');
        const std::string_view nombre = resto.substr(0, corte);
        // "." and ".." would let a stored path climb out of its drive.
        if (nombre == "." || nombre == "..") return std::nullopt;
        if (!nombre.empty()) *nativo /= cp1252AUtf8(nombre);
        if (corte == std::string_view::npos) break;
        resto.remove_prefix(corte + 1);
    }
    return nativo;
}

std::optional<std::string> MapaUnidades::aDos(const fs::path& nativo) const {
    // A path reached through a link (a drive's own dosdevices entry, a linked folder) names
    // the same files as its real path: both sides are compared as real paths, so a project
    // opened that way speaks of its files with the letters its references use.
    const auto real = [](const fs::path& p) {
        std::error_code error;
        fs::path r = fs::weakly_canonical(p, error);
        return error ? p.lexically_normal() : r.lexically_normal();
    };
    const fs::path completo = real(nativo);
    int mejor = -1;
    std::size_t largoMejor = 0;
    fs::path relMejor;
    for (int i = 0; i < 26; ++i) {
        if (!unidades_[i]) continue;
        const fs::path r = real(unidades_[i]->raiz);
        fs::path rel = completo.lexically_relative(r);
        if (rel.empty() || *rel.begin() == "..") continue;
        // The drive whose folder holds the path most closely: D: before Z:.
        const std::size_t largo = r.native().size();
        if (mejor < 0 || largo > largoMejor) mejor = i, largoMejor = largo, relMejor = rel;
    }
    if (mejor < 0) return std::nullopt;
    std::string dos{char('A' + mejor), ':', '\\'};
    bool primero = true;
    for (const auto& parte : relMejor) {
        if (parte == "." || parte.empty()) continue;
        auto nombre = utf8ACp1252(parte.string());
        if (!nombre) return std::nullopt;
        if (!primero) dos += '\\';
        dos += *nombre;
        primero = false;
    }
    return dos;
}

}  // namespace tarvel
