#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace vantorel {

using StoredValues = std::map<std::string, std::variant<std::int64_t, double, std::string>>;

/// Where the stored values rest between runs. This base keeps them in memory.
class Disk {
public:
    virtual ~Disk() = default;

    virtual StoredValues read() { return values_; }
    virtual void write(const StoredValues& values) { values_ = values; }

private:
    StoredValues values_;
};

/// Values that last from run to run. One of the wrong type, or not finite, reads as absent.
class Store {
public:
    explicit Store(Disk& disk) : disk_(disk), values_(disk.read()) {}

    std::optional<int> integer(const std::string& key) const;
    std::optional<float> real(const std::string& key) const;
    std::optional<std::string> text(const std::string& key) const;

    void setInteger(const std::string& key, int value) { set(key, std::int64_t{value}); }
    void setReal(const std::string& key, float value) { set(key, double{value}); }
    void setText(const std::string& key, std::string value) { set(key, std::move(value)); }
    void erase(const std::string& key);

    /// Writes what has changed to the disk now; otherwise that happens at the end of the run.
    void flush();

private:
    void set(const std::string& key, StoredValues::mapped_type value);
    template <class T>
    const T* find(const std::string& key) const;

    Disk& disk_;
    StoredValues values_;
    bool changed_ = false;
};

Store& store();

/// Protected storage for secrets. This base keeps them for the run, in memory alone.
class Secrets {
public:
    virtual ~Secrets() = default;

    virtual std::optional<std::string> get(const std::string& key);
    virtual void set(const std::string& key, const std::string& secret) { held_[key] = secret; }
    virtual void erase(const std::string& key) { held_.erase(key); }

private:
    std::map<std::string, std::string> held_;
};

Secrets& secrets();

} // namespace vantorel
