#pragma once
// A drive-letter path as Windows reads it when it opens the file: a project may spell the
// same file in several ways, and every spelling must protect that file.

#include <string>
#include <string_view>

namespace tarvel {

// "d:\P\Sub\..\\toma.wav. " -> "D:\P\toma.wav": "." and ".." steps resolved (never above the
// drive's root), runs of separators ("\" or "/") folded into one "\", the dots and spaces
// that end a name dropped (a name left empty goes), the drive letter in upper case. Letter
// case of the names is kept. A text that does not start "<letter>:\" is returned unchanged.
std::string NormalizarRuta(std::string_view ruta);
// The same into `normal`, whose storage is reused: for lists of hundreds of thousands of
// lines, where an allocation per line would cost more than the work.
void NormalizarRuta(std::string_view ruta, std::string& normal);

}  // namespace tarvel
