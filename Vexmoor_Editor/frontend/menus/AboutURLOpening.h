#pragma once

#include <functional>
#include <string_view>

namespace vxm {

/// Opens the About screen's links.
class AboutURLOpening {
public:
    using Completion = std::function<void(bool didOpen)>;

    virtual ~AboutURLOpening() = default;

    /// Calls `completion` once, on the main thread.
    virtual void open(std::string_view url, Completion completion) = 0;
};

/// Opens nothing, and says so at once.
class InertAboutURLOpener final : public AboutURLOpening {
public:
    void open(std::string_view /*url*/, Completion completion) override { completion(false); }
};

}  // namespace vxm
