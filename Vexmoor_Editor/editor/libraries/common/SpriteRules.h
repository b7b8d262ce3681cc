#pragma once

#include "VXMMapCore/geometry/MapAtlas.h"
#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"

// The rules for a definition's image, name and source square, which all definition sheets share.
namespace vxm {

/// What is wrong with some input, in the words shown; nothing when it is sound.
using InputProblem = std::optional<std::string>;

inline constexpr std::string_view selectImageMessage = "Select an image.";

InputProblem firstProblem(std::initializer_list<InputProblem> problems);

/// The image that a new definition starts with: the preferred one if the package has it, else the first whose size
/// `fits`, else the first.
std::optional<WADImagePath> initialImagePath(const VexmoorMapDocument& document,
                                             const std::optional<WADImagePath>& preferred,
                                             bool (*fits)(MapImageDimensions) = nullptr);

std::optional<MapImageDimensions> imageDimensions(const VexmoorMapDocument& document,
                                                  const std::optional<WADImagePath>& path);

/// No image is chosen, or the package does not have it.
InputProblem missingImageProblem(const VexmoorMapDocument& document, const std::optional<WADImagePath>& path);
/// That, or its size cannot be read.
InputProblem imageProblem(const VexmoorMapDocument& document, const std::optional<WADImagePath>& path);
InputProblem displayNameProblem(std::string_view displayName);
/// The 16-pixel square leaves the image, across before down.
InputProblem sourceProblem(MapImageDimensions image, MapAtlasOrigin origin);

/// For a static tile, a mob or a powerup: the image, then the name, then the square.
InputProblem spriteProblem(const VexmoorMapDocument& document, const std::optional<WADImagePath>& path,
                           std::string_view displayName, MapAtlasOrigin origin);

}  // namespace vxm
