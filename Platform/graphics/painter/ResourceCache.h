#pragma once

#include <memory>
#include <unordered_map>

namespace vxm::painter {

/// Keeps what the device holds for a shared, immutable source for as long as that source lives.
template <class Source, class Resource>
class ResourceCache {
public:
    /// Makes the resource from the source the first time. The reference holds while the source lives.
    const Resource& get(const std::shared_ptr<const Source>& source)
    {
        auto found = entries_.find(source.get());
        if (found != entries_.end() && found->second.source.expired()) {
            entries_.erase(found);  // its address has been reused
            found = entries_.end();
        }
        if (found == entries_.end())
            found = entries_.emplace(source.get(), Entry{source, Resource(*source)}).first;
        return found->second.resource;
    }

    void releaseUnused()
    {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Source> source;
        Resource resource;
    };

    std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace vxm::painter
