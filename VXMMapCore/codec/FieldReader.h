#pragma once

#include "Platform/base/Identifier.h"
#include "Platform/base/JsonReader.h"
#include "Platform/base/RawValue.h"
#include "VXMMapCore/codec/FieldPath.h"
#include "VXMMapCore/codec/ValueCodec.h"
#include "VXMMapCore/model/MapError.h"
#include "VXMMapCore/model/MapFacing.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace vxm {

/// Reads the fields of one manifest object and reports each failure as that object's kind of `MapError`.
class FieldReader {
public:
    using MakeError = MapError (*)(std::string_view subject, std::string_view field, std::string_view message);

    template <class Decode>
    using Decoded = std::invoke_result_t<Decode, JsonValue>;

    /// Throws `JsonError` when the value is not an object. Errors name each field with `fieldPrefix` before it.
    FieldReader(JsonValue value, MakeError makeError, FieldPath subject, std::string_view fieldPrefix = {})
        : object_(value.object()), makeError_(makeError), subject_(subject), fieldPrefix_(fieldPrefix)
    {
    }

    const JsonObject& object() const { return object_; }
    bool contains(std::string_view key) const { return object_.contains(key); }
    const FieldPath& subject() const { return subject_; }
    /// Later errors name the object by its ID instead of its position.
    void nameSubject(Identifier id) { subject_ = FieldPath(id.str()); }

    [[noreturn]] void fail(std::string_view field, std::string_view message) const;

    /// A `JsonError` from `decode` becomes the expectation. A `MapError` passes, so the innermost field is reported.
    template <class Decode>
    Decoded<Decode> required(std::string_view key, std::string_view expectation, Decode decode) const
    {
        return decoded(valueAt(key), key, expectation, decode);
    }

    /// Nothing for an absent key or `null`.
    template <class Decode>
    std::optional<Decoded<Decode>> optional(std::string_view key, std::string_view expectation, Decode decode) const
    {
        const std::optional<JsonValue> value = object_.findNonNull(key);
        return value ? std::optional(decoded(*value, key, expectation, decode)) : std::nullopt;
    }

    /// The key must be present; nothing for `null`.
    template <class Decode>
    std::optional<Decoded<Decode>> nullable(std::string_view key, std::string_view expectation, Decode decode) const
    {
        const JsonValue value = valueAt(key);
        return value.isNull() ? std::nullopt : std::optional(decoded(value, key, expectation, decode));
    }

    std::string_view string(std::string_view key) const;
    std::optional<std::string> optionalString(std::string_view key) const;
    Int integer(std::string_view key) const;
    double number(std::string_view key) const;
    bool boolean(std::string_view key) const;
    Uuid uuid(std::string_view key) const;
    WADImagePath imagePath(std::string_view key) const;
    MapFacing facing() const { return word<MapFacing>("facing", "facing"); }
    /// From the object's own "x" and "y".
    MapCell cell() const { return {integer("x"), integer("y")}; }

    /// One of an enumeration's texts. Another fails as "Unknown <noun> '<text>'.", followed by `hint`.
    template <class Enum>
    Enum word(std::string_view key, std::string_view noun, std::string_view hint = {}) const
    {
        return matchWord<Enum>(string(key), key, noun, hint);
    }

    template <class Enum>
    Enum matchWord(std::string_view text, std::string_view key, std::string_view noun, std::string_view hint = {}) const
    {
        const std::optional<Enum> value = fromRawValue<Enum>(text);
        if (!value)
            failUnknownWord(text, key, noun, hint);
        return *value;
    }

    /// The keys that are not accepted, in document order.
    std::vector<std::string_view> unknownKeys(std::span<const std::string_view> acceptedKeys) const;

private:
    JsonValue valueAt(std::string_view key) const;
    [[noreturn]] void failUnknownWord(std::string_view text, std::string_view key, std::string_view noun,
                                      std::string_view hint) const;

    template <class Decode>
    Decoded<Decode> decoded(JsonValue value, std::string_view key, std::string_view expectation, Decode& decode) const
    {
        try {
            return std::invoke(decode, value);
        } catch (const JsonError&) {
            fail(key, expectation);
        }
    }

    JsonObject object_;
    MakeError makeError_;
    FieldPath subject_;
    std::string_view fieldPrefix_;
};

}  // namespace vxm
