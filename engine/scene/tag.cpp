#include "engine/scene/tag.h"

#include <mutex>
#include <ostream>
#include <unordered_map>
#include <vector>

namespace vantorel {
namespace {

struct Names {
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept {
            return std::hash<std::string_view>{}(name);
        }
    };

    std::mutex mutex;
    // The nodes of the map stay where they are, so `byNumber` can point at its keys.
    std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> numbers{{"", 0}};
    std::vector<const std::string*> byNumber{&numbers.begin()->first};
};

// Made on first use, so that tags made while the program starts find it ready.
Names& names() {
    static Names table;
    return table;
}

} // namespace

Tag::Tag(std::string_view name) {
    if (name.empty()) return;
    Names& table = names();
    const std::scoped_lock lock(table.mutex);
    auto found = table.numbers.find(name);
    if (found == table.numbers.end()) {
        const auto number = static_cast<std::uint32_t>(table.byNumber.size());
        found = table.numbers.emplace(std::string(name), number).first;
        table.byNumber.push_back(&found->first);
    }
    number_ = found->second;
}

const std::string& Tag::name() const {
    Names& table = names();
    const std::scoped_lock lock(table.mutex);
    return *table.byNumber[number_];
}

std::ostream& operator<<(std::ostream& out, Tag tag) { return out << tag.name(); }

} // namespace vantorel
