/*
 * Plays small clips on a three-bone rig held in memory and checks the poses, events and faults
 * that result. A pose is judged by where the hand ends up, because the hand is moved only through
 * its parents, the arm and the root. Time is driven in fixed frames and stretched by time scales,
 * so that one step can cross several events or loops.
 */
#include "engine/animation/Rig.h"

#include <gmock/gmock.h>

#include "engine/render/SpriteAtlas.h"
#include "support/RuntimeTest.h"

namespace tuskwatch {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class RigTest : public RuntimeTest {
protected:
    // `hand` is listed before its parent, so order in the file does not matter. Each `at` is
    // measured from the rig's origin with y downwards and 100 to a unit: [100, -100] is the point
    // (1, 1), not an offset from the arm.
    RigTest() {
        frameSeconds = 0.05;
        content->files[SpriteAtlas::KeyOf("art")] = R"([{"size": [8, 8], "shared": false, "sprites": {"art/figure/arm":
            {"texels": [0, 0, 4, 4], "margin": 0, "ppu": 100, "rect": [0, -110, 100, 20], "pivot": [50, -100], "border": [0, 0, 0, 0]}}}])";
        content->files["rigs/figure"] = R"({"art": "art/figure", "parts": ["arm"],
            "bones": {"hand": {"parent": "arm", "at": [100, -100]}, "arm": {"parent": "root", "at": [0, -100]}, "root": {}},
            "clips": {
                "swing": {"duration": 1, "events": [[0.5, "Attack"]], "tracks": {
                    "arm": {"rotate": [[0, 0, "InQuad"], [1, 360]], "alpha": [[0, 0.5]]},
                    "root": {"move": [[0, 0, 0], [1, 0, -200]]}}},
                "reach": {"duration": 1, "tracks": {"arm": {"scale": [[0, 2, 1]]}}},
                "rest": {"duration": 1, "tracks": {}}}})";
    }

    Rig& NewRig() { return *Spawn(R"({"components": {"Rig": {"rig": "rigs/figure"}}})").GetComponent<Rig>(); }
    static BonePose Hand(const Rig& rig) { return rig.Pose()[rig.Data()->FindBone("hand")]; }
    static bool HandIsAt(const Rig& rig, Vec2 point) { return glm::distance(Hand(rig).toRig.origin, point) < 1e-3f; }
};

TEST_F(RigTest, BonesCarryTheirChildrenAndTracksLayer) {
    Rig& rig = NewRig();
    EXPECT_TRUE(HandIsAt(rig, {1, 1}));
    rig.SetAnimation(0, "swing", true);
    Wait(0.5f);
    // `InQuad` at half time gives 0.25, so the arm turns 90 of its 360 degrees and swings the hand
    // from (1, 1) to (0, 0). The root has moved half of 200, which lifts it to (0, 1).
    EXPECT_TRUE(HandIsAt(rig, {0, 1})) << "a quarter turn clockwise, one unit up";
    EXPECT_EQ(Hand(rig).alpha, 0.5f);
    rig.SetAnimation(1, "reach", true);
    // The second track doubles the arm's length while the turn and lift of the first stay: the arm
    // sits at (0, 2) and the hand hangs 2 below it. The pose changes without a frame.
    EXPECT_TRUE(HandIsAt(rig, {0, 0}));
    EXPECT_THROW(rig.SetAnimation(0, "dance", true), std::invalid_argument);
}

TEST_F(RigTest, AClearedRigHoldsItsPoseUntilTheNextClipOrTheSetUpPose) {
    for (const bool setUp : {false, true}) {
        Rig& rig = NewRig();
        rig.SetAnimation(0, "reach", true);
        rig.ClearTracks();
        Wait(1);
        if (setUp) rig.SetToSetupPose();
        rig.SetAnimation(0, "rest", true);
        // Without the set-up pose the hand starts from the held (2, 1), stretched by `reach`, and
        // eases to (1, 1) within 0.2 seconds. With it, the hand is at (1, 1) from the start.
        EXPECT_TRUE(HandIsAt(rig, {setUp ? 1 : 2, 1}));
        Wait(0.2f);
        EXPECT_TRUE(HandIsAt(rig, {1, 1}));
    }
}

TEST_F(RigTest, NoEventOrCompletionIsLostOrRepeatedHoweverLongTheStep) {
    for (const auto& [loop, expected] : {std::pair{true, "A.A.A"}, {false, "A."}}) {
        Rig& rig = NewRig();
        std::string heard;
        TrackEntry& entry = rig.SetAnimation(0, "swing", loop);
        // A frame covers 0.05 × 13 × 2 = 1.3 seconds of a clip that lasts 1. Two frames reach 2.6,
        // passing events at 0.5, 1.5 and 2.5 and ends at 1 and 2, which gives "A.A.A"; unlooped,
        // it stops after "A.".
        entry.timeScale = 13;
        rig.SetTimeScale(2);
        entry.onEvent.AddListener([&](const std::string& name) { heard += name[0]; });
        entry.onComplete.AddListener([&] { heard += "."; });
        Frames(2);
        rig.GetObject().SetActive(false);
        Frames(2);
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(RigTest, AListenerMayReplaceTheClipOrHideEveryRig) {
    Rig* rigs[] = {&NewRig(), &NewRig(), &NewRig()};
    std::vector<int> heard;
    for (int i = 0; i < 3; ++i) {
        TrackEntry& entry = rigs[i]->SetAnimation(0, "swing", true);
        // Each frame spans 2 seconds, or two whole loops. Rig 0 must drop the rest of its step
        // once its clip is replaced, and rig 1 hides all three, so rig 2 never gets to play.
        entry.timeScale = 40;
        entry.onComplete.AddListener([] { ADD_FAILURE(); });
        // `i` is captured by value because the loop variable is gone by the time the event fires.
        entry.onEvent.AddListener([&, i](const std::string&) {
            heard.push_back(i);
            if (i == 0) return void(rigs[0]->SetAnimation(0, "rest", true));
            for (Rig* rig : rigs) rig->GetObject().SetActive(false);
        });
    }
    Frames(2);
    EXPECT_THAT(heard, ElementsAre(0, 1));
}

TEST_F(RigTest, TheContentCheckFindsAFaultyRigThatNothingUses) {
    // Each change is laid over `rigs/figure` member by member. A parent for `root` thus closes the
    // ring hand, arm, root, and the event at 2 is late because `rest` keeps its duration of 1.
    const std::pair<std::string, const char*> cases[] = {
        {R"("parts": ["leg"])", "parts[0]: there is no sprite \"art/figure/leg\""},
        {R"("bones": {"root": {"parent": "hand"}})", "is its own ancestor"},
        {R"("bones": {"arm": {"parent": "hand2"}})", "there is no bone \"hand2\""},
        {R"("clips": {"rest": {"tracks": {"arm": {"move": [[0, 1]]}}}})", "clips.rest.tracks.arm.move[0]"},
        {R"("clips": {"rest": {"events": [[2, "late"]]}})", "lies outside the clip"},
    };
    for (const auto& [change, fault] : cases) {
        content->files["rigs/bad"] = R"({"extends": "rigs/figure", )" + change + "}";
        Restart();
        EXPECT_THAT(Content::Get().CheckAll(), ElementsAre(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace tuskwatch
