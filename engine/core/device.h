#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/workers.h"

namespace vantorel {

/// A message for the device's share sheet.
struct Share {
    std::string type;
    std::string subject;
    std::string text;
    std::string title;
};

/// The answer to a request for a picture on the web.
struct WebPicture {
    /// Empty on success.
    std::string error;
    /// What a `Sprite` calls the picture.
    std::string picture;
};

/// What the game asks of the machine it runs on. This base is a machine that can do none of it.
class Device {
public:
    virtual ~Device() = default;

    /// Opens an http or https address in the browser.
    virtual void openLink(const std::string& /*address*/) {}
    virtual void copyToClipboard(const std::string& /*text*/) {}
    virtual void vibrate(int /*milliseconds*/) {}
    virtual void share(const Share& /*message*/) {}
    /// Fetches a picture; `done` runs later, on the main thread.
    virtual void fetchPicture(const std::string& /*address*/,
                              std::function<void(WebPicture)> done) {
        postToMainThread([done = std::move(done)] { done({.error = "no network connection"}); });
    }
    /// Ends the run after this frame.
    virtual void quit() {}
};

Device& device();

/// Whether `address` is an http or https address, free of spaces and control characters.
inline bool isWebAddress(const std::string& address) {
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

} // namespace vantorel
