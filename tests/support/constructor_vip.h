#pragma once
// Lays out the bytes of a small .vip project for a test:
//
//   ConstructorVip().cabecera("Tema").ruta("C:\\a.wav").bytes("\x01\x02").fin().construir()
//
// gives 96 filler bytes, the header text from byte 97 with its zero byte, the data region
// (each ruta() is the path followed by a zero byte, bytes() is written as given), the
// end-of-data marker "LIST" + 4 size bytes + "mdrl", and whatever is added after it.
// Write the result with CarpetaTemporal::crear.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::prueba {

class ConstructorVip {
public:
    // What lies before the header text: never looked at by the reader.
    static constexpr std::size_t kInicioCabecera = 96;

    ConstructorVip() : bytes_(kInicioCabecera, '\xEE') {}

    // The header text and the zero byte that ends it. Use bytes() for a text left open.
    ConstructorVip& cabecera(std::string_view texto) {
        bytes_ += texto;
        bytes_ += '\0';
        return *this;
    }
    // A stored path: its bytes, exactly as given, then a zero byte.
    ConstructorVip& ruta(std::string_view ruta) {
        bytes_ += ruta;
        bytes_ += '\0';
        return *this;
    }
    ConstructorVip& bytes(std::string_view crudos) {
        bytes_ += crudos;
        return *this;
    }
    // `n` copies of a byte (a byte that starts nothing by default).
    ConstructorVip& relleno(std::size_t n, char byte = '\x01') {
        bytes_.append(n, byte);
        return *this;
    }
    // The marker that ends the data region: "LIST", four size bytes (little-endian), "mdrl".
    ConstructorVip& fin(std::uint32_t tamano = 16) {
        bytes_ += "LIST";
        for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>((tamano >> (8 * i)) & 0xFF);
        bytes_ += "mdrl";
        return *this;
    }

    // The 1-based position the next byte will have (the reader counts from 1).
    std::int64_t posicion() const { return static_cast<std::int64_t>(bytes_.size()) + 1; }

    std::string construir() const { return bytes_; }

private:
    std::string bytes_;
};

// A whole project that names `rutas`, each after a few bytes of other data.
inline std::string ProyectoCon(const std::vector<std::string>& rutas) {
    ConstructorVip v;
    v.cabecera("Proyecto");
    for (const auto& r : rutas) v.relleno(5).ruta(r);
    return v.fin().construir();
}

}  // namespace tarvel::prueba
