#pragma once

#include "Platform/base/Geometry.h"
#include "Platform/scene/Shader.h"
#include "Vexmoor_Editor/presentation/contract/ScenePresentation.h"

namespace vxm {

class EffectNode;

/// Gives the tube's look to the nodes under one effect node.
namespace CRTSubtreeEffect {

/// A transition is (mode, step, step count, seed). Mode 1 acquires the signal, mode 2 releases it.
inline constexpr ShaderValue identityTransition{0, 0, 1, 0};

/// Also resets the transition.
void setEffect(const CRTPostProcessConfiguration& configuration, ShaderPtr shader, EffectNode& node);
void setLayoutSize(Size size, EffectNode& node);
void setTransition(const ShaderValue& transition, EffectNode& node);

}  // namespace CRTSubtreeEffect

}  // namespace vxm
