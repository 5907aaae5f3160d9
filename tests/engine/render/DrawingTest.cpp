/*
 * Draws into a small offscreen window and compares pixels that are read back. SetUp writes
 * generated atlases into the content, restarts the runtime so that it finds them, attaches the
 * render system to the window and spawns a camera. Tests then spawn sprites with Show, or draw
 * straight into the draw list through Sketches, and look at the result with At, Shot or RedShare.
 * These three run a frame before they read, so looking also moves time on. Later tests watch when
 * atlas pages enter and leave the GPU.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/canvas/Prewarm.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Object.h"
#include "support/RuntimeTest.h"

namespace tuskwatch {
namespace {

constexpr int kSide = 64;
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kInk{0x2b / 255.0f, 0x1d / 255.0f, 0x1a / 255.0f, 1};

// Compares red, green and blue, each within 0.03, which absorbs rounding to bytes and in blending.
// Alpha is ignored.
MATCHER_P(Shows, expected, fmt::format("shows {} {} {}", expected.r, expected.g, expected.b)) {
    *result_listener << fmt::format("which is {} {} {}", arg.r, arg.g, arg.b);
    const Color gap = arg - expected;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) < 0.03f;
}

// Lets a test supply its drawing as a function. The function must be set before the first frame,
// as calling an empty one throws.
struct Sketch : Renderer {
    std::function<void(DrawList&)> draw;
    void Draw(DrawList& list) override { draw(list); }
};

/// A 64 by 64 window on a blue background, where a world unit is a pixel and the origin is the bottom left.
class DrawingTest : public RuntimeTest {
protected:
    // The runtime is held by the base class, so without this it would be destroyed after the
    // window that it renders to.
    ~DrawingTest() override { runtime.reset(); }

    void SetUp() override {
        device.screen = Vec2Int{kSide};
        AddAtlas("red", [](int, int) { return kRed; });
        AddAtlas("white", [](int, int) { return kWhite; });
        AddAtlas("corner", [](int x, int y) { return x < 16 && y < 16 ? kRed : kGreen; });
        AddAtlas("inked", [](int x, int y) { return x < 16 && y < 16 ? kInk : kRed; });
        Restart();
        // Restart makes a new render system, which knows no window until it is attached, so this
        // and the camera have to come after it.
        RenderSystem::Get().Attach(window.PixelSize());
        // Half the view's height is 32, so around (32, 32) it spans 0 to 64 both ways, one unit to
        // a pixel.
        camera = Spawn(R"({"position": [32, 32], "components": {"Camera":
            {"orthographicSize": 32, "clearColor": "#0000FF", "layers": [0]}}})")
                     .GetComponent<Camera>();
    }

    /// An atlas of one sprite of that name, 64 texels square, with a border of 16.
    void AddAtlas(const std::string& name, const std::function<Color(int, int)>& paint, Vec2Int page = {1024, 64}) {
        Bitmap bitmap(page);
        for (int y = 0; y < kSide; ++y) {
            // Eight more columns are painted to the right of the sprite, so that filtering at that
            // edge does not mix in empty texels. A page must therefore be at least 72 wide.
            for (int x = 0; x < kSide + 8; ++x) {
                const Color color = paint(x, y) * 255;
                std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, bitmap.At(x, y));
            }
        }
        content->files["atlases/" + name + "/0"] = bitmap.EncodePng();
        // Doubled braces are literal ones for fmt. With one texel to a unit and the pivot in the
        // middle, a sprite shown at (32, 32) fills the window exactly.
        content->files["atlases/" + name] = fmt::format(
            R"([{{"size": [{}, {}], "shared": {}, "sprites": {{"{}": {{"texels": [0, 0, 64, 64], "margin": 0,
                "rect": [0, 0, 64, 64], "pivot": [32, 32], "ppu": 1, "border": [16, 16, 16, 16]}}}}}}])",
            page.x, page.y, page.x == AtlasPage::kSharedSize, name);
    }

    SpriteRenderer& Show(const std::string& fields, Vec2 at = Vec2{32}, Transform* parent = nullptr) {
        Object& object = Spawn(R"({"components": {"SpriteRenderer": {)" + fields + "}}}", parent);
        // The position is set in world space after parenting, so the point means the same with or
        // without a parent.
        object.GetTransform().SetPosition(at);
        return *object.GetComponent<SpriteRenderer>();
    }

    void Sketches(std::function<void(DrawList&)> draw) {
        Object::Create("sketch").AddComponent<Sketch>().draw = std::move(draw);
    }

    // Runs a frame first, so changes made just before are in the picture.
    Bitmap Shot() {
        Frames();
        return RenderSystem::Get().ReadScreen();
    }

    // World y points up while bitmap rows count from the top: At(8, 56) reads row 7, inside the
    // top left corner of a full sprite.
    Color At(int x, int y) { return Shot().Pixel(x, kSide - 1 - y); }

    /// Frames until the pages that were prepared are all on the GPU, for a few seconds at most.
    void FramesUntilPrepared() {
        // Measured on the real clock, since simulated frames pass regardless of how long decoding
        // takes.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (RenderSystem::Get().IsPreparing() && std::chrono::steady_clock::now() < end) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_FALSE(RenderSystem::Get().IsPreparing());
    }

    // The mean of the red channel over all pixels. With a pure red sprite on the blue background
    // that is the share of the window the sprite still covers.
    float RedShare() {
        const Bitmap shot = Shot();
        float sum = 0;
        for (int i = 0; i < kSide * kSide; ++i) sum += shot.Pixel(i % kSide, i / kSide).r;
        return sum / (kSide * kSide);
    }

    Window window{"test", Vec2Int{kSide}, Window::Mode::Offscreen};
    Camera* camera = nullptr;
};

TEST_F(DrawingTest, SortsByLayerThenOrderThenHeightThenAge) {
    SpriteRenderer& red = Show(R"("sprite": "red")");
    SpriteRenderer& white = Show(R"("sprite": "white")");
    // Switching red off and on does not make it the younger one: white, created later, stays in
    // front.
    red.SetEnabled(false);
    red.SetEnabled(true);
    EXPECT_THAT(At(32, 32), Shows(kWhite));
    // One unit lower means nearer to the viewer, and this outweighs age.
    red.GetTransform().SetPosition({32, 31});
    EXPECT_THAT(At(32, 32), Shows(kRed));
    // The order outweighs height, and the layer set below outweighs the order in turn.
    red.SetSortingOrder(-1);
    EXPECT_THAT(At(32, 32), Shows(kWhite));
    red.SetSortingLayer(SortingLayer::Effects);
    EXPECT_THAT(At(32, 32), Shows(kRed));
    EXPECT_GT(red.GetSortKey(), white.GetSortKey());
    // This is the object's layer, not the sorting layer. The camera draws only layer 0, so red
    // disappears.
    red.GetObject().SetLayer(5);
    EXPECT_THAT(At(32, 32), Shows(kWhite));
}

TEST_F(DrawingTest, GroupsSortAsOneAndTheOutermostDecides) {
    Object& outer = Spawn(R"({"position": [0, 40], "components": {"SortingGroup": {}},
        "children": {"inner": {"components": {"SortingGroup": {"sortingLayer": "Ground"}}}}})");
    Object& inner = *outer.FindChild("inner");
    Show(R"("sprite": "red", "sortingLayer": "Overlay")", Vec2{32}, &inner.GetTransform());
    Show(R"("sprite": "white")");
    // The outer group stands at 40, above the white sprite at 32, so all its content lies behind,
    // whatever layer the red sprite or the inner group names.
    EXPECT_THAT(At(32, 32), Shows(kWhite));
    // Red moves down along with its group and then spans y from -10 to 54, so it still covers the
    // pixel that is read.
    outer.GetTransform().SetPosition({0, 30});
    EXPECT_THAT(At(32, 32), Shows(kRed));
    outer.GetComponent<SortingGroup>()->SetEnabled(false);
    // Now the inner group decides, and its Ground layer lies below the white sprite. Once that is
    // off too, red's own Overlay layer puts it in front.
    EXPECT_THAT(At(32, 32), Shows(kWhite));
    inner.GetComponent<SortingGroup>()->SetEnabled(false);
    EXPECT_THAT(At(32, 32), Shows(kRed));
}

TEST_F(DrawingTest, RendererFieldsAndMaterialsChangeThePixels) {
    content->files["data/cut"] = R"({"class": "Material", "_ClipUvRight": 0.5})";
    // The points lie in the red corner and in the green rest of an unflipped sprite; blue means
    // the picture is cut away there. Clips follow the picture and not the screen, so flipX moves
    // the cut to the left. For the tint #FF00FF80, red stays red and half covers blue, giving
    // (0.5, 0, 0.5), while green turns black and gives (0, 0, 0.5). A full overlay goes half the
    // way to its colour, so one with an alpha of one half goes a quarter.
    const struct {
        const char* fields;
        Color topLeft;
        Color bottomRight;
    } cases[] = {
        {R"("flipX": false)", kRed, kGreen},
        {R"("flipX": true, "flipY": true)", kGreen, kRed},
        {R"("color": "#FF00FF80")", {0.5f, 0, 0.5f}, {0, 0, 0.5f}},
        {R"("material": {"_Color": "#00FFFF"})", kBlack, kGreen},
        {R"("material": "data/cut")", kRed, kBlue},
        {R"("material": "data/cut", "flipX": true)", kBlue, kGreen},
        {R"("material": {"_ClipUvUp": 0.25})", kBlue, kGreen},
        {R"("material": {"_ClipUvUp": 1})", kBlue, kBlue},
        {R"("material": {"_ClipUvUp": 1, "invertClipUp": true})", kRed, kGreen},
        {R"("material": {"_ClipUvUp": 0.25, "invertClipUp": true})", kBlue, kGreen},
        {R"("material": {"_OverlayColor": "#FFFFFF80"})", {1, 0.25f, 0.25f}, {0.25f, 1, 0.25f}},
        {R"("material": {"_OverlayColor": "#FFFFFF"}, "color": "#FFFFFF80")",
         {0.5f, 0.25f, 0.75f},
         {0.25f, 0.5f, 0.75f}},
        {R"("material": {"additive": true})", {1, 0, 1}, {0, 1, 1}},
        {R"("material": {"greyscale": true})", {0.3f, 0.3f, 0.3f}, {0.59f, 0.59f, 0.59f}},
        {R"("material": {"_ShineLocation": 0.2})", {1, 0.85f, 0.85f}, kGreen},
        {R"("material": {"_ShineLocation": 1})", kRed, kGreen},
        {R"("material": {"_FadeAmount": -0.1})", kRed, kGreen},
        {R"("material": {"_Progress": 0.5, "wipe": "Diagonal"})", kBlue, kGreen},
    };
    for (const auto& [fields, topLeft, bottomRight] : cases) {
        SpriteRenderer& sprite = Show(std::string(R"("sprite": "corner", )") + fields);
        EXPECT_THAT(At(8, 56), Shows(topLeft)) << fields;
        EXPECT_THAT(At(56, 8), Shows(bottomRight)) << fields;
        // Each sprite is switched off before the next, as translucent and cut ones would otherwise
        // show it instead of the background.
        sprite.SetEnabled(false);
    }
}

TEST_F(DrawingTest, AnOverlayLightsTheFillsAndLeavesTheDarkInk) {
    Show(R"("sprite": "inked", "material": {"_OverlayColor": "#FFFFFF"})");
    EXPECT_THAT(At(8, 56), Shows(kInk));
    EXPECT_THAT(At(56, 8), Shows((Color{1, 0.5f, 0.5f}))) << "half the way, so that its colour still shows";
}

TEST_F(DrawingTest, WipesAndTheDissolveGoSteadilyFromAllToNothing) {
    // A reference, so the values set below act on the sprite that is already shown.
    Material& material = Show(R"("sprite": "red")").GetMaterial();
    const auto expectSteady = [&](const char* name) {
        // More than any share can be, so the first comparison holds.
        float last = 2;
        for (const float value : {0.01f, 0.3f, 0.5f, 0.7f, 0.99f}) {
            material.SetFloat(Material::PropertyToId(name), value);
            const float share = RedShare();
            EXPECT_LT(share, last) << name << " " << NameOf(material.values.wipe) << " at " << value;
            // Only the value near 0 has a lower bound, at which almost everything must still be
            // there; for the others -1 lets any share pass.
            EXPECT_GT(share, value < 0.1f ? 0.95f : -1);
            last = share;
        }
        EXPECT_LT(last, 0.05f);
        // Back to the whole sprite, so that one effect does not reduce the share measured for the
        // next.
        material.SetFloat(Material::PropertyToId(name), 0);
    };
    expectSteady("_FadeAmount");
    for (const WipeLook look : ValuesOf<WipeLook>()) {
        material.values.wipe = look;
        expectSteady("_Progress");
    }
}

TEST_F(DrawingTest, NineSlicingKeepsCornersAndIsCutAsAWhole) {
    // Centred on (32, 32), the sprite spans x from 8 to 56 and y from 12 to 52.
    Show(R"("sprite": "corner", "size": [48, 40], "material": {"_ClipUvRight": 0.25})");
    // The corner keeps its 16 by 16 pixels. Scaled along with the sprite it would be 12 by 10, and
    // this point, 14 in and 15 down, would be green.
    EXPECT_THAT(At(8 + 14, 52 - 15), Shows(kRed));
    EXPECT_THAT(At(8 + 18, 50), Shows(kGreen));
    // A quarter off the right leaves 48 * 0.75 = 36 columns of the whole sprite: 35 is the last
    // one shown and 36 is cut.
    EXPECT_THAT(At(8 + 35, 32), Shows(kGreen));
    EXPECT_THAT(At(8 + 36, 32), Shows(kBlue));
}

TEST_F(DrawingTest, NestedClipsCutWithoutMovingThePictureOrSplittingTheBatch) {
    Sketches([](DrawList& list) {
        list.PushClip({{8, 0}, {64, 60}});
        // The inner clip is narrowed by the outer one, which leaves x from 8 to 24 and y from 40
        // to 60.
        list.PushClip({{0, 40}, {24, 64}});
        list.AddSprite(Sprite::Load("corner"), {.origin = Vec2{32}}, kWhite);
        list.PopClip();
        // After the pop the outer clip applies alone, so the quad reaches x = 60 but not x = 7.
        list.AddQuad(nullptr, {}, {{0, 0}, {64, 10}}, kWhite);
        list.PopClip();
    });
    for (const Vec2Int outside : {Vec2Int{7, 50}, {24, 50}, {12, 60}, {12, 39}, {7, 5}}) {
        EXPECT_THAT(At(outside.x, outside.y), Shows(kBlue)) << outside.x << " " << outside.y;
    }
    // The edge between red and green stays at x = 16, where an unclipped sprite has it.
    EXPECT_THAT(At(15, 48), Shows(kRed));
    EXPECT_THAT(At(16, 48), Shows(kGreen));
    EXPECT_THAT(At(60, 5), Shows(kWhite));
    // Sprites, a quad without a texture and changing clips all share one call.
    EXPECT_EQ(RenderSystem::Get().DrawCalls(), 1);
}

TEST_F(DrawingTest, GlyphsHaveAnOutlineAndFollowTheirTexture) {
    Texture field(Vec2Int{kSide});
    Sketches([&](DrawList& list) {
        const Rect all{Vec2{0}, Vec2{kSide}};
        list.AddGlyph(field, {}, all, all, {.color = kWhite, .outlineColor = kRed, .outlineEdge = 0.25f});
    });
    // The field is still all zero, so nothing is drawn. Writing to it afterwards must show in the
    // next frame.
    EXPECT_THAT(At(32, 8), Shows(kBlue));
    // Values rise with the row, and high ones lie inside the glyph. World y of 8, 40 and 56 read
    // rows 55, 23 and 7, about 0.86, 0.36 and 0.11: fill, outline above the edge of 0.25, and
    // nothing.
    for (int row = 0; row < kSide; ++row) field.Write({0, row}, {kSide, 1}, std::vector<uint8_t>(kSide, row * 4));
    EXPECT_THAT(At(32, 8), Shows(kWhite));
    EXPECT_THAT(At(32, 40), Shows(kRed));
    EXPECT_THAT(At(32, 56), Shows(kBlue));
}

TEST_F(DrawingTest, ACrowdOfAtlasesMaterialsAndTextTakesFewCalls) {
    Texture field(Vec2Int{8});
    Sketches([&](DrawList& list) {
        for (int i = 0; i < 200; ++i) {
            Material material;
            // Neighbours differ in atlas, blending, fade and place, which would take hundreds of
            // calls for these 400 items if each difference split the batch.
            material.values = {.overlay = kRed, .clipRight = 0.1f, .fade = i % 9 ? 0 : 0.5f, .additive = i % 2 == 0};
            const Affine place = Affine::From(Vec2(i % 64, i % 50), i, Vec2{0.2f});
            list.AddSprite(Sprite::Load(i % 2 ? "red" : "white"), place, kWhite, &material);
            list.AddGlyph(field, place, {Vec2{0}, Vec2{30}}, {Vec2{0}, Vec2{8}}, {});
        }
    });
    Frames();
    EXPECT_LE(RenderSystem::Get().DrawCalls(), 12);
}

TEST_F(DrawingTest, MinifiedDetailAveragesOut) {
    AddAtlas("stripes", [](int x, int) { return x % 4 == 0 ? kWhite : kBlack; });
    // Each pixel now covers 5 texels. One column in four is white, so the average is a quarter;
    // picking single texels would give black or white pixels instead.
    Show(R"("sprite": "stripes")").GetTransform().SetLocalScale(0.2f);
    for (int x = 28; x < 36; ++x) EXPECT_THAT(At(x, 32), Shows(kWhite * 0.25f));
}

TEST_F(DrawingTest, PicturesSurviveTheStoreGrowingAndDroppingThem) {
    Show(R"("sprite": "corner")");
    Frames();
    for (int i = 0; i < 5; ++i) {
        AddAtlas(
            fmt::format("full{}", i), [](int, int) { return kWhite; }, Vec2Int{1024});
        // Five large pages are brought in after the corner was first drawn, and its picture has to
        // survive them.
        SpriteAtlas::Load(fmt::format("full{}", i)).Preload();
    }
    EXPECT_THAT(At(8, 56), Shows(kRed));

    AddAtlas(
        "first", [](int, int) { return kWhite; }, Vec2Int{2048});
    AddAtlas(
        "second", [](int, int) { return kBlack; }, Vec2Int{128});
    SpriteRenderer& backdrop = Show(R"("sprite": "first")");
    Frames();
    // With no sprite using it, the page of the first atlas may be dropped once another one is
    // needed.
    backdrop.SetSprite(nullptr);
    Frames(2);
    backdrop.SetSprite(&Sprite::Load("second"));
    EXPECT_THAT(At(8, 56), Shows(kBlack));
    // Without a place the page is no longer on the GPU, so showing it again below must bring it
    // back.
    EXPECT_FALSE(Sprite::Load("first").Page().place);
    backdrop.SetSprite(&Sprite::Load("first"));
    EXPECT_THAT(At(8, 56), Shows(kWhite));
}

TEST_F(DrawingTest, AWarmUpKeepsEveryPageThatItUploadedUntilItIsDisabled) {
    // Together larger than the store keeps of pictures out of use.
    const std::vector<std::string> names{"big0", "big1", "big2", "big3"};
    for (const std::string& name : names)
        AddAtlas(
            name, [](int, int) { return kWhite; }, Vec2Int{2048, 1024});
    Prewarm& warmUp = *Spawn(R"({"components": {"Prewarm":
        {"enabled": false, "atlases": ["big0", "big1", "big2", "big3"], "millisecondsPerFrame": 0.001}}})")
                           .GetComponent<Prewarm>();
    // Counts the atlases whose page has a place on the GPU. Asking does not bring one there, as
    // the check for 0 shows.
    const auto onGpu = [&] {
        return std::ranges::count_if(
            names, [](const std::string& name) { return SpriteAtlas::Load(name).Pages()[0].place.has_value(); });
    };
    Frames(2);
    EXPECT_EQ(onGpu(), 0);

    warmUp.SetEnabled(true);
    // The tiny time budget spreads the pages over frames, so the warm-up gets one frame for each
    // before the wait for decoding.
    Frames(names.size());
    FramesUntilPrepared();
    EXPECT_EQ(onGpu(), 4);
    // Nothing draws these pages, so it is the warm-up alone that holds them.
    Frames(3);
    EXPECT_EQ(onGpu(), 4);

    warmUp.SetEnabled(false);
    Frames(2);
    AddAtlas(
        "other", [](int, int) { return kWhite; }, Vec2Int{2048, 1024});
    // Once they are released, the arrival of another large page pushes out at least one of them.
    Show(R"("sprite": "other")");
    Frames();
    EXPECT_LT(onGpu(), 4);
}

TEST_F(DrawingTest, APreparedPictureShowsAsOneDecodedInTheFrameThatDrawsIt) {
    AddAtlas(
        "big", [](int x, int y) { return x < 16 && y < 16 ? kRed : kGreen; }, Vec2Int{2048, 64});
    const SpriteAtlas& big = SpriteAtlas::Load("big");
    SpriteRenderer& corner = Show(R"("sprite": "corner")");
    // The same picture as in the big atlas, but decoded by the frame that draws it, serves as the
    // reference.
    const Bitmap decodedHere = Shot();

    big.Prepare();
    FramesUntilPrepared();
    // The page is in place before any sprite uses it.
    EXPECT_TRUE(big.Pages()[0].place);
    corner.SetSprite(&Sprite::Load("big"));
    const Bitmap prepared = Shot();
    // Compared byte for byte, without the tolerance that Shows allows.
    EXPECT_EQ(prepared.bytes, decodedHere.bytes);
}

TEST_F(DrawingTest, APictureDrawnBeforeItsPreparationEndsIsNotLeftOut) {
    AddAtlas(
        "big", [](int x, int) { return x < 32 ? kRed : kWhite; }, Vec2Int{2048, 2048});
    SpriteAtlas::Load("big").Prepare();
    Show(R"("sprite": "big")");
    // The very first frame must already have the picture, although its preparation has only just
    // been requested.
    EXPECT_THAT(At(8, 32), Shows(kRed));
    EXPECT_THAT(At(56, 32), Shows(kWhite));
    EXPECT_FALSE(RenderSystem::Get().IsPreparing());
}

TEST_F(DrawingTest, ARestartWhilePicturesAreDecodedLeavesThemBehind) {
    for (const std::string name : {"big0", "big1", "big2"}) {
        AddAtlas(
            name, [](int, int) { return kWhite; }, Vec2Int{2048, 2048});
        SpriteAtlas::Load(name).Prepare();
    }
    // Three large pages keep the decoding busy until the restart; without that the test would
    // prove nothing.
    ASSERT_TRUE(RenderSystem::Get().IsPreparing());
    Restart();
    RenderSystem::Get().Attach(window.PixelSize());
    Spawn(R"({"position": [32, 32], "components": {"Camera": {"orthographicSize": 32, "layers": [0]}}})");
    EXPECT_FALSE(RenderSystem::Get().IsPreparing());
    // The new runtime must load the picture anew, unaffected by the decoding begun under the old
    // one.
    Show(R"("sprite": "big1")");
    EXPECT_THAT(At(32, 32), Shows(kWhite));
}

TEST_F(DrawingTest, APageThatCannotBeDecodedIsReportedOnceAndHidesNothingElse) {
    content->files["atlases/white/0"] = "no picture";
    Show(R"("sprite": "red")");
    Show(R"("sprite": "white")");
    Frames(3);
    // White is the younger sprite and would cover red if it were drawn.
    EXPECT_THAT(At(32, 32), Shows(kRed));
    // One error for several frames, so the page is not tried and reported again in each of them.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("atlases/white/0")));
}

TEST_F(DrawingTest, AnAtlasIsRequestedOnceAndOnlyWhenItComesIntoView) {
    std::vector<std::string> requested;
    SpriteAtlas::OnRequested().AddListener([&](std::string name, SpriteAtlas::Answer) { requested.push_back(name); });
    Show(R"("sprite": "red")");
    // At x = 200 it spans 168 to 232, outside the view of 0 to 64, so its atlas is not requested.
    Show(R"("sprite": "white")", {200, 32});
    Frames(2);
    EXPECT_THAT(requested, testing::ElementsAre("red"));
}

TEST_F(DrawingTest, ACameraRendersIntoATextureOfAnotherShape) {
    Show(R"("sprite": "corner")");
    RenderTexture target({256, 128});
    camera->SetTargetTexture(&target);
    // The height of 64 units now takes 128 pixels, two to a unit, and the view spans x from -32 to
    // 96. The sprite's left edge at 0 is thus pixel 64, between the two points read.
    camera->Render();
    const Bitmap picture = Bitmap::DecodePng(target.ReadPixels().EncodePng());
    EXPECT_THAT(picture.Pixel(60, 10), Shows(kBlue));
    EXPECT_THAT(picture.Pixel(70, 10), Shows(kRed));
    EXPECT_EQ(camera->ScreenToWorldPoint({64, 128}), Vec2(0, 64));
    // The target is a local, so the camera has to let go of it; after that it draws to the window
    // again.
    camera->SetTargetTexture(nullptr);
    EXPECT_THAT(At(8, 56), Shows(kRed));
}

TEST_F(DrawingTest, LinesKeepTheirWidthRoundCornersAndTrailsFade) {
    Object& object = Spawn(R"({"position": [8, 56], "components": {"LineRenderer": {"startWidth": 8, "endWidth": 8},
        "TrailRenderer": {"time": 0.5, "startWidth": 4, "endWidth": 4}}})");
    // The repeated point makes a segment of no length, which has no direction and must not spoil
    // the bend.
    object.GetComponent<LineRenderer>()->SetPositions({{8, 8}, {40, 8}, {40, 8}, {40, 40}});
    // The outer side of the bend is filled. The third point, just inside it, stays empty, as the
    // strokes cover y from 4 to 12 and x from 36 to 44.
    EXPECT_THAT(At(43, 5), Shows(kWhite));
    EXPECT_THAT(At(36, 30), Shows(kWhite));
    EXPECT_THAT(At(35, 13), Shows(kBlue));
    // The frames above recorded the trail at x = 8, so this jump draws it across to 56. It lasts
    // 0.5 s and is gone after 0.6.
    object.GetTransform().SetPosition({56, 56});
    EXPECT_THAT(At(32, 56), Shows(kWhite));
    Wait(0.6f);
    EXPECT_THAT(At(32, 56), Shows(kBlue));
}

TEST_F(DrawingTest, RigsAreTintedAndStandOnTheirObjectOrOnTheirRectangle) {
    // A white square of 16 sheet pixels about the figure's one joint.
    content->files["atlases/art/0"] = content->files.at("atlases/white/0");
    content->files["atlases/art"] = R"([{"size": [1024, 64], "shared": true, "sprites": {"art/figure/body":
        {"texels": [0, 0, 64, 64], "margin": 0, "rect": [-8, -8, 16, 16], "pivot": [0, 0], "ppu": 1,
         "border": [0, 0, 0, 0]}}}])";
    content->files["rigs/figure"] = R"({"art": "art/figure", "parts": ["body"], "bones": {"body": {}}, "clips": {}})";
    Spawn(R"({"position": [16, 48], "components": {"Rig": {"rig": "rigs/figure", "color": "#FF0000"}}})");
    // The white figure goes half the way to the green overlay, to (0.5, 1, 0.5).
    Spawn(R"({"position": [48, 48], "components": {"Rig": {"rig": "rigs/figure",
        "material": {"_OverlayColor": "#00FF00"}}}})");
    Spawn(R"({"rect": {"position": [32, 16], "size": [64, 32]}, "components": {"Canvas": {"space": "World"}},
              "children": {
                  "shown": {"rect": {"position": [-16, 0], "size": [4, 4]}, "components": {"RigGraphic":
                      {"rig": "rigs/figure", "color": "#FFFF00"}}},
                  "fitted": {"rect": {"position": [16, 0], "size": [6, 6]}, "components": {"RigGraphic":
                      {"rig": "rigs/figure", "shrinkToFit": true}}}}})");
    const Bitmap shot = Shot();
    // A rig is 16 units wide about its object: the red one covers x from 8 to 24. On a canvas the
    // rectangle of 4 places the yellow one without limiting it, so (22, 10) is covered, while
    // shrinkToFit brings the white one down to 6 and leaves (48, 21) empty.
    const std::pair<Vec2Int, Color> expected[] = {
        {{16, 48}, kRed},      {{9, 48}, kRed},       {{16, 58}, kBlue},  {{48, 48}, {0.5f, 1, 0.5f}},
        {{16, 16}, {1, 1, 0}}, {{22, 10}, {1, 1, 0}}, {{48, 16}, kWhite}, {{48, 21}, kBlue},
    };
    for (const auto& [at, color] : expected) {
        EXPECT_THAT(shot.Pixel(at.x, kSide - 1 - at.y), Shows(color)) << at.x << ", " << at.y;
    }
}

TEST_F(DrawingTest, ParticlesFlyChangeColourAndStayInTheirSpace) {
    for (const bool world : {false, true}) {
        Object& emitter = Spawn(fmt::format(R"({{"position": [8, 40], "components": {{"ParticleSystem": {{
            "sprite": "white", "burst": 1, "lifetime": 2, "size": 8, "speed": 20, "direction": 0, "spread": 0,
            "gravity": [0, -40], "colorOverLife": ["#FF0000", "#00FF00"], "worldSpace": {}}}}}}})",
                                            world));
        Frames();
        // The particle is already in flight. In world space it ignores this move; otherwise it is
        // carried 20 further.
        emitter.GetTransform().SetPosition({28, 40});
        Frames(59);
        // With the frame that At runs, the particle is one second old: 8 + 20 = 28 across, 40 - 40
        // / 2 = 20 up, and half way from red to green.
        EXPECT_THAT(At(world ? 28 : 48, 20), Shows((Color{0.5f, 0.5f, 0})));
        emitter.SetActive(false);
    }
}

}  // namespace
}  // namespace tuskwatch
