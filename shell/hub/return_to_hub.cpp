/*
 * Loads the hub and remembers the frame of the last return in state shared through the engine,
 * which limits the advertisements.
 */
#include "shell/hub/return_to_hub.h"

#include "services/ads.h"

namespace vantorel {
namespace {

struct LastReturn {
    std::optional<std::uint64_t> frame;
};

} // namespace

void ReturnToHub() {
    scene().load(kHub);
    BannerAd::HidBannerAd();
    if (std::exchange(engine().shared<LastReturn>().frame, clock().frame()) != clock().frame()) {
        Interstitial_Ad::Show_InterstitialAd();
    }
}

} // namespace vantorel
