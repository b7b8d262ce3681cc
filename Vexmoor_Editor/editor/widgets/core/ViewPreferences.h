#pragma once

#include "Platform/base/PreferenceStore.h"
#include "Vexmoor_Editor/editor/widgets/core/Binding.h"

namespace vxm::ui {

/// Typed bindings into the preferences that all windows share; a change settles every window.
/// An unreadable value reads as its default, and one that cannot be stored is logged and kept until the program ends.
/// It must outlive its bindings.
class ViewPreferences {
public:
    explicit ViewPreferences(PreferenceStore& store);
    ViewPreferences(const ViewPreferences&) = delete;
    ViewPreferences& operator=(const ViewPreferences&) = delete;

    Binding<bool> flag(const std::string& key, bool fallback);
    Binding<double> number(const std::string& key, double fallback);
    Binding<std::string> text(const std::string& key, const std::string& fallback = {});

private:
    std::optional<std::string> read(const std::string& key) const;
    void write(const std::string& key, const std::string& value);

    PreferenceStore& store_;
    std::map<std::string, std::string> unstored_;
    Subscription subscription_;
};

}  // namespace vxm::ui
