/*
 * Checks how a registry loads the singletons that it lists, and how references to component
 * templates load, make instances and release them. The assets are texts placed in content->files,
 * and loads end only as frames pass, so much depends on whether something is asked before or after
 * Frames. Types have to be registered before the registry is read, and again after Restart.
 */
#include <gmock/gmock.h>

#include "core/CoreTypes.h"
#include "core/assets/AddressableManager.h"
#include "core/singleton/ScriptableObjectSingleton.h"
#include "support/Probe.h"

namespace tuskwatch {

class Rules : public ScriptableObjectSingleton<Rules> {};
// Listed in the registry without a file of its own, so its load fails while the others go on.
class Lost : public ScriptableObjectSingleton<Lost> {};
class Early : public AddressScriptableSingleton<Early> {};

namespace {

using RegistryTest = ProbeTest;

TEST_F(RegistryTest, GivesNothingUntilEveryLoadHasEndedWellOrBadly) {
    RegisterCoreTypes(Types::Get());
    Types::Get().Add<Rules, Early>();
    content->files["data/Rules"] = R"({"class": "Rules"})";
    content->files["data/Early"] = R"({"class": "Early"})";
    content->files["data/Singleton/Registry"] = R"({"class": "AddressableDataHolder", "dataReferenceInfos": [
        {"typeName": "Lost", "dataRef": "data/Lost"}, {"typeName": "Rules", "dataRef": "data/Rules"},
        {"typeName": "Early", "dataRef": "data/Early"}]})";

    AddressableDataHolder::Instance()->Initialize();
    EXPECT_FALSE(Rules::Instance());
    // More than a check: this first call fixes the empty answer that is seen again after the load
    // has ended.
    EXPECT_FALSE(Early::GetInstance());
    Frames();
    EXPECT_TRUE(AddressableDataHolder::Instance()->Initialized());
    EXPECT_TRUE(Rules::Instance());
    EXPECT_FALSE(Lost::Instance());
    // Asked once, too early, for good.
    EXPECT_TRUE(AddressableDataHolder::Instance()->GetData<Early>());
    EXPECT_FALSE(Early::GetInstance());

    // With no entries there is no load whose end could complete the set-up, yet it has to
    // complete.
    content->files["data/Singleton/Registry"] = R"({"class": "AddressableDataHolder"})";
    Restart();
    RegisterCoreTypes(Types::Get());
    AddressableDataHolder::Instance()->Initialize();
    Frames();
    EXPECT_TRUE(AddressableDataHolder::Instance()->Initialized());
}

TEST_F(RegistryTest, AComponentReferenceTellsAMissingTemplateFromAMissingComponent) {
    content->files = {{"templates/probe", R"({"components": {"Probe": {}}})"}, {"templates/bare", "{}"}};
    const ComponentReference<Probe> probe{{"templates/probe"}};
    const auto bare = ComponentReference<Probe>{{"templates/bare"}}.LoadAssetAsync();
    const auto missing = ComponentReference<Probe>{{"templates/none"}}.LoadAssetAsync();
    auto instance = probe.InstantiateAsync({1, 2}, 90);
    int answers = 0;
    // Counts only loads that gave a template: the cached one, the plain one and the repeat further
    // down make 3.
    const auto count = [&](Template<Probe> loaded) { answers += loaded ? 1 : 0; };
    AddressableManager::Instance().LoadComponentAndCache(probe, count);
    Template<Probe> kept;
    AddressableManager::Instance().LoadAssetAsync(probe, [&](Template<Probe> loaded) {
        count(loaded);
        kept = loaded;
    });
    Frames();
    // The manager has given its load up; what it handed over still makes instances.
    Frames();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept.Instantiate().GetObject().Name(), "probe");

    // A template without the component is a load that succeeds with an empty result; a template
    // that does not exist is an error.
    EXPECT_TRUE(bare.Succeeded() && !bare.Result());
    EXPECT_EQ(missing.Error(), "Opera Result Null");
    // No frame passes before the count is read, so this answer has to come straight from the
    // cache.
    AddressableManager::Instance().LoadComponentAndCache(probe, count);
    EXPECT_EQ(answers, 3);

    const Ref<Probe> made = instance.Result();
    EXPECT_FLOAT_EQ(made->GetTransform().Rotation(), 90);
    probe.ReleaseInstance(instance);
    Frames();
    // The reference does not keep the released instance alive; it turns empty once the object is
    // gone.
    EXPECT_FALSE(made);
}

}  // namespace

}  // namespace tuskwatch
