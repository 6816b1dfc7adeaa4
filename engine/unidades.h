#pragma once
// The drive map: projects name their files by drive letter (D:\Sesiones\Tema.vip). On Linux
// a letter resolves as the user's Wine prefix resolves it, Z: being the file-system root when
// nothing else maps it; on Windows a letter is the drive itself. Everything else in the program
// sees only drive-letter paths.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// What GetDriveTypeW answers for a letter.
enum class TipoUnidad { ninguna, extraible, fija, remota, optica, ramdisk };

class MapaUnidades {
public:
    // Linux: the letters of the Wine prefix (its dosdevices links), plus Z: as "/" when
    // unmapped. Windows: the system's drives, each letter its own root, with their kinds.
    static MapaUnidades delSistema();

    // Letters compare without case; a given root replaces what the letter had.
    void asignar(char letra, std::filesystem::path raiz, TipoUnidad tipo = TipoUnidad::fija);

    std::optional<std::filesystem::path> raiz(char letra) const;
    TipoUnidad tipo(char letra) const;
    // Mapped letters, upper case, A to Z.
    std::vector<char> letras() const;

    // "D:\a\b.wav" -> <root of D>/a/b.wav, with each name converted from Windows-1252.
    // Nothing for a path that is not "<letter>:\..." or whose letter is not mapped.
    // Letter case of the names is kept; finding another case is the file system's job.
    std::optional<std::filesystem::path> aNativo(std::string_view rutaDos) const;

    // The reverse, through the mapped root that holds the path most closely, both taken as
    // real paths (links resolved), so a path reached through a link still gets its drive.
    // Nothing when no root holds it or a name cannot be written in Windows-1252.
    std::optional<std::string> aDos(const std::filesystem::path& nativo) const;

    // Two maps are equal when every letter leads to the same root with the same kind.
    bool operator==(const MapaUnidades&) const = default;

private:
    struct Unidad {
        std::filesystem::path raiz;
        TipoUnidad tipo = TipoUnidad::ninguna;
        bool operator==(const Unidad&) const = default;
    };
    std::array<std::optional<Unidad>, 26> unidades_;
};

// "D:\Sesiones\Tema.vip" -> 'D'; 0 when the path does not start with a letter and ":".
char letraDe(std::string_view rutaDos);

}  // namespace tarvel
