#pragma once

#include "Vexmoor_Editor/frontend/menus/AboutURLOpening.h"

namespace vxm {

class TaskQueue;

/// Opens a link in the desktop's default application, outside the frame that asked for it.
class DesktopAboutURLOpener final : public AboutURLOpening {
public:
    explicit DesktopAboutURLOpener(TaskQueue& mainQueue) : mainQueue_(mainQueue) {}

    void open(std::string_view url, Completion completion) override;

private:
    TaskQueue& mainQueue_;
};

}  // namespace vxm
