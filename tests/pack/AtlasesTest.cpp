/*
 * Draws small SVG sheets, packs them into atlases and loads the sprites back through the engine,
 * so that drawing, packing and reading are checked together. Draw only writes a sheet; nothing can
 * be loaded from it until Build has packed the folder, handed the files to the content and
 * restarted the runtime. Sheets stay between builds of one test, which is how the tests tell a
 * changed sheet from an unchanged one.
 */
#include "pack/Atlases.h"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/render/SpriteAtlas.h"
#include "engine/storage/Files.h"
#include "support/RuntimeTest.h"

namespace tuskwatch {
namespace {

namespace fs = std::filesystem;

class AtlasesTest : public RuntimeTest {
protected:
    // Drawing the same key again replaces the sheet. The stream is a temporary, so the file is
    // closed and complete when this returns.
    void Draw(const std::string& key, const std::string& attributes, const std::string& body) {
        const fs::path file = device.home + "/art/" + key + ".svg";
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' " << attributes << ">" << body << "</svg>";
    }

    std::vector<AtlasFile> Build() {
        // Cleared so that the list holds the faults of the latest build alone.
        faults.clear();
        const std::vector<AtlasFile> files = BuildAtlases(device.home + "/art", device.home + "/atlases", faults);
        for (const AtlasFile& file : files) content->files[file.key] = Files::Read(file.path).value();
        // After the restart, sprites are loaded from the new files and not from what was loaded
        // before.
        Restart();
        return files;
    }

    std::vector<std::string> faults;
};

TEST_F(AtlasesTest, CutsEachSpriteOfASheetAloneAndKeepsItsPlace) {
    Draw("folk/elf", "viewBox='-50 -100 100 100' data-ppu='10' data-scale='2'", R"(
        <rect x='-50' y='-100' width='100' height='100'/>
        <g id='head' class='sprite' opacity='0.5'><rect x='40' y='-80' width='20' height='10' fill='red'/></g>
        <g id='frame' class='sprite' data-rect='40 -80 40 20' data-pivot='50 -60' data-border='1 2 3 4' data-scale='1'>
            <use href='#head'/></g>)");
    Build();
    ASSERT_THAT(faults, testing::IsEmpty());

    // The head is 20 by 10 units at 10 units to the world's one, hence 2 by 1, and at scale 2 it
    // has 40 by 20 pixels. Its middle, 50 and -75, becomes 5 and 7.5, as up is positive in the
    // world. It reaches past the sheet's right edge at 50 and must not be cut there.
    const Sprite& head = Sprite::Load("folk/elf/head");
    EXPECT_EQ(head.WorldSize(), Vec2(2, 1));
    EXPECT_EQ(head.SheetPosition(), Vec2(5, 7.5f));
    EXPECT_EQ(head.Pixels().size, Vec2Int(40, 20));
    const Color premultiplied = head.Pixels().Pixel(39, 0);
    EXPECT_NEAR(premultiplied.r, 0.5f, 0.01f);
    // Half-transparent red has its colour multiplied by its alpha, so red and alpha are the same
    // number.
    EXPECT_EQ(premultiplied, (Color{premultiplied.r, 0, 0, premultiplied.r}));

    const Sprite& frame = Sprite::Load("folk/elf/frame");
    EXPECT_EQ(frame.NativeSize(), Vec2(40, 20));
    // The pivot is a share of the rectangle, counted from the bottom left: (50 - 40) / 40 is 0.25,
    // and -60 is the bottom edge.
    EXPECT_EQ(frame.Pivot(), Vec2(0.25f, 0));
    EXPECT_EQ(frame.Border(), (SpriteBorder{1, 2, 3, 4}));
    // The head fills the upper left quarter of the frame, so this point meets its half opacity and
    // the one below it meets nothing.
    EXPECT_NEAR(frame.AlphaAt({0.25f, 0.75f}), 0.5f, 0.01f);
    EXPECT_EQ(frame.AlphaAt({0.25f, 0.25f}), 0);
    EXPECT_THROW(Sprite::Load("folk/elf/tail"), ContentError);
}

TEST_F(AtlasesTest, SpillsOntoMorePagesWithoutOverlap) {
    std::string body;
    for (int i = 0; i < 12; ++i) {
        body +=
            fmt::format("<rect id='s{0}' class='sprite' width='{1}' height='400' fill='rgb({0},0,0)'/>", i, 300 + i);
    }
    Draw("many/sheet", "viewBox='0 0 400 400'", body);
    // As wide as a sprite may be: 2041 pixels are refused in the test of faults.
    Draw("many/wide", "viewBox='0 0 2040 4'", "<rect width='2040' height='4'/>");
    Build();
    EXPECT_EQ(Sprite::Load("many/wide").AlphaAt({1, 1}), 1);
    for (int i = 0; i < 12; ++i) {
        const Bitmap pixels = Sprite::Load(fmt::format("many/sheet/s{}", i)).Pixels();
        // Each sprite has its own number as its red, so a wrong value in its first or last pixel
        // means that another sprite lies over it or that it was cut in the wrong place.
        EXPECT_EQ(pixels.At(0, 0)[0], i);
        EXPECT_EQ(pixels.At(299 + i, 399)[0], i);
    }
}

TEST_F(AtlasesTest, RebuildsOnlyWhatChanged) {
    Draw("kept/dot", "viewBox='0 0 4 4'", "");
    Draw("redrawn/dot", "viewBox='0 0 4 4'", "");
    const fs::path kept = Build().front().path;
    // Set back by an hour, so that a rewrite shows even if both builds fall within one tick of the
    // file clock.
    const auto longAgo = fs::last_write_time(kept) - std::chrono::hours{1};
    fs::last_write_time(kept, longAgo);
    Draw("redrawn/dot", "viewBox='0 0 8 4'", "");
    Build();
    EXPECT_EQ(fs::last_write_time(kept), longAgo);
    EXPECT_EQ(Sprite::Load("redrawn/dot").NativeSize(), Vec2(8, 4));
}

TEST_F(AtlasesTest, FaultsNameTheFileAndTheSpriteEveryTime) {
    // In the last case the borders of two opposite sides take 5 + 5 = 10 of a sprite that is 9
    // wide.
    const std::pair<const char*, const char*> cases[] = {
        {"<g", "malformed XML"},
        {"<g id='a' class='sprite'/>", R"("bad/sheet/a": draws nothing)"},
        {"<g id='a' class='sprite'><text>hi</text></g>", R"("bad/sheet/a": holds <text>)"},
        {"<rect class='sprite' width='1' height='1'/>", "needs an id"},
        {"<rect id='a' class='sprite' width='2041' height='1'/>", R"("bad/sheet/a": is 2041 x 1 pixels)"},
        {"<g id='a' class='sprite' data-rect='0 0 9'/>", R"("bad/sheet/a": data-rect must hold 4)"},
        {"<g id='a' class='sprite' data-rect='0 0 9 9' data-border='5 0 5 0'/>", R"("bad/sheet/a": data-border)"},
    };
    for (const auto& [body, problem] : cases) {
        Draw("bad/sheet", "viewBox='0 0 10 10'", body);
        Build();
        // The second build finds the sheet unchanged and must still report it, so a faulty sheet
        // may never count as done.
        Build();
        EXPECT_THAT(faults, testing::ElementsAre(testing::AllOf(testing::StartsWith("art/bad/sheet.svg: "),
                                                                testing::HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace tuskwatch
