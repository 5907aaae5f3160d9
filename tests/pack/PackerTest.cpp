/*
 * Takes one content folder through three builds, sound, faulty and mended, and checks what
 * BuildPack reports and what the output folder is then good for. The builds share the same output
 * and cache folders, so the order of the steps matters.
 */
#include "pack/Packer.h"

#include <gmock/gmock.h>

#include "engine/assets/Pack.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/Folders.h"

namespace tuskwatch {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

TEST(PackerTest, AFaultLeavesNoUsablePackAndAMendedOneHoldsOnlyWhatIsLeft) {
    const TemporaryFolder folder;
    const PackRecipe recipe{folder.Path() + "/content", folder.Path() + "/pack", folder.Path() + "/cache"};
    std::filesystem::create_directories(recipe.content / "art");
    WriteFile(recipe.content / "templates/good.json", "{}");
    ASSERT_THAT(BuildPack(recipe), IsEmpty());
    // Kept as the yardstick for the mended build at the end.
    const auto sound = Snapshot(recipe.output);

    WriteFile(recipe.content / "templates/bad.json", R"({"components": {"AudioSource": {"volum": 1}}})");
    WriteFile(recipe.content / "sound/noise.ogg", "no sound");
    // Two unrelated faults must both come back from a single build, in either order, so the first
    // one found may not end the search.
    EXPECT_THAT(BuildPack(recipe),
                UnorderedElementsAre(AllOf(HasSubstr("templates/bad"), HasSubstr("volum")), HasSubstr("noise")));
    EXPECT_THROW(Pack(recipe.output, folder.Path()), ContentError);

    std::filesystem::remove(recipe.content / "templates/bad.json");
    std::filesystem::remove(recipe.content / "sound/noise.ogg");
    EXPECT_THAT(BuildPack(recipe), IsEmpty());
    // Anything left behind by the bad template or the broken sound would make the snapshots
    // differ.
    EXPECT_EQ(Snapshot(recipe.output), sound);
    EXPECT_EQ(Pack(recipe.output, folder.Path()).Read("templates/good"), "{}");
}

}  // namespace
}  // namespace tuskwatch
