#pragma once

#include "engine/engine.h"

namespace vantorel::Yazzy {

struct LoadingFade {
    Ref<Drawable> m_loadingBackground;
    /// The seconds and the alpha of one step, each above 0 and up to 0.5.
    float m_loadingStepTime = 0.02f;
    float m_loadingStepValue = 0.05f;
};

/// Fades an overlay in and out, to hide a load behind it.
class LoadingFadeEffect : public With<LoadingFade> {
public:
    static inline Ref<LoadingFadeEffect> instance;
    /// The overlay hides everything.
    static inline bool s_canLoad = false;

    void FadeIn() { start(FadeInEffect()); }
    void FadeOut() { start(FadeOutEffect()); }
    void FadeAll() { start(FadeAllEffect()); }

    void onCreate() override {
        if (!instance) instance = this;
    }

private:
    static constexpr double kCoveredSeconds = 1;

    float& alpha() const { return m_loadingBackground->tint().a; }

    Routine FadeInEffect() {
        alpha() = 0;
        m_loadingBackground->object().setActive(true);
        while (alpha() < 1) {
            co_await seconds(m_loadingStepTime);
            alpha() = moveTowards(alpha(), 1, m_loadingStepValue);
        }
        s_canLoad = true;
    }

    Routine FadeOutEffect() {
        s_canLoad = false;
        while (alpha() > 0) {
            co_await seconds(m_loadingStepTime);
            alpha() = moveTowards(alpha(), 0, m_loadingStepValue);
        }
        m_loadingBackground->object().setActive(false);
    }

    Routine FadeAllEffect() {
        logInfo("Fading in and out");
        co_await FadeInEffect();
        co_await seconds(kCoveredSeconds);
        co_await FadeOutEffect();
    }
};

} // namespace vantorel::Yazzy
