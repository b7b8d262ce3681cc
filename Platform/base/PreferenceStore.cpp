#include "Platform/base/PreferenceStore.h"

#include "Platform/base/Files.h"
#include "Platform/base/Log.h"
#include "Platform/base/Text.h"
#include "Platform/base/Utility.h"

#include <charconv>
#include <cstdlib>

namespace vxm {

namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, std::string>;

constexpr Log preferencesLog("Preferences");

std::optional<std::string> valueIn(const Values& values, const std::string& key)
{
    const std::string* value = lookup(values, key);
    return value ? std::optional(*value) : std::nullopt;
}

void assign(Values& values, const std::string& key, const std::optional<std::string>& value)
{
    if (value)
        values[key] = *value;
    else
        values.erase(key);
}

std::string escaped(std::string_view text)
{
    std::string result;
    for (const char byte : text) {
        if (byte == '%' || byte == '=' || byte == '\n')
            result += fmt::format("%{:02X}", static_cast<int>(byte));
        else
            result += byte;
    }
    return result;
}

std::string unescaped(std::string_view text)
{
    std::string result;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        result += isEscape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return result;
}

Values load(const fs::path& file)
{
    std::error_code ignored;
    if (!fs::exists(file, ignored))
        return {};
    Values values;
    const Bytes contents = readFile(file);
    for (const std::string_view line : text::split(contents.view(), '\n')) {
        if (const auto equals = line.find('='); equals != std::string_view::npos)
            values[unescaped(line.substr(0, equals))] = unescaped(line.substr(equals + 1));
    }
    return values;
}

}  // namespace

void PreferenceStore::set(const std::string& key, const std::string& value)
{
    store(key, value);
    changed.notify(key);
}

void PreferenceStore::remove(const std::string& key)
{
    store(key, std::nullopt);
    changed.notify(key);
}

std::optional<std::string> InMemoryPreferenceStore::value(const std::string& key) const
{
    return valueIn(values_, key);
}

void InMemoryPreferenceStore::store(const std::string& key, const std::optional<std::string>& value)
{
    assign(values_, key, value);
}

FilePreferenceStore::FilePreferenceStore(fs::path file) : file_(std::move(file))
{
    try {
        values_ = load(file_);
    } catch (const FileError& error) {
        preferencesLog.warning("{}", error.what());
    }
}

fs::path FilePreferenceStore::standardFile(std::string_view application)
{
    const char* configured = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const fs::path folder = configured && *configured ? fs::path(configured) : fs::path(home ? home : ".") / ".config";
    return folder / "vexmoor" / fmt::format("{}.conf", application);
}

std::optional<std::string> FilePreferenceStore::value(const std::string& key) const
{
    return valueIn(values_, key);
}

void FilePreferenceStore::store(const std::string& key, const std::optional<std::string>& value)
{
    // Read again, so that what another process has stored since is kept.
    const Values stored = load(file_);
    Values values = stored;
    assign(values, key, value);
    if (values != stored) {
        std::string contents;
        for (const auto& [storedKey, storedValue] : values)
            contents += fmt::format("{}={}\n", escaped(storedKey), escaped(storedValue));
        std::error_code ignored;  // Writing reports a folder that could not be made.
        fs::create_directories(file_.parent_path(), ignored);
        writeFileAtomically(file_, contents);
    }
    values_ = std::move(values);
}

}  // namespace vxm
