#pragma once

#include <cstdint>

namespace vxm {

/// A key by its place on the keyboard, named after what a US layout prints there.
enum class PhysicalKey { w, a, s, d, upArrow, downArrow, leftArrow, rightArrow, spacebar, returnOrEnter, escape };

/// Which keys are physically held, whatever the layout and whoever receives the key events.
class KeyboardState {
public:
    bool isPressed(PhysicalKey key) const { return (held_ & bit(key)) != 0; }
    void setPressed(PhysicalKey key, bool isPressed) { held_ = isPressed ? held_ | bit(key) : held_ & ~bit(key); }
    void releaseAll() { held_ = 0; }

private:
    static std::uint32_t bit(PhysicalKey key) { return 1U << static_cast<unsigned>(key); }

    std::uint32_t held_ = 0;
};

}  // namespace vxm
