#include "Vexmoor_Editor/performance/PerformanceEnvironment.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Text.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vxm {
namespace {

std::optional<std::string> firstLine(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::string line;
    if (!file || !std::getline(file, line))
        return std::nullopt;
    return line;
}

std::optional<Int> integerIn(const std::filesystem::path& path)
{
    const std::optional<std::string> line = firstLine(path);
    Int value = 0;
    if (!line || std::from_chars(line->data(), line->data() + line->size(), value).ec != std::errc())
        return std::nullopt;
    return value;
}

/// The text before the first zero byte, with ill-formed UTF-8 replaced.
std::string cleanText(std::string_view text)
{
    const std::string_view before = text.substr(0, text.find(char(0)));
    return text::isValidUtf8(before) ? std::string(before) : text::fromScalars(text::scalars(before));
}

}  // namespace

PerformanceSystemInformation linuxSystemInformation()
{
    return [](std::string_view name) -> std::optional<std::string> {
        utsname system{};
        const bool hasSystem = uname(&system) == 0;
        std::optional<std::string> value;
        if (name == "hw.model") {
            const auto product = firstLine("/sys/devices/virtual/dmi/id/product_name");
            const auto vendor = firstLine("/sys/devices/virtual/dmi/id/sys_vendor");
            if (product && vendor && !vendor->empty())
                value = *vendor + " " + *product;
            else
                value = product;
        } else if (name == "hw.machine" && hasSystem) {
            value = system.machine;
        } else if (name == "kern.osversion" && hasSystem) {
            value = system.version;
        } else if (name == "kern.osrelease" && hasSystem) {
            value = system.release;
        }
        if (value)
            value = cleanText(*value);
        return value && !value->empty() ? value : std::nullopt;
    };
}

std::string systemInformationText(const PerformanceSystemInformation& information, std::string_view name)
{
    const std::optional<std::string> value = information(name);
    return value && !value->empty() ? cleanText(*value) : "unknown";
}

std::string operatingSystemVersionText(std::string_view release)
{
    std::array<Int, 3> numbers{};
    const char* position = release.data();
    const char* const end = release.data() + release.size();
    for (std::size_t index = 0; index < numbers.size() && position < end; ++index) {
        const auto [next, error] = std::from_chars(position, end, numbers[index]);
        if (error != std::errc())
            break;
        position = next;
        if (position == end || *position != '.')
            break;
        ++position;
    }
    return fmt::format("{}.{}.{}", numbers[0], numbers[1], numbers[2]);
}

std::string bundleText(std::string_view key, const PerformanceApplicationBundle& bundle)
{
    const std::optional<std::string> value = bundle(key);
    if (!value || value->empty())
        fatal(fmt::format("Performance environment capture requires a nonempty {} bundle value", key));
    return *value;
}

PerformanceEnvironmentCapture captureEnvironment(const PerformanceGraphicsDevice& device,
                                                 const PerformanceApplicationBundle& bundle,
                                                 const PerformanceSystemInformation& information)
{
    PerformanceEnvironmentCapture capture;
    PerformanceRuntimeIdentity& identity = capture.runtimeIdentity;
    identity.platform = PerformancePlatform::linux;
    identity.deviceModelIdentifier = systemInformationText(information, "hw.model");
    identity.operatingSystemVersion = operatingSystemVersionText(information("kern.osrelease").value_or(""));
    identity.operatingSystemBuild = systemInformationText(information, "kern.osversion");
    identity.architecture = systemInformationText(information, "hw.machine");
    identity.metalDeviceName = device.name.empty() ? "unknown" : device.name;
    identity.metalDeviceRegistryID = device.registryID;
    capture.applicationVersion = bundleText("CFBundleShortVersionString", bundle);
    capture.buildNumber = bundleText("CFBundleVersion", bundle);
    return capture;
}

PerformanceProcessInformation PerformanceProcessInformation::linux()
{
    namespace fs = std::filesystem;
    PerformanceProcessInformation information;
    information.isLowPowerModeEnabled = [] {
        return firstLine("/sys/firmware/acpi/platform_profile").value_or("") == "low-power";
    };
    // The hottest zone against its own trip points: its passive trip throttles, its critical one stops the machine.
    information.thermalState = [] {
        auto state = PerformanceThermalState::nominal;
        std::error_code error;
        for (const fs::directory_entry& zone : fs::directory_iterator("/sys/class/thermal", error)) {
            if (!zone.path().filename().string().starts_with("thermal_zone"))
                continue;
            const std::optional<Int> temperature = integerIn(zone.path() / "temp");
            if (!temperature)
                continue;
            for (int trip = 0; trip < 16; ++trip) {
                const auto type = firstLine(zone.path() / fmt::format("trip_point_{}_type", trip));
                const auto limit = integerIn(zone.path() / fmt::format("trip_point_{}_temp", trip));
                if (!type || !limit || *limit <= 0)
                    continue;
                auto reached = PerformanceThermalState::nominal;
                if (*type == "critical" && *temperature >= *limit)
                    reached = PerformanceThermalState::critical;
                else if ((*type == "passive" || *type == "hot") && *temperature >= *limit)
                    reached = PerformanceThermalState::serious;
                else if (*type == "passive" && *temperature >= *limit - 10'000)
                    reached = PerformanceThermalState::fair;
                state = std::max(state, reached);
            }
        }
        return state;
    };
    information.residentBytes = [] {
        std::ifstream statm("/proc/self/statm");
        std::uint64_t size = 0;
        std::uint64_t resident = 0;
        statm >> size >> resident;
        return resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    };
    return information;
}

}  // namespace vxm
