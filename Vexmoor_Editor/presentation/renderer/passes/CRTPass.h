#pragma once

#include "Platform/graphics/GaussianBlur.h"
#include "Platform/graphics/Surface.h"
#include "Vexmoor_Editor/presentation/contract/ScenePresentation.h"

namespace vxm {

/// Shows a picture as a tube would: with glow, scanlines and darker corners.
class CRTPass {
public:
    CRTPass();

    /// Scales the source to the destination. Scanlines follow the destination's rows.
    void draw(const gl::Texture& source, const CRTPostProcessConfiguration& configuration,
              const gl::Surface& destination);
    void releaseTargets() { glow_.releaseTargets(); }

private:
    gl::FullScreenPass pass_;
    gl::FullScreenPass unenlargedPass_;
    gl::GaussianBlur glow_;
};

}  // namespace vxm
