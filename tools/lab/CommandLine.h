#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lab/Session.h"

namespace tuskwatch {

/// Words and `--name value` options, in any order. Each is taken once; mistakes raise `LabFailure`.
class CommandLine {
public:
    explicit CommandLine(std::span<char*> arguments);

    std::optional<std::string> TakeWord();
    std::optional<std::string> TakeOption(const std::string& name);
    std::optional<int> TakeNumber(const std::string& name, int min, int max);
    /// The options that every command shares.
    LabOptions TakeLabOptions(Settings settings);
    /// Refuses whatever was not taken.
    void Finish() const;

private:
    std::vector<std::string> _words;
    std::map<std::string, std::string> _options;
};

}  // namespace tuskwatch
