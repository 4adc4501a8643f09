#pragma once
// The optional social login (one per program): logs the player in with read permissions, fetches
// their first and last name, identity and a square photo, and announces them through class-wide
// events that the scenes connect to their displays. Whether the player was logged in when the
// program last ran is stored. The player data itself lives only in memory.

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/sprite.h"

namespace qv {

class ISocialProvider;
struct SocialLoginResult;

class FBholder final : public Component {
public:
    static constexpr int kLoginTryCount = 10;
    static constexpr const char* kLastLoginedKey = "_fblastlogined_";

    static FBholder* Instance();

    // The network; set before the first frame. Without one nothing happens.
    ISocialProvider* sdk = nullptr;

    bool debug = true;
    std::string playerID;
    std::string playerFirstName;
    std::string playerLastName;
    SpritePtr playerPhoto;
    std::vector<std::string> permissions = {"public_profile", "email", "user_friends"};
    int loginTryCount = kLoginTryCount;
    int getPlayerInfoTryCount = 10;

    // The class-wide events of the current runtime (they outlive its scenes).
    // (logged in, error text)
    static Event<bool, const std::string&>& LoginEvent();
    // (logged in, first name, last name)
    static Event<bool, const std::string&, const std::string&>& LoadTextEvent();
    // (logged in, photo)
    static Event<bool, SpritePtr>& LoadPhotoEvent();
    static Event<>& LogoutEvent();
    // Drops every subscriber of the current runtime's events (tests).
    static void ClearEvents();

    // Stored as 1/0; reading it on a fresh store writes 0 first.
    static bool LastSessionLogined();
    static void SetLastSessionLogined(bool logined);
    static bool IsLogined();

    void Initialize();
    void FBlogin();
    void FBlogOut(std::function<void()> done = nullptr);
    void LoadAllFBData();
    // Logs the player of the last run in again when the network still holds the session.
    void RestoreLastSession();
    void GetPlayerTextInfo(std::function<void()> done);
    void GetPlayerPhoto(std::function<void()> done);
    void GetAppLink();

protected:
    void Awake() override;
    void Start() override;

private:
    template <class... A>
    void DebugLog(const A&... parts) const;
    void AuthCallback(const SocialLoginResult& result);
    void TextInfoAttempt(std::function<void()> done);
    void PhotoAttempt(std::function<void()> done);
    Routine WaitForLogout(std::function<void()> done);

    bool duplicate_ = false;
};

}  // namespace qv
