#pragma once

#include "Platform/scene/Scene.h"
#include "Vexmoor_Editor/presentation/contract/ScenePresentation.h"
#include "Vexmoor_Editor/presentation/contract/SceneProtocols.h"

namespace vxm {

/// The times that scenes are advanced to. They move by clamped steps only, and the content's can stand still.
struct SimulationTimes {
    double content = 0;
    double overlay = 0;
};

/// Makes the calls that the scenes of one presentation are owed, in the order in which they are owed.
class PresentedScenes {
public:
    explicit PresentedScenes(ScenePresentation presentation) : presentation_(std::move(presentation)) {}

    const ScenePresentation& presentation() const { return presentation_; }

    /// The content or the overlay as one of its interfaces; null when it has no such.
    template <class Protocol>
    Protocol* content() const
    {
        return dynamic_cast<Protocol*>(presentation_.contentScene().get());
    }

    template <class Protocol>
    Protocol* overlay() const
    {
        return dynamic_cast<Protocol*>(presentation_.overlayScene().get());
    }

    /// The scene that takes this kind of input: the overlay before the content.
    template <class Protocol>
    std::shared_ptr<Scene> receiver() const
    {
        if (overlay<Protocol>())
            return presentation_.overlayScene();
        return content<Protocol>() ? presentation_.contentScene() : nullptr;
    }

    PresentationKeyboardReceiving* keyboardReceiver() const;

    void begin(const std::shared_ptr<PresentationInputSession>& session, const PresentationMetrics& metrics,
               bool isActive) const;
    void end() const;
    void updateMetrics(const PresentationMetrics& metrics) const;
    void activityDidChange(bool isActive) const;
    void inputOwnerDidChange(PresentationInputOwner owner) const;

    /// Advances the scenes by one frame of `elapsed` seconds.
    void update(double elapsed, SimulationTimes& times, std::optional<std::uint64_t> frameID) const;

    bool requiresRendererPreparation() const;
    /// Lets scenes that have new geometry take it in, without any time passing.
    void prepare(const SimulationTimes& times) const;

private:
    void advanceContent(double time) const;
    void advanceOverlays(double time) const;
    void prepareContent(double time) const;

    ScenePresentation presentation_;
};

}  // namespace vxm
