// Without libFuzzer, a target runs the inputs that it is given once each: the files named and those in the folders
// named. `--seeds FOLDER` writes its starting inputs instead.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Fuzz.h"
#include "engine/storage/Files.h"

int main(int argc, char** argv) {
    using namespace tuskwatch;
    if (argc == 3 && std::strcmp(argv[1], "--seeds") == 0) {
        fuzz::WriteSeeds(argv[2]);
        return 0;
    }
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (std::filesystem::is_directory(argv[i])) {
            for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
                if (entry.is_regular_file()) inputs.push_back(entry.path());
            }
        } else {
            inputs.emplace_back(argv[i]);
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s --seeds FOLDER | INPUT...\n", argv[0]);
        return 2;
    }
    std::ranges::sort(inputs);
    for (const std::filesystem::path& path : inputs) {
        const std::optional<std::string> bytes = Files::Read(path);
        if (!bytes) {
            std::fprintf(stderr, "%s cannot be read\n", path.c_str());
            return 1;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
    }
    std::printf("%zu inputs ran\n", inputs.size());
    return 0;
}
