/*
 * Sets the hub's frame rate, logging and banner as it opens, and keeps the list's scroll position
 * and the closing of the privacy notice in the store.
 */
#include "shell/hub/hub.h"

#include "services/ads.h"
#include "shell/audio/effects_volume.h"

namespace vantorel {
namespace {

constexpr int kHubFrameRate = 120;
constexpr const char* kScrollKey = "ScrollValue";
constexpr const char* kNoticeKey = "ShowPanel";

} // namespace

void Scenemanage::onStart() {
    if (disableAllLogs) Log::enabled = false;
    BannerAd::HidBannerAd();
    // `MusicPlayer::onCreate` sets 60 on the same clock, so whichever runs last decides the rate.
    clock().frameRate = kHubFrameRate;
}

namespace hub {

void UIManager::onCreate() { clock().frameRate = kHubFrameRate; }

void UIManager::onEnable() {
    if (EffectsVol::instance) EffectsVol::instance->a.connect(*this, [this] { AppClose(); });
}

void UIManager::onStart() {
    LoadScrollValue();
    CheckPanel();
}

void UIManager::LoadScrollValue() {
    if (const auto stored = store().real(kScrollKey)) SetScrollValue(*stored);
}

void UIManager::SetScrollValue(float newValue) {
    if (scrollBar) scrollBar->setValue(newValue);
}

void UIManager::SaveScrollValue() {
    if (!scrollBar) return;
    store().setReal(kScrollKey, scrollBar->value());
}

void UIManager::CheckPanel() {
    // Nothing stored counts as 1, so the notice shows until `ClosePanel` has stored 0.
    privacyPanel->setActive(store().integer(kNoticeKey).value_or(1) == 1);
}

void UIManager::ClosePanel() {
    privacyPanel->setActive(false);
    store().setInteger(kNoticeKey, 0);
}

} // namespace hub
} // namespace vantorel
