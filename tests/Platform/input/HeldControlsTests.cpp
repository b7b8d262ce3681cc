#include "Platform/input/HeldControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vxm {
namespace {

struct History {
    const char* name;
    /// What happens to the control before each frame reads it: p presses, r releases, x releases everything.
    std::vector<std::string> betweenFrames;
    /// What each frame reads.
    std::string reads;
};

TEST(HeldControlsTest, EveryPressBetweenTwoFramesIsReadOnce)
{
    const History histories[] = {
        {"a tap between two frames", {"pr", "", ""}, "100"},
        {"a hold", {"p", "", "", "r", ""}, "11100"},
        {"a tap, then a hold", {"pr", "p", "", "r"}, "1010"},
        {"two taps between the same frames", {"prpr", ""}, "10"},
        {"a release and a new press", {"p", "", "rp", "", "r"}, "11010"},
        {"a release and a new tap", {"p", "rpr", "", ""}, "1010"},
        {"a release of everything", {"p", "x", "px", ""}, "1000"},
    };
    for (const auto& [name, betweenFrames, reads] : histories) {
        HeldControls controls;
        controls.set(0, true);  // another control, held all along, leaves this one alone
        std::string read;
        for (const std::string& events : betweenFrames) {
            for (const char event : events) {
                if (event == 'x')
                    controls.releaseAll();
                else
                    controls.set(1, event == 'p');
            }
            read += controls.isHeld(1) ? '1' : '0';
            EXPECT_EQ(controls.any(), controls.isHeld(0) || controls.isHeld(1)) << name;
            InputFrame::finish();
        }
        EXPECT_EQ(read, reads) << name;
    }
}

TEST(HeldControlsTest, FramesThatNobodyReadLetATapGo)
{
    HeldControls controls;
    controls.set(3, true);
    controls.set(3, false);
    for (int frame = 0; frame < 5; ++frame)
        InputFrame::finish();
    EXPECT_FALSE(controls.any());
}

}  // namespace
}  // namespace vxm
