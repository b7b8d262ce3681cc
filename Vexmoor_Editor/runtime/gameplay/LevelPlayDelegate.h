#pragma once

#include "Vexmoor_Editor/runtime/gameplay/player/DriveInput.h"

#include <string>

namespace vxm {

/// What an attempt asks of the scene that shows it.
class LevelPlayDelegate {
public:
    virtual ~LevelPlayDelegate() = default;

    /// Asked once in each frame until the attempt has ended.
    virtual DriveInput readDriveInput() = 0;
    /// Play stands still from the end of this frame until the message has been dismissed.
    virtual void presentManagerMessage(const std::string& text) = 0;
};

}  // namespace vxm
