#pragma once
// Our own social network, for a game that runs offline. Logging in opens a dialog in the game that
// asks for a display name (typed on the keyboard) and can be cancelled; while it is open the game
// is covered. The profile answers give the name split into first and last name, an identity made
// from the name, and an avatar painted from it. Answers arrive in a later frame, as from a server.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/social.h"

namespace qv {

class LocalLoginDialog;

struct LocalSocialSettings {
    // Where the last name typed is remembered, so the next login offers it.
    std::string nameKey = "localsocial_name";
    // Whether the player is logged in, kept like a network keeps its session between runs.
    std::string sessionKey = "localsocial_session";
    int dialogSortingOrder = 950;
    bool networkReachable = true;
};

class LocalSocialProvider final : public Component, public ISocialProvider {
public:
    LocalSocialSettings settings;

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) override;
    void ActivateApp() override {}
    bool IsNetworkReachable() const override { return settings.networkReachable; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> done) override;
    bool IsLoggedIn() const override { return loggedIn_; }
    void LogOut() override;
    void GraphGet(const std::string& query, std::function<void(const SocialGraphResult&)> done) override;
    void FetchDeferredAppLink(std::function<void(const std::string&)> done) override;
    void GetAppLink(std::function<void(const std::string&)> done) override;

    // The open login dialog, or nullptr.
    LocalLoginDialog* Dialog() const { return dialog_.Get(); }
    const std::string& PlayerName() const { return name_; }
    // "Ada Lovelace King" -> first "Ada", last "Lovelace King".
    static void SplitName(const std::string& name, std::string& first, std::string& last);
    static std::string IdentityOf(const std::string& name);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Finish(const std::string& name, bool cancelled);
    void Later(std::function<void()> answer);

    bool initialized_ = false;
    bool loggedIn_ = false;
    std::string name_;
    std::function<void(bool)> onHideUnity_;
    Ref<LocalLoginDialog> dialog_;
    // Everyone who asked while the dialog was open hears its outcome.
    std::vector<std::function<void(const SocialLoginResult&)>> waiting_;
    std::deque<std::function<void()>> answers_;
};

}  // namespace qv
