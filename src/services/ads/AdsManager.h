#pragma once

#include <vector>

#include "core/singleton/MonoSingleton.h"
#include "services/ads/IAds.h"

namespace tuskwatch {

/// Hands each request to the first provider that has such an ad ready. A request that none can serve, or that comes
/// before `Start`, is dropped without its callback.
class AdsManager : public MonoSingleton<AdsManager>, public IInitialAds, public ICheckValidAds, public IShowAds {
public:
    LoggerType loggerType = LoggerType::NoLog;
    bool isAutoSkipOnEditor = true;  ///< in an editor, requests complete at once

    void Describe(Fields& fields) override;
    void Start() override;

    std::shared_ptr<IAdsLogger> Logger() const override { return _logger; }
    void Initialize() override;
    void SetLogger(std::shared_ptr<IAdsLogger> logger) override;

    bool IsBannerAvailable() const override;
    bool IsInterstitialAvailable() const override;
    bool IsRewardedVideoAvailable() const override;
    bool IsAppOpenAdAvailable() const override;

    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void ShowInterstitial(std::function<void()> onComplete) override;
    void ShowRewardedVideo(std::function<void(bool earned)> onComplete) override;
    void ShowAppOpenAd(std::function<void()> onComplete) override;

private:
    IAds* FirstWith(bool (ICheckValidAds::*isAvailable)() const) const;
    bool SkipsAds() const;

    std::vector<Ref<IAds>> _ads;  ///< highest `OrderExecute` first
    bool _isNotInitialized = true;
    std::shared_ptr<IAdsLogger> _logger;
};

}  // namespace tuskwatch
