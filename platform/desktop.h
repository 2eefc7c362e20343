#pragma once

#include "engine/core/device.h"

namespace vantorel {

/// The desktop as a device. It has no vibrator and opens no network connection.
class Desktop : public Device {
public:
    /// A desktop has no share sheet, so the program brings its own.
    explicit Desktop(std::function<void(const Share&)> showShareSheet)
        : showShareSheet_(std::move(showShareSheet)) {}

    void openLink(const std::string& address) override;
    void copyToClipboard(const std::string& text) override;
    void share(const Share& message) override { showShareSheet_(message); }
    void quit() override;

private:
    std::function<void(const Share&)> showShareSheet_;
};

} // namespace vantorel
