#include "Vexmoor_Editor/editor/libraries/common/SpriteRules.h"

#include "Platform/base/Text.h"
#include "Platform/base/Utility.h"

namespace vxm {

InputProblem firstProblem(std::initializer_list<InputProblem> problems)
{
    const InputProblem* first = findFirst(problems, [](const InputProblem& problem) { return problem.has_value(); });
    return first ? *first : std::nullopt;
}

std::optional<WADImagePath> initialImagePath(const VexmoorMapDocument& document,
                                             const std::optional<WADImagePath>& preferred,
                                             bool (*fits)(MapImageDimensions))
{
    const std::vector<WADImagePath> paths = document.wad().imagePaths();
    if (paths.empty())
        return std::nullopt;
    if (preferred && contains(paths, *preferred))
        return preferred;
    if (!fits)
        return paths.front();
    const WADImagePath* fitting = findFirst(paths, [&](const WADImagePath& path) {
        const auto image = document.imageDimensions(path);
        return image && fits(*image);
    });
    return fitting ? *fitting : paths.front();
}

std::optional<MapImageDimensions> imageDimensions(const VexmoorMapDocument& document,
                                                  const std::optional<WADImagePath>& path)
{
    return path ? document.imageDimensions(*path) : std::nullopt;
}

InputProblem missingImageProblem(const VexmoorMapDocument& document, const std::optional<WADImagePath>& path)
{
    return path && document.wad().containsFile(path->rawValue()) ? std::nullopt : InputProblem(selectImageMessage);
}

InputProblem imageProblem(const VexmoorMapDocument& document, const std::optional<WADImagePath>& path)
{
    if (InputProblem problem = missingImageProblem(document, path))
        return problem;
    return document.imageDimensions(*path) ? std::nullopt : InputProblem("The image dimensions are unavailable.");
}

InputProblem displayNameProblem(std::string_view displayName)
{
    return text::isBlank(displayName) ? InputProblem("Display name must not be empty.") : std::nullopt;
}

InputProblem sourceProblem(MapImageDimensions image, MapAtlasOrigin origin)
{
    if (origin.x < 0 || origin.x > image.width - MapAtlas::spriteSize)
        return "X must keep the 16×16 source inside the image.";
    if (origin.y < 0 || origin.y > image.height - MapAtlas::spriteSize)
        return "Y must keep the 16×16 source inside the image.";
    return std::nullopt;
}

InputProblem spriteProblem(const VexmoorMapDocument& document, const std::optional<WADImagePath>& path,
                           std::string_view displayName, MapAtlasOrigin origin)
{
    if (InputProblem problem = imageProblem(document, path))
        return problem;
    return firstProblem({displayNameProblem(displayName), sourceProblem(*document.imageDimensions(*path), origin)});
}

}  // namespace vxm
