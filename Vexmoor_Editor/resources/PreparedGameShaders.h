#pragma once

#include "Platform/scene/Shader.h"

#include <vector>

namespace vxm {

/// The attributes through which a node drives the CRT subtree shader: frame, effect and transition.
const std::vector<ShaderAttribute>& crtSubtreeAttributes();

/// The game's node shaders, each with its attributes declared. Making one value loads all six.
struct PreparedGameShaders {
    ShaderPtr laser = makeLaserShader();
    ShaderPtr enemyBeam = makeEnemyBeamShader();
    ShaderPtr breachPanelDissolve = makeBreachPanelDissolveShader();
    ShaderPtr hitGlitch = makeHitGlitchShader();
    ShaderPtr upgradePreviewReset = makeUpgradePreviewResetShader();
    ShaderPtr crtSubtree = makeCRTSubtreeShader();

    static ShaderPtr makeLaserShader();
    static ShaderPtr makeEnemyBeamShader();
    static ShaderPtr makeBreachPanelDissolveShader();
    static ShaderPtr makeHitGlitchShader();
    static ShaderPtr makeUpgradePreviewResetShader();
    static ShaderPtr makeCRTSubtreeShader();
};

}  // namespace vxm
