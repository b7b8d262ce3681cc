#include "Platform/base/Random.h"

#include "Platform/base/Fatal.h"

#include <random>

namespace vxm {

namespace {

constexpr std::uint64_t doubleSteps = std::uint64_t{1} << 53;

}  // namespace

RandomGenerator RandomGenerator::seededBySystem()
{
    std::random_device device;
    return RandomGenerator(std::uint64_t{device()} << 32 | device());
}

std::uint64_t RandomGenerator::next(std::uint64_t upperBound)
{
    require(upperBound > 0, "A random draw needs a positive upper bound");
    const std::uint64_t rejectBelow = -upperBound % upperBound;
    while (true) {
        const auto product = static_cast<__uint128_t>(next()) * upperBound;
        if (static_cast<std::uint64_t>(product) >= rejectBelow)
            return static_cast<std::uint64_t>(product >> 64);
    }
}

std::int64_t RandomGenerator::integer(std::int64_t low, std::int64_t high)
{
    require(low <= high, "A random draw needs an ordered range");
    const std::uint64_t count = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + (count == 0 ? next() : next(count)));
}

double RandomGenerator::uniform(double low, double high)
{
    const std::uint64_t step = next(doubleSteps + 1);
    return step == doubleSteps ? high : low + (high - low) * (static_cast<double>(step) / doubleSteps);
}

double RandomGenerator::unit()
{
    return static_cast<double>(next(doubleSteps)) / doubleSteps;
}

}  // namespace vxm
