/*
 * Keeps a banner and a full-screen advertisement for the run and logs their events. The banner is
 * loaded as its holder is created: the view is made, the listeners are connected, then the load is
 * requested. The full-screen one goes round in a circle: a load fills the member, showing it ends
 * in closed or failedToOpen, and either event discards it and loads the next. The static entry
 * points act through the registered holder.
 */
#include "services/ads.h"

namespace vantorel {
namespace {

/// Logs the events that both kinds of advertisement have, under the name `kind`.
void logEventsOf(Ad& ad, const Mortal& owner, std::string_view kind) {
    ad.paid.connect(owner, [kind](std::int64_t value, const std::string& currency) {
        logInfo("{} paid {} {}.", kind, value, currency);
    });
    ad.impressionRecorded.connect(owner, [kind] { logInfo("{} recorded an impression.", kind); });
    ad.clicked.connect(owner, [kind] { logInfo("{} was clicked.", kind); });
    ad.opened.connect(owner, [kind] { logInfo("{} full screen content opened.", kind); });
    ad.closed.connect(owner, [kind] { logInfo("{} full screen content closed.", kind); });
}

} // namespace

void BannerAd::ShowBannerAd() {
    if (Instance && Instance->_bannerView) Instance->_bannerView->show();
}

void BannerAd::HidBannerAd() {
    if (Instance && Instance->_bannerView) Instance->_bannerView->hide();
}

void BannerAd::onCreate() {
    if (Instance) return;
    Instance = this;
    object().keepAcrossLoads();
    Initialize();
}

void BannerAd::Initialize() {
    sdk().ads->initialise([](const AdNetwork::Adapters& adapters) {
        if (!adapters) return;
        for (const auto& [name, ready] : *adapters) {
            logInfo("Adapter: {} {}", name, ready ? "is initialized." : "not ready.");
        }
    });
    // The load is requested without waiting for the adapters to report, since the callback above
    // only logs.
    LoadAd();
}

void BannerAd::LoadAd() {
    if (!_bannerView) CreateBannerView();
    logInfo("Loading banner ad.");
    _bannerView->load();
}

void BannerAd::CreateBannerView() {
    logInfo("Creating banner view.");
    DestroyBannerAd();
    _bannerView = sdk().ads->createBanner(_adUnitId);
    // Connected before LoadAd calls load(), so neither outcome of the first load can be missed.
    ListenToAdEvents();
    logInfo("Banner view created.");
}

void BannerAd::ListenToAdEvents() {
    _bannerView->loaded.connect(*this, [this] {
        logInfo("Banner view loaded an ad with response : {}", _bannerView->responseInfo());
    });
    _bannerView->loadFailed.connect(*this, [](const std::string& error) {
        logError("Banner view failed to load an ad with error : {}", error);
    });
    logEventsOf(*_bannerView, *this, "Banner view");
}

void Interstitial_Ad::Show_InterstitialAd() {
    if (!instance) return;
    // Counted before the check, so a request that finds nothing ready counts too: three calls with
    // one advertisement loaded make 3.
    ++instance->requests_;
    // This copy keeps the advertisement alive until show() returns, even if a handler empties the
    // member meanwhile.
    const std::shared_ptr<FullScreenAd> ad = instance->_interstitialAd;
    if (!ad || !ad->canShow()) return logInfo("Interstitial ad is not ready yet.");
    logInfo("Showing interstitial ad.");
    ad->show();
}

void Interstitial_Ad::onCreate() {
    // Every hub brings a copy, so no game can leave its pause or slow motion behind.
    clock().scale = 1;
    if (!claim(instance, *this)) return object().setActive(false);
    sdk().ads->initialise([](const AdNetwork::Adapters&) {});
    object().keepAcrossLoads();
}

void Interstitial_Ad::onStart() {
    sdk().ads->pauseAppDuringAds(true);
    LoadAd();
}

void Interstitial_Ad::LoadAd() {
    // Empties the member first, so a request to show during the load finds null and shows nothing.
    if (_interstitialAd) DestroyAd();
    logInfo("Loading interstitial ad.");
    const auto loaded = [this](std::shared_ptr<FullScreenAd> ad, const Failure& error) {
        if (error) return logError("Interstitial ad failed to load an ad with error : {}", *error);
        if (!ad)
            return logError(
                "Unexpected error: Interstitial load event fired with null ad and null error.");
        logInfo("Interstitial ad loaded with response : {}", ad->responseInfo());
        // The response is read before this move and the handlers go on through the member after
        // it, because the move leaves ad null.
        _interstitialAd = std::move(ad);
        RegisterEventHandlers(*_interstitialAd);
    };
    sdk().ads->loadFullScreen(adUnitId, whileAlive(*this, loaded));
}

// Moving into the capture makes the member null at once, while the posted task keeps the object
// itself.
void Interstitial_Ad::DestroyAd() {
    logInfo("Destroying interstitial ad.");
    // This runs inside one of the advertisement's own events, so it has to outlive the frame.
    postToMainThread([spent = std::move(_interstitialAd)] {});
}

void Interstitial_Ad::RegisterEventHandlers(FullScreenAd& ad) {
    logEventsOf(ad, *this, "Interstitial ad");
    ad.closed.connect(*this, [this] { LoadAd(); });
    ad.failedToOpen.connect(*this, [this](const std::string& error) {
        logError("Interstitial ad failed to open full screen content with error : {}", error);
        LoadAd();
    });
}

} // namespace vantorel
