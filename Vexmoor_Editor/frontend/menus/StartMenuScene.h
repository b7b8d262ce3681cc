#pragma once

#include "Vexmoor_Editor/frontend/menus/WordmarkNode.h"
#include "Vexmoor_Editor/presentation/contract/SoundPlaying.h"
#include "Vexmoor_Editor/presentation/crt/CRTButtonNode.h"
#include "Vexmoor_Editor/presentation/crt/CRTScene.h"

#include <array>

namespace vxm {

/// The game's first screen: a terminal that boots for a second, then offers PLAY, SETTINGS and ABOUT.
class StartMenuScene final : public CRTScene, public PresentationHoverReceiving {
public:
    /// The buttons, from left to right.
    enum class Focus { deploy, config, about };

    /// `onDeploy` runs once, a moment after PLAY is chosen; the other two run at once.
    StartMenuScene(const StartMenuWordmark& wordmark, const TexturePtr& tankTexture,
                   std::shared_ptr<InterfaceSoundPlaying> soundPlayer, std::function<void()> onDeploy,
                   std::function<void()> onConfig, std::function<void()> onAbout);

    /// Readies the menu for being presented again. The key that closed the other screen must be released first.
    void returnFromConfig(Focus focus);

    /// Counts from 23:47:00 and starts again just before midnight.
    static std::string clockText(double elapsed);

    void update(double currentTime) override;
    void updateHover(const std::optional<PresentationHoverSample>& sample) override;
    void presentationActivityDidChange(bool isActive) override;

private:
    enum class Phase { booting, ready, deploying, deployed };

    struct MenuButton {
        Focus focus = Focus::deploy;
        CRTButtonPtr node;
        /// Its rectangle, grown to the least size that a pointer needs.
        Rect targetRect;
    };

    CRTPostProcessConfiguration crtPostProcessConfiguration() const override;
    void layoutContent() override;
    void handleDirectPointer(PresentationPointerPhase phase, PointerSamples samples) override;

    void addButton(Focus focus, std::string title, const std::string& name, CRTButtonNode::Role role);
    LabelPtr addLine(std::string text, std::string name, HorizontalAlignment alignment, Color color);
    void layoutTank(Point center, double fontSize);
    void layoutButtons(Point bottomCenter, double fontSize, double cellWidth, Size minimumTarget);

    void updateBoot();
    void skipBoot();
    void handleMenuInput();
    void moveFocus(int offset);
    void activate(Focus focus);
    void beginPress(PointerSamples samples);
    MenuButton* buttonAt(Point location);
    bool isDeploying() const { return phase_ >= Phase::deploying; }

    void render();
    void renderPrompt();
    void renderButtons();

    std::shared_ptr<InterfaceSoundPlaying> soundPlayer_;
    std::function<void()> onDeploy_;
    std::function<void()> onConfig_;
    std::function<void()> onAbout_;

    std::shared_ptr<SpriteNode> backdrop_;
    std::shared_ptr<SpriteNode> tankSprite_;
    std::vector<MenuButton> buttons_;
    LabelPtr headerLabel_;
    std::shared_ptr<WordmarkNode> wordmark_;
    LabelPtr taglineLabel_;
    LabelPtr tankStatusLabel_;
    LabelPtr promptLabel_;
    LabelPtr footerLabel_;

    Phase phase_ = Phase::booting;
    FrameTimer timer_;
    double bootElapsed_ = 0;
    double clockElapsed_ = 0;
    double deployElapsed_ = 0;
    std::optional<double> renderedClockSecond_;
    std::optional<bool> renderedCursorVisible_;
    MenuInputSampler input_{{.controls = {.left = true, .right = true, .select = true}}};
    Focus focus_ = Focus::deploy;
    std::optional<Focus> hoveredButton_;
};

}  // namespace vxm
