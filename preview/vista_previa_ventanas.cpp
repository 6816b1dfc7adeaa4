#include "preview/vista_previa_ventanas.h"

#include "preview/acceso.h"
#include "preview/lineas.h"
#include "preview/reproductor.h"
#include "shell/acoples.h"
#include "shell/colocacion.h"
#include "shell/teclas.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

const Lista* LineasDe(InterfazPrincipal& form, int numero) {
    Analisis& e = form.analisis();
    switch (numero) {
        case 1:
            return &e.referenciasDelProyecto;
        case 2:
            return &e.referenciasUsadas;
        case 4:
            return &e.noUtilizados;
        default:
            return nullptr;
    }
}

}  // namespace

// --- What the main window and the review window ask of the player ---

void VistaPreviaVentanas::Detener() {
    Motor(registro_).stop();
}

void VistaPreviaVentanas::Vaciar() {
    // The cleanup windows empty the player before a deletion: the file must be let go when
    // this returns, which close() waits for and an empty URL does not.
    Motor(registro_).close();
}

EstadoReproduccion VistaPreviaVentanas::playState() const {
    return Motor(registro_).playState();
}

void VistaPreviaVentanas::Control_Click(int indice) {
    registro_.Ventana<Player>().Control_Click(indice);
}

void VistaPreviaVentanas::CambiarVolumen(int paso) {
    Player& player = registro_.Ventana<Player>();
    player.PonerVolumen(player.Volumen() + paso);
    player.Vol(player.Volumen());
}

void VistaPreviaVentanas::Cargar(const std::string& ruta) {
    Motor(registro_).setURL(ruta);
    // The display names the take the transport will play next, not the one before it.
    registro_.Ventana<Player>().MostrarTitulo();
}

int VistaPreviaVentanas::ValorVolumen() const {
    return registro_.Ventana<Player>().Volumen();
}

// --- The main window's lists ---

void VistaPreviaVentanas::ClicLista(InterfazPrincipal& form, int numero, int fila) {
    const Lista* lineas = LineasDe(form, numero);
    if (form.Descodificando() || !lineas) return;
    if (fila < 0 || std::size_t(fila) >= lineas->size()) return;
    const std::string entrada = (*lineas)[std::size_t(fila)];
    OcultarInfoFile();
    form.OcultarDescodificado();
    form.MostrarRuta(aQString(entrada));
    Reproductor& wmp = Motor(registro_);
    wmp.setURL({});
    const bool automatico = form.PlayerAutomatico();
    if (!Reproducible(entrada)) {
        if (automatico) MostrarPlayer(form, false);
        form.Alerta(3, Tr("VistaPrevia", " >>> AVISO <<<   Este archivo no es reproducible"), true);
        form.EnfocarLista(*lineas);
        return;
    }
    Player& player = registro_.Ventana<Player>();
    player.sFile = entrada;
    const std::string tipo = Terminacion(entrada, 3);
    if (tipo == "mp3") {
        player.InfoMp3(player.sFile);
    } else if (tipo == "wav") {
        player.InfoWav(player.sFile);
    }
    PlayList& playList = registro_.Ventana<PlayList>();
    if (Archivos(registro_).existeArchivo(entrada)) {
        // The play list holds the clicked file before the Player shows, so showing it starts
        // this file and not, for an instant, whatever the list held before.
        playList.Vaciar();
        playList.Anadir(entrada);
        if (automatico) MostrarPlayer(form, true);
        if (wmp.URL() != entrada) wmp.setURL(entrada);
    } else {
        playList.Vaciar();
        playList.Anadir(player.sFile);
        playList.BuscarUnidad(player.sFile, aQString(entrada));
        if (automatico) MostrarPlayer(form, true);
    }
    if (!wmp.URL().empty()) Atender(player, automatico);
    form.EnfocarLista(*lineas);
}

void VistaPreviaVentanas::Atender(Player& player, bool reproducir) {
    // Through the transport either way, so the faces, the time and the state pictures say
    // what the player holds. Without "Player automático" a click only chooses the take: it
    // waits at its start for Play, heard or not.
    player.MostrarTitulo();
    player.Control_Click(reproducir ? 0 : 2);
}

void VistaPreviaVentanas::PulsarLista(InterfazPrincipal& form, int numero, int boton) {
    const Lista* lineas = LineasDe(form, numero);
    if (!lineas || (numero == 1 && form.Descodificando())) return;
    form.OcultarDescodificado();
    if (boton != 2 || lineas->empty()) return;
    if (numero != 1) Motor(registro_).setURL({});
    PlayList& playList = registro_.Ventana<PlayList>();
    playList.Vaciar();
    for (const std::string& linea : *lineas) {
        if (CargableEnPlayList(linea)) playList.Anadir(linea);
    }
    playList.AjustarAncho();
    playList.ContarFiles();
    playList.move(registro_.Ventana<Player>().pos() + kPlayListDesdePlayer);
    playList.show();
    MostrarPlayer(form, true);
}

void VistaPreviaVentanas::MostrarPlayer(InterfazPrincipal& form, bool visible) {
    Player& player = registro_.Ventana<Player>();
    if (visible && player.isVisible()) return;
    PlayList& playList = registro_.Ventana<PlayList>();
    if (visible && !playList.Lineas().empty()) {
        Reproductor& wmp = Motor(registro_);
        if (wmp.URL().empty()) wmp.setURL(playList.Lineas().front());
        player.MostrarTitulo();
        player.Control_Click(0);
    }
    player.move(form.ventana().pos() + PixelesDeTwips(player.PosX, player.PosY));
    player.setVisible(visible);
    playList.setVisible(visible);
    if (visible) {
        playList.move(player.pos() + kPlayListDesdePlayer);
        registro_.SiCargada<InfoFile>([](InfoFile& w) { w.Acoplar(); });
        registro_.Ventana<SA>().Acoplar(player);
    } else {
        registro_.SiCargada<InfoFile>([](InfoFile& w) { w.hide(); });
        registro_.SiCargada<SA>([](SA& w) { w.hide(); });
    }
}

void VistaPreviaVentanas::TeclaLista(InterfazPrincipal& form, int numero, const QKeyEvent& tecla) {
    if (numero == 4 || (numero == 2 && !form.Descodificando())) {
        TeclasLista(form, CodigoTecla(tecla));
    }
}

void VistaPreviaVentanas::TeclasLista(InterfazPrincipal& form, int KeyCode) {
    form.OcultarRuta();
    if (KeyCode == kTeclaEspacio) {
        // The main window's own key handler has already played or paused.
        form.EspacioAtendido();
        return;
    }
    // The main window's handler has moved the volume a step too: here it moves a second.
    if (KeyCode == kTeclaMasTeclado) CambiarVolumen(1);
    if (KeyCode == kTeclaMenosTeclado) CambiarVolumen(-1);
    // Back to the main window, whose list keeps the focus it had.
    form.ventana().activateWindow();
}

// --- The main window's player buttons ---

void VistaPreviaVentanas::cmdPlayer_Click(InterfazPrincipal& form) {
    if (form.Descodificando()) return;
    Player& player = registro_.Ventana<Player>();
    if (player.isMinimized()) player.showNormal();
    player.setVisible(player.isHidden());
    if (player.isHidden()) {
        player.Control_Click(2);
        registro_.SiCargada<PlayList>([](PlayList& w) { w.hide(); });
        registro_.SiCargada<InfoFile>([](InfoFile& w) { w.hide(); });
        registro_.SiCargada<SA>([](SA& w) { w.hide(); });
        return;
    }
    player.Form_DblClick();
    if (!Motor(registro_).URL().empty()) {
        player.IzquierdaDisplay(100);
        player.MostrarTitulo();
        player.Control_Click(0);
    }
    SA* sa = registro_.Buscar<SA>();
    if (sa && sa->isVisible()) {
        sa->Form_DblClick();
        sa->activateWindow();
        sa->raise();
    }
    if (PlayList* lista = registro_.Buscar<PlayList>(); lista && lista->isVisible()) {
        lista->Form_DblClick();
        lista->activateWindow();
        if (sa) sa->raise();
    }
    if (InfoFile* info = registro_.Buscar<InfoFile>(); info && info->isVisible()) {
        if (!SeguirAcople(*info, player)) info->Acoplar();
        info->activateWindow();
        info->raise();
    }
}

void VistaPreviaVentanas::CheckPlayer_Click(InterfazPrincipal& form) {
    Player* player = registro_.Buscar<Player>();
    if (!player || player->PosX == 0) {
        registro_.Ventana<Player>().move(PixelesDeTwips(1700, 1800));
        return;
    }
    if (!form.analisis().referenciasDelProyecto.empty())
        MostrarPlayer(form, form.PlayerAutomatico());
}

}  // namespace tarvel
