/*
 * Keeps secrets in the desktop's keyring through libsecret, with the copy held by the Secrets base
 * in front of it. Reading, storing and erasing each hand their libsecret call to ask, which gives
 * it a time limit. The first call that fails shuts the keyring out for the rest of the run, and
 * from then on the base alone answers.
 */
#include "platform/keyring.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <thread>

#include "engine/core/log.h"

namespace vantorel {
namespace {

/// The game stands still while it asks, so a keyring that takes longer is given up for the run.
constexpr std::chrono::seconds kPatience{10};
constexpr const char* kAttribute = "key";

const SecretSchema kSchema{
    "org.vantorel.Secret", SECRET_SCHEMA_NONE, {{kAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

} // namespace

template <class Call>
void Keyring::ask(Call call) {
    if (!reachable_) return;
    GCancellable* cancellable = g_cancellable_new();
    GError* error = nullptr;
    {
        // Leaving this block stops and joins the watchdog, so a call that returns early does not
        // wait out the ten seconds, and the cancellable is released only when no thread uses it.
        const std::jthread watchdog([cancellable](const std::stop_token& answered) {
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any().wait_for(lock, answered, kPatience, [] { return false; });
            if (!answered.stop_requested()) g_cancellable_cancel(cancellable);
        });
        call(cancellable, &error);
    }
    g_object_unref(cancellable);
    // A lookup that finds nothing sets no error, so a missing secret does not count as a lost
    // keyring.
    if (!error) return;
    reachable_ = false;
    logWarning("No keyring ({}): secrets last for this run only.", error->message);
    g_error_free(error);
}

std::optional<std::string> Keyring::get(const std::string& key) {
    if (auto known = Secrets::get(key)) return known;
    ask([&](GCancellable* cancellable, GError** error) {
        gchar* secret = secret_password_lookup_sync(&kSchema, cancellable, error, kAttribute,
                                                    key.c_str(), nullptr);
        // Remembered in the base, so the next get for this key returns before asking the keyring.
        if (secret) Secrets::set(key, secret);
        secret_password_free(secret);
    });
    return Secrets::get(key);
}

void Keyring::set(const std::string& key, const std::string& secret) {
    // Stored in the base first, so the secret can be read back in this run even if the keyring
    // fails.
    Secrets::set(key, secret);
    ask([&](GCancellable* cancellable, GError** error) {
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, ("Vantorel " + key).c_str(),
                                   secret.c_str(), cancellable, error, kAttribute, key.c_str(),
                                   nullptr);
    });
}

void Keyring::erase(const std::string& key) {
    Secrets::erase(key);
    ask([&](GCancellable* cancellable, GError** error) {
        secret_password_clear_sync(&kSchema, cancellable, error, kAttribute, key.c_str(), nullptr);
    });
}

} // namespace vantorel
