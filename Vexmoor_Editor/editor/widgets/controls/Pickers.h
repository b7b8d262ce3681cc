#pragma once

#include "Vexmoor_Editor/editor/widgets/core/Options.h"
#include "Vexmoor_Editor/editor/widgets/core/View.h"

/// Controls that choose a value. They write only what the user changed, and leave the wheel to the scroll view.
namespace vxm::ui {

/// A drop-down list. It shows `placeholder` while the bound value is not among the choices.
View picker(Options options, LiveText placeholder = {});

enum class SegmentStyle {
    titles,   ///< Equal segments across the width given.
    symbols,  ///< 52 points for each segment, with the help (or the title) as its tooltip.
};

/// One segment for each choice; `title` is the accessible name.
View segmentedControl(const std::string& title, Options options, SegmentStyle style = SegmentStyle::titles);

View toggleSwitch(const Binding<bool>& isOn);

/// When a control writes what the user enters.
enum class Commit {
    continuously,  ///< At each keystroke or movement.
    whenDone,      ///< On Return, loss of focus or release.
};

struct SliderRange {
    double minimum = 0;
    double maximum = 1;
    double step = 0.01;
};

/// `shown` is told each value the knob stands at, written or not.
View slider(Binding<double> value, SliderRange range, Commit commit, std::function<void(double)> shown = {});

}  // namespace vxm::ui
