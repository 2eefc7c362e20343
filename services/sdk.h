#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"

// What the game needs of an advertising network and of app services. A provider implements these.
// No completion runs before the call that asked for it has returned.
namespace vantorel {

/// What went wrong, or nothing.
using Failure = std::optional<std::string>;
using Completion = std::function<void(Failure)>;

/// An advertisement of either kind.
class Ad {
public:
    virtual ~Ad() = default;

    /// A value in millionths, and its currency code.
    Signal<std::int64_t, const std::string&> paid;
    Signal<> impressionRecorded;
    Signal<> clicked;
    /// Of its full-screen content.
    Signal<> opened;
    Signal<> closed;

    virtual std::string responseInfo() const = 0;
};

/// A banner of the standard size at the bottom of the screen. It starts visible, and empty.
class BannerView : public Ad {
public:
    Signal<> loaded;
    Signal<const std::string&> loadFailed;

    virtual void load() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

/// Can be shown once.
class FullScreenAd : public Ad {
public:
    Signal<const std::string&> failedToOpen;

    virtual bool canShow() const = 0;
    virtual void show() = 0;
};

class AdNetwork {
public:
    /// Whether each adapter is ready, by name; nothing if the start failed.
    using Adapters = std::optional<std::map<std::string, bool>>;
    struct Configuration {
        std::vector<std::string> testDevices;
        bool eventsOnMainThread = false;
    };

    virtual ~AdNetwork() = default;

    virtual void initialise(std::function<void(Adapters)> done) = 0;
    virtual void configure(const Configuration& configuration) = 0;
    /// For the systems that can suspend the application behind a full-screen advertisement.
    virtual void pauseAppDuringAds(bool /*pause*/) {}
    virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId) = 0;
    virtual void
    loadFullScreen(const std::string& unitId,
                   std::function<void(std::shared_ptr<FullScreenAd>, Failure)> done) = 0;
    virtual void openInspector(Completion done) = 0;
};

enum class ConsentStatus { Undetermined, NotRequired, Required, Obtained };

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    virtual void show(Completion dismissed) = 0;
};

class ConsentInformation {
public:
    struct Request {
        bool underAgeOfConsent = false;
        /// Treats the listed devices as if they were in the European Economic Area.
        bool debugGeographyEea = false;
        std::vector<std::string> hashedTestDevices;
    };

    virtual ~ConsentInformation() = default;

    virtual void update(const Request& request, Completion done) = 0;
    virtual ConsentStatus status() const = 0;
    virtual bool formAvailable() const = 0;
    virtual void loadForm(std::function<void(std::shared_ptr<ConsentForm>, Failure)> done) = 0;

    bool canRequestAds() const {
        return status() == ConsentStatus::NotRequired || status() == ConsentStatus::Obtained;
    }
};

class AppServices {
public:
    virtual ~AppServices() = default;

    /// `done` runs on a worker thread, with the status if that is anything but "available".
    virtual void checkAndFixDependencies(Completion done) = 0;
    /// Any thread may call this.
    virtual void startDefaultApp() = 0;
};

class Messaging {
public:
    virtual ~Messaging() = default;

    Signal<const std::string&> tokenReceived;
    Signal<const std::string&> messageReceived;

    virtual void subscribe(const std::string& topic, Completion done) = 0;
};

/// The providers of the run, set before the first scene loads.
struct Sdk {
    std::shared_ptr<AdNetwork> ads;
    std::shared_ptr<ConsentInformation> consent;
    std::shared_ptr<AppServices> app;
    std::shared_ptr<Messaging> messaging;
};

Sdk& sdk();

/// `completion`, made to do nothing once `owner` has been destroyed.
template <class Call>
auto whileAlive(const Mortal& owner, Call completion) {
    return [owner = Ref<const Mortal>(owner), completion](auto&&... results) {
        if (owner) completion(std::forward<decltype(results)>(results)...);
    };
}

} // namespace vantorel
