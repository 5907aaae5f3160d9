/*
 * Drives popups and screens through loading, opening, closing and history, using small templates
 * and catalogues held in memory. The fixture's constructor writes those files, and its preparation
 * step registers the view classes that the templates name as components. Opening a view by class
 * then goes through the catalogue row to the template, and tests watch the callbacks, the holder's
 * children and the taps that reach buttons. A changed greeting template matters only to a popup
 * that has not been loaded yet, so the test that varies it opens a new scene each time.
 */
#include "engine/canvas/Button.h"
#include "support/InterfaceTest.h"
#include "ui/animation/TweenAnimations.h"
#include "ui/views/PopupData.h"
#include "ui/views/ScreenData.h"

namespace tuskwatch {
namespace {

// The class names must match the typeName values in the catalogues and the component keys in the
// templates, because the JSON refers to them by text.
class Greeting : public UIPopupOf<Greeting> {};
class Broken : public UIPopupOf<Broken> {};
class Unlisted : public UIPopupOf<Unlisted> {};
class MapScreen : public UIViewOf<MapScreen> {};
class BagScreen : public UIViewOf<BagScreen> {};

class ViewsTest : public InterfaceTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so these files exist before any
    // set-up starts. Broken has a row whose template does not exist, and Unlisted has no row,
    // which gives two different ways to fail.
    ViewsTest() {
        content->files["data/PopupData"] = R"({"class": "PopupData", "popups": [
            {"typeName": "Greeting", "popupRef": "templates/greeting"},
            {"typeName": "Broken", "popupRef": "templates/missing"}]})";
        content->files["data/ScreenData"] = R"({"class": "ScreenData", "screens": [
            {"typeName": "MapScreen", "popupRef": "templates/map"},
            {"typeName": "BagScreen", "popupRef": "templates/bag"}]})";
        content->files["templates/map"] = R"({"rect": {}, "components": {"MapScreen": {}}})";
        content->files["templates/bag"] = R"({"rect": {}, "components": {"BagScreen": {}}})";
        AnimateGreetingWith(R"(, "UIScaleAnimation": {"content": "panel"})");
    }

    void Prepare() override {
        InterfaceTest::Prepare();
        Types::Get().Add<Greeting, Broken, Unlisted, MapScreen, BagScreen>();
    }

    // The text is spliced in straight after the CanvasGroup entry, so it must be empty or begin
    // with a comma to keep the JSON valid.
    void AnimateGreetingWith(const std::string& components) {
        content->files["templates/greeting"] = R"({"rect": {"inset": 0},
            "children": {"backdrop": {"rect": {"inset": 0}, "components": {"Image": {}}},
                         "panel": {"extends": "templates/ui/button"}},
            "components": {"Greeting": {}, "CanvasGroup": {})" +
                                               components + "}}";
    }

    Greeting& OpenGreeting() {
        Greeting::OpenViewAsync();
        // Half a second covers both the load and the opening animation, so callers get a popup at
        // rest.
        Wait(0.5f);
        return *Ref(Greeting::GetView());
    }
};

TEST_F(ViewsTest, APopupLoadsOnceAndThenOpensWithinTheCall) {
    std::vector<int> served;
    Greeting::OpenViewAsync([&](Greeting&) { served.push_back(1); });
    Greeting::OpenViewAsync([&](Greeting&) { served.push_back(2); });
    EXPECT_EQ(Greeting::GetView(), nullptr);
    Frames(2);
    Greeting::OpenViewAsync([&](Greeting&) { served.push_back(3); });

    // The second request arrives while the first is still loading and its callback is dropped; the
    // third finds the popup loaded and is served before the call returns.
    EXPECT_EQ(served, (std::vector{1, 3}));
    EXPECT_EQ(ObjectFinder::GetObject(ObjectID::PopupHolder)->Children().size(), 1u);
    EXPECT_EQ(UIPopup::ActivePopups().size(), 1u);
}

TEST_F(ViewsTest, APopupThatCannotBeLoadedOpensNothing) {
    // The second round checks that a failed load leaves nothing behind that would make a later
    // attempt behave differently.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Broken::OpenViewAsync([](Broken&) { ADD_FAILURE(); });
        Unlisted::OpenViewAsync([](Unlisted&) { ADD_FAILURE(); });
        Frames(2);
    }
    Broken::CloseView();
    EXPECT_FALSE(UIPopup::IsPopupOn());
}

TEST_F(ViewsTest, AClosingPopupIgnoresTapsAndOnlyTheBareBaseAnimationLetsThemThrough) {
    // Each clip fires its completion event at 0.2, the very end of its duration, and that event
    // tells the animation that it has finished.
    const std::string clips = R"(, "UIWithClipAnimation": {"openAnim": "in", "reverseAnim": "out"},
        "ClipPlayer": {"clips": [{"name": "in", "duration": 0.2, "events": [[0.2, "OnCompleteAnimation"]]},
                                 {"name": "out", "duration": 0.2, "events": [[0.2, "OnCompleteAnimation"]]}]})";
    const struct {
        std::string animation;
        // How many of the single tap made during closing reach the button behind the popup.
        int behindWhileClosing;
    } cases[] = {
        {"", 0},
        {R"(, "UIBaseAnimation": {"content": "panel"})", 1},
        {R"(, "UIFadeAnimation": {})", 0},
        {R"(, "UIMoveAnimation": {"content": "panel"})", 0},
        {R"(, "UIScaleAnimation": {"content": "panel"})", 0},
        {clips, 0},
    };
    for (const auto& [animation, behindWhileClosing] : cases) {
        SCOPED_TRACE(animation);
        AnimateGreetingWith(animation);
        OpenScene();
        int behind = 0;
        int own = 0;
        Place<Button>(R"({"extends": "templates/ui/button"})").onClick.AddListener([&] { ++behind; });
        Greeting& popup = OpenGreeting();
        Button& button = *popup.GetObject().GetComponentInChildren<Button>();
        button.onClick.AddListener([&] { ++own; });
        // Taken while the popup is at rest, since closing may move or scale the panel. Both
        // buttons extend the same template, so this point also hits the one behind.
        const Vec2 centre = OnScreen(button).Center();

        popup.Close();
        popup.OnStop();
        player.Tap(centre);
        EXPECT_EQ(own, 0);
        EXPECT_EQ(behind, behindWhileClosing);
        // Closing takes time even with no animation component, so the popup still counts as open
        // here.
        EXPECT_TRUE(UIPopup::IsPopupOn());

        // Reopening in the middle of the close must give the popup its taps back, so its own
        // button counts this one and the button behind does not.
        OpenGreeting();
        player.Tap(centre);
        EXPECT_EQ(own, 1);
        EXPECT_EQ(behind, behindWhileClosing);

        UIPopup::CloseAllPopup();
        Wait(0.4f);
        EXPECT_FALSE(UIPopup::IsPopupOn());
        player.Tap(centre);
        // With the popup gone the tap falls through: the bare base animation ends at 2, the others
        // at 1.
        EXPECT_EQ(behind, behindWhileClosing + 1);
    }
}

TEST_F(ViewsTest, OnlyTheCloseThatFinishesReportsIt) {
    Greeting& popup = OpenGreeting();
    std::vector<int> reported;
    popup.OnClose([&] { reported.push_back(1); });
    Wait(0.1f);
    // Reopening 0.1 seconds into the close cancels it, and callback 1 with it. The half second
    // waited inside would otherwise be enough for the popup to become inactive.
    OpenGreeting();
    EXPECT_TRUE(popup.GetObject().IsActive());

    popup.OnClose([&] { reported.push_back(2); });
    // A second close during the first replaces its callback, so 3 is reported and 2 is not.
    popup.OnClose([&] { reported.push_back(3); });
    Wait(0.4f);
    EXPECT_EQ(reported, std::vector{3});
    EXPECT_FALSE(popup.GetObject().IsActive());
}

TEST_F(ViewsTest, APopupReopenedByItsOwnCloseCountsAsOpen) {
    // The callback reopens the popup while its close is finishing. Removing the popup from the
    // open ones after running the callback would wipe out this new opening.
    OpenGreeting().OnClose([] { Greeting::OpenViewAsync(); });
    Wait(1);
    EXPECT_TRUE(UIPopup::IsPopupOn());
}

TEST_F(ViewsTest, ThePopOvershootsAndRunsACallbackGivenAfterItBeganOnce) {
    Greeting& popup = OpenGreeting();
    const LayoutRect& panel = *popup.GetObject().GetComponent<UIScaleAnimation>()->content;
    int completions = 0;
    popup.Open();
    popup.Anim().SetStartCompleteCallback([&] { ++completions; });
    // The start scale is applied within Open itself, before any frame passes, so the panel is not
    // seen at full size first.
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 0.7f);
    Wait(0.2f);
    EXPECT_NEAR(panel.LocalScale().x, 1.05f, 0.02f);
    EXPECT_EQ(completions, 0);
    Wait(0.15f);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);

    // Plays the opening again; the count stays at 1 because the callback is spent after one
    // completion.
    OpenGreeting();
    EXPECT_EQ(completions, 1);
}

TEST_F(ViewsTest, ScreensReplaceEachOtherAndReturnThroughTheirHistory) {
    UIView::OpenScreenByTypeAsync("MapScreen", true);
    MapScreen::OpenViewAsync();
    Frames(3);
    BagScreen::OpenViewAsync(nullptr, true);
    Frames(4);
    // Two children mean that the two requests for the map, made before it had loaded, built one
    // screen between them.
    EXPECT_EQ(ObjectFinder::GetObject(ObjectID::ScreenHolder)->Children().size(), 2u);
    EXPECT_FALSE(MapScreen::GetView()->GetObject().IsActive());

    bool called = false;
    BagScreen::OpenViewAsync([&](BagScreen&) { called = true; }, true);
    EXPECT_TRUE(called);
    // Opening the bag while it is already the current screen still runs the callback but adds no
    // entry to the history.
    EXPECT_EQ(UIView::HistoryView().size(), 1u);

    UIView::OpenPrevious();
    // The first return used up the only entry, so this one finds nothing to go back to and must
    // leave the map showing.
    UIView::OpenPrevious();
    Frames(3);
    EXPECT_TRUE(MapScreen::IsLoaded());
    EXPECT_TRUE(MapScreen::GetView()->GetObject().IsActive());
    EXPECT_FALSE(BagScreen::GetView()->GetObject().IsActive());
}

TEST_F(ViewsTest, TheCatalogueRefusesARowThatNamesAnotherClass) {
    content->files["data/Wrong"] = R"({"class": "PopupData", "popups": [
        {"typeName": "Greeting", "popupRef": "templates/greeting"},
        {"typeName": "Unlisted", "popupRef": "templates/greeting"}]})";
    std::vector<std::string> faults;
    Checker checker("Wrong", faults);
    Content::Get().LoadData("data/Wrong").Check(checker);
    // Only the last row is at fault: it names Unlisted, but its template carries a Greeting
    // component.
    EXPECT_EQ(faults.size(), 1u);
}

}  // namespace

}  // namespace tuskwatch
