/*
 * Runs short lab scripts against a small screen of its own and checks what they tap, read, draw
 * and refuse. The first button writes its count of taps into the label, so a script can see the
 * effect of its own taps. Session and screen last for one test, and the scripts run within it go
 * on from each other's state.
 */
#include "lab/Script.h"

#include <sstream>

#include <gmock/gmock.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/flow/Time.h"
#include "engine/scene/Scenes.h"
#include "lab/Session.h"

namespace tuskwatch {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// Two buttons, of which a panel covers one.
constexpr const char* kScreen = R"({"children": {
    "Camera": {"components": {"Camera": {"main": true}}},
    "Canvas": {"rect": {}, "components": {"Canvas": {}, "CanvasScaler": {}}, "children": {
        "goBtn": {
            "rect": {"anchor": [0, 1], "pivot": [0, 1], "position": [100, -200], "size": [300, 120]},
            "components": {"Image": {"color": "#ff0000"}, "Button": {}},
            "children": {"label": {"rect": {"inset": 0}, "components": {"Text": {"text": "<b>Go"}}}}
        },
        "coveredBtn": {"rect": {}, "components": {"Image": {}, "Button": {}}},
        "panel": {"rect": {"size": 400}, "components": {"Image": {}}}
    }}
}})";

class ScriptTest : public ::testing::Test {
protected:
    ScriptTest() {
        screen.Instantiate();
        // The screen has to be instantiated first, or there would be no button to find.
        Scenes::FindFirst<Button>()->onClick.AddListener(
            [this] { Scenes::FindFirst<Text>()->SetText(fmt::format("Tapped {}", ++taps)); });
    }

    // Gives the output of a script that ran to its end; a line that fails throws out of here
    // instead.
    std::string Run(const std::string& script) {
        std::istringstream lines(script);
        std::ostringstream output;
        RunScript(session, lines, output);
        return output.str();
    }

    // The order of these members matters: the screen is made from the document, and the session
    // exists before the constructor's body puts the screen into it.
    const Value document = Value::Parse(kScreen);
    const TemplateAsset screen{"screen", document};
    // The game's own screens stay out, so the first button and the first text found are those of
    // this screen.
    Session session{{.startsGame = false}};
    int taps = 0;
};

TEST_F(ScriptTest, TapsDumpsAndShotsCountFromTheTopLeft) {
    // The button covers 100 to 400 across and 200 to 320 down, so 110, 210 is just inside its
    // corner. The last press starts there but is released at 900, outside it, and must not count:
    // two taps, not three.
    Value dump =
        Value::Parse(Run("tap goBtn\n"
                         "expect Tapped 1\n"
                         "# Then by its place.\n"
                         "tap 110 210\n"
                         "press 110 210\nmove 110 900\nrelease\n"
                         "dump"));
    // The covered button is left out, as a tap on it would meet the panel.
    EXPECT_EQ(dump["buttons"].ToText(), Value::Parse(R"([{"name": "goBtn", "rect": [100, 200, 300, 120]}])").ToText());
    EXPECT_EQ(dump["texts"].AsList().at(0).Find("text")->AsText(), "Tapped 2");
    EXPECT_EQ(session.Shot().Pixel(110, 210), kRed);
}

TEST_F(ScriptTest, ALineThatFailsIsNamed) {
    for (const std::string line :
         {"tap coveredBtn", "until Never", "expect Never", "wait", "wait -1", "wait nan", "drag 1 2 3", "release",
          "jump", "shot /no/such/folder.png", "hold 1 5", "hold 40"}) {
        // The first line succeeds, so the number 2 shows that lines are counted from 1 and that
        // the failing one is named.
        EXPECT_THAT([&] { Run("wait 0.1\n" + line); }, ThrowsMessage<LabFailure>(HasSubstr("Line 2, \"" + line)));
    }
}

TEST_F(ScriptTest, ALoggedErrorFailsTheRun) {
    Scenes::FindFirst<Button>()->onClick.AddListener([] { throw std::runtime_error("broken handler"); });
    EXPECT_THAT([&] { Run("tap goBtn"); }, ThrowsMessage<LabFailure>(HasSubstr("broken handler")));
}

TEST_F(ScriptTest, TheClockGoesOnAcrossARestart) {
    const auto before = Time::UtcNow();
    Run("wait 100\nrestart");
    // The 100 seconds waited and a little for the restart: 99.5 to 101.5 pass. The frame count, in
    // contrast, begins anew.
    EXPECT_NEAR(std::chrono::duration<double>(Time::UtcNow() - before).count(), 100.5, 1);
    EXPECT_EQ(Time::FrameCount(), 1);
}

}  // namespace
}  // namespace tuskwatch
