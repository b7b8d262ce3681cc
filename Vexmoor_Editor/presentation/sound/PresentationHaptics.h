#pragma once

#include "Platform/base/TaskQueue.h"
#include "Platform/input/Controller.h"
#include "Vexmoor_Editor/resources/SoundTypes.h"

#include <memory>
#include <optional>

namespace vxm {

/// The pulse that comes with one sound: one, or two a short time apart.
struct PresentationHapticProfile {
    float intensity = 0;
    /// Of both pulses.
    float sharpness = 0;
    /// 0 for a transient; otherwise the length of each pulse.
    double duration = 0;
    float secondIntensity = 0;
    bool isSinglePulse = true;
    double secondDelay = 0;

    bool operator==(const PresentationHapticProfile&) const = default;
};

/// Every pickup has the same.
PresentationHapticProfile hapticProfile(const PresentationSound& sound);

/// What the feedback controller asks of the haptics.
class PresentationHapticOperating {
public:
    virtual ~PresentationHapticOperating() = default;
    /// Plays the sound's pulse where it can, or nothing.
    virtual void play(const PresentationSound& sound) = 0;
    /// Ends every pulse, and forgets the controller.
    virtual void stop() = 0;
};

/// The controllers' rumble motors.
class RumbleDevices {
public:
    virtual ~RumbleDevices() = default;
    /// The current controller, if it can rumble.
    virtual std::optional<ControllerID> currentRumbleController() const = 0;
    /// Strengths from 0 to 1, in place of any earlier rumble; false when it did not take.
    virtual bool rumble(ControllerID id, float heavy, float light, double seconds) = 0;
};

/// The machine's controllers, as the controller hub sees them. Main thread only.
class ControllerRumble final : public RumbleDevices {
public:
    std::optional<ControllerID> currentRumbleController() const override;
    bool rumble(ControllerID id, float heavy, float light, double seconds) override;
};

/// Plays the pulses of interface and gameplay sounds as rumble on the current game controller. The machine itself has
/// no haptic hardware here, so without a controller that rumbles pulses are skipped. Main thread only.
class PresentationHapticController final : public PresentationHapticOperating {
public:
    /// How long a transient rumbles: the shortest that the motors make felt.
    static constexpr double transientDuration = 0.04;

    /// The second pulses are timed on `mainQueue`, which must outlive the controller.
    PresentationHapticController(std::shared_ptr<RumbleDevices> devices, TaskQueue& mainQueue);
    ~PresentationHapticController() override;

    void play(const PresentationSound& sound) override;
    void stop() override;

    /// The controller whose motors play now.
    std::optional<ControllerID> selectedController() const;

private:
    class PresentationHapticEngine;

    std::shared_ptr<RumbleDevices> devices_;
    /// The built-in route never has support, so it only ever stops; the controller route plays.
    std::shared_ptr<PresentationHapticEngine> controllerEngine_;
};

}  // namespace vxm
