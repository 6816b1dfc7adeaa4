/*
 * Compile-time rectangles for placing controls: NuevoBoton(padre, zona, …) uses only a rectangle's
 * top-left corner, while NuevaCasilla and NuevaLista take the whole of it. Several names in a
 * window share one rectangle exactly, such as ListProyectos and ListProyectosInfo, or cmdHecho and
 * Salir in paraborrar, so those controls cover each other entirely.
 */
#pragma once
// Written by assets/generar.py from the regions the skins are drawn for: edit the script,
// not this file. One namespace per window, named after its skin; a rectangle per control in
// logical pixels from the window's top-left corner, under the program's name for it. An
// indexed control whose members lie on different spots is an array; one whose members share
// a spot is a single rectangle.

#include <QRect>

namespace tarvel::regiones {

// ventanas/form1.svg, 1000 × 720
namespace form1 {
// Spans x 970 to 989, leaving a 10 px margin to the right edge of the 1000-wide skin, the same as
// its top margin.
inline constexpr QRect cmdSalir{970, 10, 20, 20};
// Ends at x 963, six pixels left of cmdSalir; the other windows that have both a cmdMinimizar and
// a close rectangle keep the same 26 px pitch.
inline constexpr QRect cmdMinimizar{944, 10, 20, 20};
inline constexpr QRect AbrirFichero{24, 59, 40, 32};
// Rows 55 to 74; CheckBAK below starts at 76, so the two boxes leave a one-pixel gap and together
// frame the 32 px buttons at y 59 to 90.
inline constexpr QRect CheckSubPath{74, 55, 170, 20};
inline constexpr QRect CheckBAK{74, 76, 170, 20};
inline constexpr QRect cmdReset{264, 59, 40, 32};
inline constexpr QRect cmdCancelar{312, 59, 40, 32};
inline constexpr QRect cmdPlayer{376, 59, 40, 32};
inline constexpr QRect CheckPlayer{426, 55, 176, 20};
inline constexpr QRect CheckToolTips{426, 76, 176, 20};
inline constexpr QRect TextDecode{622, 58, 354, 34};
// Two 234 px halves, 16 to 249 and 254 to 487, above ListVip (x 18 to 485); LabelAdd, LabelCheck
// and LabelErase split over their lists the same way.
inline constexpr QRect LabelCount[] = {
    QRect{16, 108, 234, 20},
    QRect{254, 108, 234, 20},
};
inline constexpr QRect ListVip{18, 132, 468, 194};
inline constexpr QRect LabelAdd[] = {
    QRect{500, 108, 234, 20},
    QRect{738, 108, 234, 20},
};
inline constexpr QRect ListUtilizados{502, 132, 468, 194};
inline constexpr QRect LabelCheck[] = {
    QRect{16, 384, 234, 20},
    QRect{254, 384, 234, 20},
};
inline constexpr QRect ListProyectos{18, 408, 468, 194};
inline constexpr QRect LabelErase[] = {
    QRect{500, 384, 234, 20},
    QRect{738, 384, 234, 20},
};
inline constexpr QRect ListBorrar{502, 408, 468, 194};
inline constexpr QRect ListProyectosInfo{18, 408, 468, 194};
// Shares its rectangle with ListPath, in the band between the upper lists, which end at y 325 (132
// + 194 − 1), and the labels at y 384.
inline constexpr QRect LabelAviso{16, 334, 956, 45};
inline constexpr QRect ListPath{16, 334, 956, 45};
inline constexpr QRect ImageInfoVip{16, 612, 22, 22};
inline constexpr QRect XP_ProgressBar1{50, 614, 920, 20};
inline constexpr QRect TextLapsoTotal{26, 662, 92, 24};
inline constexpr QRect TimeDeco{134, 662, 92, 24};
inline constexpr QRect LabelD{120, 646, 120, 14};
inline constexpr QRect Label1{256, 650, 120, 16};
// Where the picture numbered by ImagenDeEstado goes; paraborrar keeps one of the same 20 × 20 size
// at its bottom-left.
inline constexpr QRect ImagePlayPauSt{260, 672, 20, 20};
inline constexpr QRect RecuperaBorrados{404, 654, 150, 18};
inline constexpr QRect About{404, 680, 150, 18};
inline constexpr QRect IndiceUnidades{684, 654, 200, 18};
inline constexpr QRect UsadosOtros{684, 680, 200, 18};
inline constexpr QRect cmdPerdidos{580, 661, 40, 32};
inline constexpr QRect CommandBorrado{628, 661, 40, 32};
inline constexpr QRect Salir{920, 661, 40, 32};
inline constexpr QRect LabelVol{976, 380, 20, 24};
// A strip 8 px wide from y 407 to 694, under LabelVol; playlist, sa and paraborrar keep strips of
// the same width near their right edge.
inline constexpr QRect ShapeVol{982, 407, 8, 288};
}  // namespace form1

// ventanas/acerca.svg, 380 × 236
namespace acerca {
// Three rows 19 px tall with no gap: 162, 181 = 162 + 19 and 200 = 181 + 19, the last ending at y
// 218.
inline constexpr QRect Etiquetas[] = {
    QRect{24, 162, 332, 19},
    QRect{24, 181, 332, 19},
    QRect{24, 200, 332, 19},
};
inline constexpr QRect cmdSalir{344, 44, 20, 20};
}  // namespace acerca

// ventanas/player.svg, 400 × 94
namespace player {
inline constexpr QRect PictureLD{12, 10, 106, 22};
inline constexpr QRect LabelDisplay{12, 10, 106, 22};
inline constexpr QRect Picture1{122, 10, 52, 22};
inline constexpr QRect LabelTime{122, 10, 52, 22};
inline constexpr QRect Picture2{178, 10, 62, 22};
inline constexpr QRect LabelVol{178, 10, 62, 22};
inline constexpr QRect mp3Baud{244, 10, 68, 22};
inline constexpr QRect Close{370, 10, 20, 20};
inline constexpr QRect cmdMinimizar{344, 10, 20, 20};
inline constexpr QRect SliderTime{12, 42, 200, 14};
inline constexpr QRect SliderVol{232, 42, 156, 14};
// Members 0 and 1 share one spot and member 2 sits 36 px to the right; since not all members share
// a spot it is an array, indexed by member.
inline constexpr QRect Control[] = {
    QRect{10, 63, 32, 26},
    QRect{10, 63, 32, 26},
    QRect{46, 63, 32, 26},
};
// Open, PL, SAtoggle1 and Info follow at the same 36 px pitch (92, 128, 164, 200), each 32 × 26
// like Control.
inline constexpr QRect Open{92, 63, 32, 26};
inline constexpr QRect PL{128, 63, 32, 26};
inline constexpr QRect SAtoggle1{164, 63, 32, 26};
inline constexpr QRect Info{200, 63, 32, 26};
}  // namespace player

// ventanas/playlist.svg, 268 × 300
namespace playlist {
inline constexpr QRect Label1{28, 5, 90, 18};
inline constexpr QRect Close{238, 4, 20, 20};
inline constexpr QRect cmdMinimizar{212, 4, 20, 20};
inline constexpr QRect ListFiles{10, 38, 228, 200};
// Lies wholly inside ListFiles: x 12 to 235 and y 60 to 209, against 10 to 237 and 38 to 237.
inline constexpr QRect TextInfo{12, 60, 224, 150};
inline constexpr QRect ShapeVol{249, 90, 8, 180};
inline constexpr QRect Files{12, 245, 126, 16};
inline constexpr QRect LabelNvip{146, 245, 90, 16};
inline constexpr QRect Image{8, 268, 20, 20};
inline constexpr QRect CheckToolTips{34, 267, 206, 20};
}  // namespace playlist

// ventanas/infofile.svg, 344 × 160
namespace infofile {
inline constexpr QRect cmdSalir{314, 3, 20, 20};
inline constexpr QRect ImageInfo{12, 38, 36, 36};
inline constexpr QRect TextInfo{58, 36, 274, 112};
}  // namespace infofile

// ventanas/sa.svg, 400 × 336
namespace sa {
inline constexpr QRect Label1{30, 6, 130, 18};
inline constexpr QRect Picture1{250, 6, 66, 18};
inline constexpr QRect LabelTime{250, 6, 66, 18};
inline constexpr QRect Close{370, 5, 20, 20};
inline constexpr QRect cmdMinimizar{344, 5, 20, 20};
inline constexpr QRect WindowsMediaPlayer{12, 40, 354, 284};
inline constexpr QRect ShapeVol{378, 50, 8, 270};
}  // namespace sa

// ventanas/bacup.svg, 440 × 260
namespace bacup {
inline constexpr QRect cmdSalir{410, 5, 20, 20};
inline constexpr QRect cmdMinimizar{384, 5, 20, 20};
inline constexpr QRect CheckBorrar{24, 46, 392, 20};
inline constexpr QRect CheckBackup{24, 70, 392, 20};
inline constexpr QRect CheckRuta{24, 94, 392, 20};
inline constexpr QRect CheckBorraAsociados{24, 118, 262, 20};
inline constexpr QRect ImageInfoVip{290, 118, 20, 20};
// Spans x 27 to 326 and y 57 to 226, over all four check boxes as well as LabelInfo and XP_Bar.
inline constexpr QRect AvisoAsociados{27, 57, 300, 170};
inline constexpr QRect LabelInfo{12, 154, 416, 20};
inline constexpr QRect XP_Bar{33, 180, 374, 18};
inline constexpr QRect cmdBorrar{340, 216, 40, 32};
inline constexpr QRect Salir{388, 216, 40, 32};
}  // namespace bacup

// ventanas/paraborrar.svg, 800 × 520
namespace paraborrar {
inline constexpr QRect cmdSalir{770, 5, 20, 20};
inline constexpr QRect cmdMinimizar{744, 5, 20, 20};
inline constexpr QRect LabelErase{14, 38, 640, 18};
inline constexpr QRect LabelTamano{470, 38, 280, 18};
inline constexpr QRect ListBorrar{14, 62, 736, 332};
// Same left edge, top and height as ListBorrar but only 22 px wide, so it covers the list's
// leftmost strip, x 14 to 35.
inline constexpr QRect ListStatus{14, 62, 22, 332};
// AvisoSound, AvisoBorrado and TextAviso are one 380 × 150 rectangle over the middle of
// ListBorrar.
inline constexpr QRect AvisoSound{200, 200, 380, 150};
inline constexpr QRect AvisoBorrado{200, 200, 380, 150};
inline constexpr QRect TextAviso{200, 200, 380, 150};
inline constexpr QRect LabelVol{760, 166, 20, 14};
inline constexpr QRect ShapeVol{766, 190, 8, 270};
inline constexpr QRect Label1{14, 402, 740, 20};
inline constexpr QRect CheckAudio{22, 431, 250, 20};
inline constexpr QRect ImageInfoSound{276, 431, 20, 20};
inline constexpr QRect CheckBorrado{22, 453, 290, 20};
inline constexpr QRect ImageInfoVip{316, 453, 20, 20};
inline constexpr QRect LabelAsociados{358, 431, 384, 18};
inline constexpr QRect TextSound{358, 454, 384, 20};
inline constexpr QRect ImagePlayPauSt{16, 488, 20, 20};
inline constexpr QRect cmdHecho{748, 482, 40, 32};
inline constexpr QRect Salir{748, 482, 40, 32};
}  // namespace paraborrar

// ventanas/carpeta.svg, 400 × 300
namespace carpeta {
inline constexpr QRect cmdSalir{370, 5, 20, 20};
inline constexpr QRect ListDrive{14, 58, 126, 190};
inline constexpr QRect TextCarpeta{158, 58, 228, 24};
inline constexpr QRect Aviso{156, 94, 232, 44};
// Spans x 39 to 338 and y 93 to 242, so it overlaps both ListDrive and Aviso.
inline constexpr QRect AvisoBack{39, 93, 300, 150};
inline constexpr QRect ImageInfoVip{156, 262, 20, 20};
inline constexpr QRect cmdCarpeta{348, 256, 40, 32};
}  // namespace carpeta

// ventanas/unidades.svg, 320 × 300
namespace unidades {
inline constexpr QRect cmdSalir{290, 5, 20, 20};
inline constexpr QRect ListUnidades{14, 58, 126, 190};
inline constexpr QRect Aviso{154, 56, 154, 188};
inline constexpr QRect cmdAceptar{268, 256, 40, 32};
}  // namespace unidades

// ventanas/recuperar.svg, 680 × 440
namespace recuperar {
inline constexpr QRect Salir{650, 5, 20, 20};
inline constexpr QRect Label1{14, 38, 652, 18};
inline constexpr QRect ListRecuperar{14, 62, 652, 318};
inline constexpr QRect cmdOpen{12, 396, 40, 32};
inline constexpr QRect Command1{60, 396, 40, 32};
}  // namespace recuperar

// ventanas/perdidos.svg, 720 × 460
namespace perdidos {
inline constexpr QRect Salir{690, 5, 20, 20};
inline constexpr QRect Button2{664, 5, 20, 20};
inline constexpr QRect TextEncontrados{14, 38, 692, 18};
inline constexpr QRect ListPerdidos{14, 62, 692, 338};
inline constexpr QRect cmdLog{12, 416, 40, 32};
inline constexpr QRect cmdSalir{668, 416, 40, 32};
}  // namespace perdidos

// ventanas/usados.svg, 720 × 460
namespace usados {
inline constexpr QRect Salir{690, 5, 20, 20};
inline constexpr QRect TextEncontrados{14, 38, 692, 18};
// Ends at y 439 (62 + 378 − 1), taking the space that perdidos gives to its bottom buttons.
inline constexpr QRect ListUsados{14, 62, 692, 378};
}  // namespace usados

}  // namespace tarvel::regiones
