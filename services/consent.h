#pragma once

#include "engine/engine.h"
#include "services/sdk.h"

namespace vantorel {

struct ConsentControllerOptions {
    /// Shown only where the player has a choice to make.
    Ref<Object> privacyButton;
    /// Says why the form could not be shown.
    Ref<Label> errorText;
};

/// Runs the consent form.
class ConsentController : public With<ConsentControllerOptions> {
public:
    /// Updates the consent information, and shows the form if consent is required.
    void gatherConsent(const Completion& done);
    /// Shows the form again, for a change of mind.
    void showPrivacyOptionsForm(const Completion& done);

private:
    void showForm(const Completion& done);
    void finish(const Completion& done, const Failure& error);
};

/// Configures advertisement requests, runs the consent step and starts the network once it may.
class AdsConsentController : public Component {
public:
    explicit AdsConsentController(ConsentController& consent) : _consentController(consent) {}

    void InitializeAds();
    void InitializeAdsConsent();
    void OpenAdInspector();
    void OpenPrivacyOptions();

    void onStart() override;

private:
    Ref<ConsentController> _consentController;
};

/// A consent loop of its own: it offers the form again for as long as consent is required. A scene
/// holds either this or an `AdsConsentController`; with both, two forms would show.
class ConsentFormLoader : public Component {
public:
    void OnConsentInfoUpdated(const Failure& error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<ConsentForm> consentForm, const Failure& error);
    void OnShowForm(const Failure& error);

    void onStart() override;

private:
    std::shared_ptr<ConsentForm> _consentForm;
};

} // namespace vantorel
