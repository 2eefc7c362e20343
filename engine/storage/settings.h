#pragma once

#include <string>
#include <vector>

namespace vantorel {

/// What a publisher may change without building anew. settings.example.toml explains each.
struct Settings {
    std::string storeLink = "https://example.org/vantorel";
    std::string websiteLink = "https://example.org/";
    std::string privacyLink = "https://example.org/privacy";
    std::string termsLink = "https://example.org/terms";

    std::string bannerUnitId = "house-banner";
    std::string interstitialUnitId = "house-interstitial";
    std::vector<std::string> testDevices = {"emulator", "test-device"};
    std::string hashedTestDevice = "test-device-hash";
    bool consentRequired = false;

    /// Four digits.
    std::string keyText = "0000";

    bool operator==(const Settings&) const = default;
};

const Settings& settings();

} // namespace vantorel
