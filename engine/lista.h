#pragma once
// A list of lines as the analysis and the deletion run hold them: Windows-1252 byte strings,
// paths as drive-letter paths.

#include <string>
#include <vector>

namespace tarvel {

using Lista = std::vector<std::string>;

}  // namespace tarvel
