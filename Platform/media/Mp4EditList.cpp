#include "Platform/media/Mp4EditList.h"

#include <algorithm>
#include <string_view>

namespace vxm {
namespace {

/// Reads the big-endian fields and nested boxes of an MP4 box. Past the end everything reads as zero or empty.
class Box {
public:
    explicit Box(std::span<const std::uint8_t> contents = {}) : unread_(contents) {}

    bool atEnd() const { return unread_.empty(); }
    void skip(std::size_t byteCount) { take(byteCount); }

    std::uint64_t number(std::size_t byteCount)
    {
        std::uint64_t value = 0;
        for (const std::uint8_t byte : take(byteCount))
            value = value << 8 | byte;
        return value;
    }

    /// Reads the version and flags that open a box, and returns how many bytes each of its times takes.
    std::size_t timeWidth() { return number(4) >> 24 == 1 ? 8 : 4; }

    /// The field after the creation and modification times: a movie header's time scale, a track header's ID.
    std::uint64_t fieldAfterDates()
    {
        skip(2 * timeWidth());
        return number(4);
    }

    /// Moves past the next child of this type and returns its contents.
    Box next(std::string_view type)
    {
        constexpr std::uint64_t runsToEnd = 0;
        constexpr std::uint64_t hasLongSize = 1;
        while (!atEnd()) {
            const std::size_t available = unread_.size();
            std::uint64_t size = number(4);
            const bool found = std::ranges::equal(take(4), type);
            if (size == hasLongSize)
                size = number(8);
            else if (size == runsToEnd)
                size = available;
            const std::size_t headerSize = available - unread_.size();
            const Box child(take(size >= headerSize ? size - headerSize : unread_.size()));
            if (found)
                return child;
        }
        return Box();
    }

    Box child(std::string_view type) const { return Box(*this).next(type); }

private:
    std::span<const std::uint8_t> take(std::uint64_t byteCount)
    {
        const auto taken = unread_.first(std::min<std::uint64_t>(byteCount, unread_.size()));
        unread_ = unread_.subspan(taken.size());
        return taken;
    }

    std::span<const std::uint8_t> unread_;
};

std::optional<Mp4Edit> firstMediaEdit(Box list, std::int64_t movieTimeScale)
{
    const std::size_t width = list.timeWidth();
    const std::uint64_t signBit = std::uint64_t{1} << (8 * width - 1);
    for (std::uint64_t remaining = list.number(4); remaining > 0 && !list.atEnd(); --remaining) {
        const std::uint64_t duration = list.number(width);
        const std::uint64_t start = list.number(width);
        list.skip(4);  // the rate
        // A negative start marks a pause before the media.
        if (start < signBit)
            return Mp4Edit{static_cast<std::int64_t>(start), static_cast<std::int64_t>(duration), movieTimeScale};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Mp4Edit> findMp4Edit(std::span<const std::uint8_t> file, std::uint32_t trackID)
{
    Box movie = Box(file).child("moov");
    const auto timeScale = static_cast<std::int64_t>(movie.child("mvhd").fieldAfterDates());
    while (timeScale > 0 && !movie.atEnd()) {
        const Box track = movie.next("trak");
        if (track.child("tkhd").fieldAfterDates() == trackID)
            return firstMediaEdit(track.child("edts").child("elst"), timeScale);
    }
    return std::nullopt;
}

}  // namespace vxm
