#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Runtime.h"

// Each program here feeds one reader of outside bytes whatever it is given. A reader may refuse the bytes with the
// error that it documents; anything else that leaves it, and every broken promise, stops the program.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace tuskwatch::fuzz {

/// Writes the starting inputs into the folder, each made by the game's own writers.
void WriteSeeds(const std::filesystem::path& folder);

inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Reports the broken promise and aborts, so that the input is kept.
[[noreturn]] void Fail(std::string_view what, std::string_view input);
inline void Expect(bool kept, std::string_view what, std::string_view input) {
    if (!kept) Fail(what, input);
}

/// A folder of its own, in memory where the system has such a place, removed at exit.
const std::filesystem::path& Scratch();

/// A runtime whose home is `home` and whose content is `content`; any error logged is a failure.
std::unique_ptr<Runtime> MakeRuntime(const std::filesystem::path& home,
                                     std::shared_ptr<ContentSource> content = nullptr);

/// One starting input, under its name.
void WriteSeed(const std::filesystem::path& folder, std::string_view name, std::string_view bytes);

}  // namespace tuskwatch::fuzz
