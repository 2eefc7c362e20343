#pragma once

#include "engine/engine.h"
#include "services/sdk.h"

namespace vantorel {

/// The height of the banner, in logical pixels. Nothing to be touched may lie under it.
inline constexpr float kBannerHeight = 150;

/// Holds the run's one banner. Copies made by later hubs stay idle.
class BannerAd : public Component {
public:
    static inline Ref<BannerAd> Instance;

    /// Both do nothing when there is no holder or no banner.
    static void ShowBannerAd();
    static void HidBannerAd();

    void onCreate() override;

private:
    void Initialize();
    void LoadAd();
    void CreateBannerView();
    void ListenToAdEvents();
    void DestroyBannerAd() { _bannerView.reset(); }

    std::string _adUnitId = settings().bannerUnitId;
    std::shared_ptr<BannerView> _bannerView;
};

/// Holds one full-screen advertisement at a time, and loads the next when that has been shown.
/// A load that fails ends them for the run.
class Interstitial_Ad : public Component {
public:
    static inline Ref<Interstitial_Ad> instance;

    /// Shows the advertisement if there is one ready. Never waits for it.
    static void Show_InterstitialAd();
    /// How often that has been asked for in this run.
    int requests() const { return requests_; }

    void onCreate() override;
    void onStart() override;

private:
    void LoadAd();
    void DestroyAd();
    void RegisterEventHandlers(FullScreenAd& ad);

    std::string adUnitId = settings().interstitialUnitId;
    std::shared_ptr<FullScreenAd> _interstitialAd;
    int requests_ = 0;
};

} // namespace vantorel
