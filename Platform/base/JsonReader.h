#pragma once

#include "Platform/base/Bytes.h"
#include "Platform/base/JsonError.h"
#include "Platform/base/Numbers.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>

namespace vxm {

class JsonArray;
class JsonObject;

/// One value of a `JsonReader`'s document; it and its texts live as long as the reader.
///
/// Nothing is coerced. The `as...` queries give nothing for a value of another type; the plain ones throw `JsonError`.
class JsonValue {
public:
    bool isNull() const;

    std::optional<bool> asBoolean() const;
    /// A number that is exactly a signed 64-bit integer: 2.0 is one, 2.5 and 2^63 are not.
    std::optional<Int> asInteger() const;
    /// A number that is exactly an unsigned 64-bit integer.
    std::optional<std::uint64_t> asUnsigned() const;
    std::optional<double> asNumber() const;
    std::optional<std::string_view> asString() const;
    std::optional<JsonArray> asArray() const;
    std::optional<JsonObject> asObject() const;

    bool boolean() const;
    Int integer() const;
    std::uint64_t unsignedInteger() const;
    double number() const;
    std::string_view string() const;
    JsonArray array() const;
    JsonObject object() const;

private:
    friend class JsonArray;
    friend class JsonObject;
    friend class JsonReader;

    /// The parser's own handles, held as plain words so that its header stays private.
    struct Handle {
        const void* document = nullptr;
        std::size_t position = 0;

        bool operator==(const Handle&) const = default;
    };

    explicit JsonValue(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// The elements of a JSON array, in order.
class JsonArray {
public:
    class Iterator {
    public:
        using value_type = JsonValue;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        JsonValue operator*() const;
        Iterator& operator++();
        void operator++(int) { ++*this; }
        bool operator==(const Iterator&) const = default;

    private:
        friend class JsonArray;
        explicit Iterator(JsonValue::Handle handle) : handle_(handle) {}

        JsonValue::Handle handle_;
    };

    Iterator begin() const;
    Iterator end() const;
    std::size_t size() const;

private:
    friend class JsonValue;
    explicit JsonArray(JsonValue::Handle handle) : handle_(handle) {}

    JsonValue::Handle handle_;
};

struct JsonMember {
    std::string_view key;
    JsonValue value;
};

/// The members of a JSON object, in document order; of repeated keys, the look-ups see the first.
class JsonObject {
public:
    class Iterator {
    public:
        using value_type = JsonMember;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        JsonMember operator*() const;
        Iterator& operator++();
        void operator++(int) { ++*this; }
        bool operator==(const Iterator&) const = default;

    private:
        friend class JsonObject;
        explicit Iterator(JsonValue::Handle handle) : handle_(handle) {}

        JsonValue::Handle handle_;
    };

    Iterator begin() const;
    Iterator end() const;

    /// A key that holds `null` is present.
    std::optional<JsonValue> find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key).has_value(); }
    /// Nothing when the key is absent or holds `null`.
    std::optional<JsonValue> findNonNull(std::string_view key) const;
    /// Throws `JsonError` when the key is absent.
    JsonValue at(std::string_view key) const;

private:
    friend class JsonValue;
    explicit JsonObject(JsonValue::Handle handle) : handle_(handle) {}

    JsonValue::Handle handle_;
};

/// A parsed JSON document.
class JsonReader {
public:
    static constexpr std::size_t maximumDepth = 512;

    /// Throws `JsonError` unless the text is one JSON value in valid UTF-8. A byte order mark is skipped.
    /// The text is not needed afterwards.
    explicit JsonReader(std::string_view text);
    /// The same, read where it lies when the bytes leave room for the parser to read ahead, instead of from a copy.
    explicit JsonReader(const Bytes& data);
    JsonReader(JsonReader&&) noexcept;
    JsonReader& operator=(JsonReader&&) noexcept;
    ~JsonReader();

    JsonValue root() const&;
    JsonValue root() const&& = delete;

private:
    JsonReader(std::string_view text, std::size_t readable);

    struct Document;
    std::unique_ptr<Document> document_;
};

}  // namespace vxm
