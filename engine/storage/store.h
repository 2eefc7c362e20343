#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

namespace vantorel {

using StoredValues = std::map<std::string, std::variant<std::int64_t, double, std::string>>;

/// Where the stored values rest between runs. This base keeps them in memory. The store writes
/// from a thread of its own, while others may read.
class Disk {
public:
    virtual ~Disk() = default;

    virtual StoredValues read() {
        const std::scoped_lock lock(mutex_);
        return values_;
    }
    virtual void write(const StoredValues& values) {
        const std::scoped_lock lock(mutex_);
        values_ = values;
    }

private:
    std::mutex mutex_;
    StoredValues values_;
};

/// Values that last from run to run. One of the wrong type, or not finite, reads as absent.
///
/// What changes reaches the disk by itself, soon after the change and at once when a scene is
/// loaded, so that a crash loses no more than a moment; nobody has to remember to save. The disk
/// is written on a thread of its own, so that a slow one never holds up a frame.
class Store {
public:
    /// How long a change may wait, in real seconds, for others to be written with it.
    static constexpr double kWriteDelay = 0.25;

    explicit Store(Disk& disk) : disk_(disk), values_(disk.read()) {}
    /// Writes what has changed, and waits for it.
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    std::optional<int> integer(const std::string& key) const;
    std::optional<float> real(const std::string& key) const;
    std::optional<std::string> text(const std::string& key) const;

    void setInteger(const std::string& key, int value) { set(key, std::int64_t{value}); }
    void setReal(const std::string& key, float value) { set(key, double{value}); }
    void setText(const std::string& key, std::string value) { set(key, std::move(value)); }
    void erase(const std::string& key);

    /// Once a frame, with the real time in seconds: hands what has changed to the disk once it
    /// has waited `kWriteDelay`, or at once if `now`.
    void update(double realTime, bool now = false);
    /// Writes what has changed, and returns once the disk has it.
    void flush();

private:
    void set(const std::string& key, StoredValues::mapped_type value);
    template <class T>
    const T* find(const std::string& key) const;
    void handOver();
    void write(const std::stop_token& stop);

    Disk& disk_;
    StoredValues values_;
    bool changed_ = false;
    /// When `update` first saw the change that waits.
    std::optional<double> changedAt_;

    // Shared with the thread that writes.
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<StoredValues> waiting_;
    bool writing_ = false;
    std::jthread writer_;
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
