#pragma once

#include "Platform/base/Fatal.h"
#include "Platform/base/Uuid.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace vxm {

enum class EnemyArrivalReservationState { arriving, terminallyCancelled };

/// The enemies that one trigger has called and that are not live yet.
template <class Member>
struct EnemyArrivalReservationGroup {
    Uuid triggerID;
    std::vector<Member> members;
    EnemyArrivalReservationState state = EnemyArrivalReservationState::arriving;
    /// From 0 up to exactly 1, when the group is ready.
    double activeElapsedTime = 0;

    bool operator==(const EnemyArrivalReservationGroup&) const = default;
};

/// The members of a group that has arrived.
template <class Member>
struct EnemyArrivalActivation {
    Uuid triggerID;
    std::vector<Member> members;

    bool operator==(const EnemyArrivalActivation&) const = default;
};

/// Keeps account of the groups of enemies that are beaming in, through one attempt at a level.
template <class Member>
class EnemyArrivalReservations {
public:
    using Group = EnemyArrivalReservationGroup<Member>;

    /// In seconds of active time.
    static constexpr double arrivalDuration = 1.0;

    /// In order of registration.
    const std::vector<Group>& groups() const { return groups_; }
    bool isTerminallyCancelled() const { return isTerminallyCancelled_; }

    /// Cancelled members count too.
    Int outstandingMemberCount() const
    {
        Int count = 0;
        for (const Group& group : groups_)
            count += std::ssize(group.members);
        return count;
    }

    /// A trigger registers once in an attempt. Returns the number of members.
    Int registerGroup(const Uuid& trigger, std::vector<Member> members)
    {
        if (isTerminallyCancelled_)
            fatal(fmt::format("Enemy arrival trigger '{}' registered after terminal cancellation", trigger));
        if (members.empty())
            fatal(fmt::format("Enemy arrival trigger '{}' cannot register an empty group", trigger));
        if (!registeredTriggerIDs_.insert(trigger).second)
            fatal(fmt::format("Enemy arrival trigger '{}' registered more than once during an attempt", trigger));
        groups_.push_back({.triggerID = trigger, .members = std::move(members)});
        return std::ssize(groups_.back().members);
    }

    /// Returns the triggers whose groups have just become ready, in order of registration.
    std::vector<Uuid> advance(double activeElapsedTime)
    {
        if (!std::isfinite(activeElapsedTime) || activeElapsedTime < 0)
            fatal(fmt::format("Enemy arrival reservations received invalid active elapsed time {}", activeElapsedTime));
        std::vector<Uuid> ready;
        for (Group& group : groups_) {
            if (isTerminallyCancelled_ || isReady(group))
                continue;
            if (arrivalDuration - group.activeElapsedTime - readinessTolerance <= activeElapsedTime) {
                group.activeElapsedTime = arrivalDuration;
                ready.push_back(group.triggerID);
            } else {
                group.activeElapsedTime += activeElapsedTime;
            }
        }
        return ready;
    }

    /// Takes out a group that is ready.
    EnemyArrivalActivation<Member> activate(const Uuid& trigger)
    {
        if (!registeredTriggerIDs_.contains(trigger))
            fatal(fmt::format("Unknown enemy arrival trigger '{}' cannot activate", trigger));
        const auto group = std::ranges::find(groups_, trigger, &Group::triggerID);
        if (group == groups_.end())
            fatal(fmt::format("Enemy arrival trigger '{}' activated more than once", trigger));
        if (isTerminallyCancelled_)
            fatal(fmt::format("Terminally cancelled enemy arrival trigger '{}' cannot activate", trigger));
        if (!isReady(*group))
            fatal(fmt::format("Enemy arrival trigger '{}' activated before its group was ready", trigger));
        EnemyArrivalActivation<Member> activation{trigger, std::move(group->members)};
        groups_.erase(group);
        return activation;
    }

    /// Ends all arrivals for good, keeping the groups. Returns their triggers in order of registration.
    std::vector<Uuid> cancelTerminally()
    {
        require(!isTerminallyCancelled_, "Enemy arrival reservations were terminally cancelled more than once");
        isTerminallyCancelled_ = true;
        std::vector<Uuid> triggers;
        for (Group& group : groups_) {
            group.state = EnemyArrivalReservationState::terminallyCancelled;
            triggers.push_back(group.triggerID);
        }
        return triggers;
    }

    void reset() { *this = {}; }

private:
    static constexpr double readinessTolerance = 1e-9;

    static bool isReady(const Group& group) { return group.activeElapsedTime == arrivalDuration; }

    std::set<Uuid> registeredTriggerIDs_;
    std::vector<Group> groups_;
    bool isTerminallyCancelled_ = false;
};

}  // namespace vxm
