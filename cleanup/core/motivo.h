#pragma once
// Why a file operation failed, in the words the program's messages use, in the person's
// language (Windows-1252).

#include <string>
#include <system_error>

namespace tarvel {

std::string Motivo(std::error_code error);

}  // namespace tarvel
