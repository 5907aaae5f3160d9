#include "core/storage/BinaryStorageUtils.h"

#include <filesystem>

#include <utf8cpp/utf8.h>

#include "engine/scene/Runtime.h"
#include "engine/storage/Files.h"

namespace tuskwatch::BinaryStorageUtils {

namespace {

using namespace std::string_view_literals;

/// The stream's header, then the type and the id of its one string record.
constexpr std::string_view kHead = "\x00\x01\0\0\0\xff\xff\xff\xff\x01\0\0\0\0\0\0\0\x06\x01\0\0\0"sv;
constexpr char kMessageEnd = '\x0b';

/// A folder of its own, so that no key can name the save, its key or the log beside it.
std::filesystem::path Folder() {
    return std::filesystem::path(Runtime::Current().GetDevice().home) / kFolder;
}

std::filesystem::path PathOf(std::string_view key) {
    const bool plain =
        !key.empty() && key != "." && key != ".." && key.find_first_of("/\\\0"sv) == std::string_view::npos;
    if (!plain) throw std::invalid_argument(fmt::format("\"{}\" is not a plain file name", key));
    return Folder() / key;
}

/// The length is written 7 bits to a byte, lowest first; a set top bit says that more follow.
std::string Encode(std::string_view text) {
    std::string record(kHead);
    size_t length = text.size();
    for (; length >= 0x80; length >>= 7) record += static_cast<char>(length | 0x80);
    record += static_cast<char>(length);
    record += text;
    return record += kMessageEnd;
}

/// A file is well-formed when it is exactly what writing its text would give.
std::optional<std::string> Decode(std::string_view record) {
    size_t start = kHead.size();
    while (start < record.size() && (record[start] & 0x80)) ++start;
    if (++start >= record.size()) return std::nullopt;
    const std::string text(record.substr(start, record.size() - start - 1));
    if (Encode(text) != record || !utf8::is_valid(text.begin(), text.end())) return std::nullopt;
    return text;
}

}  // namespace

void SetString(std::string_view key, std::string_view data) {
    if (!utf8::is_valid(data.begin(), data.end())) throw std::invalid_argument("the text is not UTF-8");
    const std::filesystem::path path = PathOf(key);
    std::filesystem::create_directories(path.parent_path());
    Files::Replace(path, Encode(data));
}

std::string GetString(std::string_view key, std::string_view defaultData) {
    const std::string path = PathOf(key);
    if (!std::filesystem::exists(path)) return std::string(defaultData);
    const std::optional<std::string> record = Files::Read(path);
    if (!record) throw std::runtime_error(path + " cannot be read");
    const std::optional<std::string> text = Decode(*record);
    if (!text) throw std::invalid_argument(path + " holds no string record");
    return *text;
}

}  // namespace tuskwatch::BinaryStorageUtils
