#pragma once

#include "Platform/scene/SpriteNode.h"
#include "Vexmoor_Editor/frontend/menus/AboutURLOpening.h"
#include "Vexmoor_Editor/presentation/contract/SoundPlaying.h"
#include "Vexmoor_Editor/presentation/crt/CRTButtonNode.h"
#include "Vexmoor_Editor/presentation/crt/CRTScene.h"

namespace vxm {

struct ApplicationBundle;

/// The version and the build that the About screen shows; neither is empty.
struct AboutMetadata {
    AboutMetadata(std::string version, std::string build);
    explicit AboutMetadata(const ApplicationBundle& bundle);

    std::string version;
    std::string build;

    bool operator==(const AboutMetadata&) const = default;
};

/// The game's title, version and links. A television cannot open links, so there it shows them as QR codes.
class AboutScene final : public CRTScene, public PresentationHoverReceiving {
public:
    /// The buttons, in the order in which the focus cycles.
    enum class Focus { website, join, back };

    static constexpr std::string_view websiteURL = "https://vexmoor.example/";
    static constexpr std::string_view joinURL = "https://vexmoor.example/join";
    static constexpr std::string_view copyright = "(C) VEXMOOR";

    /// Only a television may go without an opener.
    AboutScene(const AboutMetadata& metadata, bool isTelevision, std::shared_ptr<AboutURLOpening> opener,
               std::shared_ptr<InterfaceSoundPlaying> soundPlayer, std::function<void()> onBack);

    void update(double currentTime) override;
    void updateHover(const std::optional<PresentationHoverSample>& sample) override;
    void presentationActivityDidChange(bool isActive) override;

private:
    /// A link as a television shows it.
    struct LinkCode {
        std::string_view url;
        LabelPtr label;
        std::shared_ptr<SpriteNode> code;
    };

    void layoutContent() override;
    void handleDirectPointer(PresentationPointerPhase phase, PointerSamples samples) override;

    void addLinkCode(Focus link, std::string_view url);
    void layoutLinkCodes(const Rect& area, double fontSize);
    CRTButtonNode& button(Focus focus) const { return *buttons_[static_cast<std::size_t>(focus)]; }
    std::optional<Focus> buttonAt(Point location) const;
    MenuInput heldInput() const;
    void activate(Focus focus);
    void openLink(std::string_view url);
    void finishRequest(Int request, bool didOpen);
    void refreshButtons();

    bool isTelevision_;
    std::shared_ptr<AboutURLOpening> opener_;
    std::shared_ptr<InterfaceSoundPlaying> soundPlayer_;
    std::function<void()> onBack_;

    LabelPtr title_;
    std::vector<LabelPtr> descriptionLabels_;
    LabelPtr version_;
    LabelPtr copyrightLabel_;
    LabelPtr failure_;
    std::vector<CRTButtonPtr> buttons_;
    std::vector<LinkCode> linkCodes_;

    MenuInputSampler input_;
    Focus focus_;
    std::optional<Focus> hovered_;
    std::optional<Int> pendingRequest_;
    Int lastRequest_ = 0;
    bool isActive_ = true;
    bool didReturn_ = false;
};

}  // namespace vxm
