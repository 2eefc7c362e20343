#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace vantorel {

/// What an object is marked as, for finding it and for telling what a contact met. Each distinct
/// name is given a number once, the first time it is seen; after that a tag is that number alone,
/// so copying, comparing and hashing one never looks at the name. The empty name is the default.
class Tag {
public:
    constexpr Tag() = default;
    Tag(std::string_view name);
    Tag(const char* name) : Tag(std::string_view(name)) {}
    Tag(const std::string& name) : Tag(std::string_view(name)) {}

    /// The name it was made from, for printing.
    const std::string& name() const;
    bool empty() const { return number_ == 0; }
    /// Given out in the order in which names are first seen; only the same name has the same one.
    std::uint32_t number() const { return number_; }

    bool operator==(const Tag&) const = default;

private:
    std::uint32_t number_ = 0;
};

std::ostream& operator<<(std::ostream& out, Tag tag);

} // namespace vantorel

template <>
struct std::hash<vantorel::Tag> {
    std::size_t operator()(vantorel::Tag tag) const noexcept { return tag.number(); }
};

/// Prints its name.
template <>
struct fmt::formatter<vantorel::Tag> {
    constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
    template <class Context>
    auto format(vantorel::Tag tag, Context& context) const {
        return fmt::format_to(context.out(), "{}", tag.name());
    }
};
