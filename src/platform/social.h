#pragma once
// The social network as the game's login holder drives it: initialisation, login with read
// permissions, graph queries for the player's data and picture, app links. Answers arrive through
// the callbacks on the frame-loop thread. An access token is a secret: never log it.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sprite.h"

namespace qv {

struct SocialLoginResult {
    bool cancelled = false;
    std::string error;  // empty when none
    std::string accessToken;
};

struct SocialGraphResult {
    std::string error;  // empty when none
    std::map<std::string, std::string> result;
    SpritePtr picture;  // picture queries only; null when none came
};

class ISocialProvider {
public:
    virtual ~ISocialProvider() = default;
    virtual bool IsInitialized() const = 0;
    // onHideUnity(false) when the network's own screens cover the game, (true) when they are gone.
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onHideUnity) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsNetworkReachable() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const SocialLoginResult&)> done) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;
    virtual void GraphGet(const std::string& query, std::function<void(const SocialGraphResult&)> done) = 0;
    // The answer as the network renders it; empty when there is none.
    virtual void FetchDeferredAppLink(std::function<void(const std::string& rawResult)> done) = 0;
    virtual void GetAppLink(std::function<void(const std::string& rawResult)> done) = 0;
};

}  // namespace qv
