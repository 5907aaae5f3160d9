#pragma once

#include <string>
#include <vector>

#include "engine/flow/Tween.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class Image;
class Text;

/// Takes the game from a cold start to the main scene: downloads what is missing, loads the data, changes the scene.
/// When the game could not run on what was loaded, the start-up scene stays and says what is missing.
class LoadingScene : public Component {
public:
    static constexpr std::string_view FIRST_PASS_LOADING = "f_pass_loading";

    Ref<Text> txtLoadStatus;
    Ref<Image> imProgress;
    bool clearCache = false;
    std::string sceneGame = "MainScene";
    std::vector<std::string> preloadingKeys;  ///< content to download first
    float fakeLoadTime1 = 2;                  ///< seconds for a full bar in the fixed phase
    float percentFakeLoad = 0.7f;             ///< where on the bar that phase ends

    static bool IsFirstLoading();
    static void SetFirstLoading();
    /// "976.56Kb" below a million bytes, "0.95Mb" from there on.
    static std::string BToMb(float bytes);
    static float BToKb(float bytes) { return bytes / 1024; }
    /// Start-up keeps no notes of its own; what goes wrong is logged where it happens.
    static void Log(std::string_view /*msg*/) {}

    /// The display of a download.
    void SetProgress(float progress, float currentV, float maxV);
    /// The display of the later phases.
    void SetProgressJoinScene(float progress);

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void Awake() override;
    void Start() override;

private:
    Routine DownloadBundles();
    Routine DownloadKeys(float totalBytes);
    Routine GotoMainScene();
    /// Nothing waits for consent before the main scene.
    Routine IELoadScene(bool waitConsent);
    void SetProgressIm(float progress);
    void ShowFailure(std::string_view what, std::string_view reason);

    Tween _imTween;
};

}  // namespace tuskwatch
