#pragma once

#include "Platform/base/Signal.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace vxm {

/// Small texts kept by key. For use on the main thread.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::optional<std::string> value(const std::string& key) const = 0;

    /// These throw `Error` when the change cannot be stored, and then change nothing.
    void set(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    /// Reports the key of each change made through this object.
    Signal<const std::string&> changed;

private:
    /// No value removes the key.
    virtual void store(const std::string& key, const std::optional<std::string>& value) = 0;
};

/// Preferences that last as long as the object.
class InMemoryPreferenceStore final : public PreferenceStore {
public:
    std::optional<std::string> value(const std::string& key) const override;

private:
    void store(const std::string& key, const std::optional<std::string>& value) override;

    std::map<std::string, std::string> values_;
};

/// Preferences in a settings file, one `key=value` to a line. A missing or unreadable file is empty.
class FilePreferenceStore final : public PreferenceStore {
public:
    explicit FilePreferenceStore(std::filesystem::path file);

    /// Where this user's settings for `application` are kept.
    static std::filesystem::path standardFile(std::string_view application);

    std::optional<std::string> value(const std::string& key) const override;

private:
    void store(const std::string& key, const std::optional<std::string>& value) override;

    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
};

}  // namespace vxm
