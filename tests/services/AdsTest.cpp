#include <gmock/gmock.h>

#include "services/ads/AdsManager.h"
#include "support/RuntimeTest.h"

namespace tuskwatch {

namespace {

/// Has rewarded videos, and banners when asked to.
class VideoProvider : public Component, public IAds {
public:
    int order = 0;
    bool ready = true;
    bool banner = false;
    int shown = 0;
    int banners = 0;
    std::shared_ptr<IAdsLogger> logger;

    int OrderExecute() const override { return order; }
    bool IsRewardedVideoAvailable() const override { return ready; }
    // The count is raised before it is compared, so the viewer earns the reward each time.
    void ShowRewardedVideo(std::function<void(bool)> onComplete) override { onComplete(++shown > 0); }
    void SetLogger(std::shared_ptr<IAdsLogger> given) override { logger = given; }
    std::shared_ptr<IAdsLogger> Logger() const override { return logger; }

    bool IsBannerAvailable() const override { return banner; }
    bool IsInterstitialAvailable() const override { return false; }
    bool IsAppOpenAdAvailable() const override { return false; }
    // Interstitials and app-open ads are reported as unavailable, so being asked to show one is
    // itself a failure.
    void ShowInterstitial(std::function<void()>) override { ADD_FAILURE(); }
    void ShowAppOpenAd(std::function<void()>) override { ADD_FAILURE(); }
    void ShowBanner() override { ++banners; }
    void HideBanner() override {}
    void DestroyBanner() override {}
    void Initialize() override {}
    void RequestBanner() override {}
    void RequestInterstitial() override {}
    void RequestRewardedVideo() override {}
    void RequestAppOpenAd() override {}
    void SetOrderExecute(int) override {}
    void SetAfterCheckGDPR() override {}
};

using AdsTest = RuntimeTest;

TEST_F(AdsTest, ARequestGoesToTheHighestReadyProviderOrIsDropped) {
    AdsManager& ads = AdsManager::Instance();
    ads.loggerType = LoggerType::All;
    VideoProvider& low = ads.GetObject().AddComponent<VideoProvider>();
    // Placed on a child object, so the manager has to look below its own object to find it.
    VideoProvider& high = Object::Create("child", &ads.GetTransform()).AddComponent<VideoProvider>();
    high.order = 10;
    int rewards = 0;
    const auto request = [&] {
        ads.ShowRewardedVideo([&](bool earned) { rewards += earned; });
        // In order: videos shown by the high provider, by the low one, and rewards earned. A
        // request can change at most one of the first two.
        return std::array{high.shown, low.shown, rewards};
    };

    EXPECT_EQ(request(), (std::array{0, 0, 0}));  // Not started yet.
    Frames();
    EXPECT_TRUE(dynamic_cast<AllLogger*>(low.logger.get()));
    EXPECT_EQ(request(), (std::array{1, 0, 1}));
    high.ready = false;
    EXPECT_EQ(request(), (std::array{1, 1, 2}));
    low.ready = false;
    // With neither provider ready, the request is dropped and its callback does not run, so the
    // three counts stay as they were.
    EXPECT_EQ(request(), (std::array{1, 1, 2}));
    ads.ShowBanner();
    // The callbacks must stay silent too: no provider offers these ads, and a dropped request does
    // not count as completed.
    ads.ShowInterstitial([] { ADD_FAILURE(); });
    ads.ShowAppOpenAd([] { ADD_FAILURE(); });
}

TEST_F(AdsTest, InAnEditorARequestCompletesAtOnceUnlessTheSkipIsOff) {
    for (const PlatformKind editor : {PlatformKind::WindowsEditor, PlatformKind::MacEditor}) {
        device.platform = editor;
        Restart();
        // Fetched again after each restart, so that it belongs to the game now running.
        AdsManager& ads = AdsManager::Instance();
        VideoProvider& provider = ads.GetObject().AddComponent<VideoProvider>();
        // With a banner on offer, the zero count below must come from the skip and not from a lack
        // of ads.
        provider.banner = true;
        std::vector<bool> answers;
        const auto request = [&] { ads.ShowRewardedVideo([&](bool earned) { answers.push_back(earned); }); };
        int completions = 0;
        request();  // Not started yet.
        Frames();
        request();
        ads.ShowInterstitial([&] { ++completions; });
        ads.ShowAppOpenAd([&] { ++completions; });
        ads.ShowBanner();
        // One answer for two requests: the one made before the start is dropped, and the later one
        // is rewarded without a video.
        EXPECT_EQ(answers, std::vector{true});
        EXPECT_EQ(completions, 2);
        EXPECT_EQ(provider.shown + provider.banners, 0);

        ads.isAutoSkipOnEditor = false;
        request();
        ads.ShowBanner();
        // One video and one banner now reach the provider, so the skip was all that held them
        // back.
        EXPECT_EQ(provider.shown + provider.banners, 2);
    }
}

}  // namespace

}  // namespace tuskwatch
