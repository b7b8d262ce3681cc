#include "Vexmoor_Editor/resources/PreparedGameShaders.h"

#include "Vexmoor_Editor/shaders/ShaderSources.h"

namespace vxm {
namespace {

using enum ShaderAttribute::Type;

ShaderPtr load(const std::string& fileName, std::vector<ShaderAttribute> attributes)
{
    return Shader::make(fileName, shaderSource(fileName), std::move(attributes));
}

}  // namespace

const std::vector<ShaderAttribute>& crtSubtreeAttributes()
{
    static const std::vector<ShaderAttribute> attributes{
        {"a_crt_frame", float4},
        {"a_crt_effect", float4},
        {"a_crt_transition", float4},
    };
    return attributes;
}

ShaderPtr PreparedGameShaders::makeLaserShader()
{
    return load("LaserZap.fsh", {{"a_laser_time", float1},
                                 {"a_laser_texture_rect", float4},
                                 {"a_laser_segment", float4},
                                 {"a_laser_presentation", float4}});
}

ShaderPtr PreparedGameShaders::makeEnemyBeamShader()
{
    return load("EnemyBeam.fsh", {{"a_beam_progress", float1},
                                  {"a_beam_canvas", float4},
                                  {"a_beam_destination", float2},
                                  {"a_beam_source", float2},
                                  {"a_beam_rotation", float2},
                                  {"a_beam_texture_rect", float4},
                                  {"a_beam_sprite", float4},
                                  {"a_beam_seed", float1}});
}

ShaderPtr PreparedGameShaders::makeBreachPanelDissolveShader()
{
    return load("BreachPanelDissolve.fsh", {{"a_breach_frame", float1},
                                            {"a_breach_texture_rect", float4},
                                            {"a_breach_direction", float2},
                                            {"a_breach_seed", float1}});
}

ShaderPtr PreparedGameShaders::makeHitGlitchShader()
{
    return load("GlitchHit.fsh", {{"a_glitch_frame", float1}, {"a_texture_rect", float4}});
}

ShaderPtr PreparedGameShaders::makeUpgradePreviewResetShader()
{
    return load("UpgradePreviewReset.fsh", {{"a_reset_progress", float1},
                                            {"a_reset_frame", float1},
                                            {"a_source_texel_size", float2},
                                            {"a_fixed_seed", float1}});
}

ShaderPtr PreparedGameShaders::makeCRTSubtreeShader()
{
    return load("CRTSubtree.fsh", crtSubtreeAttributes());
}

}  // namespace vxm
