/*
 * Checks the shared interface widgets by placing small JSON layouts in a scene, driving them with
 * simulated touches and reading back sizes, positions, listener calls and visible text. Toasts,
 * notices and flying items are started through their static calls instead. Widgets move over time,
 * so a test either waits until they rest before it compares, or reads at once to catch them in
 * motion. Tests about the screen's shape set the device first and open the scene afterwards, so
 * that the canvas is laid out for it.
 */
#include <set>

#include "engine/input/Pointer.h"
#include "engine/sound/AudioSource.h"
#include "support/InterfaceTest.h"
#include "ui/anchors/ItemMoveSpawner.h"
#include "ui/buttons/ButtonHelpers.h"
#include "ui/buttons/CustomButtonGroup.h"
#include "ui/buttons/CustomHoldButton.h"
#include "ui/layout/ScreenFitting.h"
#include "ui/messages/NotifyBar.h"
#include "ui/messages/Toast.h"
#include "ui/messages/ToastItem.h"

namespace tuskwatch {
namespace {

using WidgetsTest = InterfaceTest;

// The index that a listener hears follows the order of the children: left is 0, right is 1. The
// second tap on the right switch lands on the one already selected and is still reported. Each
// knob rests at 52 when its switch is selected and at -52 when it is not.
TEST_F(WidgetsTest, AGroupSelectsTheSwitchThatWasTappedAndOnlyThat) {
    auto& group = Place<CustomButtonGroup>(R"({"rect": {}, "components": {"CustomButtonGroup": {}}, "children": {
        "left": {"extends": "templates/ui/switch", "rect": {"position": [-200, 0]}},
        "right": {"extends": "templates/ui/switch", "rect": {"position": [200, 0]}}}})");
    std::vector<int> heard;
    group.AddListener([&](int index) { heard.push_back(index); });
    for (const char* name : {"left", "right", "right"}) player.Tap(name);
    Wait(0.3f);

    EXPECT_EQ(heard, (std::vector{0, 1, 1}));
    EXPECT_FLOAT_EQ(group.GetObject().FindChild("left/knob")->GetRect().AnchoredPosition().x, -52);
    EXPECT_FLOAT_EQ(group.GetObject().FindChild("right/knob")->GetRect().AnchoredPosition().x, 52);
}

// A hold of 0.6 seconds yields two clicks, its release included, and a short press of 0.1 seconds
// yields one. A button that is not interactable yields none, however long it is held.
TEST_F(WidgetsTest, AHoldRepeatsAndItsReleaseAddsNoClick) {
    auto& button = Place<CustomHoldButton>(R"({"rect": {}, "components": {"Image": {}, "CustomHoldButton": {}}})");
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    const auto clicksOfHold = [&](float seconds) {
        player.Press(OnScreen(button).Center());
        Wait(seconds);
        player.Release(OnScreen(button).Center());
        // Leaves time after the release for a stray click or a repeat that did not stop, so that
        // it is counted in this hold.
        Wait(0.5f);
        // Hands back the count and sets it to zero, so each hold starts afresh.
        return std::exchange(clicks, 0);
    };

    EXPECT_EQ(clicksOfHold(0.6f), 2);
    EXPECT_EQ(clicksOfHold(0.1f), 1);
    button.SetIsInteractable(false);
    EXPECT_EQ(clicksOfHold(0.6f), 0);
}

// The authored scale is 0.8 and not 1, so a button that returned to a fixed scale, or took its
// scale in mid-animation as the one to return to, would fail here.
TEST_F(WidgetsTest, RapidPressesLeaveAButtonAtItsAuthoredScale) {
    auto& button = Place<Button>(R"({"extends": "templates/ui/button", "scale": 0.8})");
    for (int tap = 0; tap < 5; ++tap) player.Tap(OnScreen(button).Center());
    // Proves that the animation still runs right after the taps; without it the last check could
    // pass on a button that never moved.
    EXPECT_GT(button.GetTransform().LocalScale().x, 0.8f);
    Wait(0.4f);
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 0.8f);
}

TEST_F(WidgetsTest, ATabEndsAtTheSizeOfItsLastState) {
    auto& tab = Place<CustomSelectViews>(R"({"rect": {}, "components": {
        "Image": {"sprite": "ui/buttons/tab_off"}, "CustomSelectViews": {},
        "ChangeSpriteResizeTweenNav": {"targetImage": ".", "targetIconImage": "icon", "obj": "label",
            "selectSprite": "ui/buttons/tab_on", "disableSprite": "ui/buttons/tab_off",
            "sizeNotSelectIcon": 100, "posSelect": "high", "posNotSelect": "."}},
        "children": {"icon": {"rect": {}, "components": {"Image": {"sprite": "ui/icons/tab_home"}}},
                     "label": {}, "high": {"rect": {"position": [0, 40]}}}})");
    // A reference, so the later checks read the icon as it is then. The unselected size below is a
    // copy and keeps the value from before any change.
    const LayoutRect& icon = tab.GetObject().FindChild("icon")->GetRect();
    const Vec2 unselected = tab.GetRect().Size();

    // Both changes come without a frame between them, so the second must win over a resize that
    // has only just been asked for.
    tab.SetIsSelect(true);
    tab.SetIsSelect(false);
    Wait(0.3f);
    EXPECT_EQ(tab.GetRect().Size(), unselected);

    tab.SetIsSelect(true);
    Wait(0.3f);
    EXPECT_EQ(tab.GetRect().Size(), Sprite::Load("ui/buttons/tab_on").NativeSize());
    // The size of 100 in the layout holds for the unselected icon only; a selected one has its
    // sprite's own size. Its height of 40 comes from the child "high", which posSelect names.
    EXPECT_EQ(icon.Size(), Sprite::Load("ui/icons/tab_home").NativeSize());
    EXPECT_NEAR(icon.AnchoredPosition().y, 40, 0.01f);
}

// The second screen is scaled by 2048 / 2160, about 0.948, so its canvas is 1536 / 0.948 = 1620
// wide. The insets are in screen pixels, as is what OnScreen returns, so 80 and 100 hold for both
// screens whatever the scale.
TEST_F(WidgetsTest, TheReferenceFitsEveryScreenAndTheSafeAreaKeepsOffItsInsets) {
    device.insetTop = 100;
    device.insetBottom = 80;
    for (const auto& [screen, canvas] :
         {std::pair{Vec2Int{1080, 2400}, Vec2{1080, 2400}}, {{1536, 2048}, {1620, 2160}}}) {
        device.screen = screen;
        OpenScene();
        EXPECT_LT(glm::distance(ObjectFinder::Instance().GetRect().Size(), canvas), 0.1f);

        const Rect safe = OnScreen(Place<SafeArea>(R"({"rect": {"inset": 0}, "components": {"SafeArea": {}}})"));
        // Heights count from the bottom: on the second screen the area runs from 80 to 2048 - 100
        // = 1948.
        EXPECT_NEAR(safe.min.y, 80, 0.1f);
        EXPECT_NEAR(safe.max.y, screen.y - 100, 0.1f);
    }
}

// Anchors are fractions of the screen's height: an inset of 80 of 2400 puts the lower one at about
// 0.033, and one of 100 puts the upper at 2300 / 2400, about 0.958. Including a side moves only
// that side's anchor, to 0 or 1.
TEST_F(WidgetsTest, TheSafeAreaReachesTheScreensEdgeOnTheSidesItIncludes) {
    device.screen = {1080, 2400};
    device.insetTop = 100;
    device.insetBottom = 80;
    OpenScene();
    const struct {
        const char* flags;
        float bottom, top;
    } cases[] = {
        {R"({})", 80.0f / 2400, 2300.0f / 2400},
        {R"({"includeBottom": true})", 0, 2300.0f / 2400},
        {R"({"includeTop": true})", 80.0f / 2400, 1},
        {R"({"includeBottom": true, "includeTop": true})", 0, 1},
    };
    for (const auto& [flags, bottom, top] : cases) {
        // The doubled braces are how fmt writes a single one; the lone pair takes the flags.
        const LayoutRect& rect =
            Place<SafeArea>(fmt::format(R"({{"rect": {{}}, "components": {{"SafeArea": {}}}}})", flags)).GetRect();
        EXPECT_NEAR(rect.AnchorMin().x, 0, 1e-4f) << flags;
        EXPECT_NEAR(rect.AnchorMin().y, bottom, 1e-4f) << flags;
        EXPECT_NEAR(rect.AnchorMax().x, 1, 1e-4f) << flags;
        EXPECT_NEAR(rect.AnchorMax().y, top, 1e-4f) << flags;
    }
}

// A match of 0 fits by width and 1 by height. The shape 540 x 1080 is the boundary, where both
// would scale alike, and the test pins it to height; 1080 x 2400 is narrower and goes by width.
TEST_F(WidgetsTest, AScreenOfTheReferencesShapeOrWiderIsFittedByItsHeight) {
    for (const auto& [screen, match] : {std::pair{Vec2Int{1080, 2400}, 0.0f}, {{1536, 2048}, 1}, {{540, 1080}, 1}}) {
        device.screen = screen;
        OpenScene();
        EXPECT_EQ(ObjectFinder::Instance().GetObject().GetComponent<CanvasScaler>()->MatchWidthOrHeight(), match)
            << screen.x << " x " << screen.y;
    }
}

TEST_F(WidgetsTest, ALockedButtonTappedTwiceClicksTwiceAndShowsOneToast) {
    auto& lock =
        Place<LockButton>(R"({"extends": "templates/ui/button", "components": {"LockButton": {"myBtn": "."}}})");
    std::set<const AudioSource*> playing;
    int clicks = 0;
    // Counts the starts of click sounds, not the frames in which they play. A source enters the
    // set when its click is first seen and leaves it once it is silent or plays something else, so
    // a later click on the same source counts again.
    const auto listen = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Frames();
            for (const AudioSource* source : Scenes::FindAll<AudioSource>()) {
                const bool click =
                    source->IsPlaying() && source->Clip() && source->Clip()->Key().starts_with("sound/click");
                if (click && playing.insert(source).second) ++clicks;
                if (!click) playing.erase(source);
            }
        }
    };
    // As quick as a double tap, and further apart than a sound may repeat.
    const Vec2 at = OnScreen(lock).Center();
    for (int tap = 0; tap < 2; ++tap) {
        // The pointer is driven directly so that the frames between touch and release pass through
        // the listener too.
        Pointer::Get().Down(0, at);
        listen(1);
        Pointer::Get().Up(0, at);
        listen(5);
    }
    listen(5);

    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Toast::Instance().GetObject().GetComponentsInChildren<ToastItem>().size(), 1u);
    EXPECT_TRUE(Sight::Shows("Coming soon!!!"));
}

// Three gestures give only two reports. The tap on the button reports it, the tap 500 above hits
// nothing and reports null, and the cancelled press reports nothing, since a cancel is no lift.
TEST_F(WidgetsTest, EveryLiftedTouchReportsTheSelectionEvenWhenNothingIsSelected) {
    auto& button = Place<Button>(
        R"({"extends": "templates/ui/button", "rect": {"position": [0, -600]}, "components": {"EventSystemEvents": {}}})");
    std::vector<Object*> heard;
    EventSystemEvents::OnSelectionUpdated().AddListener([&](Object* selected) { heard.push_back(selected); });
    const Vec2 onButton = OnScreen(button).Center();

    player.Tap(onButton);
    player.Tap(onButton + Vec2(0, 500));
    player.Press(onButton);
    Frames(3);
    Pointer::Get().Cancel(0);
    Frames(3);
    EXPECT_EQ(heard, (std::vector<Object*>{&button.GetObject(), nullptr}));
}

TEST_F(WidgetsTest, AToastReplacesTheLastAndGetsItsOwnFullTime) {
    Toast::Show("first");
    // The first toast is still on its way when the second comes, so a timer left over from it
    // would cut the second short.
    Wait(1.55f);
    Toast::Show("second", 1.3f, 30);
    const auto toasts = Toast::Instance().GetObject().GetComponentsInChildren<ToastItem>();
    ASSERT_EQ(toasts.size(), 1u);
    // Read right after the call: the toast starts 100 below the height of 30 that it was given,
    // and has reached that height by the next check.
    EXPECT_FLOAT_EQ(toasts[0]->rectTrs->AnchoredPosition().y, -70);

    Wait(1.4f);
    EXPECT_TRUE(Sight::Shows("second"));
    EXPECT_FLOAT_EQ(toasts[0]->rectTrs->AnchoredPosition().y, 30);
    // That makes 1.7 seconds since the second call, past its 1.3 seconds and the time it takes to
    // leave. The item is hidden and not destroyed, so the pointer still serves.
    Wait(0.3f);
    EXPECT_FALSE(toasts[0]->GetObject().IsActive());
}

TEST_F(WidgetsTest, AThirdNoticePushesTheOldestOut) {
    for (const char* text : {"one", "two", "three"}) NotifyBar::ShowNotify({&Sprite::Load("ui/icons/star"), text});
    // Maps each notice's text to its height, rounded so that what a movement leaves over does not
    // matter. The newer notice sits 210 below the older one.
    const auto heights = [] {
        std::map<std::string, float> shown;
        for (const auto* notice : NotifyBar::Instance().GetObject().GetComponentsInChildren<NotifyBarItem>()) {
            shown[notice->txtDes->GetText()] = std::round(notice->content->AnchoredPosition().y);
        }
        return shown;
    };
    Wait(1.2f);
    EXPECT_EQ(heights(), (std::map<std::string, float>{{"two", 60}, {"three", -150}}));
    Wait(2.5f);
    EXPECT_TRUE(heights().empty());
}

TEST_F(WidgetsTest, AnAnchorIsListedExactlyWhileItIsShown) {
    const std::string json = R"({"rect": {}, "components": {"DestinationPoint": {"pointType": "HeroBtn"}}})";
    auto& first = Place<DestinationPoint>(json);
    auto& second = Place<DestinationPoint>(json);
    // Hiding and showing the first anchor again puts it at the end of the list, so the second
    // becomes the first.
    first.GetObject().SetActive(false);
    first.GetObject().SetActive(true);
    EXPECT_EQ(DestinationPoint::GetFirstDestination(DestinationType::HeroBtn), &second.GetTransform());
    EXPECT_EQ(DestinationPoint::GetLastDestination(DestinationType::HeroBtn), &first.GetTransform());

    first.Init(DestinationType::FightBtn);
    second.GetObject().SetActive(false);
    // Changing the type of a hidden anchor must not list it, whereas the shown one above moves to
    // its new type at once.
    second.Init(DestinationType::RerollBtn);
    EXPECT_TRUE(DestinationPoint::HasDestination(DestinationType::FightBtn));
    EXPECT_FALSE(DestinationPoint::HasDestination(DestinationType::HeroBtn));
    EXPECT_FALSE(DestinationPoint::HasDestination(DestinationType::RerollBtn));
}

TEST_F(WidgetsTest, ItemsFlyOnlyToAnAnchorThatShowsAndLeaveNothingBehind) {
    // The template goes into the content before the spawner that names it is placed. Its short,
    // fixed times are what the waits below rely on.
    content->files["templates/burst"] = R"({"rect": {}, "components": {"ItemMoveSpawner": {
        "spawnCount": 3, "offsetY": 0, "maxRadius": 1, "baseMoveSpeedPerUnit": 0.1,
        "timeMoveStep1": 0.2, "timeBwSpawnItem": 0.05, "timeDelayMove": 0}}})";
    const Object& holder = Place<Object>(R"({"rect": {}, "components": {"ItemMoveToDestinationSpawner": {
        "spawnerPrefab": "templates/burst", "contentHolder": ".", "spawnItemInfos": [
            {"itemType": "Coin", "itemPrefab": "templates/currency/coin_gold", "destinationType": "HeroBtn"}]}}})");
    ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType::Coin, {0, -5});
    EXPECT_TRUE(holder.GetTransform().Children().empty());

    Place<Object>(R"({"rect": {}, "components": {"DestinationPoint": {"pointType": "HeroBtn"}}})");
    ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType::Coin, {0, -5});
    // Three items 0.05 seconds apart are all out by now and none has arrived. After the long wait
    // the holder must have no children at all, so whatever carried the burst is gone as well.
    Wait(0.3f);
    EXPECT_EQ(holder.GetComponentsInChildren<Image>().size(), 3u);
    Wait(3.5f);
    EXPECT_TRUE(holder.GetTransform().Children().empty());
}

}  // namespace

}  // namespace tuskwatch
