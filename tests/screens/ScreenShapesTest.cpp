/*
 * Plays from the home screen to the shop and on into a fight on screens of several shapes, and
 * measures where things end up in screen pixels. Layout rectangles and sprites are both converted
 * to that one space, with y growing upwards, so that they can be compared with each other and with
 * the device's safe area. Distances are judged in canvas units scaled to the screen, which lets
 * the same limits serve a small screen and a large one. The shop has to be measured before the
 * fight starts, because the fight lays out the view anew.
 */
#include <gmock/gmock.h>

#include <optional>

#include "battle/BattleController.h"
#include "battle/CameraController.h"
#include "board/grid/GridController.h"
#include "board/shop/ShopItem.h"
#include "board/shop/SlotShopItem.h"
#include "core/storage/LocalStorageUtils.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/LayoutRect.h"
#include "lab/Muster.h"
#include "lab/Sight.h"
#include "support/GameTest.h"
#include "ui/buttons/CustomSelectButton.h"

namespace tuskwatch {
namespace {

// A screen size in pixels, with the strips at its top and bottom that are to be kept free. The
// insets default to none.
struct Shape {
    Vec2Int size;
    int insetTop = 0;
    int insetBottom = 0;
};

/// However tall the screen, what it shows below the board is used: the shop's rows share out the height between
/// waves, and a fight's view ends at the board's tray with the lane taking the rest.
class ScreenShapesTest : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    static Rect OnScreen(const LayoutRect& rect) { return ScreenRectOf(rect.GetObject(), rect.WorldRect()).value(); }
    // World bounds go through the main camera corner by corner, so the result holds for where the
    // camera stands at the time of the call.
    static Rect OnScreen(const SpriteRenderer& sprite) {
        const Camera& camera = CameraController::MainCamera();
        const Rect world = sprite.Bounds().value();
        return {camera.WorldToScreenPoint(world.min), camera.WorldToScreenPoint(world.max)};
    }
};

TEST_P(ScreenShapesTest, TheShopAndTheFightLeaveNoEmptyBandBelowTheBoard) {
    // The device's shape is set before the launch, so the first layout is already made for it.
    device.screen = GetParam().size;
    device.insetTop = GetParam().insetTop;
    device.insetBottom = GetParam().insetBottom;
    LocalStorageUtils::SetString("PlayerProgressData", R"({"CurrentLevel":0,"CurrentMission":1})");
    LocalStorageUtils::SetBoolean("Tut_HeroUpgrade", true);
    Launch();
    player.Until([] { return Sight::Reaches("fightBtn"); }, "the home screen");
    player.Tap("fightBtn");
    const ShopItem& shop = GridController::Instance().GetShopItem();
    // The home screen has a button named fightBtn as well, so its being reachable is not enough:
    // the shop's own button must be active too.
    player.Until([&] { return shop.fightBtn->GetObject().IsActive() && Sight::Reaches("fightBtn"); }, "the shop");
    Wait(1);

    // Pixels on this screen of what the reference screen's canvas counts.
    const float unit = OnScreen(shop.fightBtn->GetRect()).Size().y / shop.fightBtn->GetRect().Size().y;
    const Rect safe = device.SafeArea();
    const Rect fight = OnScreen(shop.fightBtn->GetRect());
    const Rect reroll = OnScreen(shop.rerollBtn->GetRect());
    // An offer's price hangs below its card.
    float cardsBottom = safe.max.y;
    // Stays empty when no slot shows a price, which fails the test below instead of passing with a
    // made-up height.
    std::optional<float> pricesBottom;
    for (const SlotShopItem* slot : shop.slotShopItems) {
        cardsBottom = std::min(cardsBottom, OnScreen(slot->GetRect()).min.y);
        // A hidden price takes up no room that matters, but its slot's card has already been
        // counted.
        if (!slot->viewPrice->GetObject().IsActive()) continue;
        const float bottom = OnScreen(slot->viewPrice->GetRect()).min.y;
        pricesBottom = std::min(pricesBottom.value_or(bottom), bottom);
    }
    // Cutting a button down to the safe area must leave it unchanged, so no edge of it may stick
    // out.
    for (const Rect& button : {fight, reroll})
        EXPECT_EQ(Intersection(button, safe), button) << "a button off the safe area";
    const float between = cardsBottom - fight.max.y;
    const float below = fight.min.y - safe.min.y;
    ASSERT_TRUE(pricesBottom) << "the shop shows no price";
    EXPECT_GE(*pricesBottom - fight.max.y, 10 * unit) << "the buttons run into the offers' prices";
    // The gap below may be up to half as large again as the gap above, with a floor of 40 units
    // for tight layouts. At one pixel to the unit, a gap above of 60 allows less than 90 below,
    // and one of 20 still allows less than 40.
    EXPECT_LT(below, std::max(1.5f * between, 40 * unit)) << "an empty band under the shop's buttons";

    Muster(player);
    player.Tap("fightBtn");
    player.Until([] { return BattleController::IsFighting(); }, "the fight");
    Wait(1);
    const BattleController& battle = BattleController::Instance();
    const Rect tray = OnScreen(*battle.bgTrays.front());
    const Rect ground = OnScreen(*battle.bgs.front());
    // The backdrop is drawn for screens up to 9:21, where a strip of earth may show under the tray.
    EXPECT_LT(tray.min.y, 40 * unit) << "an empty band under the board in the fight";
    // The backdrop must reach the full height of the screen, not just that of the safe area.
    EXPECT_GE(ground.max.y, device.screen.y) << "the backdrop ends below the top of the screen";
    EXPECT_LE(tray.min.y, safe.min.y + 40 * unit);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest,
                         testing::Values(Shape{{1080, 2160}}, Shape{{540, 1080}}, Shape{{1080, 2400}},
                                         Shape{{1080, 2520}}, Shape{{1536, 2048}}, Shape{{1080, 2400}, 120, 60},
                                         Shape{{1170, 2532}, 141, 102}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             const Shape& shape = info.param;
                             // The insets are part of the name because test names must be unique
                             // and two shapes share the size 1080 by 2400. They come out as
                             // 1080x2400_insets0_0 and 1080x2400_insets120_60.
                             return fmt::format("{}x{}_insets{}_{}", shape.size.x, shape.size.y, shape.insetTop,
                                                shape.insetBottom);
                         });

}  // namespace
}  // namespace tuskwatch
