#pragma once

#include "Vexmoor_Editor/performance/PerformanceRunResult.h"

#include <functional>
#include <optional>
#include <string>

namespace vxm {

/// The graphics device that a run renders with.
struct PerformanceGraphicsDevice {
    std::string name;
    /// Tells devices of the same name apart: a digest of the driver's vendor, renderer and version texts.
    std::uint64_t registryID = 0;

    bool operator==(const PerformanceGraphicsDevice&) const = default;
};

/// The facts of the machine a run measured.
struct PerformanceRuntimeIdentity {
    PerformancePlatform platform = PerformancePlatform::linux;
    std::string deviceModelIdentifier;
    std::string operatingSystemVersion;
    std::string operatingSystemBuild;
    std::string architecture;
    std::string metalDeviceName;
    std::uint64_t metalDeviceRegistryID = 0;

    bool operator==(const PerformanceRuntimeIdentity&) const = default;
};

struct PerformanceEnvironmentCapture {
    PerformanceRuntimeIdentity runtimeIdentity;
    std::string applicationVersion;
    std::string buildNumber;

    bool operator==(const PerformanceEnvironmentCapture&) const = default;
};

/// Which source the build came from, written into the program by the build.
struct PerformanceProvenanceInput {
    std::string sourceRevision;
    std::optional<std::string> sourceWorkingTreeFingerprint;
    std::string buildConfiguration;
    /// The compiler's name and version, and its build.
    std::string xcodeVersion;
    std::string xcodeBuild;

    bool operator==(const PerformanceProvenanceInput&) const = default;
};

/// The application's version texts, keyed as "CFBundleShortVersionString" and "CFBundleVersion".
using PerformanceApplicationBundle = std::function<std::optional<std::string>(std::string_view key)>;

/// Named facts of the machine: "hw.model", "hw.machine", "kern.osversion" and "kern.osrelease". Nothing for a fact
/// that the machine does not tell.
using PerformanceSystemInformation = std::function<std::optional<std::string>(std::string_view name)>;

/// Reads the facts from the kernel and the firmware tables.
PerformanceSystemInformation linuxSystemInformation();

/// The text of the fact, or "unknown" when the machine does not tell it.
std::string systemInformationText(const PerformanceSystemInformation& information, std::string_view name);
/// The first three numbers of a kernel release such as "6.1.0-18-amd64", joined by full stops; missing ones are 0.
std::string operatingSystemVersionText(std::string_view release);
/// Stops the process unless the bundle has a non-empty text for the key: the build writes both.
std::string bundleText(std::string_view key, const PerformanceApplicationBundle& bundle);

PerformanceEnvironmentCapture captureEnvironment(const PerformanceGraphicsDevice& device,
                                                 const PerformanceApplicationBundle& bundle,
                                                 const PerformanceSystemInformation& information);

/// What the machine says of its state while a run goes on.
struct PerformanceProcessInformation {
    std::function<bool()> isLowPowerModeEnabled;
    std::function<PerformanceThermalState()> thermalState;
    std::function<std::uint64_t()> residentBytes;

    /// From the kernel's power profile, thermal zones and the process's own statistics.
    static PerformanceProcessInformation linux();
};

}  // namespace vxm
