#include "Vexmoor_Editor/editor/document/assets/WADAssetCategory.h"

#include "VXMMapCore/model/WADAssetPath.h"

namespace vxm {

std::string WADAssetCategoryInfo::resourcePath(std::string_view fileName) const
{
    return fmt::format("{}/{}", directoryName, fileName);
}

bool WADAssetCategoryInfo::contains(std::string_view path) const
{
    const std::string prefix = resourcePath({});
    if (!path.starts_with(prefix) || path == prefix)
        return false;
    if (payloadKind != WADAssetTransfer::PayloadKind::trueTypeFont)
        return true;
    const std::string_view leaf = path.substr(prefix.size());
    return !leaf.contains('/') && pathExtension(leaf) == fileExtension();
}

const WADAssetCategoryInfo& info(WADAssetCategory category)
{
    using Kind = WADAssetTransfer::PayloadKind;
    static constexpr std::array<WADAssetCategoryInfo, 4> categories{{
        {WADImagePath::directoryName, Kind::png, "Images", "photo.on.rectangle"},
        {WADFontPath::directoryName, Kind::trueTypeFont, "Fonts", "textformat"},
        {WADMusicPath::directoryName, Kind::mpeg4Audio, "Music", "music.note"},
        {WADSoundEffectPath::directoryName, Kind::mpeg4Audio, "Sound Effects", "waveform"},
    }};
    return categories[static_cast<std::size_t>(category)];
}

std::optional<WADAssetCategory> categoryForResourcePath(std::string_view path)
{
    for (const WADAssetCategory category : allCases<WADAssetCategory>()) {
        if (info(category).contains(path))
            return category;
    }
    return std::nullopt;
}

}  // namespace vxm
