#pragma once

#include "Vexmoor_Editor/presentation/contract/RenderQuality.h"

#include <functional>

namespace vxm {

class PreferenceStore;

/// What the view and the settings panel read of the render quality.
class RenderQualityPreferencesProviding {
public:
    virtual ~RenderQualityPreferencesProviding() = default;

    virtual RenderQualityConfiguration current() const = 0;
    virtual const std::vector<GeometryResolution>& availableGeometryResolutions() const = 0;
    /// Falls back to the nearest coarser resolution when the current one is not available at the new scale.
    virtual void updateDisplayScale(int displayScale) = 0;
    virtual void removeChangeHandler() = 0;
};

/// Steps each setting through its choices, without wrapping. The results say whether anything changed.
class RenderQualityPreferencesEditing : public RenderQualityPreferencesProviding {
public:
    virtual bool decreaseGeometryResolution() = 0;
    virtual bool increaseGeometryResolution() = 0;
    virtual bool decreaseCoreBloomResolution() = 0;
    virtual bool increaseCoreBloomResolution() = 0;
    virtual bool decreaseWideBloomResolution() = 0;
    virtual bool increaseWideBloomResolution() = 0;
};

/// A render quality that lasts as long as the object.
class InMemoryRenderQualityPreferencesController : public RenderQualityPreferencesEditing {
public:
    using ChangeHandler = std::function<void(const RenderQualityConfiguration&)>;

    /// The configuration must be among the choices at that scale.
    InMemoryRenderQualityPreferencesController(const RenderQualityConfiguration& configuration, int displayScale);

    /// There can be only one at a time.
    void setChangeHandler(ChangeHandler handler);

    RenderQualityConfiguration current() const override { return current_; }
    const std::vector<GeometryResolution>& availableGeometryResolutions() const override { return available_; }
    void updateDisplayScale(int displayScale) override;
    void removeChangeHandler() override { changeHandler_ = nullptr; }

    bool decreaseGeometryResolution() override { return stepGeometry(-1); }
    bool increaseGeometryResolution() override { return stepGeometry(1); }
    bool decreaseCoreBloomResolution() override { return stepCoreBloom(-1); }
    bool increaseCoreBloomResolution() override { return stepCoreBloom(1); }
    bool decreaseWideBloomResolution() override { return stepWideBloom(-1); }
    bool increaseWideBloomResolution() override { return stepWideBloom(1); }

private:
    /// Runs on every change, before the change handler.
    virtual void store(const RenderQualityConfiguration&) {}

    bool stepGeometry(int step);
    bool stepCoreBloom(int step);
    bool stepWideBloom(int step);
    bool apply(const RenderQualityConfiguration& configuration);

    ChangeHandler changeHandler_;
    RenderQualityConfiguration current_;
    std::vector<GeometryResolution> available_;
};

/// A render quality that is also kept in the user's preferences. An unusable stored one gives way to the default.
class RenderQualityPreferencesController final : public InMemoryRenderQualityPreferencesController {
public:
    static constexpr const char* key = "gameplay-render-configuration-v2";

    RenderQualityPreferencesController(PreferenceStore& defaults, int displayScale);

private:
    void store(const RenderQualityConfiguration& configuration) override;

    PreferenceStore& defaults_;
};

}  // namespace vxm
