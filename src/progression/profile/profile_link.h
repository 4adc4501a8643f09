#pragma once
// Subscriptions of one component to the profile's events, removed again when the component goes,
// but only while that profile still exists (it may leave the scene first).

#include <functional>
#include <vector>

#include "platform/event.h"
#include "platform/object_ref.h"
#include "progression/profile/match_player.h"

namespace qv {

class ProfileLink final {
public:
    ProfileLink() = default;
    ProfileLink(const ProfileLink&) = delete;
    ProfileLink& operator=(const ProfileLink&) = delete;
    ~ProfileLink() { Disconnect(); }

    MatchPlayer* Profile() const { return profile_.Get(); }
    bool Connected() const { return static_cast<bool>(profile_); }

    // Binds to the profile whose events the following Add calls name.
    void Bind(MatchPlayer* profile) {
        Disconnect();
        profile_ = profile;
    }

    template <class... A>
    void Add(Event<A...>& ev, typename Event<A...>::Handler handler) {
        const EventToken token = ev.Add(std::move(handler));
        removers_.push_back([&ev, token] { ev.Remove(token); });
    }

    void Disconnect() {
        if (profile_)
            for (auto& remove : removers_) remove();
        removers_.clear();
        profile_.Reset();
    }

private:
    Ref<MatchPlayer> profile_;
    std::vector<std::function<void()>> removers_;
};

}  // namespace qv
