#pragma once

#include <filesystem>

#include "engine/storage/store.h"

namespace vantorel {

/// The store as a TOML file. However the process ends, the file is the old one or the new one.
class StoreFile : public Disk {
public:
    explicit StoreFile(std::filesystem::path path) : path_(std::move(path)) {}

    /// vantorel/store.toml in the user's data folder.
    static std::filesystem::path usualPath();

    /// A damaged file is set aside under another name, and reads as empty.
    StoredValues read() override;
    /// A failure is reported once, and otherwise ignored.
    void write(const StoredValues& values) override;

private:
    void setAside(std::string_view reason) const;

    std::filesystem::path path_;
    bool failureReported_ = false;
};

} // namespace vantorel
