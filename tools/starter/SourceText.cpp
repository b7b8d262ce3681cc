#include "tools/starter/SourceText.h"

#include "Platform/base/EmbeddedFiles.h"
#include "Platform/base/Text.h"
#include "Platform/base/Utility.h"

#include <fmt/format.h>

namespace vxm {
EmbeddedFiles starterSources();
}

namespace vxm::starter {
namespace {

const std::string_view* lineStartingWith(const Section& section, std::string_view key)
{
    const std::string prefix = fmt::format("{} ", key);
    return findFirst(section.lines, [&](std::string_view line) { return line.starts_with(prefix); });
}

}  // namespace

SourceError::SourceError(std::string_view problem, std::string_view culprit)
    : Error(fmt::format("{}: {}", problem, culprit))
{
}

std::string_view Section::setting(std::string_view key) const
{
    const std::string_view* line = lineStartingWith(*this, key);
    if (!line)
        throw SourceError(fmt::format("Missing setting in [{}]", name), key);
    return line->substr(key.size() + 1);
}

bool Section::hasSetting(std::string_view key) const
{
    return lineStartingWith(*this, key) != nullptr;
}

SourceText::SourceText(std::string_view text)
{
    for (const std::string_view line : text::split(text, '\n')) {
        if (line.starts_with('[') && line.ends_with(']')) {
            sections_.push_back({.name = line.substr(1, line.size() - 2), .body = {line.end(), line.end()}});
            continue;
        }
        if (text::isBlank(line) || line.starts_with("//"))
            continue;
        if (sections_.empty())
            throw SourceError("Text before the first section", line);
        Section& section = sections_.back();
        section.lines.push_back(line);
        section.body = {section.body.begin(), line.end()};
    }
}

const Section* SourceText::find(std::string_view name) const
{
    return findFirst(sections_, [&](const Section& section) { return section.name == name; });
}

const Section& SourceText::at(std::string_view name) const
{
    if (const Section* section = find(name))
        return *section;
    throw SourceError("Missing section", name);
}

std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> pieces = text::split(text, ' ');
    std::erase(pieces, "");
    return pieces;
}

double number(std::string_view word)
{
    if (const auto value = text::parseDouble(word))
        return *value;
    throw SourceError("Not a number", word);
}

Int integer(std::string_view word)
{
    if (const auto value = text::parseInt(word))
        return *value;
    throw SourceError("Not a whole number", word);
}

std::string_view sourceFile(std::string_view path)
{
    return starterSources().at(path);
}

std::vector<std::string_view> sourceFiles(std::string_view prefix)
{
    std::vector<std::string_view> texts;
    for (const EmbeddedFile& file : starterSources().files) {
        if (file.name.starts_with(prefix))
            texts.push_back(file.contents);
    }
    return texts;
}

}  // namespace vxm::starter
