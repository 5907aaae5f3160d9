/*
 * Runs tweens and sequences in fixed steps of 0.05 s and compares the transforms with values
 * worked out by hand. Frames alone move a tween on; creating one changes nothing yet. The tests
 * cover easing, start and completion, killing, ownership of handles, order within a sequence,
 * loops, and motions that return to their start.
 */
#include "engine/flow/Tween.h"

#include <gmock/gmock.h>

#include "engine/scene/Object.h"
#include "support/RuntimeTest.h"

namespace tuskwatch {
namespace {

class TweenTest : public RuntimeTest {
protected:
    TweenTest() { frameSeconds = 0.05; }
    static Transform& NewTransform() { return Object::Create("moved").GetTransform(); }
};

TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
    // The back and elastic curves leave the range from 0 to 1, and Step stays at 0 until the very
    // end.
    const std::tuple<Ease, float, float> points[] = {
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutSine, 0.25f, 0.14645f},
        {Ease::InBack, 0.5f, -0.0877f},
        {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::InOutBack, 0.25f, -0.09968f},
        {Ease::InOutQuint, 0.75f, 0.98438f},
        {Ease::OutBounce, 0.5f, 0.76563f},
        {Ease::InOutBounce, 0.25f, 0.11719f},
        {Ease::OutElastic, 0.5f, 1.01563f},
        {Ease::Step, 0.99f, 0},
    };
    for (const auto& [ease, t, expected] : points) EXPECT_NEAR(Eased(ease, t), expected, 1e-4f) << NameOf(ease);
}

TEST_F(TweenTest, TakesItsStartLateGoesOnWhileHiddenAndCompletesOnce) {
    Transform& moved = NewTransform();
    int completions = 0;
    Tweens::Move(moved, {10, 0}, 1).OnComplete([&] { ++completions; });
    // The start is read when the tween first runs, not when it is made. With the default ease,
    // half the time covers three quarters of the way: 2 + 0.75 * 8 = 8.
    moved.SetPosition({2, 0});
    moved.GetObject().SetActive(false);
    Wait(0.5f);
    EXPECT_NEAR(moved.Position().x, 8, 1e-4f);
    Wait(0.5f);
    EXPECT_EQ(completions, 1);
    Wait(1);
    EXPECT_EQ(moved.Position().x, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::LiveCount(), 0u);
}

TEST_F(TweenTest, KillingOrDestroyingEndsItWithoutItsCompletion) {
    Transform& killed = NewTransform();
    Transform& destroyed = NewTransform();
    Transform& owner = NewTransform();
    const Action fail = [] { ADD_FAILURE(); };
    Tweens::Scale(killed, 3, 1).OnComplete(fail);
    Tweens::NewSequence(killed).AppendInterval(0.5f).AppendCallback(fail);
    Tweens::Scale(destroyed, 3, 1).OnComplete(fail);
    // The owner survives, but its sequence must still end without completing, because the target
    // of its step is destroyed.
    Tweens::NewSequence(owner).Append(Tweens::Scale(destroyed, 3, 1)).OnComplete(fail);
    Tweens::NewSequence(owner).Append(Tweens::LocalMove(killed, {1, 0}, 1));
    Tweens::DelayedCall(owner, 0.2f, [&] {
        Tweens::Kill(killed);
        destroyed.GetObject().Destroy();
    });
    Wait(2);
    // At 0.2 s the ease has covered 0.36 of the way from 1 to 3, which leaves the scale at 1.72.
    EXPECT_LT(killed.LocalScale().x, 2);
    EXPECT_EQ(killed.LocalPosition().x, 1) << "a step of another's sequence is not killed by its own target";
}

TEST_F(TweenTest, ASequenceIsFreedThoughItsStepsHoldItsHandle) {
    const auto captured = std::make_shared<int>();
    {
        const Sequence sequence = Tweens::NewSequence(NewTransform());
        // The callback holds a handle to the sequence that stores the callback. If handles kept
        // sequences alive, this circle would never be freed and the count would stay at 2.
        sequence.AppendCallback([sequence, captured] { sequence.Kill(); });
    }
    Frames(2);
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWhenOneFrameCoversAllOfIt) {
    for (const double step : {0.05, 5.0}) {
        Transform& moved = NewTransform();
        std::vector<float> seen;
        // Position times scale tells the stages apart in one number: 0 * 1 at the start, 2 * 3
        // when the inner sequence begins, 5 * 3 at the end.
        const Action look = [&] { seen.push_back(moved.Position().x * moved.LocalScale().x); };
        const Sequence inner = Tweens::NewSequence(moved);
        inner.AppendCallback(look).Append(Tweens::Move(moved, {5, 0}, 0.2f));
        Tweens::NewSequence(moved)
            .AppendCallback(look)
            .Append(Tweens::Move(moved, {2, 0}, 0.2f))
            .Join(Tweens::Scale(moved, 3, 0.4f))
            .AppendInterval(0.1f)
            .Append(inner)
            .OnComplete(look)
            .SetUnscaled();
        // The whole takes 0.4 + 0.1 + 0.2 = 0.7 s, as Join runs beside the move before it. The
        // limit of 0.69 gives 14 small steps without a fifteenth from rounding, or a single step
        // of 5 s. That one counts in full only because the sequence is unscaled.
        for (double time = 0; time < 0.69; time += step) runtime->Frame(step);
        EXPECT_THAT(seen, ::testing::ElementsAre(0, 6, 15));
    }
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
    Transform& spun = NewTransform();
    Transform& stepped = NewTransform();
    float blink = 0;
    int laps = 0;
    Tweens::RotateBy(spun, -360, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    Tweens::Number(spun, 1, 0, 1, [&](float value) { blink = value; })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
    Tweens::NewSequence(stepped)
        .AppendInterval(0.5f)
        .Append(Tweens::Move(stepped, {1, 0}, 0.5f))
        .AppendCallback([&] { ++laps; })
        .SetLoops(Tween::kForever);
    Wait(3.25f);
    // After 3.25 s three laps are done and the fourth is a quarter through. The spin stands at a
    // quarter of -360. The number runs from 1 to 0 and swings back in even laps, so it has climbed
    // to 0.25. The restarted sequence is in its interval again, with its object back at 0.
    EXPECT_NEAR(spun.LocalRotation(), -90, 0.01f);
    EXPECT_NEAR(blink, 0.25f, 1e-4f);
    EXPECT_EQ(laps, 3);
    EXPECT_EQ(stepped.Position().x, 0);
}

TEST_F(TweenTest, PunchesAndShakesReturnAndPathsKeepAnEvenPace) {
    Transform& hit = NewTransform();
    Transform& walker = NewTransform();
    Tweens::PunchScale(hit, Vec2{0.15f}, 0.2f, 10, 1);
    Tweens::ShakePosition(hit, 0.3f, Vec2{0.1f}, 10, 90, true);
    Tweens::Path(walker, {{3, 0}, {3, 1}}, 0.8f).SetEase(Ease::Linear);
    Wait(0.1f);
    EXPECT_NEAR(hit.LocalScale().x, 1.15f, 1e-4f);
    // Only the length of the shake's offset is checked, not its direction.
    EXPECT_NEAR(glm::length(hit.Position()), 0.1f, 1e-4f);
    Wait(0.6f);
    EXPECT_EQ(hit.LocalScale(), Vec2{1});
    EXPECT_EQ(hit.Position(), Vec2{0});
    // The path is 4 long and takes 0.8 s, so 0.7 s covers 3.5: the first leg of 3 and half of the
    // second.
    EXPECT_LT(glm::distance(walker.Position(), Vec2(3, 0.5f)), 1e-4f);
}

}  // namespace
}  // namespace tuskwatch
