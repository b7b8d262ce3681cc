#pragma once

#include <fmt/format.h>

#include <compare>
#include <functional>
#include <string>
#include <string_view>

namespace vxm {

/// An interned text, one pointer in size, for the IDs that a campaign repeats by the thousand.
///
/// It keeps its spelling, but compares like all text: by canonical equivalence, ordered by composed scalars.
class Identifier {
public:
    Identifier() = default;
    Identifier(std::string_view text);
    Identifier(const std::string& text) : Identifier(std::string_view(text)) {}
    Identifier(const char* text) : Identifier(std::string_view(text)) {}

    /// As it was spelt. Valid for the life of the process.
    const std::string& str() const { return entry_->text; }
    bool empty() const { return entry_ == &emptyEntry; }
    std::size_t hash() const { return entry_->hash; }

    friend bool operator==(Identifier a, Identifier b) { return a.entry_->composed == b.entry_->composed; }

    friend std::strong_ordering operator<=>(Identifier a, Identifier b)
    {
        return a == b ? std::strong_ordering::equal : a.entry_->composed->text <=> b.entry_->composed->text;
    }

private:
    struct Entry {
        std::string text;
        const Entry* composed;
        std::size_t hash;
    };

    static const Entry* intern(std::string_view text);
    static const Entry emptyEntry;

    const Entry* entry_ = &emptyEntry;
};

}  // namespace vxm

template <>
struct std::hash<vxm::Identifier> {
    std::size_t operator()(vxm::Identifier identifier) const { return identifier.hash(); }
};

template <>
struct fmt::formatter<vxm::Identifier> : fmt::formatter<fmt::string_view> {
    template <class Context>
    auto format(vxm::Identifier identifier, Context& context) const
    {
        return formatter<fmt::string_view>::format(identifier.str(), context);
    }
};
