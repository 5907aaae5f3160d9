/*
 * Reads a script line by line and turns each command into calls on the session, a check of what is
 * shown or saved, or printed output. RunScript splits a line into command and rest, Arguments
 * parses the rest as the command demands, and Interpreter picks the action and keeps the held
 * finger and the remembered texts between lines. An include calls RunScript again on the same
 * session but with an Interpreter of its own, so neither of those two carries over. Failures
 * travel as exceptions up to RunScript, which adds the line to the message.
 */
#include "lab/Script.h"

#include <fstream>
#include <sstream>

#include "core/storage/LocalStorageUtils.h"
#include "engine/base/Parse.h"
#include "engine/flow/Time.h"
#include "lab/Census.h"
#include "lab/Dump.h"
#include "lab/Follow.h"
#include "lab/HeldFight.h"
#include "lab/Monkey.h"
#include "lab/Muster.h"
#include "lab/Session.h"
#include "lab/Sight.h"

namespace tuskwatch {

namespace {

// The carriage return is cut too, because getline leaves it on lines that end in CRLF. Blank text
// gives an empty string.
std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") + 1 - first));
}

/// Without their places, since some of them sway.
std::string AllTexts() {
    std::string all;
    for (const ShownText& shown : ShownTexts()) all += fmt::format("[{}]", shown.text);
    return all;
}

/// What follows a line's command.
class Arguments {
public:
    explicit Arguments(std::string text) : _text(std::move(text)) {}

    const std::string& Text() const {
        if (_text.empty()) throw LabFailure("Something must follow the command.");
        return _text;
    }

    /// Exactly that many, and nothing else.
    std::vector<float> Numbers(size_t count) const {
        std::vector<float> numbers;
        std::istringstream words(_text);
        for (std::string word; words >> word;) {
            const std::optional<float> number = ParseExactly<float>(word);
            if (!number) throw LabFailure(fmt::format("\"{}\" is no number.", word));
            numbers.push_back(*number);
        }
        // Missing and surplus numbers fail alike: "wait" alone and "wait 1 2" are both refused.
        if (numbers.size() != count) throw LabFailure(fmt::format("The command takes {} number(s).", count));
        return numbers;
    }

    /// The first word, and all that follows it.
    std::pair<std::string, std::string> KeyAndValue() const {
        // "gold 12 34" gives the key "gold" and the value "12 34". A key alone leaves nothing for
        // the second Text(), which throws, so an empty value can be neither stored nor expected by
        // a script.
        const std::string key = Text().substr(0, _text.find(' '));
        return {key, Arguments(Trimmed(_text.substr(key.size()))).Text()};
    }

    bool StartsWithNumber() const { return ParseExactly<float>(_text.substr(0, _text.find(' '))).has_value(); }

    // Every call parses the whole line, which checks the total as well. For "100 200 300 400",
    // index 1 of 2 takes the numbers at 2 and 3, that is 300 and 400.
    Vec2 Point(size_t index = 0, size_t count = 1) const {
        const std::vector<float> numbers = Numbers(2 * count);
        return Sight::Flipped({numbers[2 * index], numbers[2 * index + 1]});
    }

    float Duration() const {
        const float seconds = Numbers(1).front();
        if (seconds < 0) throw LabFailure("Time does not run backwards.");
        return seconds;
    }

private:
    std::string _text;
};

class Interpreter {
public:
    Interpreter(Session& session, std::ostream& output, std::filesystem::path folder)
        : _session(session), _output(output), _folder(std::move(folder)) {}

    void Run(std::string_view command, const Arguments& arguments) {
        if (command == "wait") return _session.Wait(arguments.Duration());
        if (command == "until") return _session.UntilShown(arguments.Text());
        if (command == "expect") return Expect(arguments.Text());
        if (command == "absent") return Require(!Sight::Shows(arguments.Text()), "A shown text contains it.");
        if (command == "unreachable") return Require(!Sight::Reaches(arguments.Text()), "A tap would reach it.");
        if (command == "remember") return Remember(arguments.Text());
        if (command == "unchanged") return ExpectUnchanged(arguments.Text());
        if (command == "doubletap") return _session.DoubleTap(arguments.Text());
        // This test must come before the plain "tap": "tap 540 960" is a point, "tap fightBtn" a
        // name. Text whose first word is a number is taken for a point, so "tap 3 coins" fails.
        if (command == "tap" && arguments.StartsWithNumber()) return _session.Tap(arguments.Point());
        if (command == "tap") return _session.Tap(arguments.Text());
        if (command == "drag") return _session.Drag(arguments.Point(0, 2), arguments.Point(1, 2));
        if (command == "press") return _session.Press(_held.emplace(arguments.Point()));
        // The held point is overwritten too, so that a later release lifts the finger where the
        // last move left it.
        if (command == "move") return _session.Move(Held() = arguments.Point());
        if (command == "release") return Release();
        if (command == "shot") return _session.Shot().SavePng(arguments.Text());
        if (command == "restart") return Restart();
        if (command == "store") return std::apply(LocalStorageUtils::SetString, arguments.KeyAndValue());
        if (command == "stored") return std::apply(ExpectStored, arguments.KeyAndValue());
        if (command == "include") return Include(arguments.Text());
        if (command == "muster") return Muster(_session);
        if (command == "fight") return FightWave(_session);
        if (command == "battle") return PlayBattle(_session, true);
        if (command == "surrender") return PlayBattle(_session, false);
        if (command == "hold") return Hold(arguments.Numbers(2));
        if (command == "follow") return FollowHint(_session);
        if (command == "dump") return Print(Dump());
        if (command == "monkey")
            return Print(RunMonkey(_session, {.minutes = arguments.Duration(), .seed = _session.Seed()}));
        if (command == "battles")
            return PlayBattlesWithoutGrowth(_session, static_cast<int>(arguments.Duration()), _output);
        throw LabFailure("There is no such command.");
    }

private:
    void Expect(std::string_view text) {
        if (!Sight::Shows(text)) throw LabFailure("No shown text contains it: " + Dump()["texts"].ToText());
    }

    static void Require(bool holds, const char* problem) {
        if (!holds) throw LabFailure(problem);
    }

    // Static, so that std::apply can call it with nothing but the pair.
    static void ExpectStored(const std::string& key, const std::string& value) {
        const std::string stored = LocalStorageUtils::GetString(key);
        if (stored != value) throw LabFailure(fmt::format("The save holds \"{}\".", stored));
    }

    void Hold(const std::vector<float>& numbers) {
        Require(numbers[0] >= 2 && numbers[1] >= 0, "It takes at least two characters and a time.");
        // The count is truncated, so 2.9 makes a fight of two. A time of zero runs no frame.
        HeldFight fight(_session, static_cast<int>(numbers[0]));
        for (const double end = Time::RealNow() + numbers[1]; Time::RealNow() < end;) fight.Frame();
    }

    void Remember(const std::string& name) { _remembered[name] = AllTexts(); }

    // The texts are compared as one string, so a change in their order fails as well as one in
    // their wording.
    void ExpectUnchanged(const std::string& name) {
        Require(_remembered.contains(name), "Nothing is remembered under that name.");
        const std::string now = AllTexts();
        if (now != _remembered[name])
            throw LabFailure(fmt::format("The texts were {} and are {}", _remembered[name], now));
    }

    // Names resolve against the folder of the including script: from "lab", "a/b.txt" opens
    // "lab/a/b.txt", whose own includes start from "lab/a".
    void Include(const std::string& name) {
        const std::filesystem::path path = _folder / name;
        std::ifstream file(path);
        Require(file.is_open(), "The file cannot be read.");
        RunScript(_session, file, _output, path.parent_path());
    }

    Vec2& Held() {
        if (!_held) throw LabFailure("Nothing is pressed.");
        return *_held;
    }

    void Release() {
        _session.Release(Held());
        _held.reset();
    }

    // The press ends with the old run, so a move or release fails until the next press. Remembered
    // texts stay, which lets a script compare what is shown before and after.
    void Restart() {
        _held.reset();
        _session.Restart();
    }

    void Print(const Value& value) { _output << value.ToText() << std::endl; }

    Session& _session;
    std::ostream& _output;
    std::filesystem::path _folder;
    std::optional<Vec2> _held;
    std::map<std::string, std::string> _remembered;
};

}  // namespace

void RunScript(Session& session, std::istream& lines, std::ostream& output, const std::filesystem::path& folder) {
    Interpreter interpreter(session, output, folder);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank lines and comments count too, so that the reported number is the one an editor
        // shows.
        ++number;
        line = Trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        const std::string command = line.substr(0, line.find_first_of(" \t"));
        try {
            interpreter.Run(command, Arguments(Trimmed(line.substr(command.size()))));
        } catch (const std::exception& error) {
            // A failure in an included file passes through here once per level, so its message
            // names the line of the include first and then the line inside that file.
            throw LabFailure(fmt::format("Line {}, \"{}\": {}", number, line, error.what()));
        }
    }
}

}  // namespace tuskwatch
