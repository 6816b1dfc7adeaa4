// tarvel-scan --borrar after a project changed between the analysis and the deletion. The
// program runs the two back to back, with no moment to change anything between them, so the
// test runs the same two steps in one process and changes the archive in between.

#include "app/borrado_consola.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

#include "engine/flujos.h"
#include "engine/indice_proyectos.h"
#include "engine/sistema_archivos_nativo.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/constructor_vip.h"
#include "tests/support/pantalla_grabadora.h"

namespace tarvel {
namespace {

using prueba::CarpetaTemporal;
using prueba::ProyectoCon;

// D:\P\Tema.vip uses t1.wav; old.wav is the one file offered. E: is another drive of the index.
struct Archivo {
    Archivo() {
        d.crear("P\\Tema.vip", ProyectoCon({"D:\\P\\Audio\\t1.wav"}));
        d.crear("P\\Audio\\t1.wav", "RIFF t1");
        d.crear("P\\Audio\\old.wav", "RIFF old");
        if (AlmacenIndiceCompilado()) {
            auto indice = std::make_shared<IndiceProyectos>();
            indice->archivo = ArchivoIndice(cache.raiz());
            indice->raices = {'D', 'E'};
            estado.indice = indice;
        }
    }

    CarpetaTemporal d, e, cache;
    MapaUnidades mapa = [this] {
        MapaUnidades m;
        m.asignar('D', d.raiz());
        m.asignar('E', e.raiz());
        return m;
    }();
    SistemaArchivosNativo fs{mapa};
    Analisis estado;
    prueba::PantallaGrabadora pantalla;
};

TEST(BorradoConsola, AProjectChangedSinceTheAnalysisStopsTheRun) {
    const std::string kCambiados = " >> Proyectos cambiados, nada borrado: vuelva a analizar << \n";
    struct Caso {
        const char* nombre;
        std::function<void(Archivo&)> cambiar;
        bool conIndice;  // only the project index can see it
        std::string salida;
    };
    const Caso casos[] = {
        {"nothing changed: old.wav goes", [](Archivo&) {}, false,
         " >> Se han efectuado todas las operaciones << \n"},
        {"a new project in the folder uses old.wav",
         [](Archivo& a) { a.d.crear("P\\Nuevo.vip", ProyectoCon({"D:\\P\\Audio\\old.wav"})); },
         false, kCambiados},
        {"the opened project saved again, now with old.wav",
         [](Archivo& a) {
             a.d.crear("P\\Tema.vip",
                       ProyectoCon({"D:\\P\\Audio\\t1.wav", "D:\\P\\Audio\\old.wav"}));
         },
         false, kCambiados},
        {"a new project on another drive uses old.wav",
         [](Archivo& a) { a.e.crear("Mezclas\\Otro.vip", ProyectoCon({"D:\\P\\Audio\\old.wav"})); },
         true, kCambiados},
    };
    for (const auto& [nombre, cambiar, conIndice, salidaEsperada] : casos) {
        SCOPED_TRACE(nombre);
        if (conIndice && !AlmacenIndiceCompilado()) continue;
        Archivo a;
        Contexto c{a.estado, a.fs, a.pantalla};
        ASSERT_TRUE(AbrirProyecto(c, "D:\\P\\Tema.vip"));
        ASSERT_EQ(a.estado.revision.lineas, Lista{"D:\\P\\Audio\\old.wav"});
        cambiar(a);

        std::ostringstream salida, errores;
        const int codigo = BorrarSinVentana(a.estado, a.fs, {}, salida, errores);
        EXPECT_EQ(salida.str(), salidaEsperada);
        EXPECT_EQ(errores.str(), "");
        const bool rechazado = salidaEsperada == kCambiados;
        EXPECT_EQ(codigo, rechazado ? kSalidaRechazado : 0);
        EXPECT_EQ(a.d.existe("P\\Audio\\old.wav"), rechazado);
        // Refused before the backup folder: nothing is left in the way of the next run.
        EXPECT_EQ(a.d.existe("Back"), !rechazado);
    }
}

}  // namespace
}  // namespace tarvel
