/*
 * Checks text from tag parsing to layout and on to what a canvas reports as shown. The first tests
 * need no runtime, as they only parse strings. Those on TextTest load fonts and sprites and mostly
 * lay text out in kBox, comparing lines with the widths that WidthOf measures for their parts. The
 * last two build canvas objects and ask ShownTexts and PointerTargets about them.
 */
#include "engine/canvas/Text.h"

#include "CanvasTest.h"
#include "engine/base/Random.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ShownTexts.h"
#include "engine/canvas/text/RichText.h"
#include "engine/input/PointerTargets.h"
#include "support/GameTest.h"

namespace tuskwatch {
namespace {

TEST(RichTextTest, WhatIsNoTagIsText) {
    // Known tags vanish, even closing ones that close nothing, and a line break tag becomes a
    // newline. Unknown or malformed tags stay as they were typed. A stray byte, or a sequence cut
    // short, becomes one replacement character.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Lv. 1 <color=#9EFF04>> Lv. 2", "Lv. 1 > Lv. 2"},
        {"Using <size=53><sprite index=0></size> instead", "Using  instead"},
        {"</b></color></size><b>a<br>b", "a\nb"},
        {"1 < 2 <i> <<b>x <color=#12> <size=nan> <sprite=-1> <b", "1 < 2 <i> <x <color=#12> <size=nan> <sprite=-1> <b"},
        {"caf\xc3\xa9 \xff!", "caf\u00e9 \ufffd!"},
        {"cut \xe2\x82", "cut \ufffd"}};
    for (const auto& [rich, plain] : cases) EXPECT_EQ(StripTags(rich), plain);
}

TEST(RichTextTest, AClosingTagReturnsToTheOneOutside) {
    // The four pieces are a in red at 40, b in blue at 20, c in red at 20 and d without a colour
    // at 40. Half size is taken from the base size of 40.
    const auto text = ParseRichText("<color=red>a<size=50%><color=#00f>b</color>c</size></color>d", 40);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].color, (Color{0, 0, 1}));
    EXPECT_EQ(text[2].color, kRed);
    EXPECT_EQ(text[2].size, 20);
    EXPECT_FALSE(text[3].color);
    EXPECT_EQ(text[3].size, 40);
}

class TextTest : public CanvasTest<GameTest> {
protected:
    static constexpr Rect kBox{{0, 0}, {300, 200}};
    static float WidthOf(std::string_view text, const TextStyle& style = {}) {
        return TextLayout::Of(text, style, kBox).bounds.Size().x;
    }
};

TEST_F(TextTest, PairsAreKernedAndAMissingGlyphComesFromTheOtherFont) {
    const Font& body = Font::Load(Font::kBody);
    for (const Font* font : {&body, &Font::Load(Font::kHeading)}) {
        EXPECT_LT(WidthOf("LT", {font}), WidthOf("L", {font}) + WidthOf("T", {font}) - 1);
    }
    EXPECT_EQ(body.GlyphOf(U'\u3042').font, &Font::Load(Font::kHeading));
}

TEST_F(TextTest, ItWrapsBetweenWordsAndShrinksRatherThanSplitOne) {
    const TextLayout wrapped = TextLayout::Of("Defeat many enemies", {.align = TextAlign::Right, .wrap = true}, kBox);
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_NEAR(wrapped.bounds.min.x, 300 - WidthOf("Defeat many"), 0.01);
    // Spaces have no glyph, so the ten letters of the first line come first and glyph 10 is the
    // first letter of the second line.
    EXPECT_NEAR(wrapped.glyphs[10].pen.x, 300 - WidthOf("enemies"), 0.01);

    EXPECT_EQ(TextLayout::Of("Congratulations!", {.wrap = true}, kBox).lineCount, 2);
    // Given a minimum size, a word too wide for the box is shrunk until it fits one line. Without
    // one, as above, it is split.
    const TextLayout shrunk = TextLayout::Of("Congratulations!", {.minSize = 10, .wrap = true}, kBox);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_NEAR(shrunk.bounds.Size().x, 299, 1.1);
    // Shrinking ends at the minimum size.
    EXPECT_EQ(TextLayout::Of("Congratulations!", {.minSize = 47}, kBox).size, 47);
}

TEST_F(TextTest, InlineSpritesFollowTheSizeTag) {
    const TextStyle style{.size = 40, .sprites = {&Sprite::Load("ui/icons/gold")}};
    // The style has one sprite, so index 7 yields no box and the second box belongs to the last
    // tag, at twice the size of the first.
    const TextLayout layout = TextLayout::Of("<sprite=0><sprite=7><size=80><sprite index=0>", style, kBox);
    ASSERT_EQ(layout.sprites.size(), 2u);
    EXPECT_NEAR(layout.sprites[1].box.Size().y, 2 * layout.sprites[0].box.Size().y, 0.01);
    EXPECT_GT(layout.sprites[1].box.min.x, layout.sprites[0].box.max.x);
}

TEST_F(TextTest, AnyBytesAreLaidOutInAnyBox) {
    const std::string pieces[] = {"<", ">", "<b>", "</size>", "<size=", "9", "<sprite=0>", " ", "<br>", "\xf0", "\x9f"};
    // The fixed seed makes a failing round repeatable, and the failure message prints its text.
    Random random(1);
    for (int round = 0; round < 500; ++round) {
        std::string text;
        for (int i = random.Range(0, 20); i > 0; --i) {
            // The upper bound is exclusive: 11 pieces, and byte values from -128 to 127.
            text += random.Unit() < 0.7f ? pieces[random.Range(0, 11)] : std::string(1, random.Range(-128, 128));
        }
        // Sides of -40, 0, 40 and 80 cover an inverted and an empty box too.
        const Rect box{Vec2{0}, Vec2{random.Range(-1, 3) * 40.0f}};
        EXPECT_TRUE(std::isfinite(TextLayout::Of(text, {.minSize = 5, .wrap = true}, box).bounds.max.x)) << text;
    }
}

TEST_F(TextTest, ShownTextsFollowChangesAndLeaveOutWhatIsFaded) {
    Show(R"("label": {"rect": {"position": [0, 500]}, "components": {"Text": {"text": "1"}, "CanvasGroup": {}}})");
    const float narrow = ShownTexts().at(0).rect.Size().x;
    Get<Text>("label").SetText("<b>1000");
    const ShownText shown = ShownTexts().at(0);
    EXPECT_EQ(shown.text, "1000");
    EXPECT_GT(shown.rect.Size().x, 3 * narrow);
    EXPECT_LT(glm::distance(shown.rect.Center(), kMiddle + Vec2{0, 500}), 0.1);
    Get<CanvasGroup>("label").SetAlpha(0);
    EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(TextTest, AnAlphaThresholdLetsTapsThroughTheCornersOfAStretchedButton) {
    Show(R"("face": {"rect": {"size": [800, 400]}, "components": {"Image": {"sprite": "ui/buttons/green"}}})");
    const auto hits = [](Vec2 point) { return PointerTargets::Get().HitAt(kMiddle + point).object != nullptr; };
    // This is 2 in from the edges, where the picture is transparent. Until a threshold is set the
    // whole rectangle takes the tap. The last point, 25 in from both edges, still hits afterwards.
    EXPECT_TRUE(hits({398, 198}));
    Get<Image>("face").SetAlphaHitThreshold(0.1f);
    EXPECT_FALSE(hits({398, 198}));
    EXPECT_TRUE(hits({375, 175}));
}

}  // namespace
}  // namespace tuskwatch
