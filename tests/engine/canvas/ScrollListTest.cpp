/*
 * Drives a recycling list through simulated touches and reads back its scroll position and the
 * indices of the rows clicked. SetUp builds the list, and its row callback writes into clicked,
 * which the tests compare with the rows that ought to lie under a tap. Pull presses and drags
 * without releasing, so a test can look at the list mid-drag or hold still before it calls LetGo.
 * Scroll grows as the finger moves up.
 */
#include "engine/canvas/ScrollList.h"

#include "CanvasTest.h"
#include "engine/canvas/Button.h"

namespace tuskwatch {
namespace {

/// Fifty rows, 100 apart, in a list 400 high.
class ScrollListTest : public CanvasTest<> {
protected:
    void SetUp() override {
        content->files["templates/row"] = R"({"rect": {"size": [300, 90]}, "components": {"Image": {}, "Button": {}}})";
        Restart();
        Show(R"("list": {"rect": {"size": [300, 400]},
                         "components": {"ScrollList": {"rows": ["templates/row"], "spacing": 10}}})");
        list = &Get<ScrollList>("list");
        list->Init(50, [this](ScrollList& from, int index) -> Object* {
            if (index == missing) return nullptr;
            Object& row = from.NewRow("row");
            Signal<>& onClick = row.GetComponent<Button>()->onClick;
            // A recycled row still carries the listener of the index it showed before, so without
            // this one tap would record two indices.
            onClick.RemoveAllListeners();
            onClick.AddListener([this, index] { clicked.push_back(index); });
            return &row;
        });
    }

    void Pull(float distance, int frames) {
        Pointer::Get().Down(0, kMiddle + Vec2{0, 50});
        for (int i = 1; i <= frames; ++i) {
            Pointer::Get().Move(0, kMiddle + Vec2{0, 50 + distance * i / frames});
            Frames();
        }
    }

    void LetGo() {
        Pointer::Get().Up(0, Pointer::Position());
        Frames();
    }

    ScrollList* list = nullptr;
    int missing = -1;
    std::vector<int> clicked;
};

TEST_F(ScrollListTest, RowsAreRecycledAndStandWhereTheirIndexSays) {
    for (int row = 0; row <= 30; ++row) list->MoveToRow(row, 20);
    EXPECT_LE(list->GetTransform().Children().size(), 5u);
    Tap({0, 170});
    // Past the last row the list stops at its end. The rows take 50 * 100 - 10 = 4990, so the
    // scroll is 4590 and a tap 395 below the top lands at 4985, within row 49.
    list->MoveToRow(99);
    Tap({0, -195});
    list->SetCount(2);
    Tap({0, 195});
    // This is 250 below the top, where row 2 would be, so nothing is recorded.
    Tap({0, -50});
    // A null row leaves its place empty: the tap at the top now hits nothing, while row 1 still
    // answers 150 below the top.
    missing = 0;
    list->RefreshShownRows();
    Tap({0, 195});
    Tap({0, 50});
    EXPECT_EQ(clicked, (std::vector{30, 49, 0, 1}));
}

TEST_F(ScrollListTest, ADragFromAButtonScrollsCoastsAndIsNoClick) {
    Pull(100, 5);
    EXPECT_NEAR(list->Scroll(), 100, 0.1);
    LetGo();
    Wait(4);
    const float rest = list->Scroll();
    EXPECT_GT(rest, 300);
    EXPECT_TRUE(clicked.empty());

    Pull(100, 5);
    // Half a second without movement uses up the speed of the drag, so only its 100 remain after
    // the release.
    Wait(0.5f);
    LetGo();
    Wait(1);
    EXPECT_NEAR(list->Scroll(), rest + 100, 1) << "a finger that has stopped does not fling";
}

TEST_F(ScrollListTest, ItResistsBeyondAnEndAndSpringsBackAtAnyFrameRate) {
    for (const double seconds : {1.0 / 120, 0.1}) {
        frameSeconds = seconds;
        Pull(-600, 5);
        EXPECT_LT(list->Scroll(), -50);
        EXPECT_GT(list->Scroll(), -200);
        LetGo();
        Wait(1);
        // The exact zero also gives the second round the same start as the first.
        EXPECT_EQ(list->Scroll(), 0);
    }
}

}  // namespace
}  // namespace tuskwatch
