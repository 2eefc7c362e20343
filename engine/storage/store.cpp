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

void Store::erase(const std::string& key) { changed_ = values_.erase(key) > 0 || changed_; }

void Store::flush() {
    if (std::exchange(changed_, false)) disk_.write(values_);
}

std::optional<std::string> Secrets::get(const std::string& key) {
    const auto found = held_.find(key);
    return found == held_.end() ? std::nullopt : std::optional(found->second);
}

} // namespace vantorel
