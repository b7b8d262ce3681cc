#pragma once

#include "Platform/input/Controller.h"
#include "Platform/input/HeldControls.h"
#include "Vexmoor_Editor/presentation/contract/PresentationInput.h"

#include <optional>

namespace vxm {

/// The keys that a view has delivered as down, as a frame reads them (see `HeldControls`).
class PressedKeys {
public:
    /// No event releases every key.
    void receive(const std::optional<PresentationKeyEvent>& event);
    void clear() { held_.releaseAll(); }

    bool contains(PresentationKey key) const { return held_.isHeld(static_cast<unsigned>(key)); }
    bool empty() const { return !held_.any(); }

private:
    HeldControls held_;
};

/// One flag for each control of a menu.
struct MenuInput {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool select = false;
    bool cancel = false;

    static constexpr MenuInput all() { return {true, true, true, true, true, true}; }

    bool any() const { return *this != MenuInput{}; }

    MenuInput operator|(const MenuInput& other) const;
    MenuInput operator&(const MenuInput& other) const;
    MenuInput operator~() const;
    bool operator==(const MenuInput&) const = default;
};

/// What a menu listens to. Delivered keys, the gamepad's cross, A and menu button, and a remote always count.
struct MenuInputOptions {
    /// The others read as released, and do not hold up arming.
    MenuInput controls = MenuInput::all();
    /// Keys that are physically held, though their press went to an earlier scene.
    bool readsKeyboardState = true;
    bool readsThumbstick = false;
    bool buttonBCancels = true;
    /// Rather than the current one only.
    bool readsEveryController = false;
};

/// The controls of a remote.
struct DirectionalGamepadControls {
    DirectionPad pad;
    bool confirm = false;
    bool menu = false;
};

/// None for a controller that has a full gamepad, which is read through that alone.
std::optional<DirectionalGamepadControls> directionalGamepadControls(const Controller& controller);

/// The controls that are held now, on the delivered keys or on any device.
MenuInput heldMenuInput(const PressedKeys& keys, const MenuInputOptions& options = {});

/// Turns held controls into presses. It starts disarmed: nothing counts until a poll has seen every control released,
/// so a key that is held over a change of screen never acts twice.
class MenuInputSampler {
public:
    explicit MenuInputSampler(const MenuInputOptions& options = {}) : options_(options) {}

    /// The controls that went down since the previous poll. Call it once a frame.
    MenuInput poll(const PressedKeys& keys) { return poll(held(keys)); }
    /// The same, for a caller that has sampled already. Only `arming` must be released for the sampler to arm.
    MenuInput poll(const MenuInput& held, const MenuInput& arming = MenuInput::all());
    MenuInput held(const PressedKeys& keys) const { return heldMenuInput(keys, options_); }

    bool isArmed() const { return isArmed_; }
    void disarm();
    /// Arms at once. Each control in `alreadyHeld` must be released before it counts, whatever the others do.
    void arm(const MenuInput& alreadyHeld = {});

private:
    MenuInputOptions options_;
    MenuInput previous_;
    bool isArmed_ = false;
};

}  // namespace vxm
