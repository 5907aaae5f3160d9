#pragma once

#include <functional>
#include <memory>

#include "services/ads/AdsLoggers.h"

namespace tuskwatch {

class IInitialAds {
public:
    virtual ~IInitialAds() = default;
    virtual std::shared_ptr<IAdsLogger> Logger() const = 0;
    virtual void Initialize() = 0;
    virtual void SetLogger(std::shared_ptr<IAdsLogger> logger) = 0;
};

/// Whether a request to show would be served now.
class ICheckValidAds {
public:
    virtual ~ICheckValidAds() = default;
    virtual bool IsBannerAvailable() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsAppOpenAdAvailable() const = 0;
};

/// `onComplete` may be empty. It runs on the main thread when the ad is over.
class IShowAds {
public:
    virtual ~IShowAds() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void ShowInterstitial(std::function<void()> onComplete) = 0;
    virtual void ShowRewardedVideo(std::function<void(bool earned)> onComplete) = 0;
    virtual void ShowAppOpenAd(std::function<void()> onComplete) = 0;
};

class IRequestAds {
public:
    virtual ~IRequestAds() = default;
    virtual void RequestBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void RequestRewardedVideo() = 0;
    virtual void RequestAppOpenAd() = 0;
};

/// An ad provider: a component on the `AdsManager`'s object or below it. Loading ads and consent are its own business.
class IAds : public IInitialAds, public ICheckValidAds, public IShowAds, public IRequestAds {
public:
    /// Higher is asked first.
    virtual int OrderExecute() const = 0;
    virtual void SetOrderExecute(int order) = 0;
    virtual void SetAfterCheckGDPR() = 0;
};

}  // namespace tuskwatch
