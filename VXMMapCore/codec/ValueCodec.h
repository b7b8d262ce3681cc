#pragma once

#include "Platform/base/BlockList.h"
#include "Platform/base/Identifier.h"
#include "Platform/base/JsonReader.h"
#include "Platform/base/JsonWriter.h"
#include "Platform/base/RawValue.h"
#include "Platform/base/Uuid.h"
#include "VXMMapCore/codec/FieldPath.h"
#include "VXMMapCore/model/AudioMixLevel.h"
#include "VXMMapCore/model/MapCell.h"
#include "VXMMapCore/model/WADAssetPath.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace vxm {

// The small values of a manifest. They fail with `JsonError`, which the field that holds them puts in its own words.

inline constexpr std::string_view uuidExpectation = "Expected a UUID string.";

Uuid decodeUuid(JsonValue value);
Identifier decodeIdentifier(JsonValue value);
MapCell decodeCell(JsonValue value);
AudioMixLevel decodeMixLevel(JsonValue value);

template <class Path>
Path decodePath(JsonValue value)
{
    const std::optional<Path> path = Path::fromRawValue(value.string());
    if (!path)
        throw JsonError(std::string(Path::expectation));
    return *path;
}

/// Reads an object whose keys are the texts of `Role` and whose values are sound-effect IDs, `null` or absent.
template <class Role, class Sounds>
Sounds decodeSoundIDs(JsonValue value)
{
    const JsonObject object = value.object();
    Sounds sounds;
    for (const Role role : allCases<Role>())
        sounds[role] = object.findNonNull(rawValue(role)).transform(decodeIdentifier);
    return sounds;
}

/// Decodes each element of the array at `path` with `decodeElement(value, elementPath)`.
template <class DecodeElement>
auto decodeList(JsonValue value, const FieldPath& path, DecodeElement decodeElement)
{
    const JsonArray array = value.array();
    std::vector<decltype(decodeElement(value, path))> elements;
    // A huge array of nonsense should fail at its first element, not while making room for all of them.
    constexpr std::size_t largestReservation = 1 << 16;
    elements.reserve(std::min(array.size(), largestReservation));
    for (const JsonValue element : array)
        elements.push_back(decodeElement(element, FieldPath(path, elements.size())));
    return elements;
}

/// `decodeList` into a `BlockList`, a block at a time, so that no flat copy of a long list is made.
template <class DecodeElement>
auto decodeBlockList(JsonValue value, const FieldPath& path, DecodeElement decodeElement)
{
    using Element = decltype(decodeElement(value, path));
    BlockList<Element> elements;
    std::vector<Element> block;
    block.reserve(BlockList<Element>::blockCapacity);
    std::size_t index = 0;
    for (const JsonValue element : value.array()) {
        block.push_back(decodeElement(element, FieldPath(path, index++)));
        if (block.size() == BlockList<Element>::blockCapacity) {
            elements.append(block);
            block.clear();
        }
    }
    elements.append(block);
    return elements;
}

void encode(JsonWriter& writer, const Uuid& id);
void encode(JsonWriter& writer, Identifier id);
void encode(JsonWriter& writer, MapCell cell);
/// Writes the cell as "x" and "y" of the open object.
void encodeCoordinates(JsonWriter& writer, MapCell cell);

template <const WADAssetPathRule& Rule>
void encode(JsonWriter& writer, const WADAssetPath<Rule>& path)
{
    writer.string(path.rawValue());
}

template <RawRepresentable Enum>
void encode(JsonWriter& writer, Enum value)
{
    writer.string(rawValue(value));
}

template <class Value>
void encodeOrNull(JsonWriter& writer, const std::optional<Value>& value)
{
    if (value)
        encode(writer, *value);
    else
        writer.null();
}

template <class Range>
void encodeList(JsonWriter& writer, const Range& elements)
{
    writer.array(elements, [&](const auto& element) { encode(writer, element); });
}

/// Writes every role's key, with `null` for a silent event.
template <class Role, class Sounds>
void encodeSoundIDs(JsonWriter& writer, const Sounds& sounds)
{
    writer.object([&] {
        for (const Role role : allCases<Role>())
            encodeOrNull(writer.key(rawValue(role)), sounds[role]);
    });
}

}  // namespace vxm
