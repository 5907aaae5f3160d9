/*
 * Spawns object trees from JSON and checks their life cycle, scenes, placement, layout, template
 * inheritance and content faults. Probe components write each hook to a shared diary, and
 * TakeDiary empties it, so an expectation covers just what happened since the previous take.
 * Handlers put into Probe::On() run inside the named hook, which lets a test change the tree in
 * the middle of a phase.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "support/Probe.h"

namespace tuskwatch {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ObjectTest = ProbeTest;

// Compares by distance, because rotating by 90 degrees in floats leaves small rounding errors.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-4f) << actual.x << ", " << actual.y;
}

TEST_F(ObjectTest, HooksFollowALifeFromFirstShowingToDestruction) {
    Object& object = Spawn(R"({"name": "a", "components": {"Probe": {}},
                               "children": {"b": {"active": false, "components": {"Probe": {}}}}})");
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("a.Awake", "a.OnEnable"));
    // Awake and OnEnable run at once inside SetActive, while Start waits for the next frame and
    // precedes the first Update.
    object.FindChild("b")->SetActive(true);
    Frames();
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update", "b.Update",
                                                "a.LateUpdate", "b.LateUpdate"));
    object.SetActive(false);
    Frames();
    // Hiding b under a hidden parent calls no hook, but it is remembered: showing a again enables
    // a alone, without a second Awake or Start.
    object.FindChild("b")->SetActive(false);
    object.SetActive(true);
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("a.OnDisable", "b.OnDisable", "a.OnEnable"));

    const Ref<Probe> child = object.FindChild("b")->GetComponent<Probe>();
    object.Destroy();
    // Destruction is deferred. The object still gets its Update and LateUpdate in the next frame,
    // and references to it turn false only afterwards. b was already hidden, so it gets OnDestroy
    // without OnDisable.
    EXPECT_TRUE(child);
    Frames();
    EXPECT_THAT(Probe::TakeDiary(),
                ElementsAre("a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy", "b.OnDestroy"));
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Note("late"), std::logic_error);
}

TEST_F(ObjectTest, AHookMayHideSpawnAndThrowInTheMiddleOfAPhase) {
    NewProbe("a");
    Probe& b = NewProbe("b");
    NewProbe("c");
    Frames();
    Probe::TakeDiary();
    // The handler stays installed, so a second frame would spawn another d.
    Probe::On()["a.Update"] = [&](Probe&) {
        b.GetObject().SetActive(false);
        NewProbe("d");
        throw std::runtime_error("broken");
    };
    Frames();
    // b is hidden before its turn and loses its Update. d wakes at once but misses this Update
    // phase, then starts just before its LateUpdate. The exception is reported under the object's
    // name and costs neither c its Update nor a its LateUpdate.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("a.Update", "b.OnDisable", "d.Awake", "d.OnEnable", "c.Update",
                                                "a.LateUpdate", "c.LateUpdate", "d.Start", "d.LateUpdate"));
    EXPECT_THAT(TakeErrors(), ElementsAre("a: broken"));
}

TEST_F(ObjectTest, AnObjectShownAgainWhileItIsBeingHiddenRestartsEveryComponent) {
    Object& a =
        Spawn(R"({"name": "a", "components": {"Probe": {}}, "children": {"b": {"components": {"Probe": {}}}}})");
    Probe::TakeDiary();
    // The nested SetActive(true) arrives before b has been disabled. The hiding must finish for b
    // first, so that both get a matched OnDisable and OnEnable.
    Probe::On()["a.OnDisable"] = [&](Probe&) { a.SetActive(true); };
    a.SetActive(false);
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("a.OnDisable", "b.OnDisable", "a.OnEnable", "b.OnEnable"));
}

TEST_F(ObjectTest, AChildIsNeverEnabledWhenItsParentHidesItselfOnWaking) {
    Probe::On()["a.Awake"] = [](Probe& a) { a.GetObject().SetActive(false); };
    Spawn(R"({"name": "a", "components": {"Probe": {}}, "children": {"b": {"components": {"Probe": {}}}}})");
    Frames();
    // a hides itself before it was enabled, so it gets neither OnEnable nor OnDisable, and b is
    // not even woken.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("a.Awake"));
}

TEST_F(ObjectTest, ASingleLoadKeepsOnlyWhatAskedToStayAndAnAdditiveOneKeepsAll) {
    content->files["scenes/One"] = R"({"children": {"one": {"components": {"Probe": {"other": "two"}}},
                                                    "two": {"active": false, "components": {"Probe": {}}}}})";
    content->files["scenes/Extra"] = R"({"children": {"extra": {"components": {"Probe": {}}}}})";
    content->files["scenes/Faulty"] = R"({"children": {"bad": {"components": {"Probe": {"other": "nobody"}}}}})";
    const Ref<Probe> dropped = &NewProbe("dropped");
    const Ref<Probe> kept = &NewProbe("kept");
    kept->GetObject().KeepAcrossScenes();

    const size_t before = Scenes::Get().ObjectCount();
    // A scene with an unresolvable reference must fail without leaving objects behind or dropping
    // the loaded ones.
    EXPECT_THROW(Scenes::Get().Load("Faulty"), ContentError);
    EXPECT_EQ(Scenes::Get().ObjectCount(), before);

    // References are connected before Awake runs, even when they point to an inactive object.
    Probe::On()["one.Awake"] = [](Probe& one) { EXPECT_TRUE(one.other); };
    Scenes::Get().Load("One");
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(kept->IsRunning());
    Scene& extra = Scenes::Get().Load("Extra", SceneMode::Additive);
    EXPECT_EQ(Scenes::Get().Active().Name(), "One");
    // The four are kept, one, two and extra; the inactive two counts as well.
    EXPECT_EQ(Scenes::FindAll<Probe>().size(), 4u);
    Scenes::Get().Unload(extra);
    EXPECT_EQ(Scenes::FindAll<Probe>().size(), 3u);
}

TEST_F(ObjectTest, ReparentingKeepsEitherTheWorldOrTheLocalPlacement) {
    Transform& parent = Spawn(R"({"position": [10, 0], "rotation": 90, "scale": 2})").GetTransform();
    Transform& child = Spawn(R"({"position": [1, 0]})").GetTransform();
    child.SetParent(&parent, true);
    ExpectNear(child.Position(), {1, 0});
    // The parent's scale of 2 and rotation of 90 are cancelled by a local 0.5 and -90.
    ExpectNear(child.LocalScale(), {0.5f, 0.5f});
    EXPECT_FLOAT_EQ(child.LocalRotation(), -90);

    child.SetParent(nullptr, true);
    child.SetParent(&parent, false);
    // Now the local (1, 0) is kept: scaled to (2, 0), turned to (0, 2) and moved by (10, 0), it
    // lands on (10, 2).
    ExpectNear(child.Position(), {10, 2});
    parent.SetLocalPosition({0, 0});
    ExpectNear(child.Position(), {0, 2});
    // Attaching a parent below its own child would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

TEST_F(ObjectTest, LayoutRectanglesFollowTheirParentAtOnce) {
    Object& panel = Spawn(R"({"rect": {"size": [200, 100]}, "children": {
        "fill": {"rect": {"inset": [10, 20, 30, 40]}, "children": {
            "corner": {"rect": {"anchor": [1, 1], "pivot": [1, 1], "position": [-5, -5], "size": 10}}}}}})");
    LayoutRect& fill = panel.FindChild("fill")->GetRect();
    LayoutRect& corner = panel.FindChild("fill/corner")->GetRect();
    // The panel spans (-100, -50) to (100, 50). The insets apply in the order left, top, right,
    // bottom with y pointing up: -100 + 10, 50 - 20, 100 - 30 and -50 + 40.
    EXPECT_EQ(fill.WorldRect(), (Rect{{-90, -10}, {70, 30}}));
    panel.GetRect().SetSizeDelta({400, 300});
    // With the panel at 400 by 300, the upper right corner of fill moves to (170, 130). The offset
    // of -5 puts the pivot at (165, 125), and the size of 10 reaches back to (155, 115).
    EXPECT_EQ(corner.WorldRect(), (Rect{{155, 115}, {165, 125}}));
    corner.SetPosition({170, 130});
    // The pivot now sits exactly on the anchor, so no offset is left.
    ExpectNear(corner.AnchoredPosition(), {0, 0});
}

TEST_F(ObjectTest, AVariantOverridesAddsAndRemoves) {
    content->files["templates/part"] =
        R"({"components": {"Probe": {"other": "tip"}}, "children": {"tip": {"components": {"Probe": {"count": 1}}}}})";
    content->files["templates/base"] =
        R"({"abstract": true, "layer": 5, "components": {"Probe": {"count": 1, "other": "left/tip"}},
        "children": {"left": {"extends": "templates/part"}, "right": {"extends": "templates/part"}, "spare": {}}})";
    Object& variant =
        Spawn(R"({"extends": "templates/base", "components": {"Probe": {"count": 2}, "second": {"class": "Probe"}},
        "children": {"spare": null, "right": {"children": {"tip": {"components": {"Probe": {"count": 7}}}}}}})");

    EXPECT_EQ(variant.GetComponents<Probe>().size(), 2u);
    EXPECT_EQ(variant.GetComponent<Probe>()->count, 2);
    // The override under right must not leak into left, which extends the same part.
    EXPECT_EQ(variant.GetComponent<Probe>()->other->count, 1);
    // The name "tip" in the part is resolved within each copy, so this finds the overridden one.
    EXPECT_EQ(variant.FindChild("right")->GetComponent<Probe>()->other->count, 7);
    // The layer set on the base's root reaches down to grandchildren.
    EXPECT_EQ(variant.FindChild("right/tip")->Layer(), 5);
    EXPECT_EQ(variant.FindChild("spare"), nullptr);
}

TEST_F(ObjectTest, TheContentCheckNamesFileAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": {"Probe": {"cuont": 1}}})", "components.Probe.cuont: is no field here"},
        {R"({"components": {"Probe": {"count": 1.5}}})", "components.Probe.count: must be a whole number"},
        {R"({"components": {"Probe": {"count": -1}}})", "Probe.count: must not be negative"},
        {R"({"components": {"Prboe": {}}})", "there is no class Prboe"},
        {R"({"components": {"Probe": {"other": "x"}}})", "other: there is no object \"x\""},
        {R"({"components": {"Probe": {"other": "x"}}, "children": {"x": {}}})", "\"x\" has no Probe"},
        {R"({"components": {"Probe": {"other": "x"}}, "children": {"a": {"children": {"x": {}}}, "b": {"children": {"x": {}}}}})",
         "could mean"},
        {R"({"children": {"a": {"position": [1, 2, 3]}}})", "children.a.position: must be [x, y]"},
        {R"({"extends": "templates/bad"})", "extends itself"},
        {R"({"extends": "templates/gone"})", "templates/gone.json: there is no such file"},
        {R"({"active": true, "active": false})", "names \"active\" twice"},
        {R"({"active": )", "parse error"},
    };
    for (const auto& [json, fault] : cases) {
        // Each case replaces the same file, which is why one case can extend itself by that name.
        content->files["templates/bad"] = json;
        Restart();
        EXPECT_THAT(Content::Get().CheckAll(),
                    ElementsAre(::testing::AllOf(HasSubstr("content/templates/bad.json"), HasSubstr(fault))));
        EXPECT_THAT(Probe::TakeDiary(), ElementsAre()) << "a check wakes nothing";
    }
}

}  // namespace
}  // namespace tuskwatch
