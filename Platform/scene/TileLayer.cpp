#include "Platform/scene/TileLayer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vxm {
namespace {

constexpr double chunkSide = 128;

}

TileLayer::TileLayer() : Node(Kind::tileLayer) {}

std::vector<const Node*> TileLayer::childrenNear(const Rect& area) const
{
    if (!index_)
        index_ = makeIndex();
    std::vector<std::uint32_t> indices = index_->unbounded;
    for (const Chunk& chunk : index_->chunks) {
        if (chunk.bounds.intersects(area))
            indices.insert(indices.end(), chunk.children.begin(), chunk.children.end());
    }
    std::ranges::sort(indices);

    std::vector<const Node*> near;
    near.reserve(indices.size());
    for (const std::uint32_t index : indices)
        near.push_back(children()[index].get());
    return near;
}

TileLayer::Index TileLayer::makeIndex() const
{
    Index result;
    std::map<std::pair<double, double>, Chunk> chunks;
    for (std::uint32_t index = 0; index < children().size(); ++index) {
        const Node& child = *children()[index];
        const bool isLeaf = child.children().empty();
        if (isLeaf && child.kind() == Kind::group)
            continue;
        if (!isLeaf || child.kind() != Kind::sprite) {
            result.unbounded.push_back(index);
            continue;
        }
        const Point position = child.position();
        Chunk& chunk = chunks[{std::floor(position.x / chunkSide), std::floor(position.y / chunkSide)}];
        chunk.bounds = chunk.children.empty() ? child.frame() : chunk.bounds.united(child.frame());
        chunk.children.push_back(index);
    }
    for (auto& [cell, chunk] : chunks)
        result.chunks.push_back(std::move(chunk));
    return result;
}

NodePtr TileLayer::copyWithoutChildren() const
{
    auto twin = std::make_shared<TileLayer>(*this);
    twin->index_.reset();
    return twin;
}

}  // namespace vxm
