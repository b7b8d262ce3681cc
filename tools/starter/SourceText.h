#pragma once

#include "Platform/base/Error.h"
#include "Platform/base/Numbers.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vxm::starter {

/// A mistake in one of the campaign's source texts.
class SourceError : public Error {
public:
    SourceError(std::string_view problem, std::string_view culprit);
};

/// The lines under one "[name]" heading.
struct Section {
    std::string_view name;

    /// Without comments and blank lines.
    std::vector<std::string_view> lines;

    /// Everything up to the next heading, as it was written.
    std::string_view body;

    /// What follows `key` on the line that starts with it. Throws `SourceError` when there is none.
    std::string_view setting(std::string_view key) const;
    bool hasSetting(std::string_view key) const;
};

/// A text made of "[name]" sections, in which a line that starts with "//" is a comment. It refers to the text.
class SourceText {
public:
    explicit SourceText(std::string_view text);

    const std::vector<Section>& sections() const { return sections_; }

    /// Null when there is no such section.
    const Section* find(std::string_view name) const;

    /// Throws `SourceError` when there is no such section.
    const Section& at(std::string_view name) const;

private:
    std::vector<Section> sections_;
};

/// The pieces between spaces.
std::vector<std::string_view> words(std::string_view text);

// Both throw `SourceError`.
double number(std::string_view word);
Int integer(std::string_view word);

/// What `word` stands for in `table`. Throws `SourceError`, which calls it a `kind`.
template <class Value>
const Value& named(const std::map<std::string_view, Value>& table, std::string_view word, const std::string& kind)
{
    const auto found = table.find(word);
    if (found == table.end())
        throw SourceError("Unknown " + kind, word);
    return found->second;
}

/// The compiled-in text of a file in the campaign folder, such as "sound/music.txt".
std::string_view sourceFile(std::string_view path);

/// The texts of the files whose paths start with `prefix`, in the order that the build lists them.
std::vector<std::string_view> sourceFiles(std::string_view prefix);

}  // namespace vxm::starter
