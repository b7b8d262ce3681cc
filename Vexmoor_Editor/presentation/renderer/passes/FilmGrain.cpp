#include "Vexmoor_Editor/presentation/renderer/passes/FilmGrain.h"

#include "Platform/base/Random.h"

#include <vector>

namespace vxm {
namespace {

constexpr std::size_t sliceSize = std::size_t{filmGrainSide} * filmGrainSide;
constexpr std::uint64_t tileSeed = 0x084160217307451E - 0x9E3779B97F4A7C15;
constexpr std::uint64_t shuffleSeed = 0xD736644767FBC909;

/// Each value is followed by its mirror image, so that the grain neither lightens nor darkens.
std::vector<std::uint8_t> makeTile()
{
    constexpr unsigned drawsPerValue = 6;
    RandomGenerator random(tileSeed);
    std::vector<std::uint8_t> tile;
    while (tile.size() < sliceSize) {
        unsigned sum = drawsPerValue / 2;
        for (unsigned draw = 0; draw < drawsPerValue; ++draw)
            sum += static_cast<std::uint8_t>(random.next());
        tile.push_back(static_cast<std::uint8_t>(sum / drawsPerValue));
        tile.push_back(static_cast<std::uint8_t>(255 - tile.back()));
    }
    return tile;
}

std::uint64_t unbiasedRemainder(RandomGenerator& random, std::uint64_t bound)
{
    std::uint64_t value = random.next();
    while (value < bound && value < -bound % bound)  // the first test spares nearly every division
        value = random.next();
    return value % bound;
}

std::vector<std::uint8_t> makeSlices()
{
    RandomGenerator random(shuffleSeed);
    std::vector<std::uint8_t> tile = makeTile();
    std::vector<std::uint8_t> slices;
    slices.reserve(sliceSize * filmGrainSliceCount);
    for (int slice = 0; slice < filmGrainSliceCount; ++slice) {
        for (std::size_t index = sliceSize - 1; index > 0; --index)
            std::swap(tile[index], tile[unbiasedRemainder(random, index + 1)]);
        slices.insert(slices.end(), tile.begin(), tile.end());
    }
    return slices;
}

}  // namespace

std::span<const std::uint8_t> filmGrainSlice(int index)
{
    static const std::vector<std::uint8_t> slices = makeSlices();
    return std::span(slices).subspan(static_cast<std::size_t>(index) * sliceSize, sliceSize);
}

}  // namespace vxm
