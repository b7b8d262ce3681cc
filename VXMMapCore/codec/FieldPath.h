#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vxm {

/// A value's position in a manifest. Each step refers to the one before it on the stack, so that descending costs
/// nothing and the text is built only for an error.
class FieldPath {
public:
    /// The top level.
    FieldPath() = default;
    /// A path of one name: a root key, or the ID that a definition's errors go by.
    explicit FieldPath(std::string_view name) : key_(name) {}
    FieldPath(const FieldPath& parent, std::string_view key) : parent_(&parent), key_(key) {}
    FieldPath(const FieldPath& parent, std::size_t index) : parent_(&parent), index_(index) {}

    /// This path, or at the top level the name that a type goes by on its own.
    FieldPath orFallback(std::string_view name) const { return key_ || index_ ? *this : FieldPath(name); }

    /// For example "levels[1].triggers[2]".
    std::string text() const;

private:
    const FieldPath* parent_ = nullptr;
    std::optional<std::string_view> key_;
    std::optional<std::size_t> index_;
};

}  // namespace vxm
