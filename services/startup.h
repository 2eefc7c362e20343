#pragma once

#include "engine/engine.h"

namespace vantorel {

/// Starts the app services once their dependencies are there.
class AppServicesStartup : public Component {
public:
    void onStart() override;
};

/// Listens for push messages while it lives, and subscribes to the product's topic.
class MessagingStartup : public Component {
public:
    static void Subscribe();
    static void TokenReceived(const std::string& token);
    static void MessageReceived(const std::string& message);

    void onStart() override;
};

} // namespace vantorel
