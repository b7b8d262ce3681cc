#pragma once

#include "Platform/base/Shared.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vxm {

/// An immutable blob, such as a file's contents, that is cheap to copy.
class Bytes {
public:
    Bytes() = default;
    explicit Bytes(std::string contents) : contents_(std::move(contents)) {}
    explicit Bytes(std::span<const std::uint8_t> contents) : Bytes(std::string(contents.begin(), contents.end())) {}

    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(contents_->data()); }
    std::size_t size() const { return contents_->size(); }
    bool empty() const { return contents_->empty(); }
    std::span<const std::uint8_t> span() const { return {data(), size()}; }
    std::string_view view() const { return *contents_; }
    /// Readable bytes from `data()` on, which parsers that read ahead may rely on.
    std::size_t capacity() const { return contents_->capacity(); }

    /// The same for all copies of one blob; see `Shared::identity()`.
    const void* identity() const { return contents_.identity(); }

    bool operator==(const Bytes&) const = default;

private:
    Shared<std::string> contents_;
};

}  // namespace vxm
