#include "services/startup.h"

#include "services/sdk.h"

namespace vantorel {

void AppServicesStartup::onStart() {
    // The completion runs on a worker thread, so it touches nothing of the scene.
    sdk().app->checkAndFixDependencies([app = sdk().app](const Failure& status) {
        if (status)
            return logError("Could not resolve the app services' dependencies: {}", *status);
        app->startDefaultApp();
    });
}

void MessagingStartup::onStart() {
    sdk().messaging->tokenReceived.connect(*this, TokenReceived);
    sdk().messaging->messageReceived.connect(*this, MessageReceived);
    Subscribe();
}

void MessagingStartup::Subscribe() {
    sdk().messaging->subscribe("/topics/Kestrune", [](const Failure& error) {
        if (error) logError("Could not subscribe to the topic: {}", *error);
    });
}

// The token lets anyone send messages to this device, so it is never logged or stored.
void MessagingStartup::TokenReceived(const std::string& /*token*/) { logInfo("Token received"); }

void MessagingStartup::MessageReceived(const std::string& message) {
    logInfo("Notification received{}", message);
}

} // namespace vantorel
