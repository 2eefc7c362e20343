/*
 * Implements the advertising network, consent, app services and messaging without any remote
 * service. Completions run from posted or queued tasks, and attempt decides their outcome by
 * looking the operation up in the failing set of the shared State. What appears on screen comes
 * from the Screens functions and is held in an Overlay, which takes it down with its owner. The
 * answer to the consent form goes to the store, from which status() derives what callers see.
 */
#include "services/local/providers.h"

namespace vantorel::local {
namespace {

/// The stored answer to the consent form: 1 for yes, 0 for no.
constexpr const char* kConsentKey = "AdConsent";

Failure attempt(Operation operation) {
    return state().failing.contains(operation) ? Failure("The service is not available.")
                                               : std::nullopt;
}

Failure attemptLoad(Operation operation, const std::string& unitId) {
    return unitId.empty() ? Failure("The ad unit id is empty.") : attempt(operation);
}

/// Runs `call` in the next frame, if `owner` is still there then.
template <class Call>
void later(const Mortal& owner, Call call) {
    postToMainThread(whileAlive(owner, std::move(call)));
}

/// An overlay that goes with its owner.
class Overlay {
public:
    ~Overlay() { close(); }

    // Does not close what it held, so a caller closes first or makes sure that nothing is open.
    void open(Object& top) { top_ = top; }
    void close() {
        if (!top_) return;
        top_->setActive(false);
        // The reference is cleared before destroy runs, so a further close() finds nothing to do.
        destroy(*std::exchange(top_, nullptr));
    }
    bool isOpen() const { return static_cast<bool>(top_); }
    void setVisible(bool visible) const {
        if (top_) top_->setActive(visible);
    }

private:
    Ref<Object> top_;
};

class HouseBanner : public BannerView, public Mortal {
public:
    HouseBanner(Screens screens, std::string unitId)
        : screens_(std::move(screens)), unitId_(std::move(unitId)) {}

    std::string responseInfo() const override { return "house banner " + unitId_; }

    void load() override {
        later(*this, [this] {
            if (const Failure error = attemptLoad(Operation::LoadBanner, unitId_))
                return loadFailed.emit(*error);
            card_.close();
            card_.open(screens_.banner());
            loaded.emit();
            // Applies a hide() that came before the card existed or from a handler of loaded.
            setVisible(visible_);
        });
    }
    void show() override { setVisible(true); }
    void hide() override { setVisible(false); }

private:
    void setVisible(bool visible) {
        visible_ = visible;
        card_.setVisible(visible);
        // The exchange comes last, so seen_ is set only when an open card is made visible: show()
        // before the first load leaves it false, the load then reports one impression, and hiding,
        // showing or reloading adds no more.
        if (visible && card_.isOpen() && !std::exchange(seen_, true)) impressionRecorded.emit();
    }

    Screens screens_;
    std::string unitId_;
    Overlay card_;
    bool visible_ = true;
    bool seen_ = false;
};

class HouseFullScreen : public FullScreenAd, public Mortal {
public:
    explicit HouseFullScreen(Screens screens) : screens_(std::move(screens)) {}

    std::string responseInfo() const override { return "house card"; }
    bool canShow() const override { return !used_; }

    void show() override {
        // Used up at the call and not at the opening, so canShow() is false at once and a second
        // show() does nothing. A failed opening does not give the chance back.
        if (std::exchange(used_, true)) return;
        later(*this, [this] {
            if (const Failure error = attempt(Operation::OpenFullScreen))
                return failedToOpen.emit(*error);
            card_.open(screens_.fullScreen(whileAlive(*this, [this] { close(); })));
            opened.emit();
            impressionRecorded.emit();
        });
    }

private:
    void close() {
        // A second call finds no card, so closed is emitted once.
        if (!card_.isOpen()) return;
        card_.close();
        later(*this, [this] { closed.emit(); });
    }

    Screens screens_;
    Overlay card_;
    bool used_ = false;
};

class HouseNetwork : public AdNetwork {
public:
    explicit HouseNetwork(Screens screens) : screens_(std::move(screens)) {}

    void initialise(std::function<void(Adapters)> done) override {
        postToMainThread([done] {
            // No map at all, rather than an empty one, stands for a failed start.
            done(attempt(Operation::Initialise) ? Adapters{} : Adapters{{{"House", true}}});
        });
    }

    void configure(const Configuration& configuration) override {
        state().configuration = configuration;
    }

    std::shared_ptr<BannerView> createBanner(const std::string& unitId) override {
        return std::make_shared<HouseBanner>(screens_, unitId);
    }

    void loadFullScreen(const std::string& unitId,
                        std::function<void(std::shared_ptr<FullScreenAd>, Failure)> done) override {
        postToMainThread([this, unitId, done] {
            // Checked when the task runs, so a change to the failing set after the call still
            // counts.
            const Failure error = attemptLoad(Operation::LoadFullScreen, unitId);
            done(error ? nullptr : std::make_shared<HouseFullScreen>(screens_), error);
        });
    }

    void openInspector(Completion done) override {
        postToMainThread([this, done] {
            const Failure error = attempt(Operation::OpenInspector);
            // With the report already open, the request succeeds without opening a second one.
            if (!error && !inspector_.isOpen()) {
                const std::string report =
                    fmt::format("Adapter: House\nBanner: {}\nFull screen: {}",
                                settings().bannerUnitId, settings().interstitialUnitId);
                inspector_.open(screens_.inspector(report, [this] { inspector_.close(); }));
            }
            done(error);
        });
    }

private:
    Screens screens_;
    Overlay inspector_;
};

/// There is one form on screen at most, so the provider is its own form.
class LocalConsent : public ConsentInformation,
                     public ConsentForm,
                     public std::enable_shared_from_this<LocalConsent> {
public:
    explicit LocalConsent(Screens screens) : screens_(std::move(screens)) {}

    void update(const Request& /*request*/, Completion done) override {
        postToMainThread([this, done] {
            const Failure error = attempt(Operation::UpdateConsent);
            // Once an update has succeeded, a later failure does not take it back.
            updated_ = updated_ || !error;
            done(error);
        });
    }

    // A stored yes counts even before an update. Otherwise the status goes from Undetermined to
    // Required with the first successful update, and a stored 0 falls through in the same way, so
    // a refusal leaves consent required.
    ConsentStatus status() const override {
        if (!settings().consentRequired) return ConsentStatus::NotRequired;
        if (store().integer(kConsentKey)) return ConsentStatus::Obtained;
        return updated_ ? ConsentStatus::Required : ConsentStatus::Undetermined;
    }

    bool formAvailable() const override { return settings().consentRequired; }

    void loadForm(std::function<void(std::shared_ptr<ConsentForm>, Failure)> done) override {
        postToMainThread([this, done] {
            const Failure error =
                formAvailable() ? attempt(Operation::LoadForm) : "There is no form to show.";
            done(error ? nullptr : shared_from_this(), error);
        });
    }

    void show(Completion dismissed) override {
        const Failure error =
            form_.isOpen() ? "The form is already showing." : attempt(Operation::ShowForm);
        if (error) return postToMainThread([=] { dismissed(error); });
        form_.open(screens_.consentForm([this, dismissed](bool agreed) {
            // The form is closed and the answer stored before the completion is posted, so the
            // completion reads the new status and can show the form again.
            form_.close();
            store().setInteger(kConsentKey, agreed ? 1 : 0);
            postToMainThread([dismissed] { dismissed(std::nullopt); });
        }));
    }

private:
    Screens screens_;
    Overlay form_;
    bool updated_ = false;
};

class LocalApp : public AppServices {
public:
    void checkAndFixDependencies(Completion done) override {
        // The outcome is worked out here, on the calling thread, so the worker does not read the
        // failing set, which has no lock.
        workers().queue([done, status = attempt(Operation::CheckDependencies)] { done(status); });
    }
    void startDefaultApp() override { started_ = true; }

private:
    // Bound on construction, so that startDefaultApp touches only the atomic, whatever thread
    // calls it.
    std::atomic<bool>& started_ = state().appStarted;
};

class LocalMessaging : public Messaging {
public:
    void subscribe(const std::string& topic, Completion done) override {
        postToMainThread([this, topic, done] {
            const Failure error = attempt(Operation::Subscribe);
            // The token comes with the first topic: it is emitted while the set is still empty, so
            // a second topic brings none, and a failed first attempt leaves it to the next.
            if (!error && state().topics.empty()) tokenReceived.emit("local-token");
            if (!error) state().topics.insert(topic);
            done(error);
        });
    }
};

} // namespace

State& state() { return engine().shared<State>(); }

Sdk providers(const Screens& screens) {
    // The order is that of the members of Sdk.
    return {std::make_shared<HouseNetwork>(screens), std::make_shared<LocalConsent>(screens),
            std::make_shared<LocalApp>(), std::make_shared<LocalMessaging>()};
}

} // namespace vantorel::local
