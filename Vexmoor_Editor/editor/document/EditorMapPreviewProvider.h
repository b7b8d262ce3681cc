#pragma once

#include "Platform/base/Bytes.h"
#include "Platform/base/IdentityCache.h"
#include "Platform/base/Numbers.h"
#include "Platform/media/Image.h"

#include <array>
#include <map>
#include <memory>

namespace vxm {

/// A bounded cache of decoded images and of the cells cut from them, keyed by blob so that it is never stale.
/// For use on the main thread.
class EditorMapPreviewProvider {
public:
    using ImagePtr = std::shared_ptr<const Image>;

    /// Null for bytes that do not decode.
    ImagePtr image(const Bytes& data);

    /// Also null unless the square lies wholly inside the image.
    ImagePtr atlasCell(const Bytes& data, Int x, Int y, Int sourceSize);

    /// Frees all that was made from these bytes.
    void invalidate(const Bytes& data);

private:
    static constexpr std::size_t imageCapacity = 256 << 20;
    static constexpr std::size_t cellCapacity = 128 << 20;

    /// The cells cut from one image, by x, y and side.
    struct Cells {
        std::map<std::array<Int, 3>, ImagePtr> images;
        std::size_t byteCount = 0;
    };

    IdentityCache<Bytes, ImagePtr> images_{imageCapacity};
    IdentityCache<Bytes, std::shared_ptr<Cells>> cells_{cellCapacity};
};

}  // namespace vxm
