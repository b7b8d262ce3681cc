#pragma once

#include "tools/performance/PerformanceRigHost.h"

#include <QStringList>

#include <expected>
#include <string>

namespace vxm {

/// The rig's menu needs rows and arrows of 44 points; in a smaller view it cannot be laid out.
constexpr Size smallestPerformanceView{640, 360};

/// What the harness's command line asks for.
struct PerformanceCommandLine {
    PerformanceRigHost::Options options;
    Size windowSize{1280, 720};
};

/// Why the command line was not run: the text to print, and the exit status.
struct PerformanceCommandLineRefusal {
    std::string text;
    int status = 2;
};

/// Reads the harness's arguments, the program's name first. Without `--output` the rig's EXPORT RESULTS asks where
/// the result goes; `--autorun` has no one to ask, so it needs `--output`.
std::expected<PerformanceCommandLine, PerformanceCommandLineRefusal> readPerformanceCommandLine(
    const QStringList& arguments);

}  // namespace vxm
