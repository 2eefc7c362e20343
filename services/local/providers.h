#pragma once

#include <atomic>
#include <set>

#include "engine/engine.h"
#include "services/sdk.h"

// Providers that work on this device alone: the advertisements are for our own games, and nothing
// is sent anywhere.
namespace vantorel::local {

/// How the providers appear on screen. Each function builds an overlay that outlives scenes, and
/// returns its top object.
struct Screens {
    std::function<Object&()> banner;
    std::function<Object&(Action close)> fullScreen;
    std::function<Object&(std::function<void(bool agreed)> answer)> consentForm;
    std::function<Object&(const std::string& report, Action close)> inspector;
};

enum class Operation {
    Initialise,
    LoadBanner,
    LoadFullScreen,
    OpenFullScreen,
    OpenInspector,
    UpdateConsent,
    LoadForm,
    ShowForm,
    CheckDependencies,
    Subscribe
};

/// What the providers have been told, and which of their operations are to fail.
struct State {
    std::set<Operation> failing;
    AdNetwork::Configuration configuration;
    std::set<std::string> topics;
    std::atomic<bool> appStarted = false;
};

State& state();

Sdk providers(const Screens& screens);

} // namespace vantorel::local
