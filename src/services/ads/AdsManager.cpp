/*
 * Collects the ad providers around this object, ranks them and routes each request to the first
 * one that reports the right kind of ad. `Start` builds the list and then initializes the
 * providers; until then the list is empty and requests find nobody. The `Show` methods first ask
 * `SkipsAds`, which in an editor can answer a request without a provider.
 */
#include "services/ads/AdsManager.h"

#include "core/utils/Platform.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void AdsManager::Describe(Fields& fields) {
    fields("loggerType", loggerType);
    fields("isAutoSkipOnEditor", isAutoSkipOnEditor);
}

void AdsManager::Start() {
    std::vector<IAds*> providers = GetObject().GetComponentsInChildren<IAds>();
    // Highest order first, and stable, so equal providers keep the order in which they were found:
    // 5, 10, 5 becomes 10, first 5, second 5.
    std::ranges::stable_sort(providers, std::greater{}, &IAds::OrderExecute);
    _ads.assign(providers.begin(), providers.end());
    // Has to be cleared before the call below, which returns at once while it is set.
    _isNotInitialized = false;
    Initialize();
}

void AdsManager::Initialize() {
    if (_isNotInitialized) return;
    _logger = LoggerFactory::CreateLogger(loggerType);
    // Providers get the logger before they are initialized, so it is there for messages from their
    // own start.
    SetLogger(_logger);
    for (IAds* provider : _ads) {
        if (provider) provider->Initialize();
    }
}

void AdsManager::SetLogger(std::shared_ptr<IAdsLogger> logger) {
    for (IAds* provider : _ads) {
        if (provider) provider->SetLogger(logger);
    }
}

bool AdsManager::IsBannerAvailable() const {
    return FirstWith(&IAds::IsBannerAvailable);
}

bool AdsManager::IsInterstitialAvailable() const {
    return FirstWith(&IAds::IsInterstitialAvailable);
}

bool AdsManager::IsRewardedVideoAvailable() const {
    return FirstWith(&IAds::IsRewardedVideoAvailable);
}

bool AdsManager::IsAppOpenAdAvailable() const {
    return FirstWith(&IAds::IsAppOpenAdAvailable);
}

void AdsManager::ShowBanner() {
    if (SkipsAds()) return;
    if (IAds* provider = FirstWith(&IAds::IsBannerAvailable)) provider->ShowBanner();
}

void AdsManager::HideBanner() {
    if (IAds* provider = FirstWith(&IAds::IsBannerAvailable)) provider->HideBanner();
}

void AdsManager::DestroyBanner() {
    if (IAds* provider = FirstWith(&IAds::IsBannerAvailable)) provider->DestroyBanner();
}

void AdsManager::ShowInterstitial(std::function<void()> onComplete) {
    if (SkipsAds()) {
        if (onComplete) onComplete();
    } else if (IAds* provider = FirstWith(&IAds::IsInterstitialAvailable)) {
        provider->ShowInterstitial(std::move(onComplete));
    }
}

void AdsManager::ShowRewardedVideo(std::function<void(bool)> onComplete) {
    if (SkipsAds()) {
        // A skipped video counts as earned, so the reward can be tried in an editor. The callback
        // runs within this call, before it returns.
        if (onComplete) onComplete(true);
    } else if (IAds* provider = FirstWith(&IAds::IsRewardedVideoAvailable)) {
        provider->ShowRewardedVideo(std::move(onComplete));
    }
}

void AdsManager::ShowAppOpenAd(std::function<void()> onComplete) {
    if (SkipsAds()) {
        if (onComplete) onComplete();
    } else if (IAds* provider = FirstWith(&IAds::IsAppOpenAdAvailable)) {
        provider->ShowAppOpenAd(std::move(onComplete));
    }
}

IAds* AdsManager::FirstWith(bool (ICheckValidAds::*isAvailable)() const) const {
    for (IAds* provider : _ads) {
        // Skips providers that are gone. The call through the member pointer is virtual, so each
        // provider's own answer counts.
        if (provider && (provider->*isAvailable)()) return provider;
    }
    return nullptr;
}

bool AdsManager::SkipsAds() const {
    // Before `Start` nothing is skipped, so an early request is not completed even in an editor.
    return !_isNotInitialized && isAutoSkipOnEditor && GameUtils::IsEditor();
}

}  // namespace tuskwatch
