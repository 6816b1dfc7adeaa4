// The preview as a user meets it: a click on an entry of list 4 until the engine plays it, and
// the spectrum window's display while a file plays.
//
//   bench_vista_previa [clics]
//
//   bench_vista_previa [clics] [ráfaga]
//
// Start: the main window with the preview windows, list 4 holding a WAV and an MP3; each
// click alternates between them, and the time runs from the mouse press until the engine
// reports its playing state (goal: under 150 ms). Burst: `ráfaga` clicks (2,000 unless told)
// on WAV, MP3, AIFF and FLAC files in random order, one in eight preceded a moment before by a
// click on another file (a quick double click); it prints the click-to-playing percentiles
// (goals: p99 at most 50 ms, max at most 150 ms), how often the engine's watchdog had to build
// a start again (goal: never) and the event loop's longest pause meanwhile (goal: at most
// 30 ms), split into time on a core and time waiting for one, beside the longest pause of a
// thread that only sleeps (what the machine alone costs). Every wait sleeps in the event loop
// as the program's does. FLAC files do not play from list 4 (the list's type test knows mp3, wav
// and aif), so they are clicked on the play list. Broken files: a header-only WAV, an empty WAV and
// random bytes clicked on list 4, and a fifo given to the engine, each timed until the engine shows
// its error (goal: under 300 ms). Close: the time close() takes after a click (what a
// deletion waits for) and the files still open when it returns (goal: none). Display: the repaints
// a second of the spectrum display while a clip plays, and the process's CPU time with the display
// shown against the same playback with it hidden (goal: at least 20 repaints a second, under 10 %
// of one core). Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise; the engine
// plays into its silent, clock-paced output.

#include <fcntl.h>
#include <gst/gst.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "mainwin/form1.h"
#include "preview/audio/motor_gstreamer.h"
#include "preview/playlist.h"
#include "preview/reproductor.h"
#include "preview/vista_previa_ventanas.h"
#include "shell/registro_ventanas.h"
#include "tests/preview/audio/clips.h"
#include "tests/preview/audio/clips_rotos.h"
#include "tests/support/ajustes_aparte.h"
#include "tests/support/control.h"

namespace {

using namespace tarvel;
using enum tarvel::EstadoReproduccion;
using tarvel::prueba::Control;
namespace fs = std::filesystem;

double segundosCpu() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return s(uso.ru_utime) + s(uso.ru_stime);
}

void Pulsar(QListView* lista, int fila) {
    const QModelIndex i = lista->model()->index(fila, 0);
    lista->scrollTo(i);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(i).center());
}

// The benchmark waits as the program's event loop does, asleep until an event or a timer is
// due: a loop that spun here would keep the windows' thread on a core all the time, and on a
// busy machine the kernel makes a thread that never sleeps wait longest for its next turn, a
// pause no user of the program meets. `listo` is looked at every millisecond; false if
// `limiteMs` passed first.
bool EsperarHasta(const std::function<bool()>& listo, int limiteMs) {
    if (listo()) return true;
    QEventLoop bucle;
    bool hecho = false;
    QTimer mirar;
    mirar.setTimerType(Qt::PreciseTimer);
    QObject::connect(&mirar, &QTimer::timeout, [&] {
        if (!listo()) return;
        hecho = true;
        bucle.quit();
    });
    QTimer::singleShot(limiteMs, Qt::PreciseTimer, &bucle, &QEventLoop::quit);
    mirar.start(1);
    bucle.exec();
    return hecho;
}

void Esperar(int ms) {
    QEventLoop bucle;
    QTimer::singleShot(ms, Qt::PreciseTimer, &bucle, &QEventLoop::quit);
    bucle.exec();
}

// Milliseconds from the press on row `fila` of list 4 to the playing state; -1 if it never came.
double Clic(Form1& form, Reproductor& motor, int fila) {
    QElapsedTimer t;
    t.start();
    Pulsar(Control<QListView>(form, "ListBorrar"), fila);
    if (!EsperarHasta([&] { return motor.playState() == kReproduciendo; }, 5000)) return -1;
    return double(t.nsecsElapsed()) / 1e6;
}

// The engine's watchdog says through its debug category each time it builds a start again.
std::atomic<int> vigilante{0};

void contarVigilante(GstDebugCategory* categoria, GstDebugLevel, const gchar*, const gchar*, gint,
                     GObject*, GstDebugMessage* mensaje, gpointer) {
    if (std::strcmp(gst_debug_category_get_name(categoria), "tarvelmotor") == 0 &&
        std::strncmp(gst_debug_message_get(mensaje), "vigilante", 9) == 0) {
        ++vigilante;
    }
}

// The engine as the windows see it, timing every call: the longest one is the part of a pause
// of the event loop that the engine is to blame for (on a busy machine the rest is the thread
// waiting for a core).
class MotorCronometrado final : public MotorMedia {
    template <class F>
    auto medir(const char* nombre, F&& f) {
        QElapsedTimer t;
        t.start();
        auto r = f();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (ms > maxima) {
            maxima = ms;
            cual = nombre;
        }
        return r;
    }

public:
    explicit MotorCronometrado(std::unique_ptr<MotorMedia> motor) : motor_(std::move(motor)) {}
    static inline double maxima = 0;  // ms
    static inline const char* cual = "";

    std::string URL() override {
        return medir("URL", [&] { return motor_->URL(); });
    }
    void setURL(const std::string& r) override {
        medir(r.empty() ? "setURL(\"\")" : "setURL", [&] { return motor_->setURL(r), 0; });
    }
    void close() override {
        medir("close", [&] { return motor_->close(), 0; });
    }
    void play() override {
        medir("play", [&] { return motor_->play(), 0; });
    }
    void pause() override {
        medir("pause", [&] { return motor_->pause(), 0; });
    }
    void stop() override {
        medir("stop", [&] { return motor_->stop(), 0; });
    }
    double currentPosition() override {
        return medir("currentPosition", [&] { return motor_->currentPosition(); });
    }
    void setCurrentPosition(double s) override {
        medir("setCurrentPosition", [&] { return motor_->setCurrentPosition(s), 0; });
    }
    void setVolume(int v) override {
        medir("setVolume", [&] { return motor_->setVolume(v), 0; });
    }
    void setBalance(int b) override { motor_->setBalance(b); }
    std::optional<Medio> currentMedia() override {
        return medir("currentMedia", [&] { return motor_->currentMedia(); });
    }
    EstadoReproduccion playState() override {
        return medir("playState", [&] { return motor_->playState(); });
    }
    std::optional<int> bitRate() override {
        return medir("bitRate", [&] { return motor_->bitRate(); });
    }
    std::string status() override {
        return medir("status", [&] { return motor_->status(); });
    }
    Espectro espectro() override {
        return medir("espectro", [&] { return motor_->espectro(); });
    }
    void procesarMensajes() override {
        medir("procesarMensajes", [&] { return motor_->procesarMensajes(), 0; });
    }

    std::unique_ptr<MotorMedia> motor_;
};

// The calling thread's time on a core and runnable but waiting for one, in seconds (the
// kernel's schedstat): on a busy machine the wait is the share of the event loop's pauses that
// no code of ours is to blame for. The file stays open: the loop's tick reads it 200 times a
// second, and reading it again from the start gives the figures of that moment.
struct TiempoHilo {
    double enNucleo = 0, esperandoNucleo = 0;
};

class RelojHilo {
public:
    RelojHilo() : fd_(::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC)) {}
    ~RelojHilo() {
        if (fd_ >= 0) ::close(fd_);
    }
    RelojHilo(const RelojHilo&) = delete;
    RelojHilo& operator=(const RelojHilo&) = delete;

    TiempoHilo leer() const {
        char texto[96];
        const ssize_t n = fd_ < 0 ? -1 : ::pread(fd_, texto, sizeof texto - 1, 0);
        unsigned long long enCpu = 0, enCola = 0;
        if (n > 0) {
            texto[n] = '\0';
            if (std::sscanf(texto, "%llu %llu", &enCpu, &enCola) != 2) enCpu = enCola = 0;
        }
        return {double(enCpu) / 1e9, double(enCola) / 1e9};
    }

private:
    int fd_;
};

// A thread that only sleeps 5 ms at a time and does nothing else: its longest pause is what the
// machine alone costs a thread that waits as the event loop does (on a virtual machine, a core
// left idle can take tens of milliseconds to be given back), to set the loop's beside.
class Testigo {
public:
    Testigo()
        : hilo_([this] {
              auto ultimo = std::chrono::steady_clock::now();
              while (!parar_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
                  const auto ahora = std::chrono::steady_clock::now();
                  const double ms =
                      std::chrono::duration<double, std::milli>(ahora - ultimo).count();
                  maxima_ = std::max(maxima_.load(), ms);
                  if (ms > 30) ++sobre30_;
                  ultimo = ahora;
              }
          }) {}
    ~Testigo() {
        parar_ = true;
        hilo_.join();
    }
    double maxima() const { return maxima_; }  // ms
    int sobre30() const { return sobre30_; }

private:
    std::atomic<bool> parar_{false};
    std::atomic<double> maxima_{0};
    std::atomic<int> sobre30_{0};
    std::thread hilo_;
};

// What the burst is doing, for the report of the loop's longest pause.
const char* fase = "";

// The event loop's longest pause while it runs: a timer that should tick every 5 ms.
class Latido {
public:
    Latido() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 ahora = reloj_.nsecsElapsed();
            const TiempoHilo hilo = relojHilo_.leer();
            if (ahora - ultimo_ > maxima_) {
                maxima_ = ahora - ultimo_;
                faseMaxima_ = fase;
                enNucleo_ = hilo.enNucleo - hilo_.enNucleo;
                esperandoNucleo_ = hilo.esperandoNucleo - hilo_.esperandoNucleo;
            }
            if (ahora - ultimo_ > 30'000'000) ++sobre30_;
            ultimo_ = ahora;
            hilo_ = hilo;
        });
    }
    // Where the longest pause was spent: ms on a core and ms runnable, waiting for one.
    std::string detalle() const {
        char texto[160];
        std::snprintf(texto, sizeof texto,
                      "%s; %.1f ms en un núcleo, %.1f esperando uno; %d sobre 30 ms", faseMaxima_,
                      enNucleo_ * 1e3, esperandoNucleo_ * 1e3, sobre30_);
        return texto;
    }
    void empezar() {
        hilo_ = relojHilo_.leer();
        reloj_.start();
        ultimo_ = 0;
        maxima_ = 0;
        timer_.start(5);
    }
    double parar() {
        timer_.stop();
        maxima_ = std::max(maxima_, reloj_.nsecsElapsed() - ultimo_);
        return double(maxima_) / 1e6;
    }

private:
    QTimer timer_;
    QElapsedTimer reloj_;
    qint64 ultimo_ = 0, maxima_ = 0;
    const RelojHilo relojHilo_;  // made, like the timer, on the thread of the loop
    TiempoHilo hilo_;
    const char* faseMaxima_ = "";
    double enNucleo_ = 0, esperandoNucleo_ = 0;
    int sobre30_ = 0;
};

// How many files under `carpeta` this process holds open.
int AbiertosEn(const fs::path& carpeta) {
    const std::string raiz = fs::canonical(carpeta).string() + "/";
    int n = 0;
    std::error_code ec;
    for (const auto& fd : fs::directory_iterator("/proc/self/fd", ec)) {
        if (fs::read_symlink(fd.path(), ec).string().starts_with(raiz)) ++n;
    }
    return n;
}

double percentil(const std::vector<double>& v, double q) {
    return v.empty() ? -1.0 : v[std::size_t(q * double(v.size() - 1))];
}

struct ArchivoRafaga {
    std::string ruta;  // as the lists hold it
    bool enLista4;     // else on the play list
    const char* tipo;
};

// `clics` clicks on random files, one in eight after a quick click on another one.
void Rafaga(Form1& form, PlayList& lista, Reproductor& motor,
            const std::vector<ArchivoRafaga>& archivos, const std::vector<std::string>& flac,
            int clics) {
    std::mt19937 azar(16);
    std::vector<double> tiempos;
    int nunca = 0, dobles = 0;
    std::map<std::string, int> porQue;  // what the engine said of a click that never sounded
    auto preparar = [&](const ArchivoRafaga& e) -> std::pair<QListView*, int> {
        if (e.enLista4) {
            const auto& l = form.analisis().noUtilizados;
            return {Control<QListView>(form, "ListBorrar"),
                    int(std::find(l.begin(), l.end(), e.ruta) - l.begin())};
        }
        // A click on list 4 leaves only its own entry on the play list.
        lista.Vaciar();
        for (const auto& f : flac) lista.Anadir(f);
        return {Control<QListView>(lista, "ListFiles"),
                int(std::find(flac.begin(), flac.end(), e.ruta) - flac.begin())};
    };
    vigilante = 0;
    MotorCronometrado::maxima = 0;
    const RelojHilo relojHilo;
    const TiempoHilo hilo0 = relojHilo.leer();
    Latido latido;
    latido.empezar();
    const Testigo testigo;
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < clics; ++i) {
        const ArchivoRafaga& e = archivos[azar() % archivos.size()];
        if (azar() % 8 == 0) {  // first a quick click elsewhere
            const ArchivoRafaga& antes = archivos[azar() % archivos.size()];
            fase = "preparar";
            const auto [l, fila] = preparar(antes);
            fase = "primer clic de un doble";
            Pulsar(l, fila);
            fase = "entre los dos clics";
            Esperar(int(5 + azar() % 60));
            ++dobles;
        }
        fase = "preparar";
        const auto [l, fila] = preparar(e);
        QElapsedTimer t;
        t.start();
        fase = "clic";
        Pulsar(l, fila);
        fase = "esperando el sonido";
        if (EsperarHasta(
                [&] { return motor.playState() == kReproduciendo && motor.URL() == e.ruta; },
                8000)) {
            tiempos.push_back(double(t.nsecsElapsed()) / 1e6);
        } else {
            ++nunca;
            ++porQue[motor.status()];
        }
        fase = "sonando";
        Esperar(int(20 + azar() % 60));  // a person listens a moment
    }
    const double pausa = latido.parar();
    const TiempoHilo hilo = relojHilo.leer();
    std::sort(tiempos.begin(), tiempos.end());
    const auto lentos =
        std::count_if(tiempos.begin(), tiempos.end(), [](double t) { return t > 50; });
    std::printf(
        "ráfaga de %d clics (WAV, MP3, AIFF en la lista 4, FLAC en la play list; %d dobles), "
        "%.0f s: clic hasta sonar p50 %.1f  p95 %.1f  p99 %.1f  máx %.1f ms | sobre 50 ms: %ld "
        "| nunca: %d | vigilante: %d | pausa máx. del bucle %.1f ms (%s) | llamada al motor más "
        "larga %.1f ms (%s) | el hilo de las ventanas: %.1f s en un núcleo, %.1f s esperando uno | "
        "un hilo que solo duerme: pausa máx. %.1f ms, %d sobre 30 ms\n",
        clics, dobles, double(total.elapsed()) / 1000, percentil(tiempos, 0.5),
        percentil(tiempos, 0.95), percentil(tiempos, 0.99), percentil(tiempos, 1.0), long(lentos),
        nunca, vigilante.load(), pausa, latido.detalle().c_str(), MotorCronometrado::maxima,
        MotorCronometrado::cual, hilo.enNucleo - hilo0.enNucleo,
        hilo.esperandoNucleo - hilo0.esperandoNucleo, testigo.maxima(), testigo.sobre30());
    for (const auto& [estado, veces] : porQue) {
        std::printf("  nunca sonó, %d vez/veces: \"%s\"\n", veces, estado.c_str());
    }
}

// From the press (or the assignment) to the engine's error, and the loop's longest pause.
void Roto(const char* nombre, Reproductor& motor, const std::function<void()>& cargar) {
    motor.setURL("");
    MotorCronometrado::maxima = 0;
    Latido latido;
    latido.empezar();
    QElapsedTimer t;
    t.start();
    cargar();
    EsperarHasta([&] { return motor.status().starts_with("Error: "); }, 10000);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    const double pausa = latido.parar();
    std::printf(
        "roto %-16s %7.1f ms hasta \"%s\" | pausa máx. del bucle %.1f ms | llamada al motor más "
        "larga %.1f ms (%s)\n",
        nombre, ms, motor.status().c_str(), pausa, MotorCronometrado::maxima,
        MotorCronometrado::cual);
}

struct Cuota {
    double cpu;          // % of one core
    double repintadosS;  // display repaints a second
};

Cuota Medir(SA& sa, int ms) {
    const int repintados0 = sa.Repintados();
    const double cpu0 = segundosCpu();
    QElapsedTimer t;
    t.start();
    Esperar(ms);
    const double s = double(t.elapsed()) / 1000;
    return {100 * (segundosCpu() - cpu0) / s, (sa.Repintados() - repintados0) / s};
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const tarvel::prueba::AjustesAparte ajustes;  // never the user's remembered choices
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int clics = argc > 1 ? std::max(2, std::atoi(argv[1])) : 40;
    const int rafaga = argc > 2 ? std::max(0, std::atoi(argv[2])) : 2000;
    gst_init(nullptr, nullptr);
    gst_debug_set_threshold_for_name("tarvelmotor", GST_LEVEL_WARNING);
    gst_debug_add_log_function(contarVigilante, nullptr, nullptr);

    const fs::path carpeta = fs::temp_directory_path() / "tarvel-bench-vista";
    fs::create_directories(carpeta / "Audio");
    prueba::escribirArchivo(carpeta / "Audio" / "Toma.wav", prueba::wavPcm(16, 20.0));
    prueba::escribirArchivo(carpeta / "Audio" / "Largo.wav", prueba::wavPcm(16, 20.0));
    const bool hayMp3 =
        prueba::codificar("lamemp3enc bitrate=192 cbr=true", carpeta / "Audio" / "Toma.mp3", 5.0);
    // The burst's files: three of each type, of 3 to 5 seconds.
    std::vector<ArchivoRafaga> archivos;
    std::vector<std::string> flac;
    const std::pair<const char*, const char*> tipos[] = {
        {"wav", nullptr},
        {"mp3", "lamemp3enc target=bitrate bitrate=192 cbr=true"},
        {"aif", "aiffmux"},
        {"flac", "flacenc"},
    };
    for (const auto& [ext, codificador] : tipos) {
        for (int k = 0; k < 3; ++k) {
            const std::string nombre = "R" + std::to_string(k) + "." + ext;
            const double segundos = 3.0 + k;
            const bool hecho =
                codificador ? prueba::codificar(codificador, carpeta / "Audio" / nombre, segundos)
                            : (prueba::escribirArchivo(carpeta / "Audio" / nombre,
                                                       prueba::wavPcm(16, segundos)),
                               true);
            if (!hecho) continue;
            const std::string entrada = "D:\\Audio\\" + nombre;
            archivos.push_back({entrada, std::string(ext) != "flac", ext});
            if (std::string(ext) == "flac") flac.push_back(entrada);
        }
    }
    const std::string wavSano = prueba::wavPcm(16, 2.0);
    prueba::escribirArchivo(
        carpeta / "Audio" / "Cabecera.wav",
        prueba::danar(prueba::Formato::wav, wavSano, prueba::Dano::soloCabecera, 0));
    prueba::escribirArchivo(carpeta / "Audio" / "Vacio.wav", "");
    prueba::escribirArchivo(carpeta / "Audio" / "Ruido.wav", prueba::bytesAlAzar(60000, 3));
    const fs::path fifo = carpeta / "Audio" / "Tuberia.wav";
    fs::remove(fifo);
    mkfifo(fifo.c_str(), 0600);

    MapaUnidades mapa;
    mapa.asignar('D', carpeta);
    RegistroVentanas registro;
    InstalarVistaPrevia(std::make_unique<VistaPreviaVentanas>(
        registro,
        std::make_unique<MotorCronometrado>(crearMotorGStreamer(SalidaAudio::silenciosa))));
    registro.Registrar<Form1>([&] { return new Form1(registro, mapa); });
    QElapsedTimer carga;
    carga.start();
    Form1& form = registro.Ventana<Form1>();
    std::printf("Form1 con Player y SA cargados: %.1f ms\n", double(carga.nsecsElapsed()) / 1e6);
    form.move(20, 360);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    Analisis& e = form.analisis();
    e.noUtilizados = {"D:\\Audio\\Toma.wav",
                      hayMp3 ? "D:\\Audio\\Toma.mp3" : "D:\\Audio\\Largo.wav"};
    e.visible.ListBorrar = true;
    form.Reflejar();
    Reproductor& motor = Motor(registro);

    for (const bool automatico : {false, true}) {
        Control<QCheckBox>(form, "CheckPlayer")->setChecked(automatico);
        std::vector<double> tiempos;
        int nunca = 0;
        const double primera = Clic(form, motor, 0);
        for (int i = 0; i < clics; ++i) {
            const double t = Clic(form, motor, (i + 1) % 2);
            t < 0 ? ++nunca : (tiempos.push_back(t), 0);
            Esperar(30);  // a person does not click faster
        }
        std::sort(tiempos.begin(), tiempos.end());
        auto p = [&](double q) {
            return tiempos.empty() ? -1.0 : tiempos[std::size_t(q * double(tiempos.size() - 1))];
        };
        const auto lentos =
            std::count_if(tiempos.begin(), tiempos.end(), [](double t) { return t > 150; });
        std::printf(
            "clic en la lista 4 hasta sonar (%s, WAV y %s alternos): primera %.1f ms | %d "
            "clics: mediana %.1f  p95 %.1f  máx %.1f ms | sobre 150 ms: %ld | nunca: %d\n",
            automatico ? "Player automático" : "Player oculto", hayMp3 ? "MP3" : "WAV", primera,
            clics, p(0.5), p(0.95), p(1.0), long(lentos), nunca);
    }
    Control<QCheckBox>(form, "CheckPlayer")->setChecked(false);

    if (rafaga > 0) {
        std::vector<std::string> lista4;
        for (const auto& a : archivos) {
            if (a.enLista4) lista4.push_back(a.ruta);
        }
        for (const char* roto :
             {"D:\\Audio\\Cabecera.wav", "D:\\Audio\\Vacio.wav", "D:\\Audio\\Ruido.wav"}) {
            lista4.push_back(roto);
        }
        e.noUtilizados = lista4;
        form.Reflejar();
        PlayList& lista = registro.Ventana<PlayList>();
        Rafaga(form, lista, motor, archivos, flac, rafaga);
        const int n = int(lista4.size());
        Roto("cabecera WAV", motor, [&] { Pulsar(Control<QListView>(form, "ListBorrar"), n - 3); });
        Roto("WAV vacío", motor, [&] { Pulsar(Control<QListView>(form, "ListBorrar"), n - 2); });
        Roto("bytes al azar", motor,
             [&] { Pulsar(Control<QListView>(form, "ListBorrar"), n - 1); });
        // The windows never give the engine a fifo (it is not an ordinary file to them), but
        // the engine must not hang on one either.
        // An engine that opens it on this thread waits there for a writer: one comes after
        // three seconds, so the benchmark ends and shows how long the windows were held.
        std::thread escritor([&] {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        });
        Roto("fifo", motor, [&] { motor.setURL("D:\\Audio\\Tuberia.wav"); });
        escritor.join();
        motor.setURL("");
        e.noUtilizados = {"D:\\Audio\\Toma.wav",
                          hayMp3 ? "D:\\Audio\\Toma.mp3" : "D:\\Audio\\Largo.wav"};
        form.Reflejar();
    }

    // What a deletion waits for: the review window closes the player before it deletes, and
    // close() returns once the engine holds no file any more.
    {
        std::vector<double> cierres;
        int retenidos = 0;
        for (int i = 0; i < clics; ++i) {
            if (Clic(form, motor, i % 2) < 0) continue;
            Esperar(int(20 + i % 5 * 10));
            QElapsedTimer t;
            t.start();
            motor.close();
            cierres.push_back(double(t.nsecsElapsed()) / 1e6);
            retenidos += AbiertosEn(carpeta);
        }
        std::sort(cierres.begin(), cierres.end());
        std::printf(
            "cerrar antes de borrar (%zu veces, tras un clic): mediana %.1f  máx %.1f ms | "
            "archivos aún abiertos al volver: %d\n",
            cierres.size(), percentil(cierres, 0.5), percentil(cierres, 1.0), retenidos);
    }

    // The display while a clip plays: shown, then hidden, for the same time each.
    SA& sa = registro.Ventana<SA>();
    Clic(form, motor, 0);
    sa.show();
    if (!QTest::qWaitForWindowExposed(&sa)) return 1;
    QTest::qWait(300);
    const Cuota visible = Medir(sa, 6000);
    sa.hide();
    const Cuota oculta = Medir(sa, 6000);
    std::printf(
        "espectro en pantalla: %.1f repintados/s | CPU del proceso %.2f %% de un núcleo con la "
        "ventana a la vista, %.2f %% con ella oculta: la pantalla cuesta %.2f %%\n",
        visible.repintadosS, visible.cpu, oculta.cpu, visible.cpu - oculta.cpu);

    registro.DescargarTodas();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    InstalarVistaPrevia(nullptr);
    fs::remove_all(carpeta);
    return 0;
}
