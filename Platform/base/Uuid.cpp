#include "Platform/base/Uuid.h"

#include "Platform/base/Random.h"

#include <charconv>

namespace vxm {

Uuid Uuid::random()
{
    // Two generators, so that an identifier rests on 128 bits of the system's entropy.
    thread_local RandomGenerator first = RandomGenerator::seededBySystem();
    thread_local RandomGenerator second = RandomGenerator::seededBySystem();
    return {random(first).high, random(second).low};
}

Uuid Uuid::random(RandomGenerator& generator)
{
    constexpr std::uint64_t versionMask = 0xF000;
    constexpr std::uint64_t version = 0x4000;
    constexpr std::uint64_t variant = std::uint64_t{1} << 63;
    return {(generator.next() & ~versionMask) | version, generator.next() >> 2 | variant};
}

std::optional<Uuid> Uuid::parse(std::string_view text)
{
    constexpr std::string_view pattern = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    if (text.size() != pattern.size())
        return std::nullopt;

    Uuid id;
    for (std::size_t index = 0; index < pattern.size(); ++index) {
        if (pattern[index] == '-') {
            if (text[index] != '-')
                return std::nullopt;
            continue;
        }
        unsigned digit = 0;
        if (std::from_chars(&text[index], &text[index] + 1, digit, 16).ec != std::errc{})
            return std::nullopt;
        id.high = id.high << 4 | id.low >> 60;
        id.low = id.low << 4 | digit;
    }
    return id;
}

std::string Uuid::str() const
{
    return fmt::format("{:08X}-{:04X}-{:04X}-{:04X}-{:012X}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFFF, low >> 48,
                       low & 0xFFFF'FFFF'FFFF);
}

}  // namespace vxm
