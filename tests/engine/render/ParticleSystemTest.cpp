/*
 * Spawns particle effects from JSON, lets game time pass and compares particle counts. The first
 * test runs a table of emitter settings at two frame lengths, and the second drives a child
 * emitter through its root.
 */
#include "engine/render/ParticleSystem.h"

#include "support/RuntimeTest.h"

namespace tuskwatch {
namespace {

class ParticleSystemTest : public RuntimeTest {
protected:
    ParticleSystemTest() {
        // No page: a runtime that does not draw never asks for one.
        content->files["atlases/dot"] = R"([{"size": [8, 8], "shared": false, "sprites": {"dot": {"margin": 0,
            "texels": [0, 0, 8, 8], "rect": [0, 0, 8, 8], "pivot": [4, 4], "ppu": 8, "border": [0, 0, 0, 0]}}}])";
    }
};

TEST_F(ParticleSystemTest, EmitsTheSameAtAnyFrameRate) {
    const std::pair<const char*, int> cases[] = {
        {R"("rate": 10.5)", 10},
        {R"("burst": 3, "duration": 0.001)", 3},
        {R"("burst": 3, "startDelay": 3)", 0},
        {R"("bursts": [{"count": 1}, {"time": 0.5, "count": 10}], "duration": 0.9, "loop": true)", 23},
        {R"("rate": 1000, "maxParticles": 7)", 7},
        {R"("rate": 1000, "playOnEnable": false)", 0},
    };
    for (const double seconds : {1 / 120.0, 0.1}) {
        frameSeconds = seconds;
        for (const auto& [fields, count] : cases) {
            const Object& object = Spawn(R"({"components": {"ParticleSystem": {"sprite": "dot", "lifetime": 9, )" +
                                         std::string(fields) + "}}}");
            // The lifetime of 9 outlasts this wait, so the count equals the number emitted.
            Wait(2);
            EXPECT_EQ(object.GetComponent<ParticleSystem>()->ParticleCount(), count) << fields << " " << seconds;
        }
    }
}

TEST_F(ParticleSystemTest, AnEffectIsDrivenFromItsRootAndHidesAfterItsLastParticle) {
    Object& effect = Spawn(R"({"components": {"ParticleSystem": {"duration": 0.1, "hideWhenFinished": true}},
        "children": {"sparks": {"components": {"ParticleSystem": {"sprite": "dot", "burst": 5, "lifetime": 2}}}}})");
    ParticleSystem& root = *effect.GetComponent<ParticleSystem>();
    const ParticleSystem& sparks = *effect.FindChild("sparks")->GetComponent<ParticleSystem>();
    Wait(0.5f);
    root.Stop();
    root.Clear();
    EXPECT_FALSE(root.IsAlive());
    root.Play();
    // The sparks live for 2 seconds from the restart, so they remain at 1.9 and are gone at 2.1.
    Wait(1.9f);
    EXPECT_EQ(sparks.ParticleCount(), 5);
    EXPECT_TRUE(effect.IsActive());
    Wait(0.2f);
    EXPECT_FALSE(effect.IsActive());

    effect.SetActive(true);
    // Showing the effect already starts it by default; playing it again must not leave 10 sparks.
    root.Play();
    Frames(2);
    EXPECT_EQ(sparks.ParticleCount(), 5);
}

}  // namespace
}  // namespace tuskwatch
