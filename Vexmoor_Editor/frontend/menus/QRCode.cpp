#include "Vexmoor_Editor/frontend/menus/QRCode.h"

#include "Platform/base/Fatal.h"
#include "Platform/media/Image.h"

#include <qrencode.h>

namespace vxm {
namespace {

constexpr int quietZone = 4;
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel black{0, 0, 0, 255};

}  // namespace

TexturePtr makeQRCode(std::string_view message, int pointSize)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(message.data());
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(message.size()), bytes, 0, QR_ECLEVEL_M), &QRcode_free);
    require(code != nullptr, "QR code generator produced no image");

    const int modules = code->width + 2 * quietZone;
    const int scale = std::max(pointSize / modules, 1);
    Image image(modules * scale, modules * scale, white);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            const bool isDark = (code->data[y * code->width + x] & 1) != 0;
            if (isDark)
                image.fill((x + quietZone) * scale, (y + quietZone) * scale, scale, scale, black);
        }
    }
    return Texture::make(std::move(image));
}

}  // namespace vxm
