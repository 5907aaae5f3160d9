#include <gmock/gmock.h>

#include "support/DataTest.h"

namespace tuskwatch {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

using TutorialRulesTest = DataTest;

TEST_F(TutorialRulesTest, TutorialsThatCouldStrandThePlayerFailThePack) {
    const struct {
        const char* key;
        const char* members;
        const char* fault;
    } rows[] = {
        // A step stays complete for the rest of the run, so the second use would be skipped.
        {"data/tutorials/UnitAndSkill",
         R"("stepInfos": ["data/tutorials/steps/merge_and_skill", "data/tutorials/steps/first_unit_fight"])", "twice"},
        // The shop offers a step's items only if that step is current when it rolls, at the start of the wave.
        {"data/tutorials/UnitAndSkill",
         R"("stepInfos": ["data/tutorials/steps/merge_and_skill_fight", "data/tutorials/steps/merge_and_skill"])",
         "must open with its only grid step"},
        {"data/tutorials/steps/merge_and_skill", R"("isFree": true)", "must open with its only grid step"},
        {"data/tutorials/steps/hero_upgrade", R"("destinationFocus": "UnitRange")", "no button of the scene"},
        {"data/Player", R"("baseBeginGoldTutorial": 20)", "gold short"},
        {"data/Campaign",
         R"("chapterInfos": [{"missionWaveInfos": [{"wave": 4}, {"wave": 3}, {"wave": 4}, {"wave": 5}, {"wave": 6}]}])",
         "exactly one wave for each"},
        {"data/tutorials/steps/first_unit_place", R"("items": [{"item": "data/heroes/Melee", "idOnGrid": [7, 3]}])",
         "off the board"},
    };
    for (const auto& [key, members, fault] : rows) {
        content->files.clear();
        Override(key, members);
        EXPECT_THAT(Content::Get().CheckAll(), Contains(HasSubstr(fault))) << key << ": " << members;
    }
}

TEST_F(TutorialRulesTest, AHandThatWouldEndBesideTheCellThatTakesTheClockFailsThePack) {
    // With its first offset in an odd column, the hand of a clock aims one row higher than its centre lands.
    Override(
        "templates/board/clocks/big",
        R"("components": {"BaseShapeOnGrid": {"nodeOnItem": [[1, 0], [0, 0], [-1, 0], [-1, -1], [0, -1], [1, -1], [0, 1]]}})");
    EXPECT_THAT(Content::Get().CheckAll(),
                Contains(AllOf(HasSubstr("second_clock"), HasSubstr("leads the hand past"))));
}

}  // namespace
}  // namespace tuskwatch
