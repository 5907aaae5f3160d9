#include "engine/platform/LogFile.h"

#include <cstdio>
#include <ctime>

#include <fmt/chrono.h>

namespace tuskwatch {

namespace {

/// An error that repeats every frame must not fill the disk.
constexpr size_t kMaxBytes = 4 << 20;

}  // namespace

void LogFile::Write(LogType type, std::string_view message) {
    if (_written == 0 || _written > kMaxBytes) {
        std::rename(_path.c_str(), (_path + ".old").c_str());
        _file = std::ofstream(_path);
        _written = 0;
    }
    const std::string line =
        fmt::format("{:%F %T} {}: {}\n", fmt::localtime(std::time(nullptr)), NameOf(type), message);
    _written += line.size();
    _file.clear();
    _file << line << std::flush;
    if (type != LogType::Log) std::fputs(line.c_str(), stderr);
}

}  // namespace tuskwatch
