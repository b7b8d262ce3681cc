#include "VXMMapCore/validation/ManagerMessage.h"

#include "Platform/base/Text.h"

namespace vxm::MapTriggerValidation {

namespace {

using Characters = std::vector<std::string_view>;

/// The characters from one line break to the next, as positions in the display text.
struct RawLine {
    std::size_t begin;
    std::size_t end;
};

bool isWhitespace(std::string_view character)
{
    return text::isWhitespace(text::scalars(character).front());
}

std::vector<RawLine> rawLines(const Characters& characters)
{
    std::vector<RawLine> lines;
    std::size_t begin = 0;
    for (std::size_t position = 0; position < characters.size(); ++position) {
        if (text::isLineBreak(text::scalars(characters[position]).front())) {
            lines.push_back({begin, position});
            begin = position + 1;
        }
    }
    lines.push_back({begin, characters.size()});
    return lines;
}

std::optional<std::size_t> lastWhitespace(const Characters& characters, std::size_t begin, std::size_t end)
{
    for (std::size_t position = end; position > begin; --position) {
        if (isWhitespace(characters[position - 1]))
            return position - 1;
    }
    return std::nullopt;
}

ManagerMessageLine makeLine(const Characters& characters, std::size_t begin, std::size_t end)
{
    ManagerMessageLine line{.startOffset = begin};
    for (std::size_t position = begin; position < end; ++position)
        line.text += characters[position];
    return line;
}

void wrap(const Characters& characters, RawLine rest, std::size_t lineLength, std::vector<ManagerMessageLine>& lines)
{
    while (rest.end - rest.begin > lineLength) {
        const auto space = lastWhitespace(characters, rest.begin, rest.begin + lineLength);
        const std::size_t end = space.value_or(rest.begin + lineLength);
        lines.push_back(makeLine(characters, rest.begin, end));
        rest.begin = end;
        while (space && rest.begin < rest.end && isWhitespace(characters[rest.begin]))
            ++rest.begin;
    }
    lines.push_back(makeLine(characters, rest.begin, rest.end));
}

}  // namespace

std::string displayText(std::string_view body)
{
    return fmt::format("{} {}", managerPrefix, body);
}

std::vector<ManagerMessageLine> managerMessageLines(std::string_view body)
{
    const std::string display = displayText(body);
    const Characters characters = text::characters(display);
    const std::vector<RawLine> raw = rawLines(characters);

    std::size_t lineLength = minimumManagerMessageLineLength;
    for (const RawLine line : raw)
        lineLength = std::clamp(line.end - line.begin, lineLength, maximumManagerMessageLineLength);

    std::vector<ManagerMessageLine> lines;
    for (const RawLine line : raw)
        wrap(characters, line, lineLength, lines);
    return lines;
}

MapTriggerValidationIssues validateManagerMessage(std::string_view body)
{
    using Kind = MapTriggerValidationIssue::Kind;
    const std::string trimmed = text::trimmed(body);
    if (trimmed.empty())
        return {{.kind = Kind::blankManagerMessage}};
    if (text::folded(trimmed).starts_with(text::folded(managerPrefix)))
        return {{.kind = Kind::managerMessageIncludesPrefix}};
    if (managerMessageLines(body).size() > maximumManagerMessageLineCount)
        return {{.kind = Kind::managerMessageTooLong, .maximumLineCount = maximumManagerMessageLineCount}};
    return {};
}

}  // namespace vxm::MapTriggerValidation
