#pragma once

#include "Platform/base/Color.h"
#include "Platform/scene/Node.h"
#include "Platform/scene/Path.h"

namespace vxm {

enum class LineCap { butt, square };

/// A path, filled and then stroked, with smooth edges. Only closed contours are filled, and those must be convex.
class ShapeNode : public Node {
public:
    /// No fill, and a white line one point wide.
    explicit ShapeNode(Path path = {});

    const Path& path() const { return path_; }
    void setPath(Path path) { path_ = std::move(path); }
    Color fillColor() const { return fillColor_; }
    void setFillColor(Color color) { fillColor_ = color; }
    Color strokeColor() const { return strokeColor_; }
    void setStrokeColor(Color color) { strokeColor_ = color; }
    /// The line is centred on the path.
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width) { lineWidth_ = width; }
    LineCap lineCap() const { return lineCap_; }
    void setLineCap(LineCap cap) { lineCap_ = cap; }

    std::optional<Rect> contentBounds() const override;

private:
    NodePtr copyWithoutChildren() const override;

    Path path_;
    Color fillColor_ = Color::clear();
    Color strokeColor_ = Color::white();
    double lineWidth_ = 1;
    LineCap lineCap_ = LineCap::butt;
};

}  // namespace vxm
