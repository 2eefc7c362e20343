/*
 * Keeps the current values in a map and passes whole copies of it to a thread that writes them to
 * the disk. Setting or erasing marks a change, update or flush hands it over through waiting_, and
 * write picks it up. The mutex guards only waiting_ and writing_; the map itself is never touched
 * by the writing thread.
 */
#include "engine/storage/store.h"

#include <cmath>
#include <limits>
#include <utility>

namespace vantorel {

template <class T>
const T* Store::find(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

std::optional<int> Store::integer(const std::string& key) const {
    const auto* value = find<std::int64_t>(key);
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value))
                                               : std::nullopt;
}

std::optional<float> Store::real(const std::string& key) const {
    const auto* value = find<double>(key);
    // NaN fails this comparison, and so do infinity and 1e300, which no float can hold.
    const bool finite = value && std::abs(*value) <= std::numeric_limits<float>::max();
    return finite ? std::optional(static_cast<float>(*value)) : std::nullopt;
}

std::optional<std::string> Store::text(const std::string& key) const {
    const auto* value = find<std::string>(key);
    return value ? std::optional(*value) : std::nullopt;
}

void Store::set(const std::string& key, StoredValues::mapped_type value) {
    const auto [entry, isNew] = values_.try_emplace(key, value);
    changed_ = changed_ || isNew || entry->second != value;
    entry->second = std::move(value);
}

// The erasure stands first because || would skip it when a change is already marked.
void Store::erase(const std::string& key) { changed_ = values_.erase(key) > 0 || changed_; }

Store::~Store() {
    flush();
    writer_ = {};
}

void Store::update(double realTime, bool now) {
    if (!changed_) return;
    // Later changes do not move this time: with changes seen at 10 and 10.2 seconds, both are
    // handed over at 10.25.
    if (!changedAt_) changedAt_ = realTime;
    if (now || realTime - *changedAt_ >= kWriteDelay) handOver();
}

void Store::flush() {
    if (changed_) handOver();
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void Store::handOver() {
    changed_ = false;
    changedAt_.reset();
    const std::scoped_lock lock(mutex_);
    // Only the newest values matter: they replace any that have not been written yet.
    waiting_ = values_;
    if (!writer_.joinable())
        writer_ = std::jthread([this](const std::stop_token& stop) { write(stop); });
    wake_.notify_all();
}

void Store::write(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request this still returns true while values wait, so they are written before
    // the thread ends.
    while (wake_.wait(lock, stop, [this] { return waiting_.has_value(); })) {
        const StoredValues values = *std::exchange(waiting_, std::nullopt);
        // waiting_ is already empty here, so this flag is what keeps flush waiting until the disk
        // is done.
        writing_ = true;
        lock.unlock();
        disk_.write(values);
        lock.lock();
        writing_ = false;
        wake_.notify_all();
    }
}

std::optional<std::string> Secrets::get(const std::string& key) {
    const auto found = held_.find(key);
    return found == held_.end() ? std::nullopt : std::optional(found->second);
}

} // namespace vantorel
