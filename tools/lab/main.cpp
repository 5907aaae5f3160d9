/*
 * Runs the lab's commands from the command line. main() turns the arguments and the environment
 * into a CommandLine and Settings, and Run() looks the first word up in kCommands and calls its
 * handler. The handlers take their own words and options, call Finish() on the line and only then
 * start work, mostly in a Session that they finish themselves. Failures travel as exceptions up to
 * main(), which prints the message and returns a failing exit code.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "lab/Autoplay.h"
#include "lab/Bench.h"
#include "lab/Census.h"
#include "lab/CommandLine.h"
#include "lab/Gallery.h"
#include "lab/Ledger.h"
#include "lab/Monkey.h"
#include "lab/Script.h"
#include "lab/Trial.h"

namespace tuskwatch {

namespace {

// Without a path the script comes from standard input, and the folder passed along is the parent
// of an empty path.
void ScriptCommand(CommandLine& line, const LabOptions& options) {
    const std::optional<std::string> path = line.TakeWord();
    line.Finish();
    std::ifstream file;
    if (path) file.open(*path);
    // Opening alone does not prove that a file can be read, since some systems open a folder and
    // fail at the first read. The peek forces that read. An empty file passes, because reaching
    // the end sets only the end-of-file flag.
    if (path && (file.peek(), !file)) throw LabFailure(fmt::format("The script {} cannot be read.", *path));
    Session session(options);
    RunScript(session, path ? file : std::cin, std::cout, std::filesystem::path(path.value_or("")).parent_path());
    session.Finish();
}

void GalleryCommand(CommandLine& line, const LabOptions& options) {
    const std::optional<std::string> folder = line.TakeWord();
    const std::string only = line.TakeOption("--only").value_or("");
    line.Finish();
    // Checked after Finish(), so a missing folder is reported once the rest of the line has been
    // dealt with.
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

/// "Warrior,Hunter" as its names.
std::vector<std::string> NamesIn(const std::string& list) {
    // Empty names are dropped. "Warrior,,Hunter" gives 0 to 7, then the empty 8 to 8, then 9 to
    // 15, and a start of 16 ends the loop. The min turns "no further comma" into the end of the
    // text.
    std::vector<std::string> names;
    for (size_t start = 0; start <= list.size();) {
        const size_t end = std::min(list.find(',', start), list.size());
        if (end > start) names.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// Runs the save file as a script first, restarts the session and then plays the trial on what the
// script left. Standard output gets just the one result line, to which the seed and the added
// token are joined so that lines from many runs can be told apart.
void TrialCommand(CommandLine& line, const LabOptions& options) {
    const std::optional<std::string> save = line.TakeWord();
    TrialPlan plan{.board = NamesIn(line.TakeOption("--board").value_or("Warrior,Hunter,Warrior")),
                   .added = line.TakeOption("--add").value_or("")};
    line.Finish();
    if (!save) throw LabFailure("The trial needs a prepared save.");
    std::ifstream file(*save);
    if (!file) throw LabFailure(fmt::format("The save {} cannot be read.", *save));
    Session session(options);
    // Swallows what the script prints, which would otherwise mix with the result.
    std::ostringstream ignored;
    RunScript(session, file, ignored, std::filesystem::path(*save).parent_path());
    session.Restart();
    Value result = PlayTrial(session, plan);
    session.Finish();
    // A double holds whole numbers exactly up to 2 to the power of 53.
    result["seed"] = static_cast<double>(options.device.seed);
    result["added"] = plan.added.empty() ? Value() : Value(plan.added);
    std::cout << result.ToText() << std::endl;
}

// Bench() gets the options rather than a session, so none is started here.
void BenchCommand(CommandLine& line, const LabOptions& options) {
    line.Finish();
    std::cout << Bench(options).ToText() << std::endl;
}

void MonkeyCommand(CommandLine& line, const LabOptions& options) {
    const int minutes = line.TakeNumber("--minutes", 0, 100000).value_or(1);
    const std::optional<std::string> journalPath = line.TakeOption("--journal");
    line.Finish();
    std::ofstream journal;
    // Appending keeps the entries of earlier runs in the same journal.
    if (journalPath) journal.open(*journalPath, std::ios::app);
    if (journalPath && !journal) throw LabFailure(fmt::format("The journal {} cannot be written.", *journalPath));
    // Declared after the journal and therefore destroyed before it, so the stream that RunMonkey()
    // is given a pointer to is there for the session's whole life.
    Session session(options);
    const Value report = RunMonkey(session, {.minutes = static_cast<double>(minutes),
                                             .seed = options.device.seed,
                                             .journal = journalPath ? &journal : nullptr});
    session.Finish();
    std::cout << report.ToText() << std::endl;
}

void LedgerCommand(CommandLine& line, const LabOptions& options) {
    const std::optional<std::string> journal = line.TakeWord();
    line.Finish();
    if (!journal) throw LabFailure("The ledger needs a monkey's journal.");
    Session session(options);
    // The verdict is printed before the session is finished, so it is out even if finishing
    // throws.
    std::cout << CheckSaveAgainstJournal(session, *journal).ToValue().ToText() << std::endl;
    session.Finish();
}

void BattlesCommand(CommandLine& line, const LabOptions& options) {
    const int count = line.TakeNumber("--count", 1, 100000).value_or(10);
    line.Finish();
    Session session(options);
    PlayBattlesWithoutGrowth(session, count, std::cout);
    session.Finish();
}

// One row of the command table; the arguments text serves the usage message alone and is not
// parsed.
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
    {"monkey", "[--minutes N] [--journal FILE]", MonkeyCommand},
    {"ledger", "JOURNAL", LedgerCommand},
    {"battles", "[--count N]", BattlesCommand},
    {"trial", "SAVE [--board NAME,NAME] [--add NAME]", TrialCommand},
};

// A first word that is not in the table leads to the usage text on stderr and a failing exit code.
int Run(CommandLine line, Settings settings) {
    const auto command = std::ranges::find(kCommands, line.TakeWord().value_or(""), &Command::name);
    if (command != std::end(kCommands)) {
        // Arguments are evaluated before the call, so the lab options are taken from the line
        // before the handler looks for its own.
        command->run(line, line.TakeLabOptions(std::move(settings)));
        return EXIT_SUCCESS;
    }
    fmt::print(
        stderr,
        "Usage: tuskwatch-lab [--seed N] [--fps N] [--now 2027-01-03T09:00:00] [--insets TOP,BOTTOM] [--sound FILE]\n");
    for (const Command& each : kCommands) fmt::print(stderr, "    {} {}\n", each.name, each.arguments);
    return EXIT_FAILURE;
}

}  // namespace

}  // namespace tuskwatch

// The try covers the whole body, so errors from reading the settings or the arguments are reported
// in the same way as those from a command.
int main(int argc, char** argv) try {
    return tuskwatch::Run(tuskwatch::CommandLine({argv + 1, argv + argc}), tuskwatch::Settings::Read(std::getenv));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
