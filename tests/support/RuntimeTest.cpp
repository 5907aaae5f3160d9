/*
 * Runs the engine for tests on content held in memory and a temporary home folder. Restart builds
 * a new runtime and then calls Prepare for the subclass's setup, while the content, the home
 * folder and the gathered log carry over. Errors still held at the end fail the test.
 */
#include "support/RuntimeTest.h"

#include <cstdlib>
#include <filesystem>

#include "engine/scene/Types.h"

namespace tuskwatch {

bool MemoryContent::Contains(std::string_view key) const {
    return files.contains(key) || (behind && behind->Contains(key));
}

std::string MemoryContent::Read(std::string_view key) const {
    if (const auto file = files.find(key); file != files.end()) return file->second;
    if (behind) return behind->Read(key);
    throw ContentError(fmt::format("there is no \"{}\"", key));
}

std::vector<std::string> MemoryContent::Keys(std::string_view prefix) const {
    std::vector<std::string> keys = behind ? behind->Keys(prefix) : std::vector<std::string>{};
    for (const auto& [key, text] : files) {
        // A key found in both sources has already come from the one behind, so it is listed once.
        if (key.starts_with(prefix) && !(behind && behind->Contains(key))) keys.push_back(key);
    }
    std::ranges::sort(keys);
    return keys;
}

RuntimeTest::RuntimeTest() {
    _home = (std::filesystem::temp_directory_path() / "tuskwatch-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so _home then holds the real name.
    if (!mkdtemp(_home.data())) throw std::runtime_error("cannot make a temporary folder");
    device.home = _home;
}

RuntimeTest::~RuntimeTest() {
    // Goes first, so that errors logged while the runtime shuts down are still counted and its
    // home folder is still there.
    runtime.reset();
    for (const std::string& error : _errors) ADD_FAILURE() << "logged: " << error;
    std::error_code ignored;
    std::filesystem::remove_all(_home, ignored);
}

void RuntimeTest::Restart() {
    // Ends the old runtime before the new one is built; the assignment alone would have both alive
    // at once.
    runtime.reset();
    runtime = std::make_unique<Runtime>(device, content, [this](LogType type, std::string_view message) {
        logLines.emplace_back(message);
        if (type != LogType::Log && type != LogType::Warning) _errors.emplace_back(message);
    });
    RegisterEngineTypes(Types::Get());
    Prepare();
}

void RuntimeTest::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime->Frame(frameSeconds);
}

void RuntimeTest::Wait(float seconds) {
    // Rounded because 0.7f lies just under 0.7: at 60 frames a second it gives 41.9999993, which a
    // plain cast would cut to 41 frames.
    Frames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool RuntimeTest::WaitUntil(const std::function<bool()>& done, float seconds) {
    // Counts game time, not real time. A condition that already holds runs no frame, and one met
    // by the last frame still counts.
    for (double waited = 0; waited < seconds && !done(); waited += frameSeconds) Frames();
    return done();
}

Object& RuntimeTest::Spawn(const std::string& json, Transform* parent) {
    // Each spawn adds a file, so the next one gets a new number and does not overwrite an earlier
    // template.
    const std::string key = fmt::format("templates/spawned{}", content->files.size());
    content->files[key] = json;
    return Content::Get().LoadTemplate(key).Instantiate(parent);
}

}  // namespace tuskwatch
