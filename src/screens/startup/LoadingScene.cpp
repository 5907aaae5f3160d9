/*
 * Runs the start-up as one chain of routines: catalogue, downloads, game data, main scene. The bar
 * is first used for the download and then starts again from 0 for loading, where a timed phase
 * fills the first part and the scene the rest. A failed catalogue, data set or scene ends the
 * chain through `ShowFailure`, which leaves this object and its message in place. Only a complete
 * run marks the first loading as passed and destroys the object.
 */
#include "screens/startup/LoadingScene.h"

#include "core/assets/AddressableDataHolder.h"
#include "core/storage/LocalStorageUtils.h"
#include "core/text/NumberText.h"
#include "data/quest/SODailyQuestData.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Prewarm.h"
#include "engine/canvas/Text.h"
#include "engine/flow/Time.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

bool LoadingScene::IsFirstLoading() {
    // The presence of the key counts, not its value. It is written only after the main scene has
    // loaded, so a start that was cut short still counts as the first.
    return !LocalStorageUtils::HasKey(FIRST_PASS_LOADING);
}

void LoadingScene::SetFirstLoading() {
    LocalStorageUtils::SetInt(FIRST_PASS_LOADING, 1);
}

std::string LoadingScene::BToMb(float bytes) {
    // The limit is decimal but the division is by 1024, so the first values in Mb lie below 1:
    // 1,000,000 / 1024 / 1024 is about 0.95.
    if (bytes < 1'000'000) return NumberText::Fixed(BToKb(bytes), 2) + "Kb";
    return NumberText::Fixed(BToKb(bytes) / 1024, 2) + "Mb";
}

void LoadingScene::SetProgress(float progress, float currentV, float maxV) {
    SetProgressIm(progress);
    txtLoadStatus->SetText(fmt::format("Downloading... {}% - {} / {}", NumberText::Fixed(progress * 100, 2),
                                       BToMb(currentV), BToMb(maxV)));
}

void LoadingScene::SetProgressJoinScene(float progress) {
    // A tween left over from the download would go on moving the bar and overwrite the value set
    // here.
    _imTween.Kill();
    imProgress->SetFillAmount(progress);
    txtLoadStatus->SetText(fmt::format("Loading... {}%", NumberText::Fixed(progress * 100, 1)));
}

void LoadingScene::Describe(Fields& fields) {
    fields("txtLoadStatus", txtLoadStatus);
    fields("imProgress", imProgress);
    fields("clearCache", clearCache);
    fields("sceneGame", sceneGame);
    fields("preloadingKeys", preloadingKeys);
    fields("fakeLoadTime1", fakeLoadTime1);
    fields("percentFakeLoad", percentFakeLoad);
}

void LoadingScene::Check(Checker& checker) const {
    checker.Require(Content::Source().Contains(Scenes::KeyOf(sceneGame)), "sceneGame", "is no scene");
    // This divides the frame time in `GotoMainScene`; a negative value would move the bar
    // backwards and the loop would never end.
    checker.Require(fakeLoadTime1 > 0, "fakeLoadTime1", "must be above 0");
    checker.Require(percentFakeLoad > 0 && percentFakeLoad <= 1, "percentFakeLoad", "must lie on the bar, above 0");
    for (size_t i = 0; i < preloadingKeys.size(); ++i) {
        const std::string& key = preloadingKeys[i];
        // Otherwise its download would fail unseen.
        checker.Require(Content::Source().Contains(key) || !Content::Source().Keys(key + "/").empty(),
                        fmt::format("preloadingKeys[{}]", i), "names no entry or folder of the content");
    }
}

void LoadingScene::Awake() {
    // The routine that changes the scene runs on this object, so it has to outlive the start-up
    // scene. `IELoadScene` destroys it at the end.
    GetObject().KeepAcrossScenes();
}

void LoadingScene::Start() {
    StartRoutine(DownloadBundles());
}

Routine LoadingScene::DownloadBundles() {
    if (clearCache) Assets::Get().ClearCache();
    const Async<bool> catalogue = Assets::Get().Initialize();
    co_await catalogue;
    if (!catalogue.Succeeded()) co_return ShowFailure("the content catalogue", catalogue.Error());

    const Async<int64_t> total = Assets::Get().DownloadSize(preloadingKeys);
    co_await total;
    if (total.Result() > 0) co_await DownloadKeys(static_cast<float>(total.Result()));
    co_await GotoMainScene();
}

Routine LoadingScene::DownloadKeys(float totalBytes) {
    float done = 0;
    for (const std::string& key : preloadingKeys) {
        // Sizes are asked again for each key, so one with nothing left to download is skipped.
        const Async<int64_t> query = Assets::Get().DownloadSize(std::vector(1, key));
        co_await query;
        const auto size = static_cast<float>(query.Result());
        if (size <= 0) continue;

        // A key that fails is passed over: what the game cannot do without is missed later.
        const Async<bool> download = Assets::Get().Download(key);
        while (!download.IsDone()) {
            co_await NextFrame{};
            // Progress is weighted by size. With keys of 30 and 70 bytes, half of the second gives
            // 30 + 0.5 * 70 = 65 of 100, so the bar goes to 0.65.
            const float current = done + download.Progress() * size;
            SetProgress(current / totalBytes, current, totalBytes);
        }
        // Added after a failed download too, so that the bar still moves towards the full total.
        done += size;
    }
}

Routine LoadingScene::GotoMainScene() {
    AddressableDataHolder* registry = nullptr;
    try {
        registry = AddressableDataHolder::Instance();
    } catch (const ContentError& error) {
        co_return ShowFailure("the game data", error.what());
    }
    if (!registry) co_return ShowFailure("the game data", "there is no data registry");
    // Loading the data goes on during the timed phase; its end is awaited further down.
    registry->Initialize();

    // The frames of the fixed phase have time to spare, which a warm-up on this object may use.
    if (const Ref warmUp = GetObject().GetComponent<Prewarm>()) warmUp->SetEnabled(true);
    SetProgressJoinScene(0);
    // With the defaults the bar gains 1/2 per second and stops at 0.7, so this phase lasts about
    // 1.4 seconds.
    for (float progress = 0; progress < percentFakeLoad;) {
        co_await NextFrame{};
        progress += Time::Delta() / fakeLoadTime1;
        // The last step can overshoot, say to 0.705; the cap keeps the bar at 0.7, where the
        // scene's share begins.
        SetProgressJoinScene(std::min(progress, percentFakeLoad));
    }
    while (!registry->Initialized()) co_await NextFrame{};
    // Failures are read only once loading is over. The screen and the log name the first one.
    if (const auto failed = registry->FailedData(); !failed.empty()) {
        co_return ShowFailure(fmt::format("the game data ({})", failed.begin()->first), failed.begin()->second);
    }

    // Missing quest data does not stop the start.
    if (const SODailyQuestData* quests = SODailyQuestData::Instance()) quests->LoadProgress();
    co_await IELoadScene(false);
}

Routine LoadingScene::IELoadScene(bool /*waitConsent*/) {
    const Async<Ref<Scene>> load = Assets::Get().LoadScene(sceneGame);
    while (!load.IsDone()) {
        // Maps the scene's progress onto the rest of the bar: half loaded gives 0.7 + 0.5 * 0.3 =
        // 0.85.
        SetProgressJoinScene(percentFakeLoad + load.Progress() * (1 - percentFakeLoad));
        co_await NextFrame{};
    }
    if (!load.Succeeded()) co_return ShowFailure(fmt::format("the scene {}", sceneGame), load.Error());
    SetFirstLoading();
    GetObject().Destroy();
}

void LoadingScene::SetProgressIm(float progress) {
    // Each update replaces the tween before it; otherwise two would pull the same bar to different
    // values.
    _imTween.Kill();
    _imTween = Tweens::Fill(*imProgress, progress, 0.2f);
}

void LoadingScene::ShowFailure(std::string_view what, std::string_view reason) {
    // The reason goes to the log only; the player reads just what could not be loaded.
    LogError("Could not load {}: {}", what, reason);
    txtLoadStatus->SetText(fmt::format("Could not load {}", what));
}

}  // namespace tuskwatch
