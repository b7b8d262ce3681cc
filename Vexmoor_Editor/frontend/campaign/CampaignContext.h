#pragma once

#include "Vexmoor_Editor/frontend/campaign/CampaignSceneFactory.h"

namespace vxm {

/// What a host gives to a flow or a session: where to show screens, what to make them from, and whom to tell.
struct CampaignContext {
    /// Must outlive every call that presents a screen.
    std::weak_ptr<ScenePresenting> presenter{};
    std::shared_ptr<CampaignSceneFactory> scenes{};
    /// Null for the application's own campaign.
    PreparedCampaignPtr campaign{};
    GameServices services{};
    /// Optional. Told of a level that was won by ramming every enemy.
    std::function<void()> dodezuroZizidudaHandler{};
    /// Optional. Told what gameplay logs as errors.
    std::function<void(const std::string&)> gameplayDiagnosticHandler{};

    /// Prepares the application's own campaign unless one was given. Throws `Error`.
    void prepareCampaign();
    CampaignSceneFactory::Materials materials() const { return {*campaign, services}; }
};

/// A callback to a member that does nothing once its owner is gone, and keeps the owner alive while it runs.
template <class Owner, class... Args>
std::function<void(Args...)> weakCallback(Owner* owner, void (Owner::*member)(Args...))
{
    return [weak = owner->weak_from_this(), member](Args... args) {
        if (const auto strong = weak.lock())
            std::invoke(member, strong, args...);
    };
}

}  // namespace vxm
