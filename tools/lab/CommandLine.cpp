/*
 * Sorts the arguments into plain words and named options, then hands them out one at a time.
 * Taking something removes it, so whatever is left when Finish runs was not wanted by the command
 * and raises LabFailure. A command therefore has to do all its taking before it calls Finish.
 */
#include "lab/CommandLine.h"

#include <ctime>

#include <fmt/chrono.h>

#include "engine/base/Parse.h"

namespace tuskwatch {

namespace {

std::chrono::sys_seconds ParseMoment(const std::string& text) {
    std::tm fields{};
    strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    // Reads the fields as UTC and also normalises them in place, which the check below relies on:
    // 2027-02-31 turns into 2027-03-03 and no longer matches the text. Formatting before this call
    // would let such a date through.
    const std::time_t moment = timegm(&fields);
    // Writing it back shows up whatever was left out or does not exist, such as 31 February.
    if (fmt::format("{:%Y-%m-%dT%H:%M:%S}", fields) != text) throw LabFailure("--now takes 2027-01-03T09:00:00.");
    return std::chrono::sys_seconds(std::chrono::seconds(moment));
}

}  // namespace

CommandLine::CommandLine(std::span<char*> arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        if (!argument.starts_with("--")) {
            _words.push_back(argument);
        } else {
            // An option takes the next argument as its value whatever it looks like, even one that
            // starts with "--". The last argument has nothing after it and gets an empty value.
            // When a name is repeated, the later value wins.
            _options[argument] = ++i < arguments.size() ? arguments[i] : "";
        }
    }
}

std::optional<std::string> CommandLine::TakeWord() {
    if (_words.empty()) return std::nullopt;
    const std::string word = _words.front();
    _words.erase(_words.begin());
    return word;
}

std::optional<std::string> CommandLine::TakeOption(const std::string& name) {
    // Finds and removes in one step. An option given without a value comes back as an empty
    // string, which callers can tell from one that was not given at all.
    const auto option = _options.extract(name);
    return option ? std::optional(option.mapped()) : std::nullopt;
}

// Gives nothing only when the option is absent. Text that is no whole number, or one outside the
// range, raises LabFailure; both bounds are allowed.
std::optional<int> CommandLine::TakeNumber(const std::string& name, int min, int max) {
    const std::optional<std::string> text = TakeOption(name);
    if (!text) return std::nullopt;
    const std::optional<int> number = ParseExactly<int>(*text);
    if (number && *number >= min && *number <= max) return number;
    throw LabFailure(fmt::format("{} takes a whole number from {} to {}.", name, min, max));
}

// Options that were not given leave the defaults of LabOptions as they are.
LabOptions CommandLine::TakeLabOptions(Settings settings) {
    LabOptions options{.settings = std::move(settings)};
    Device& device = options.device;
    if (const auto rate = TakeNumber("--fps", 1, 1000)) options.framesPerSecond = *rate;
    if (const auto file = TakeOption("--sound")) {
        if (file->empty()) throw LabFailure("--sound takes the file that the mix is written to.");
        options.soundFile = *file;
    }
    if (const auto moment = TakeOption("--now")) device.startTime = ParseMoment(*moment);
    if (const auto text = TakeOption("--seed")) {
        const std::optional<uint64_t> seed = ParseExactly<uint64_t>(*text);
        if (!seed) throw LabFailure("--seed takes a whole number that is not negative.");
        device.seed = *seed;
    }
    if (const auto text = TakeOption("--insets")) {
        const std::optional<Vec2Int> insets = ParsePair(*text, ',');
        if (!insets || insets->x < 0 || insets->y < 0) throw LabFailure("--insets takes TOP,BOTTOM in pixels.");
        device.insetTop = insets->x;
        device.insetBottom = insets->y;
    }
    return options;
}

void CommandLine::Finish() const {
    if (!_words.empty()) throw LabFailure(fmt::format("\"{}\" is one word too many.", _words.front()));
    // Names just the first leftover in alphabetical order, as the map is sorted. An option that
    // exists but that this command does not take is refused here too.
    if (!_options.empty()) throw LabFailure(fmt::format("There is no option {}.", _options.begin()->first));
}

}  // namespace tuskwatch
