// The fuzz targets without libFuzzer: runs one target over every file of the folders given,
// so that the normal test suite keeps checking its properties on the committed inputs.
//   repetir_<objetivo> <carpeta o archivo>...

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/comprobar.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::vector<fs::path> entradas;
    for (int i = 1; i < argc; ++i) {
        const fs::path p = argv[i];
        if (fs::is_directory(p)) {
            for (const auto& e : fs::directory_iterator(p)) {
                if (e.is_regular_file()) entradas.push_back(e.path());
            }
        } else if (fs::is_regular_file(p)) {
            entradas.push_back(p);
        }
        // A folder that does not exist (no regression input yet) is simply empty.
    }
    std::sort(entradas.begin(), entradas.end());
    for (const auto& p : entradas) {
        std::ifstream f(p, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(f), {}};
        std::printf("%s (%zu bytes)\n", p.string().c_str(), bytes.size());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    // An empty run would prove nothing: the seeds must be there.
    if (entradas.empty()) {
        std::fprintf(stderr, "no input found\n");
        return 1;
    }
    std::printf("%zu inputs, every property holds\n", entradas.size());
    return 0;
}
