#include <cstdlib>
#include <fstream>
#include <iostream>

#include "lab/Autoplay.h"
#include "lab/Bench.h"
#include "lab/CommandLine.h"
#include "lab/Gallery.h"
#include "lab/Script.h"

namespace tuskwatch {

namespace {

void ScriptCommand(CommandLine& line, const LabOptions& options) {
    const std::optional<std::string> path = line.TakeWord();
    line.Finish();
    std::ifstream file;
    if (path) file.open(*path);
    if (path && (file.peek(), !file)) throw LabFailure(fmt::format("The script {} cannot be read.", *path));
    Session session(options);
    RunScript(session, path ? file : std::cin, std::cout, std::filesystem::path(path.value_or("")).parent_path());
    session.Finish();
}

void GalleryCommand(CommandLine& line, const LabOptions& options) {
    const std::optional<std::string> folder = line.TakeWord();
    const std::string only = line.TakeOption("--only").value_or("");
    line.Finish();
    if (!folder) throw LabFailure("The gallery needs a folder.");
    WriteGallery(options, *folder, only);
}

void AutoplayCommand(CommandLine& line, const LabOptions& options) {
    const int missions = line.TakeNumber("--missions", 1, 100000).value_or(1);
    const PlayerKind kind = PlayerKindNamed(line.TakeOption("--player").value_or("good"));
    line.Finish();
    Session session(options);
    Autoplay(session, missions, kind, std::cout);
    session.Finish();
}

void BenchCommand(CommandLine& line, const LabOptions& options) {
    line.Finish();
    std::cout << Bench(options).ToText() << std::endl;
}

struct Command {
    std::string_view name;
    std::string_view arguments;
    void (*run)(CommandLine&, const LabOptions&);
};

constexpr Command kCommands[] = {
    {"script", "[FILE]", ScriptCommand},
    {"autoplay", "[--missions N] [--player good|no-upgrades|idle]", AutoplayCommand},
    {"gallery", "FOLDER [--only TEXT]", GalleryCommand},
    {"bench", "", BenchCommand},
};

int Run(CommandLine line, Settings settings) {
    const auto command = std::ranges::find(kCommands, line.TakeWord().value_or(""), &Command::name);
    if (command != std::end(kCommands)) {
        command->run(line, line.TakeLabOptions(std::move(settings)));
        return EXIT_SUCCESS;
    }
    fmt::print(stderr, "Usage: tuskwatch-lab [--seed N] [--fps N] [--now 2027-01-03T09:00:00] [--insets TOP,BOTTOM]\n");
    for (const Command& each : kCommands) fmt::print(stderr, "    {} {}\n", each.name, each.arguments);
    return EXIT_FAILURE;
}

}  // namespace

}  // namespace tuskwatch

int main(int argc, char** argv) try {
    return tuskwatch::Run(tuskwatch::CommandLine({argv + 1, argv + argc}), tuskwatch::Settings::Read(std::getenv));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
