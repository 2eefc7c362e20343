/*
 * Checks advertisements, consent, messaging and logging against the local providers, whose
 * `failing` set makes chosen operations fail. The hub runs with the log off, so a test about the
 * log first calls `listen()` and then looks at what was caught. Both `listen()` and `logged()`
 * wait for the workers, whose lines may still be on their way.
 */
#include "services/consent.h"
#include "services/local/providers.h"
#include "services/startup.h"
#include "shell/hub/hub.h"
#include "shell/tests/fixture.h"

namespace vantorel {
namespace {

using local::Operation;

class Services : public ShellTest {
protected:
    // The sink holds `this`, so it is replaced before the `log` it writes to is destroyed.
    ~Services() override { Log::setSink({}); }

    /// The log from here on.
    void listen() {
        // Lets earlier work finish first, so that its lines do not end up in `log`.
        workers().waitForAll();
        Log::enabled = true;
        Log::setSink([this](Severity, const std::string& line) { log += line + '\n'; });
    }
    bool logged(std::string_view words) const {
        workers().waitForAll();
        return log.find(words) != std::string::npos;
    }
    bool adIsUp() const { return rig->reachable("Close") != nullptr; }

    std::string log;
};

TEST_F(Services, AnAdvertisementCoversTheHubAndTheNextIsLoadedWhenItCloses) {
    visit();
    ASSERT_TRUE(adIsUp());
    rig->tap(*scene().find("Plain"));
    EXPECT_TRUE(rig->atHub());
    rig->pressKey(Key::Back);
    EXPECT_FALSE(adIsUp());
    visit();
    EXPECT_TRUE(adIsUp());

    // Opening the menu and going back is not a match, so no advertisement follows.
    rig->open(kPlainGame);
    rig->tapButton("Back");
    rig->wait(0.1);
    EXPECT_FALSE(adIsUp());
}

TEST_F(Services, AFailedOpeningIsRetriedButAFailedLoadEndsThem) {
    local::state().failing = {Operation::OpenFullScreen};
    visit();
    EXPECT_FALSE(adIsUp());
    // The advertisement that this visit shows was loaded before this line; what fails is the load
    // after it closes. That is not tried again, so two more visits show nothing, although the
    // failures have been lifted by then.
    local::state().failing = {Operation::LoadFullScreen};
    visit();
    EXPECT_TRUE(adIsUp());
    rig->settle();
    rig->wait(0.1);
    local::state().failing = {};
    visit();
    visit();
    EXPECT_FALSE(adIsUp());
}

TEST_F(Services, EmptyUnitIdsMeanNoAdvertisements) {
    restart({.bannerUnitId = "", .interstitialUnitId = ""});
    visit();
    BannerAd::ShowBannerAd();
    EXPECT_FALSE(rig->shows("Advertisement"));
}

TEST_F(Services, ConsentIsAskedForOnceAndCanBeChanged) {
    EXPECT_FALSE(rig->reachable("I agree"));
    restart({.consentRequired = true});
    EXPECT_FALSE(sdk().consent->canRequestAds() || rig->reachable("Options"));
    rig->tapButton("No thanks");

    restart({.consentRequired = true});
    // A refusal is an answer too: it is kept, so the second start does not ask again.
    EXPECT_EQ(sdk().consent->status(), ConsentStatus::Obtained);
    rig->tapButton("Options");
    rig->tapButton("Advertising choices");
    rig->tapButton("I agree");
    EXPECT_EQ(store().integer("AdConsent"), 1);
}

TEST_F(Services, TheOlderConsentLoopShowsItsFormUntilItIsAnswered) {
    restart({.consentRequired = true});
    rig->tapButton("I agree");
    // Takes the answer away, so that the loader has to ask anew.
    store().erase("AdConsent");
    scene().add<ConsentFormLoader>();
    rig->tapButton("I agree");
    rig->wait(0.2);
    EXPECT_FALSE(rig->reachable("I agree"));
}

TEST_F(Services, TheOptionsOpenTheAdInspector) {
    rig->settle();
    scene().get<Scenemanage>().disableAllLogs = false;
    listen();
    rig->tapButton("Options");
    rig->wait(0.5);
    rig->tapButton("Ad inspector");
    rig->wait(0.1);
    EXPECT_TRUE(rig->reachable("Close") && !rig->reachable("Save"));
    EXPECT_TRUE(logged("Ad Inspector opened successfully."));
    rig->tapButton("Close");
    EXPECT_TRUE(rig->reachable("Save"));
}

TEST_F(Services, EveryFailureIsLoggedAndOtherwiseIgnored) {
    EXPECT_TRUE(local::state().topics.contains("/topics/Kestrune"));
    EXPECT_EQ(local::state().configuration.testDevices, settings().testDevices);
    local::state().failing = {Operation::UpdateConsent, Operation::CheckDependencies,
                              Operation::Subscribe, Operation::OpenInspector};
    // Loading the hub again runs its starting steps into the failures set above; the inspector and
    // the privacy form fail when they are called below.
    scene().load(kHub);
    rig->step();
    scene().get<Scenemanage>().disableAllLogs = false;
    listen();
    scene().get<AdsConsentController>().OpenAdInspector();
    scene().get<AdsConsentController>().OpenPrivacyOptions();
    rig->wait(0.1);
    for (const char* words :
         {"Failed to gather consent with error: ", "Could not resolve", "Could not subscribe",
          "Ad Inspector failed to open", "Failed to show consent privacy form"}) {
        EXPECT_TRUE(logged(words)) << words;
    }
    EXPECT_FALSE(logged("is initializing")) << "the network is started once";
}

TEST_F(Services, NothingCallsAHubThatIsGoneAndNoTokenIsLogged) {
    for (int load = 0; load < 3; ++load) {
        scene().load(kHub);
        rig->step();
    }
    // This hub is left while its consent step is under way.
    scene().load("Menu");
    rig->wait(0.1);
    listen();
    // The hubs built above are gone, and a listener left behind by one of them would log here.
    sdk().messaging->tokenReceived.emit("secret");
    EXPECT_FALSE(logged("Token"));
    scene().add<MessagingStartup>();
    rig->step();
    sdk().messaging->tokenReceived.emit("secret");
    // The whole log is compared: one line, so one listener, and without the token's text.
    EXPECT_EQ(log, "Token received\n");
}

} // namespace
} // namespace vantorel
