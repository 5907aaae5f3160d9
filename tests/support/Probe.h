/*
 * Lets engine tests see in which order a component's hooks run, and act in the middle of them.
 * Each hook goes through Note, which adds a line to a diary shared by all probes and then runs the
 * reaction hung on that line, if there is one. A test hangs reactions with On and compares what
 * TakeDiary returns.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Types.h"
#include "support/RuntimeTest.h"

namespace tuskwatch {

/// Writes its hooks into a diary as "object.Hook", and runs whatever the test has hung on them.
class Probe : public Component {
public:
    using Diary = std::vector<std::string>;
    using Reactions = std::map<std::string, std::function<void(Probe&)>>;
    // Taking the diary empties it, so the next call returns only what has been noted since.
    static Diary TakeDiary() { return std::exchange(Runtime::Local<Diary, Probe>(), {}); }
    static Reactions& On() { return Runtime::Local<Reactions>(); }
    using Component::Listen;

    Ref<Probe> other;
    int count = 0;

    void Describe(Fields& fields) override {
        fields.Optional("other", other);
        fields("count", count);
    }
    void Check(Checker& checker) const override { checker.Require(count >= 0, "count", "must not be negative"); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& what) {
        const std::string line = GetObject().Name() + "." + what;
        Runtime::Local<Diary, Probe>().push_back(line);
        // The reaction is taken out of the map before it runs, so it runs once and may hang
        // another on the same line. Its own line is already written, so whatever it sets off is
        // noted after it.
        if (auto reaction = On().extract(line)) reaction.mapped()(*this);
    }
};

class ProbeTest : public RuntimeTest {
protected:
    // Types are added for each new runtime, so Probe has to be added again after every Restart.
    void Prepare() override { Types::Get().Add<Probe>(); }
    static Probe& NewProbe(std::string name, Transform* parent = nullptr) {
        return Object::Create(std::move(name), parent).AddComponent<Probe>();
    }
};

}  // namespace tuskwatch
