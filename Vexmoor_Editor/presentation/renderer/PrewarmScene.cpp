#include "Vexmoor_Editor/presentation/renderer/PrewarmScene.h"

#include "Platform/media/Image.h"
#include "Platform/scene/EffectNode.h"
#include "Platform/scene/Scene.h"
#include "Platform/scene/SpriteNode.h"
#include "Vexmoor_Editor/presentation/contract/CRTSubtreeEffect.h"
#include "Vexmoor_Editor/resources/PreparedGameShaders.h"

namespace vxm {

std::shared_ptr<Scene> makePrewarmScene(const PreparedGameShaders& shaders)
{
    constexpr Point center{16, 16};
    constexpr Size panelSize{8, 8};

    auto scene = std::make_shared<Scene>(Size{32, 32});
    // A driver compiles for a program and the way its texture is sampled, whatever the attributes' values.
    const TexturePtr texture = Texture::make(Image(16, 16, {255, 255, 255, 255}));
    for (const ShaderPtr& shader : {shaders.hitGlitch, shaders.breachPanelDissolve, shaders.enemyBeam, shaders.laser}) {
        const auto sprite = scene->add<SpriteNode>(texture);
        sprite->setPosition(center);
        sprite->setShader(shader);
    }

    const auto panel = scene->add<EffectNode>();
    panel->setPosition(center);
    panel->add<SpriteNode>(Color::gray(0.25), panelSize);
    CRTSubtreeEffect::setEffect({0.05F, 0.14F, 1.2F}, shaders.crtSubtree, *panel);
    CRTSubtreeEffect::setLayoutSize(panelSize, *panel);
    return scene;
}

}  // namespace vxm
