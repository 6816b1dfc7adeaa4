// tarvel-scan: runs the analysis of the main window without a window and prints, in UTF-8,
// its lists and captions as text, or what it found as one typed JSON document for scripts. With
// --borrar it then runs the deletion of the review window on what the analysis offers, and prints
// how it ended.
//
//   tarvel-scan [--json] [--unidad L=DIR]... [--raiz L:]... [--sin-indice] [--subcarpetas] [--bak]
//               --abrir PROYECTO
//   tarvel-scan [--json] [--unidad L=DIR]... [--raiz L:]... [--sin-indice] --soltar ITEM...
//   tarvel-scan --borrar [--copia CARPETA | --sin-copia] [--simular] [--asociados] [--si] ...
//
// Its texts are Spanish whatever the locale, as scripts written for it expect; --idioma, in
// any of the forms, chooses another language.

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/borrado_consola.h"
#include "app/json_scan.h"
#include "app/resumen_scan.h"
#include "engine/flujos.h"
#include "engine/indice_proyectos.h"
#include "engine/sistema_archivos_nativo.h"
#include "engine/texto.h"
#include "engine/traduccion.h"
#include "engine/unidades.h"
#include "mainwin/presentacion/presentador.h"
#include "tarvel_version.h"

namespace {

using namespace tarvel;

// The usage in the chosen language, in UTF-8.
std::string uso() {
    return cp1252AUtf8(Traducir(
        "TarvelScan",
        "uso: tarvel-scan [--json] [--unidad L=DIR]... [--raiz L:]... [--sin-indice]\n"
        "                 [--subcarpetas] [--bak] --abrir PROYECTO\n"
        "     tarvel-scan [--json] [--unidad L=DIR]... [--raiz L:]... [--sin-indice]\n"
        "                 --soltar ITEM [ITEM...]\n"
        "     tarvel-scan --borrar [--copia CARPETA | --sin-copia] [--simular] [--asociados]\n"
        "                 [--si] [--unidad L=DIR]... [--raiz L:]... [--sin-indice]\n"
        "                 [--subcarpetas] [--bak] --abrir PROYECTO | --soltar ITEM [ITEM...]\n"
        "     tarvel-scan --version | --help\n"
        "\n"
        "  --idioma es|en|de\n"
        "                  los textos en espa\xF1ol (sin ella), ingl\xE9s o alem\xE1n; las claves "
        "y\n"
        "                  los valores de --json no cambian, s\xED el texto de sus avisos\n"
        "  --unidad L=DIR  la letra de unidad L es la carpeta DIR (sustituye a las del sistema)\n"
        "  --raiz L:       el \xEDndice de proyectos recorre la unidad L (se repite; por defecto,\n"
        "                  todas menos las del sistema)\n"
        "  --sin-indice    solo protegen los proyectos de las carpetas analizadas\n"
        "  --subcarpetas   \"Incluir subcarpetas\"\n"
        "  --bak           \"Incluir Vip_BAK\"\n"
        "  --abrir         abre un proyecto (ruta con letra de unidad, o ruta de este sistema)\n"
        "  --soltar        suelta archivos o carpetas sobre la lista de proyectos\n"
        "  --json          lo hallado como un documento JSON: proyectos con sus referencias,\n"
        "                  no utilizados, laterales, perdidos, ilegibles, avisos y totales\n"
        "\n"
        "  --borrar        tras el an\xE1lisis, borra los archivos de la lista 4 que la ventana "
        "de\n"
        "                  revisi\xF3n marca (no los de la carpeta de un proyecto ilegible); "
        "escribe\n"
        "                  el r\xF3tulo final, y en la salida de errores lo que no se borr\xF3 y "
        "por qu\xE9\n"
        "  --copia CARPETA la carpeta de copia de seguridad, nueva (su carpeta madre existe); sin\n"
        "                  ella, L:\\Back (L, la unidad del proyecto), que no debe existir\n"
        "  --sin-copia     borra sin copia de seguridad ni log; solo con --si\n"
        "  --si            responde que s\xED a \"\xBF"
        "Continuar?\" (sin ella, la respuesta es no)\n"
        "  --simular       \"Simular el borrado\": cuenta, no escribe nada en ning\xFAn disco\n"
        "  --asociados     \"Borrar todos los asociados\" (H2, HDP, CUE...)\n"
        "\n"
        "Salida: 0 hecho (con --borrar: todo lo pedido borrado, o simulado), 1 proyecto rechazado\n"
        "o inexistente (el aviso va a la salida de errores), 2 argumentos no v\xE1lidos, 3 no se "
        "pudo\n"
        "escribir el resultado, 4 algunos archivos de la lista 4 se quedan (no se pudieron "
        "borrar,\n"
        "o estaban sin marcar), 5 borrado rechazado, nada borrado (proyectos cambiados, la\n"
        "carpeta de copia ya existe, respuesta no, lista 4 no ofrecida).\n"));
}

// A path of this system from an argument in UTF-8: a plain string would be read in Windows'
// own code page there.
std::filesystem::path nativa(const std::string& utf8) {
    return std::u8string(utf8.begin(), utf8.end());
}

// A translated message with `valores` (in UTF-8, as the arguments come) in place of %1...
std::string mensaje(const std::string& plantilla, std::initializer_list<std::string_view> valores) {
    return Rellenar(cp1252AUtf8(plantilla), valores);
}

bool llevaValor(const std::string& opcion) {
    return opcion == "--unidad" || opcion == "--abrir" || opcion == "--raiz" ||
           opcion == "--copia" || opcion == "--idioma";
}

// The language --idioma names, found before the arguments are read so that whatever they
// make the program say is said in it; nothing when none is named, or none the program speaks
// (reading the arguments says so).
std::optional<Idioma> idiomaPedido(int argc, char** argv) {
    std::optional<Idioma> idioma;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--soltar") break;  // the rest are items, whatever they look like
        if (!llevaValor(a) || i + 1 >= argc) continue;
        const std::string valor = argv[++i];
        if (a == "--idioma") idioma = IdiomaDeOpcion(valor);
    }
    return idioma;
}

struct Orden {
    std::vector<std::pair<char, std::filesystem::path>> unidades;
    bool subcarpetas = false;
    bool bak = false;
    std::optional<std::string> abrir;
    std::vector<std::string> soltar;
    std::vector<char> raices;
    bool sinIndice = false;
    bool json = false;
    bool borrar = false;
    PedidoBorrado pedido;
    bool ayuda = false;
    bool version = false;
};

// Nothing when the arguments cannot be used; `error` then says why.
std::optional<Orden> leerArgumentos(int argc, char** argv, std::string& error) {
    Orden o;
    bool soltar = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (!soltar && llevaValor(a) && i + 1 >= argc) {
            error = mensaje(Traducir("TarvelScan", "%1 necesita un valor"), {a});
            return std::nullopt;
        }
        if (soltar) {
            o.soltar.push_back(a);
        } else if (a == "--help" || a == "-h") {
            o.ayuda = true;
            return o;
        } else if (a == "--version") {
            o.version = true;
            return o;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--unidad") {
            const std::string v = argv[++i];
            const bool letra = v.size() > 2 && v[1] == '=' &&
                               ((v[0] >= 'A' && v[0] <= 'Z') || (v[0] >= 'a' && v[0] <= 'z'));
            if (!letra) {
                error = mensaje(Traducir("TarvelScan", "--unidad espera L=DIR: %1"), {v});
                return std::nullopt;
            }
            o.unidades.emplace_back(v[0], std::filesystem::absolute(nativa(v.substr(2))));
        } else if (a == "--raiz") {
            const std::string v = argv[++i];
            if (v.size() != 2 || !letraDe(v)) {
                error = mensaje(
                    Traducir("TarvelScan", "--raiz espera una letra de unidad, L: : %1"), {v});
                return std::nullopt;
            }
            o.raices.push_back(letraDe(v));
        } else if (a == "--sin-indice") {
            o.sinIndice = true;
        } else if (a == "--subcarpetas") {
            o.subcarpetas = true;
        } else if (a == "--bak") {
            o.bak = true;
        } else if (a == "--abrir") {
            if (o.abrir) {
                error = cp1252AUtf8(Traducir("TarvelScan", "un solo --abrir"));
                return std::nullopt;
            }
            o.abrir = argv[++i];
        } else if (a == "--idioma") {
            // Chosen already, before anything was said.
            const std::string v = argv[++i];
            if (!IdiomaDeOpcion(v)) {
                error = mensaje(Traducir("TarvelScan", "idioma no v\xE1lido: %1"), {v});
                return std::nullopt;
            }
        } else if (a == "--soltar") {
            soltar = true;
        } else if (a == "--borrar") {
            o.borrar = true;
        } else if (a == "--copia") {
            o.pedido.copia = argv[++i];
        } else if (a == "--sin-copia") {
            o.pedido.sinCopia = true;
        } else if (a == "--simular") {
            o.pedido.simular = true;
        } else if (a == "--asociados") {
            o.pedido.asociados = true;
        } else if (a == "--si") {
            o.pedido.si = true;
        } else {
            error = mensaje(Traducir("TarvelScan", "argumento no v\xE1lido: %1"), {a});
            return std::nullopt;
        }
    }
    std::string problema;
    if (o.abrir.has_value() == soltar) {
        problema = Traducir("TarvelScan", "hace falta --abrir o --soltar, uno de los dos");
    } else if (soltar && o.soltar.empty()) {
        problema = Traducir("TarvelScan", "--soltar necesita al menos un elemento");
    } else if (o.sinIndice && !o.raices.empty()) {
        problema = Traducir("TarvelScan", "--raiz no vale con --sin-indice");
    } else if (soltar && (o.subcarpetas || o.bak)) {
        problema = Traducir("TarvelScan", "--subcarpetas y --bak solo valen con --abrir");
    } else if (!o.borrar && (o.pedido.copia || o.pedido.sinCopia || o.pedido.simular ||
                             o.pedido.asociados || o.pedido.si)) {
        problema =
            Traducir("TarvelScan",
                     "--copia, --sin-copia, --simular, --asociados y --si solo valen con --borrar");
    } else if (o.pedido.copia && o.pedido.sinCopia) {
        problema = Traducir("TarvelScan", "--copia y --sin-copia no valen juntas");
    } else if (o.borrar && o.json) {
        problema = Traducir("TarvelScan", "--json no vale con --borrar");
    } else {
        return o;
    }
    error = cp1252AUtf8(problema);
    return std::nullopt;
}

// A drive-letter path as given, or a native path turned into one by the drive map.
std::optional<std::string> rutaDos(const std::string& argumento, const MapaUnidades& mapa) {
    if (letraDe(argumento) && argumento.size() > 2 && argumento[2] == '\\') {
        return utf8ACp1252(argumento);
    }
    return mapa.aDos(std::filesystem::absolute(nativa(argumento)).lexically_normal());
}

// Shows the status text on the terminal now and then; quiet when standard error is not one.
// The captions the window would show follow the workflow's steps, as in the window.
class PantallaConsola : public Pantalla {
public:
#ifdef _WIN32
    explicit PantallaConsola(const Analisis& e)
        : terminal_(::_isatty(::_fileno(stderr))), analisis_(e) {}
#else
    explicit PantallaConsola(const Analisis& e)
        : terminal_(::isatty(STDERR_FILENO)), analisis_(e) {}
#endif
    ~PantallaConsola() override {
        if (escrito_) std::fputs("\r\033[K", stderr);
    }

    void Alerta(int color, const std::string& texto, bool) override {
        ultimoAviso = texto;
        if (color == kColorAviso) anotarAvisos(texto);
    }
    void ceder() override {
        // The engine yields for every list line it handles: look at the clock only now and then.
        if (!terminal_ || ++cesiones_ % 64 != 0) return;
        const auto ahora = std::chrono::steady_clock::now();
        if (ahora - ultima_ < std::chrono::milliseconds(200)) return;
        ultima_ = ahora;
        std::string linea = cp1252AUtf8(ultimoAviso);
        if (linea.size() > 76) linea = "..." + linea.substr(linea.size() - 73);
        std::fprintf(stderr, "\r\033[K%s", linea.c_str());
        std::fflush(stderr);
        escrito_ = true;
    }

    void paso(const Paso& paso) override {
        Presentar(paso, analisis_, presentada);
    }

    std::string ultimoAviso;
    // Each line of the warnings the status box showed, once, in the order first shown.
    Lista avisos;
    VistaAnalisis presentada;

private:
    static constexpr int kColorAviso = 3;
    void anotarAvisos(const std::string& texto) {
        std::size_t desde = 0;
        while (desde <= texto.size()) {
            const std::size_t fin = std::min(texto.find('\n', desde), texto.size());
            std::string linea = texto.substr(desde, fin - desde);
            if (!linea.empty() && std::find(avisos.begin(), avisos.end(), linea) == avisos.end()) {
                avisos.push_back(std::move(linea));
            }
            desde = fin + 1;
        }
    }

    bool terminal_;
    const Analisis& analisis_;
    bool escrito_ = false;
    std::uint64_t cesiones_ = 0;
    std::chrono::steady_clock::time_point ultima_{};
};

// The main window's lists and captions under their control names, one line each, and the
// files that only projects of other folders use, once for every such project.
void imprimirTexto(const Analisis& e, const VistaAnalisis& presentada) {
    Lista usadosPorOtros;
    if (e.indice) {
        for (const auto& [archivo, proyectos] : e.indice->usadosPorOtros) {
            for (const auto& p : proyectos) usadosPorOtros.push_back(archivo + " --> " + p);
        }
    }
    const std::pair<const char*, const Lista*> listas[] = {{"ListProyectos", &e.proyectos},
                                                           {"ListVip", &e.referenciasDelProyecto},
                                                           {"ListUtilizados", &e.referenciasUsadas},
                                                           {"ListBorrar", &e.noUtilizados},
                                                           {"ListPerdidos", &e.perdidos},
                                                           {"List1", &e.inventario},
                                                           {"UsadosPorOtros", &usadosPorOtros}};
    const std::pair<const char*, const Rotulo*> rotulos[] = {
        {"LabelCheck(0)", &presentada.LabelCheck[0]},
        {"LabelCount(0)", &presentada.LabelCount[0]},
        {"LabelAdd(0)", &presentada.LabelAdd[0]},
        {"LabelErase(0)", &presentada.LabelErase[0]},
        {"LabelErase(1)", &presentada.LabelErase[1]},
        {"TextEncontrados", &presentada.TextEncontrados}};
    for (const auto& [nombre, lista] : listas) {
        std::cout << "== " << nombre << " ==\n";
        for (const auto& linea : *lista) std::cout << cp1252AUtf8(linea) << '\n';
    }
    std::cout << "== captions ==\n";
    for (const auto& [nombre, rotulo] : rotulos) {
        std::cout << nombre << '=' << cp1252AUtf8(rotulo->texto) << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The arguments in UTF-8, as on Linux, rather than in the code page of the system, which
    // cannot hold every name; the lists go out in UTF-8 too.
    std::vector<std::string> utf8;
    std::vector<char*> punteros;
    if (wchar_t** anchos = ::CommandLineToArgvW(::GetCommandLineW(), &argc)) {
        for (int i = 0; i < argc; ++i) {
            const int n =
                ::WideCharToMultiByte(CP_UTF8, 0, anchos[i], -1, nullptr, 0, nullptr, nullptr);
            std::string a(std::size_t(n > 0 ? n : 1), '\0');
            ::WideCharToMultiByte(CP_UTF8, 0, anchos[i], -1, a.data(), n, nullptr, nullptr);
            a.resize(a.size() - 1);
            utf8.push_back(std::move(a));
        }
        ::LocalFree(anchos);
        for (auto& a : utf8) punteros.push_back(a.data());
        argv = punteros.data();
    }
    ::SetConsoleOutputCP(CP_UTF8);
#endif
    if (const auto idioma = idiomaPedido(argc, argv)) ElegirIdioma(*idioma);
    std::string error;
    const auto orden = leerArgumentos(argc, argv, error);
    if (!orden) {
        std::cerr << "tarvel-scan: " << error << "\n" << uso();
        return 2;
    }
    if (orden->ayuda) {
        std::cout << uso();
        return 0;
    }
    if (orden->version) {
        std::cout << "tarvel-scan " TARVEL_VERSION "\n";
        return 0;
    }

    MapaUnidades mapa;
    if (orden->unidades.empty()) {
        mapa = MapaUnidades::delSistema();
    } else {
        for (const auto& [letra, raiz] : orden->unidades) mapa.asignar(letra, raiz);
    }
    std::vector<std::string> rutas;
    for (const auto& argumento : orden->abrir ? std::vector{*orden->abrir} : orden->soltar) {
        auto ruta = rutaDos(argumento, mapa);
        if (!ruta) {
            std::cerr << "tarvel-scan: "
                      << mensaje(Traducir("TarvelScan", "ninguna unidad lleva a %1"), {argumento})
                      << "\n"
                      << uso();
            return 2;
        }
        rutas.push_back(std::move(*ruta));
    }

    SistemaArchivosNativo fs(mapa);
    PedidoBorrado pedido = orden->pedido;
    if (pedido.copia) {
        auto ruta = rutaDos(*pedido.copia, mapa);
        if (!ruta) {
            std::cerr << "tarvel-scan: "
                      << mensaje(Traducir("TarvelScan", "ninguna unidad lleva a %1"),
                                 {*pedido.copia})
                      << "\n"
                      << uso();
            return 2;
        }
        while (ruta->size() > 3 && ruta->back() == '\\') ruta->pop_back();
        // Refused before a long analysis, rather than after it.
        if (const std::string problema = ProblemaCarpetaCopia(fs, *ruta); !problema.empty()) {
            std::cerr << cp1252AUtf8(
                             Rellenar(Traducir("TarvelScan", "%1. Nada borrado"), {problema}))
                      << '\n';
            return kSalidaRechazado;
        }
        pedido.copia = std::move(ruta);
    }
    Analisis estado;
    estado.subcarpetas = orden->subcarpetas;
    estado.bak = orden->bak;
    if (!orden->sinIndice && AlmacenIndiceCompilado()) {
        auto indice = std::make_shared<IndiceProyectos>();
        indice->archivo = ArchivoIndice(CarpetaCacheTarvel());
        indice->raices = orden->raices.empty() ? RaicesPorDefecto(mapa) : orden->raices;
        estado.indice = indice;
    }
    int salida = 0;
    Lista avisos;
    VistaAnalisis presentada;
    {
        PantallaConsola pantalla(estado);
        Contexto c{estado, fs, pantalla};
        if (orden->abrir) {
            if (!AbrirProyecto(c, rutas.front())) {
                std::cerr << cp1252AUtf8(pantalla.ultimoAviso) << '\n';
                salida = 1;
            }
        } else if (!SoltarEnProyectos(c, rutas)) {
            std::cerr << cp1252AUtf8(pantalla.ultimoAviso) << '\n';
            salida = 1;
        }
        avisos = std::move(pantalla.avisos);
        presentada = std::move(pantalla.presentada);
    }
    for (const std::string& aviso : estado.avisosIndice) std::cerr << cp1252AUtf8(aviso) << '\n';
    const std::string ilegible = Traducir("TarvelScan", "No se pudo leer el proyecto: %1");
    for (const std::string& proyecto : estado.proyectosIlegibles) {
        std::cerr << cp1252AUtf8(Rellenar(ilegible, {proyecto})) << '\n';
    }
    if (salida != 0) return salida;
    if (orden->borrar) {
        const int codigo = BorrarSinVentana(estado, fs, pedido, std::cout, std::cerr);
        std::cout.flush();
        return codigo == 0 && !std::cout.good() ? 3 : codigo;
    }

    if (orden->json) {
        EscribirJson(std::cout, ResumirAnalisis(estado, fs, avisos));
    } else {
        imprimirTexto(estado, presentada);
    }
    std::cout.flush();
    return std::cout.good() ? 0 : 3;
}
