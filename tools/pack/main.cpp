/*
 * Builds a pack from the command line, prints its faults and exits with 0 for none, 1 for faults
 * or 2 for wrong usage.
 */
#include <fmt/core.h>

#include "pack/Packer.h"

int main(int argc, char** argv) try {
    // The program's name and three paths make 4, and extras come in pairs.
    if (argc < 4 || argc % 2 != 0) {
        fmt::print(stderr, "Usage: tuskwatch-pack CONTENT OUTPUT CACHE [KEY FILE]...\n");
        return 2;
    }
    tuskwatch::PackRecipe recipe{.content = argv[1], .output = argv[2], .cache = argv[3]};
    for (int i = 4; i < argc; i += 2) recipe.extras[argv[i]] = argv[i + 1];

    const std::vector<std::string> faults = tuskwatch::BuildPack(recipe);
    for (const std::string& fault : faults) fmt::print(stderr, "error: {}\n", fault);
    return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
