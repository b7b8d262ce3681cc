#include "Vexmoor_Editor/editor/document/EditorMapPreviewProvider.h"

#include "Platform/media/Png.h"

namespace vxm {
namespace {

/// Roughly what an entry takes beside its pixels.
constexpr std::size_t entryOverhead = 256;

std::size_t costOf(const EditorMapPreviewProvider::ImagePtr& image)
{
    return entryOverhead + (image ? image->pixels().size_bytes() : 0);
}

bool containsSquare(const Image& image, Int x, Int y, Int side)
{
    return side > 0 && x >= 0 && y >= 0 && x <= image.width() - side && y <= image.height() - side;
}

}  // namespace

EditorMapPreviewProvider::ImagePtr EditorMapPreviewProvider::image(const Bytes& data)
{
    if (const auto remembered = images_.find(data))
        return *remembered;

    // A failure is remembered too, or the canvas would decode a damaged atlas again for each cell that it draws.
    auto decoded = decodePng(data);
    ImagePtr image = decoded ? std::make_shared<const Image>(std::move(*decoded)) : nullptr;
    images_.insert(data, image, data.size() + costOf(image));
    return image;
}

EditorMapPreviewProvider::ImagePtr EditorMapPreviewProvider::atlasCell(const Bytes& data, Int x, Int y, Int sourceSize)
{
    const std::array key{x, y, sourceSize};
    std::shared_ptr<Cells> cells = cells_.find(data).value_or(nullptr);
    if (cells && cells->images.contains(key))
        return cells->images.at(key);

    const ImagePtr atlas = image(data);
    if (!atlas || !containsSquare(*atlas, x, y, sourceSize))
        return nullptr;
    const auto side = static_cast<int>(sourceSize);
    auto cell = std::make_shared<const Image>(atlas->cropped(static_cast<int>(x), static_cast<int>(y), side, side));

    if (!cells || cells->byteCount > cellCapacity)
        cells = std::make_shared<Cells>();
    cells->images.emplace(key, cell);
    cells->byteCount += costOf(cell);
    cells_.insert(data, cells, data.size() + cells->byteCount);
    return cell;
}

void EditorMapPreviewProvider::invalidate(const Bytes& data)
{
    images_.erase(data);
    cells_.erase(data);
}

}  // namespace vxm
