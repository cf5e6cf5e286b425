// Runs a fuzz target's harness over files and folders of inputs, as ctest does with the
// checked-in corpus in builds without libFuzzer. Prints each input before running it, so a
// failure names the file.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void abspielen(const std::filesystem::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    const std::vector<char> inhalt((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
    std::fprintf(stderr, "%s (%zu bytes)\n", datei.c_str(), inhalt.size());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhalt.data()), inhalt.size());
}

}  // namespace

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    int gelaufen = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path pfad(argv[i]);
        std::vector<std::filesystem::path> dateien;
        if (std::filesystem::is_directory(pfad)) {
            for (const auto& e : std::filesystem::directory_iterator(pfad))
                if (e.is_regular_file()) dateien.push_back(e.path());
        } else {
            dateien.push_back(pfad);
        }
        std::sort(dateien.begin(), dateien.end());
        for (const auto& d : dateien) {
            abspielen(d);
            ++gelaufen;
        }
    }
    std::fprintf(stderr, "%d inputs run\n", gelaufen);
    return gelaufen > 0 ? 0 : 1;
}
