#pragma once

#include "Platform/scene/Node.h"

#include <cstdint>

namespace vxm {

/// A group for thousands of children that seldom move, of which only those near the view are visited when drawing.
///
/// Children that share a z position must not overlap, because they are drawn in whichever order needs the fewest
/// changes of texture. Adding, removing, moving or resizing a child has the index rebuilt on the next draw; a new
/// texture or colour costs nothing.
class TileLayer : public Node {
public:
    TileLayer();

    /// The children that may draw inside `area` (in the layer's coordinates), in tree order.
    std::vector<const Node*> childrenNear(const Rect& area) const;

private:
    /// The children whose positions lie in one square of the layer.
    struct Chunk {
        Rect bounds;
        std::vector<std::uint32_t> children;
    };

    struct Index {
        std::vector<Chunk> chunks;
        /// Children whose extent can change unnoticed.
        std::vector<std::uint32_t> unbounded;
    };

    NodePtr copyWithoutChildren() const override;
    void childrenDidChange() override { index_.reset(); }
    Index makeIndex() const;

    mutable std::optional<Index> index_;
};

}  // namespace vxm
