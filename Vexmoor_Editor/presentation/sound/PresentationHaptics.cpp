#include "Vexmoor_Editor/presentation/sound/PresentationHaptics.h"

#include "Platform/input/ControllerHub.h"
#include "Platform/input/InputDevices.h"

#include <utility>

namespace vxm {

PresentationHapticProfile hapticProfile(const PresentationSound& sound)
{
    const auto single = [](float intensity, float sharpness, double duration = 0) {
        return PresentationHapticProfile{intensity, sharpness, duration};
    };
    const auto twice = [](float intensity, float sharpness, double duration, float second, double delay) {
        return PresentationHapticProfile{intensity, sharpness, duration, second, false, delay};
    };
    if (const auto* interface = std::get_if<InterfaceSound>(&sound)) {
        switch (*interface) {
        case InterfaceSound::focus: return single(0.12F, 0.85F);
        case InterfaceSound::activate: return single(0.45F, 0.75F);
        case InterfaceSound::back: return single(0.25F, 0.25F);
        case InterfaceSound::increment:
        case InterfaceSound::decrement: return single(0.28F, 0.80F);
        case InterfaceSound::destructive: return twice(0.55F, 0.55F, 0, 0.35F, 0.08);
        }
    }
    switch (std::get<GameplaySound>(sound).kind) {
    case GameplaySound::Kind::pew: return single(0.30F, 1.00F);
    case GameplaySound::Kind::hit: return single(0.72F, 0.30F, 0.06);
    case GameplaySound::Kind::death: return twice(1.00F, 0.25F, 0.18, 0.55F, 0.20);
    case GameplaySound::Kind::pickup: break;
    }
    return twice(0.40F, 0.35F, 0, 0.25F, 0.07);
}

std::optional<ControllerID> ControllerRumble::currentRumbleController() const
{
    const Controller* controller = InputDevices::shared().currentController();
    return controller && controller->hasRumble ? std::optional(controller->id) : std::nullopt;
}

bool ControllerRumble::rumble(ControllerID id, float heavy, float light, double seconds)
{
    return ControllerHub::shared().rumble(id, heavy, light, seconds);
}

/// The pulses on one controller. A generation that grows with every stop and every new controller tells a second
/// pulse still on its way that it is too late.
class PresentationHapticController::PresentationHapticEngine
    : public std::enable_shared_from_this<PresentationHapticEngine> {
public:
    PresentationHapticEngine(RumbleDevices& devices, TaskQueue& mainQueue) : devices_(devices), mainQueue_(mainQueue) {}

    const std::optional<ControllerID>& controller() const { return controller_; }

    void select(ControllerID id)
    {
        if (controller_ != id) {
            stop();
            controller_ = id;
        }
    }

    void play(const PresentationHapticProfile& profile)
    {
        if (!pulse(profile.intensity, profile))
            return;
        if (!profile.isSinglePulse) {
            mainQueue_.postAfter(profile.secondDelay, [weak = weak_from_this(), generation = generation_, profile] {
                if (const auto engine = weak.lock(); engine && engine->generation_ == generation)
                    engine->pulse(profile.secondIntensity, profile);
            });
        }
    }

    void stop()
    {
        ++generation_;
        if (std::exchange(isRunning_, false) && controller_)
            devices_.rumble(*controller_, 0, 0, 0);
        controller_.reset();
    }

private:
    /// The sharper the pulse, the more of it goes to the light motor.
    bool pulse(float intensity, const PresentationHapticProfile& profile)
    {
        const float light = intensity * profile.sharpness;
        const float heavy = intensity - light;
        const double seconds = profile.duration > 0 ? profile.duration : transientDuration;
        isRunning_ = controller_ && devices_.rumble(*controller_, heavy, light, seconds);
        if (!isRunning_)
            ++generation_;  // a controller that failed drops its second pulse too
        return isRunning_;
    }

    RumbleDevices& devices_;
    TaskQueue& mainQueue_;
    std::optional<ControllerID> controller_;
    std::uint64_t generation_ = 0;
    bool isRunning_ = false;
};

PresentationHapticController::PresentationHapticController(std::shared_ptr<RumbleDevices> devices, TaskQueue& mainQueue)
    : devices_(std::move(devices)), controllerEngine_(std::make_shared<PresentationHapticEngine>(*devices_, mainQueue))
{
}

PresentationHapticController::~PresentationHapticController()
{
    stop();
}

void PresentationHapticController::play(const PresentationSound& sound)
{
    const PresentationHapticProfile profile = hapticProfile(sound);
    if (const auto current = devices_->currentRumbleController()) {
        controllerEngine_->select(*current);
        controllerEngine_->play(profile);
    } else {
        stop();
    }
}

void PresentationHapticController::stop()
{
    controllerEngine_->stop();
}

std::optional<ControllerID> PresentationHapticController::selectedController() const
{
    return controllerEngine_->controller();
}

}  // namespace vxm
