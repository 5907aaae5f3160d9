/*
 * Gives the fuzz programs their shared footing: a scratch folder, a runtime that lives in it, a
 * way to write seeds and a way to stop on a broken promise. The runtime's log callback leads to
 * the same abort as a failed check, so a fault that is merely logged also ends the run.
 */
#include "Fuzz.h"

#include <cstdio>
#include <cstdlib>

#include "engine/scene/Content.h"
#include "engine/storage/Files.h"

namespace tuskwatch::fuzz {

namespace {

/// Reads nothing: a reader that needs content brings its own.
class NoContent : public ContentSource {
public:
    bool Contains(std::string_view) const override { return false; }
    std::string Read(std::string_view key) const override {
        throw ContentError(fmt::format("there is no \"{}\"", key));
    }
    std::vector<std::string> Keys(std::string_view) const override { return {}; }
};

struct ScratchFolder {
    std::filesystem::path path;

    ScratchFolder() {
        const std::filesystem::path memory = "/dev/shm";
        std::string pattern =
            ((std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path()) /
             "tuskwatch-fuzz-XXXXXX")
                .string();
        // mkdtemp writes the name it chose over the X's in place, so the path is taken from the
        // pattern afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    ~ScratchFolder() {
        // With an error code the removal does not throw over a file system error, which in a
        // destructor would terminate the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

void Fail(std::string_view what, std::string_view input) {
    // A string_view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "%.*s\ninput: \"", static_cast<int>(what.size()), what.data());
    for (const unsigned char byte : input) {
        // Quotes and backslashes are escaped as well, so the printed text stays unambiguous: a"
        // prints as a\x22.
        if (byte >= ' ' && byte < 0x7f && byte != '"' && byte != '\\') {
            std::fputc(byte, stderr);
        } else {
            std::fprintf(stderr, "\\x%02x", byte);
        }
    }
    std::fputs("\"\n", stderr);
    // Abort runs no static destructors, so the scratch folder stays behind after a failure.
    std::abort();
}

const std::filesystem::path& Scratch() {
    static const ScratchFolder folder;
    return folder.path;
}

std::unique_ptr<Runtime> MakeRuntime(const std::filesystem::path& home, std::shared_ptr<ContentSource> content) {
    Device device;
    device.home = home;
    if (!content) content = std::make_shared<NoContent>();
    return std::make_unique<Runtime>(device, std::move(content), [](LogType type, std::string_view message) {
        // The callback does not know which input is running, so it reports an empty one.
        if (IsFault(type)) Fail(fmt::format("logged: {}", message), {});
    });
}

void WriteSeed(const std::filesystem::path& folder, std::string_view name, std::string_view bytes) {
    std::filesystem::create_directories(folder);
    Files::Replace(folder / name, bytes);
}

}  // namespace tuskwatch::fuzz
