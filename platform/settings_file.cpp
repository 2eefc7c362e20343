/*
 * Turns a TOML file into a Settings value, one top-level key at a time. A table pairs each known
 * key with a Reader, which checks the node and stores it in a member, or returns a phrase for what
 * was expected. readSettings makes one exception out of that phrase, an unknown key or a parse
 * error, so a caller gets either whole settings or none.
 */
#include "platform/settings_file.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <filesystem>
#include <map>

#include "engine/core/device.h"

namespace vantorel {
namespace {

/// Takes a value into the settings, or says what it should have been.
using Reader = std::function<const char*(const toml::node&, Settings&)>;

// The member pointer tells the returned reader where to store, so one function serves several
// keys. The captured `expected` is a bare pointer and must outlive the reader, as a literal does.
Reader text(std::string Settings::*field, bool (*proper)(const std::string&) = nullptr,
            const char* expected = "a text") {
    return [=](const toml::node& node, Settings& settings) -> const char* {
        // Only a TOML string passes: `key_text = 1234` is refused, not converted.
        const auto value = node.value_exact<std::string>();
        if (!value || (proper && !proper(*value))) return expected;
        settings.*field = *value;
        return nullptr;
    };
}

Reader link(std::string Settings::*field) {
    return text(field, isWebAddress, "an http or https address");
}

bool isFourDigits(const std::string& value) {
    return value.size() == 4 && value.find_first_not_of("0123456789") == std::string::npos;
}

const char* readTestDevices(const toml::node& node, Settings& settings) {
    const toml::array* list = node.as_array();
    // The empty list is let through by name, because is_homogeneous is false for one. Past this
    // check as_string cannot be null.
    if (!list || !(list->empty() || list->is_homogeneous<std::string>())) return "a list of texts";
    settings.testDevices.clear();
    for (const toml::node& id : *list) settings.testDevices.push_back(id.as_string()->get());
    return nullptr;
}

const char* readConsentRequired(const toml::node& node, Settings& settings) {
    // Stored before the type is checked: on a wrong type the caller throws, and the settings are
    // dropped with it.
    settings.consentRequired = node.value_or(false);
    return node.is_boolean() ? nullptr : "true or false";
}

} // namespace

Settings readSettings(const std::string& path) {
    const std::map<std::string_view, Reader> readers{
        {"store_link", link(&Settings::storeLink)},
        {"website_link", link(&Settings::websiteLink)},
        {"privacy_link", link(&Settings::privacyLink)},
        {"terms_link", link(&Settings::termsLink)},
        {"banner_unit_id", text(&Settings::bannerUnitId)},
        {"interstitial_unit_id", text(&Settings::interstitialUnitId)},
        {"test_devices", readTestDevices},
        {"hashed_test_device", text(&Settings::hashedTestDevice)},
        {"consent_required", readConsentRequired},
        {"key_text", text(&Settings::keyText, isFourDigits, "four digits in quotes")},
    };
    const auto mistake = [&](const toml::source_region& where, std::string_view what) {
        return std::runtime_error(fmt::format("{}:{}: {}", path, where.begin.line, what));
    };

    if (std::error_code ignored; !std::filesystem::is_regular_file(path, ignored)) {
        throw std::runtime_error(path + ": there is no such settings file");
    }
    Settings settings;
    // A mistake thrown in the loop is a plain runtime_error, so it passes the handler below and is
    // not wrapped twice.
    try {
        for (const auto& [key, node] : toml::parse_file(path)) {
            const auto reader = readers.find(key.str());
            if (reader == readers.end())
                throw mistake(key.source(), fmt::format("unknown setting {}", key.str()));
            if (const char* expected = reader->second(node, settings)) {
                throw mistake(key.source(), fmt::format("{} must be {}", key.str(), expected));
            }
        }
    } catch (const toml::parse_error& error) {
        throw mistake(error.source(), error.description());
    }
    return settings;
}

} // namespace vantorel
