#pragma once
// The main window: where an analysis starts and ends. It holds the shared state of the
// analysis (Analisis), shows the four numbered lists with their captions, the status box, the
// banner, the progress bar and the clock, and runs the engine's workflows from its handlers.
// It does no analysis of its own: it gathers the user's choice and runs the engine's workflow
// on a thread of its own (AnalisisEnHilo), mirroring what the workflow shows as it comes, and
// its state once it ends. One workflow at a time: the window's Fase says whether one runs.
//
// The windows built around it reach it through InterfazPrincipal (mainwin/form1_interfaz.h):
// the state and the file system, the status box, the path strip, where it stands. Its
// controls keep the names the program gives them.

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QStringListModel>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/contexto.h"
#include "engine/sistema_archivos_nativo.h"
#include "mainwin/analisis_en_hilo.h"
#include "mainwin/form1_interfaz.h"
#include "mainwin/pantalla_form1.h"
#include "shell/boton.h"
#include "shell/controles.h"
#include "shell/estado_reproduccion.h"
#include "shell/modelo_lista.h"
#include "shell/registro_ventanas.h"
#include "shell/ventana_piel.h"

namespace tarvel {

class SelectorIdioma;

class Form1 : public VentanaPiel, public InterfazPrincipal {
    Q_OBJECT
public:
    // The drive map decides which drive letter each native path belongs to. It is read again
    // for each open and drop, so a drive mapped while the program runs is known; the program
    // reads the system's, a test gives its own (a fixed map, or a reader of its own).
    explicit Form1(RegistroVentanas& registro,
                   std::function<MapaUnidades()> leerMapa = &MapaUnidades::delSistema);
    Form1(RegistroVentanas& registro, MapaUnidades mapa);
    ~Form1() override;

    // --- The shared state and what the engine works on ---
    Analisis& analisis() override { return analisis_; }
    // The lists' captions as the steps of the workflows left them.
    const VistaAnalisis& presentada() const { return presentada_; }
    // Through the map of the latest open or drop. Each map's file system lives as long as the
    // window, so a reference taken before a later open never dangles.
    SistemaArchivosNativo& fs() override { return *fs_; }
    Contexto contexto() override { return {analisis_, *fs_, pantalla_}; }
    SistemaArchivosNativo& ArchivosDeRevision() override;
    QWidget& ventana() override { return *this; }
    RegistroVentanas& registro() { return registro_; }

    // --- Routines the other windows call ---
    // The status box: kind 1 progress, 2 information, 3 warning, any other keeps the colour.
    void Alerta(int color, const QString& texto, bool visible) override;
    // The path strip: shows `texto`, or flips the strip when it already shows that text.
    void MostrarRuta(const QString& texto) override;
    // The path strip hidden; or shown with lines of its own (two fit), until it is clicked.
    void OcultarRuta() override;
    // What the preview windows show here of the player: picture `k` of its state (0 playing,
    // 1 paused, 2 stopped), its volume in dB; and whether it opens by itself on a click.
    void EstadoPlayer(EstadoReproduccion estado);
    void TextoVolumen(const QString& texto);
    bool PlayerAutomatico() const override;
    void EnfocarLista(const Lista& lista) override;
    void EspacioAtendido() override { EspacioPulsado = false; }
    void OcultarDescodificado() override;  // the decoding box TextDecode
    void MostrarLineas(const QStringList& lineas) override;
    QString ProyectoSeleccionado() const override;
    void RepetirAnalisis() override;
    // The volume bar: `valor` 0 to 90 gives a bar 3.2 pixels per step up from its base line.
    void VuMe(int valor);
    // Shows Analisis in the controls now: after a window changed Analisis outside a workflow.
    void Reflejar() override;
    // Fits the scroll width of the list view that shows `lista` (lists 1 to 4).
    void AjustarAnchoLista(const Lista& lista);
    // The list view that shows `lista`, or nullptr for a list this window does not show.
    QListView* VistaDe(const Lista& lista);

    // Opens the project at the native path `nativo` as the choice of the open dialog would be
    // opened (the program's file argument): a path that no drive letter leads to is a warning
    // in the status box; nothing happens while an analysis runs.
    void AbrirProyectoDe(const QString& nativo);

    // An analysis runs, or is cancelled and still ending, or one is about to start.
    bool Ocupada() const override;

    // Called on the window's thread at each snapshot of a running analysis, once it is shown.
    void AlCeder(std::function<void()> accion) { alCeder_ = std::move(accion); }
    // How often a running analysis sends the window what it shows: at most once per `ms`.
    // 0: at every yield, the analysis waiting at each until the window has shown it and
    // called AlCeder's action.
    void IntervaloCeder(int ms) { hilo_.intervaloMs = ms; }
    // The running analysis' own state, which the window gets at its end: to be read only
    // from AlCeder's action with an interval of 0, while the analysis waits.
    const Analisis* EstadoEnCurso() const { return hilo_.EstadoEnCurso(); }
    bool Descodificando() const override { return descodificando_; }
    // For the windows' tests: as if a workflow were reading projects now.
    void SimularDescodificacion(bool si) { descodificando_ = si; }

    // Raised by every Space pressed on the window; lowered by the key routine of lists 2 and 4.
    bool EspacioPulsado = false;
    // The text the path strip showed last.
    QString Zoom;

signals:
    // No analysis runs any longer, and none is about to start.
    void Libre();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    friend class PantallaForm1;

    void CrearControles();
    void NombrarControles();
    void EscucharReproductor();
    void Load();
    // Runs `flujo` on a thread of its own, then `despues` on the window's state. False, and
    // nothing runs, while another runs.
    bool Ejecutar(std::function<void(Contexto&)> flujo, std::function<void()> despues = {});
    void AlAvance(AnalisisEnHilo::Instante& instante);
    void AlTerminar(Analisis&& final, VistaAnalisis&& presentada, const std::vector<int>& ajustes);
    void AvisarSiLibre();
    void Reflejar(bool completo);
    void ColocarRotulos();

    QString CarpetaInicial();
    void AbrirFichero_Click();
    void AbrirElegido(const QString& elegido);
    void ListProyectos_Soltar(const QMimeData* datos);
    void ListProyectos_Click(const QModelIndex& indice);
    void ListProyectos_DblClick(const QModelIndex& indice);
    void cmdCancelar_Click();
    void cmdReset_Click();
    void Salir_Click();
    void TimerLap_Timer();
    void CheckToolTips_Click();
    void ImageInfoVip_Click();
    void About_Click();
    void TextDecode_Click();
    void TeclasVentana(const QKeyEvent& tecla);
    bool EventoLista(int numero, QEvent* evento);

    // The map read afresh, and the file system it gives (one per distinct map) made current;
    // the workflows started from here resolve through it.
    SistemaArchivosNativo& ArchivosDe(MapaUnidades mapa);
    void UsarArchivos(SistemaArchivosNativo& fs);

    // --- Controls: the program's names, also their objectName, by which the tests find them ---
    Button* AbrirFichero;
    QCheckBox* CheckSubPath;
    QCheckBox* CheckBAK;
    Button* cmdCancelar;
    Button* cmdReset;
    Button* Salir;
    Button* cmdSalir;
    Button* cmdMinimizar;
    Button* cmdPlayer;
    Button* cmdPerdidos;
    Button* CommandBorrado;
    QCheckBox* CheckPlayer;
    QCheckBox* CheckToolTips;
    EtiquetaClic* LabelAviso;
    CajaTexto* TextDecode;
    QProgressBar* XP_ProgressBar1;
    QLineEdit* TextLapsoTotal;
    QLineEdit* TimeDeco;
    QLabel* LabelD;
    std::array<QLabel*, 4> TextNum1;
    std::array<EtiquetaClic*, 2> LabelCount, LabelAdd, LabelCheck, LabelErase;
    QListView* ListVip;         // 1
    QListView* ListUtilizados;  // 2
    QListView* ListProyectos;   // 3
    QListView* ListBorrar;      // 4
    QListView* ListPath;
    CajaTexto* ListProyectosInfo;
    EtiquetaClic* ImageInfoVip;
    EtiquetaClic* RecuperaBorrados;
    EtiquetaClic* About;
    EtiquetaClic* IndiceUnidades;           // opens UnidadesIndice
    EtiquetaClic* UsadosOtros;              // opens UsadosPorOtros
    SelectorIdioma* IdiomaPrograma;         // the language of the next start
    QLabel* Label1;                         // "Estado del Player"
    std::array<QLabel*, 3> ImagePlayPauSt;  // 0 playing, 1 paused, 2 stopped
    QLabel* LabelVol;
    QFrame* ShapeVol;
    QTimer TimerLap;

    // The last analysis as the person asked for it, to be made again after a deletion or a
    // restore.
    struct UltimoAnalisis {
        enum class Tipo { ninguno, abrir, soltar } tipo = Tipo::ninguno;
        std::string proyecto;            // opened
        std::vector<std::string> items;  // dropped
        std::string elegido;             // read into list 1 since by a double-click on list 3
        SistemaArchivosNativo* fs = nullptr;
        bool subcarpetas = false;
        bool bak = false;
    };
    void Recordar(UltimoAnalisis::Tipo tipo, SistemaArchivosNativo& fs);

    RegistroVentanas& registro_;
    Analisis analisis_;
    VistaAnalisis presentada_;
    bool descodificando_ = false;  // the running workflow reads projects into the lists
    bool cancelado_ = false;       // the last workflow was cancelled
    UltimoAnalisis ultimo_;
    bool repeticionPendiente_ = false;
    std::function<MapaUnidades()> leerMapa_;
    std::vector<
        std::pair<std::shared_ptr<const MapaUnidades>, std::unique_ptr<SistemaArchivosNativo>>>
        sistemas_;
    SistemaArchivosNativo* fs_ = nullptr;
    PantallaForm1 pantalla_;
    // Whether a workflow runs: the window's own answer, whatever the state it mirrors says.
    enum class Fase { libre, analizando, cancelando } fase_ = Fase::libre;
    bool resetPendiente_ = false;    // a reset clicked while a workflow ran: at its end
    int arranquesPendientes_ = 0;    // workflows queued to start from the event loop
    std::function<void()> despues_;  // what follows the running workflow
    std::function<void()> alCeder_;
    std::array<ModeloLista*, 4> modelos_{};
    QStringListModel* modeloRuta_ = nullptr;
    std::array<QString, 4> tooltipsListas_;  // saved at load: lists 1, 3, 2, 4
    const QEvent* ultimaTecla_ = nullptr;
    // Last: a running workflow is stopped and joined before the state and file systems go.
    AnalisisEnHilo hilo_;
};

}  // namespace tarvel
