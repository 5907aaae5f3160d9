// The file store: a file of the store as it may be found on disk, and keys as callers may give them.
//
// The first byte says what the rest is. 0: a file, which is either refused or read as the one text that writes exactly
// those bytes. 1: a text to store, which comes back as it was unless it is no UTF-8. 2: a key, which names a file in
// the store's folder or is refused.

#include <utf8cpp/utf8.h>

#include "Fuzz.h"
#include "core/storage/BinaryStorageUtils.h"
#include "engine/storage/Files.h"

namespace tuskwatch {
namespace {

using namespace BinaryStorageUtils;

enum Mode : char { kReadFile, kStoreText, kUseKey };

constexpr std::string_view kEntry = "entry";

Runtime& TheRuntime() {
    static const std::unique_ptr<Runtime> runtime = fuzz::MakeRuntime(fuzz::Scratch());
    return *runtime;
}

std::filesystem::path Folder() {
    return fuzz::Scratch() / kFolder;
}

std::string StoredBytes(std::string_view key) {
    return Files::Read(Folder() / key).value();
}

std::string Input(Mode mode, std::string_view rest) {
    return static_cast<char>(mode) + std::string(rest);
}

void CheckFile(std::string_view bytes, std::string_view input) {
    std::filesystem::create_directories(Folder());
    Files::Replace(Folder() / kEntry, bytes);
    std::string text;
    try {
        text = GetString(kEntry);
    } catch (const std::invalid_argument&) {
        return;
    }
    fuzz::Expect(utf8::is_valid(text.begin(), text.end()), "A stored text read back is no UTF-8.", input);
    SetString(kEntry, text);
    fuzz::Expect(StoredBytes(kEntry) == bytes, "A file was read as a text that is written otherwise.", input);
}

void CheckText(const std::string& text, std::string_view input) {
    try {
        SetString(kEntry, text);
    } catch (const std::invalid_argument&) {
        fuzz::Expect(!utf8::is_valid(text.begin(), text.end()), "A UTF-8 text was refused.", input);
        return;
    }
    fuzz::Expect(GetString(kEntry, "none") == text, "A stored text came back changed.", input);
}

void CheckKey(const std::string& key, std::string_view input) {
    try {
        SetString(key, "x");
    } catch (const std::invalid_argument&) {
        return;
    } catch (const std::system_error&) {
        return;  // such as a name too long for the file system
    }
    const std::filesystem::path written = Folder() / key;
    fuzz::Expect(written.parent_path() == Folder() && std::filesystem::is_regular_file(written),
                 "A key named a file outside the store's folder.", input);
    fuzz::Expect(GetString(key) == "x", "A key read another file than it wrote.", input);
    std::filesystem::remove(written);
}

}  // namespace

void fuzz::WriteSeeds(const std::filesystem::path& folder) {
    TheRuntime();
    const std::string longText(300, 'w');
    for (const auto& [name, text] :
         {std::pair{"empty", ""}, {"short", "a plain text"}, {"unicode", "Tüsk wätch ✓"}, {"long", longText.c_str()}}) {
        SetString(kEntry, text);
        WriteSeed(folder, fmt::format("file-{}", name), Input(kReadFile, StoredBytes(kEntry)));
        WriteSeed(folder, fmt::format("text-{}", name), Input(kStoreText, text));
    }
    for (const auto& [name, key] :
         {std::pair{"plain", "settings"}, {"dotted", "a.b"}, {"parent", ".."}, {"path", "a/b"}}) {
        WriteSeed(folder, fmt::format("key-{}", name), Input(kUseKey, key));
    }
}

}  // namespace tuskwatch

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tuskwatch;
    if (size == 0) return 0;
    TheRuntime();
    const std::string_view input = fuzz::Bytes(data, size);
    const std::string rest(input.substr(1));
    switch (data[0] % 3) {
        case kReadFile: CheckFile(rest, input); break;
        case kStoreText: CheckText(rest, input); break;
        default: CheckKey(rest, input); break;
    }
    return 0;
}
