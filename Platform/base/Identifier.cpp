#include "Platform/base/Identifier.h"

#include "Platform/base/Text.h"

#include <array>
#include <mutex>
#include <unordered_map>

namespace vxm {

#if defined(__clang__)
// clang 16 cannot run libstdc++ 12's string constructor at compile time; made first of all static objects instead.
__attribute__((init_priority(101))) const Identifier::Entry Identifier::emptyEntry{{}, &emptyEntry, 0};
#else
constinit const Identifier::Entry Identifier::emptyEntry{{}, &emptyEntry, 0};
#endif

Identifier::Identifier(std::string_view text)
{
    if (text.empty())
        return;
    // A manifest names the same few IDs over and over; remembering them per thread avoids the table's lock.
    thread_local std::array<const Entry*, 512> recent{};
    const Entry*& slot = recent[std::hash<std::string_view>{}(text) % recent.size()];
    if (!slot || slot->text != text)
        slot = intern(text);
    entry_ = slot;
}

const Identifier::Entry* Identifier::intern(std::string_view text)
{
    static std::recursive_mutex mutex;
    // Never destroyed: identifiers in other static objects outlive this function's statics.
    static auto& table = *new std::unordered_map<std::string_view, const Entry*>;

    const std::scoped_lock lock(mutex);
    if (const auto found = table.find(text); found != table.end())
        return found->second;

    const std::string composed = text::composed(text);
    auto* entry = new Entry{std::string(text), nullptr, std::hash<std::string>{}(composed)};
    entry->composed = composed == text ? entry : intern(composed);
    table.emplace(entry->text, entry);
    return entry;
}

}  // namespace vxm
