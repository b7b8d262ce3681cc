#include "Vexmoor_Editor/editor/widgets/core/ViewPreferences.h"

#include "Platform/base/Error.h"
#include "Platform/base/Log.h"
#include "Platform/base/Text.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"

namespace vxm::ui {

ViewPreferences::ViewPreferences(PreferenceStore& store)
    : store_(store), subscription_(store.changed.observe([this](const std::string& key) {
          unstored_.erase(key);
          settleAllWindows();
      }))
{
}

Binding<bool> ViewPreferences::flag(const std::string& key, bool fallback)
{
    return {[=, this] {
                const auto stored = read(key);
                return stored == "true" || (stored != "false" && fallback);
            },
            [=, this](bool value) { write(key, value ? "true" : "false"); }};
}

Binding<double> ViewPreferences::number(const std::string& key, double fallback)
{
    return {[=, this] {
                const auto stored = text::parseDouble(read(key).value_or(""));
                return stored && std::isfinite(*stored) ? *stored : fallback;
            },
            [=, this](double value) { write(key, fmt::format("{}", value)); }};
}

Binding<std::string> ViewPreferences::text(const std::string& key, const std::string& fallback)
{
    return {[=, this] { return read(key).value_or(fallback); },
            [=, this](const std::string& value) { write(key, value); }};
}

std::optional<std::string> ViewPreferences::read(const std::string& key) const
{
    const auto unstored = unstored_.find(key);
    return unstored != unstored_.end() ? unstored->second : store_.value(key);
}

void ViewPreferences::write(const std::string& key, const std::string& value)
{
    if (read(key) == value)
        return;
    try {
        const bool wasUnstored = unstored_.erase(key) > 0;
        store_.set(key, value);
        if (wasUnstored)
            settleAllWindows();
    } catch (const Error& error) {
        Log("editor").warning("The preference {} could not be stored: {}", key, error.what());
        unstored_[key] = value;
        settleAllWindows();
    }
}

}  // namespace vxm::ui
