#include "Vexmoor_Editor/presentation/contract/CRTSubtreeEffect.h"

#include "Platform/base/Fatal.h"
#include "Platform/scene/EffectNode.h"

namespace vxm::CRTSubtreeEffect {

void setEffect(const CRTPostProcessConfiguration& configuration, ShaderPtr shader, EffectNode& node)
{
    node.setShader(std::move(shader));
    node.setAttribute("a_crt_effect", configuration.glowIntensity, configuration.scanlineDepth,
                      configuration.vignetteIntensity);
    setTransition(identityTransition, node);
}

void setLayoutSize(Size size, EffectNode& node)
{
    require(size.isFinite() && !size.isEmpty(), "CRT subtree effect requires a finite positive layout size");
    node.setAttribute("a_crt_frame", size.width, size.height);
}

void setTransition(const ShaderValue& transition, EffectNode& node)
{
    for (const float component : transition)
        require(std::isfinite(component), "CRT subtree effect received invalid transition state");
    node.setAttribute("a_crt_transition", transition);
}

}  // namespace vxm::CRTSubtreeEffect
