// The system's drive map on Windows: every drive the system has, each letter its own root.

#include <windows.h>

#include "engine/unidades.h"

namespace tarvel {

namespace {

TipoUnidad tipoDe(UINT tipo) {
    switch (tipo) {
        case DRIVE_REMOVABLE:
            return TipoUnidad::extraible;
        case DRIVE_FIXED:
            return TipoUnidad::fija;
        case DRIVE_REMOTE:
            return TipoUnidad::remota;
        case DRIVE_CDROM:
            return TipoUnidad::optica;
        case DRIVE_RAMDISK:
            return TipoUnidad::ramdisk;
        default:
            return TipoUnidad::ninguna;
    }
}

}  // namespace

MapaUnidades MapaUnidades::delSistema() {
    MapaUnidades mapa;
    const DWORD letras = ::GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        if (!(letras & (DWORD(1) << i))) continue;
        const wchar_t raiz[] = {wchar_t(L'A' + i), L':', L'\\', L'\0'};
        const TipoUnidad tipo = tipoDe(::GetDriveTypeW(raiz));
        // A letter with no root behind it (DRIVE_NO_ROOT_DIR) is no drive to look in.
        if (tipo != TipoUnidad::ninguna)
            mapa.asignar(char('A' + i), std::filesystem::path(raiz), tipo);
    }
    return mapa;
}

}  // namespace tarvel
