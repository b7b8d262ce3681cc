#pragma once

#include "Platform/base/Error.h"
#include "Platform/base/Log.h"
#include "Platform/base/PreferenceStore.h"

// What the two stored preferences share. Private to this library.

namespace vxm::stored {

inline constexpr Log log("Preferences");

/// The default value when none is stored or it cannot be read.
template <class Value>
Value load(const PreferenceStore& store, const std::string& key)
{
    try {
        if (const auto json = store.value(key))
            return Value::decode(*json);
    } catch (const Error& error) {
        log.warning("Ignoring {}: {}", key, error.what());
    }
    return {};
}

/// A setting that cannot be stored still holds for this run.
inline void save(PreferenceStore& store, const std::string& key, const std::string& json)
{
    try {
        store.set(key, json);
    } catch (const Error& error) {
        log.warning("Could not store {}: {}", key, error.what());
    }
}

}  // namespace vxm::stored
