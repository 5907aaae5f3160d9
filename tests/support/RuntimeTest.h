#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Content.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch {

/// Content written in the test, in front of another source if there is one.
class MemoryContent : public ContentSource {
public:
    std::map<std::string, std::string, std::less<>> files;
    std::shared_ptr<ContentSource> behind;

    bool Contains(std::string_view key) const override;
    std::string Read(std::string_view key) const override;
    std::vector<std::string> Keys(std::string_view prefix) const override;
};

/// A runtime without a window, with the engine's types and a home folder of its own.
/// The test fails on any logged error that it did not take with `TakeErrors`.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;
    void SetUp() override { Restart(); }

    /// A new runtime from `device` and `content`.
    void Restart();
    /// Runs in every new runtime: the place to add types and services.
    virtual void Prepare() {}

    void Frames(int count = 1);
    void Wait(float seconds);
    /// Runs frames until `done`; false when `seconds` pass first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, float seconds = 10);
    /// An instance of a template written in the test.
    Object& Spawn(const std::string& json, Transform* parent = nullptr);
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    Device device;
    std::shared_ptr<MemoryContent> content = std::make_shared<MemoryContent>();
    std::unique_ptr<Runtime> runtime;
    double frameSeconds = 1.0 / 60;
    std::vector<std::string> logLines;  ///< everything logged, errors or not

private:
    std::string _home;
    std::vector<std::string> _errors;
};

}  // namespace tuskwatch
