#pragma once

#include <fstream>
#include <string>

#include "engine/base/Log.h"

namespace tuskwatch {

/// `tuskwatch.log` in the home: the lines of this run, with those of the last one beside it. It is made by the first
/// line, and warnings and errors go to standard error as well.
class LogFile {
public:
    explicit LogFile(const std::string& home) : _path(home + "/tuskwatch.log") {}
    void Write(LogType type, std::string_view message);

private:
    std::string _path;
    std::ofstream _file;
    size_t _written = 0;
};

}  // namespace tuskwatch
