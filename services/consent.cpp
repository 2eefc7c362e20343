/*
 * Asks for the player's consent and starts the advertising network once the status allows it.
 * AdsConsentController drives the main path: it hands gatherConsent a completion,
 * ConsentController updates the information and shows the form if needed, and the outcome passes
 * through finish before the completion runs. ConsentFormLoader runs a separate loop that starts no
 * network. The state of the start is shared through the engine, so controllers of different scenes
 * see the same one.
 */
#include "services/consent.h"

namespace vantorel {
namespace {

/// Lasts for the run, so that the controller of a later hub sees what the first has done.
struct NetworkStart {
    /// Nothing: not asked for, or failed. False: under way. True: done.
    std::optional<bool> _isInitialized;
};

// The names stand in the order of the enumerators, which the index relies on: Required has the
// value 2 and picks the third.
std::string_view nameOf(ConsentStatus status) {
    constexpr std::array kNames{"Undetermined", "NotRequired", "Required", "Obtained"};
    return kNames[static_cast<std::size_t>(status)];
}

} // namespace

void ConsentController::gatherConsent(const Completion& done) {
    sdk().consent->update({}, whileAlive(*this, [this, done](const Failure& error) {
                              // An error and a status that needs no form both end here; in the
                              // second case error is empty, so done hears of success.
                              if (error || sdk().consent->status() != ConsentStatus::Required)
                                  return finish(done, error);
                              showForm(done);
                          }));
}

void ConsentController::showPrivacyOptionsForm(const Completion& done) { showForm(done); }

void ConsentController::showForm(const Completion& done) {
    const auto loaded = [this, done](const std::shared_ptr<ConsentForm>& form,
                                     const Failure& error) {
        if (error) return finish(done, error);
        form->show(
            whileAlive(*this, [this, done](const Failure& failure) { finish(done, failure); }));
    };
    sdk().consent->loadForm(whileAlive(*this, loaded));
}

void ConsentController::finish(const Completion& done, const Failure& error) {
    if (privacyButton) privacyButton->setActive(sdk().consent->formAvailable());
    // An empty error clears the text left by an earlier attempt.
    if (errorText) errorText->text = error.value_or("");
    done(error);
}

void AdsConsentController::onStart() {
    sdk().ads->pauseAppDuringAds(true);
    sdk().ads->configure({.testDevices = settings().testDevices, .eventsOnMainThread = true});
    // A status that already allows requests starts the network without waiting for the update. The
    // call after the update then finds that start and returns, unless it has failed by then.
    if (sdk().consent->canRequestAds()) InitializeAds();
    InitializeAdsConsent();
}

void AdsConsentController::InitializeAdsConsent() {
    logInfo("Gathering consent.");
    _consentController->gatherConsent(whileAlive(*this, [this](const Failure& error) {
        if (error) {
            logError("Failed to gather consent with error: {}", *error);
        } else {
            logInfo("Consent updated: {}", nameOf(sdk().consent->status()));
        }
        // Asked even after an error, because the status known from before may still allow
        // requests.
        if (sdk().consent->canRequestAds()) InitializeAds();
    }));
}

void AdsConsentController::InitializeAds() {
    NetworkStart& start = engine().shared<NetworkStart>();
    // False has a value as well, so a start under way blocks a second one just as a finished one
    // does.
    if (start._isInitialized.has_value()) return;
    start._isInitialized = false;
    logInfo("The advertising SDK is initializing.");
    // Captures the shared state and not the controller, so the result is recorded even if the
    // controller has gone.
    sdk().ads->initialise([&start](const AdNetwork::Adapters& adapters) {
        if (!adapters) {
            // Back to nothing, so that a later call can try again.
            start._isInitialized.reset();
            return logError("The advertising SDK's initialization failed.");
        }
        for (const auto& [name, ready] : *adapters)
            logInfo("Adapter {} is {}", name, ready ? "Ready" : "NotReady");
        logInfo("The advertising SDK's initialization is complete.");
        start._isInitialized = true;
    });
}

void AdsConsentController::OpenAdInspector() {
    logInfo("Opening ad Inspector.");
    sdk().ads->openInspector([](const Failure& error) {
        if (error) return logInfo("Ad Inspector failed to open with error: {}", *error);
        logInfo("Ad Inspector opened successfully.");
    });
}

void AdsConsentController::OpenPrivacyOptions() {
    _consentController->showPrivacyOptionsForm([](const Failure& error) {
        if (error) return logError("Failed to show consent privacy form with error: {}", *error);
        logInfo("Privacy form opened successfully.");
    });
}

void ConsentFormLoader::onStart() {
    sdk().consent->update(
        {.debugGeographyEea = true, .hashedTestDevices = {settings().hashedTestDevice}},
        whileAlive(*this, std::bind_front(&ConsentFormLoader::OnConsentInfoUpdated, this)));
}

void ConsentFormLoader::OnConsentInfoUpdated(const Failure& error) {
    if (error) return logError("{}", *error);
    if (sdk().consent->formAvailable()) LoadConsentForm();
}

void ConsentFormLoader::LoadConsentForm() {
    sdk().consent->loadForm(
        whileAlive(*this, std::bind_front(&ConsentFormLoader::OnLoadConsentForm, this)));
}

void ConsentFormLoader::OnLoadConsentForm(std::shared_ptr<ConsentForm> consentForm,
                                          const Failure& error) {
    if (error) return logError("{}", *error);
    _consentForm = std::move(consentForm);
    if (sdk().consent->status() != ConsentStatus::Required) return;
    _consentForm->show(whileAlive(*this, std::bind_front(&ConsentFormLoader::OnShowForm, this)));
}

void ConsentFormLoader::OnShowForm(const Failure& error) {
    if (error) return logError("{}", *error);
    // Loads anew after each dismissal. With the local provider, a no leaves the status Required
    // and the form returns, while a yes makes it Obtained and the next load shows nothing.
    LoadConsentForm();
}

} // namespace vantorel
