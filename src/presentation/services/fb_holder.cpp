/*
 * Logs the player in and out through a social network, loads the name and picture, and tells the
 * game through events kept per runtime. Start initializes sdk and restores a stored session; a
 * login by hand goes from FBlogin to AuthCallback. Both ways then call LoadAllFBData, which asks
 * for the text before the photo, because the photo step needs playerID. Steps hand control on by
 * calling the function they are given, and those that use the component hold a Ref and stop once
 * it is gone.
 */
#include "presentation/services/fb_holder.h"

#include <memory>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "platform/social.h"
#include "platform/time_state.h"
#include "toolkit/tween/tween_seq.h"

namespace qv {

namespace {

constexpr const char* kTextQuery = "/me?fields=first_name,last_name,id,email";
constexpr const char* kPhotoQuery = "/me/picture?type=square&height=128&width=128";

// The class-wide events, kept per runtime.
struct LoginEvents {
    // Whether the player is logged in, and the error text.
    Event<bool, const std::string&> login;
    // Whether the player is logged in, then first and last name, which are empty if no attempt got
    // them.
    Event<bool, const std::string&, const std::string&> loadText;
    // The picture is null if no attempt got one.
    Event<bool, SpritePtr> loadPhoto;
    Event<> logout;
};
// The static event getters all come here, so listeners can subscribe before any FBholder exists.
LoginEvents& Events() {
    return CurrentState<LoginEvents>();
}
}  // namespace

Event<bool, const std::string&>& FBholder::LoginEvent() {
    return Events().login;
}
Event<bool, const std::string&, const std::string&>& FBholder::LoadTextEvent() {
    return Events().loadText;
}
Event<bool, SpritePtr>& FBholder::LoadPhotoEvent() {
    return Events().loadPhoto;
}
Event<>& FBholder::LogoutEvent() {
    return Events().logout;
}

FBholder* FBholder::Instance() {
    return CurrentService<FBholder>();
}

// Removes the listeners of everyone, not just those the caller added.
void FBholder::ClearEvents() {
    LoginEvent().Clear();
    LoadTextEvent().Clear();
    LoadPhotoEvent().Clear();
    LogoutEvent().Clear();
}

template <class... A>
void FBholder::DebugLog(const A&... parts) const {
    // The arguments are evaluated by the caller even when debug is off.
    if (debug) Log::Debug(parts...);
}

// Unlike RestoreLastSession, this stores 0 when the key is missing, so asking creates the flag.
bool FBholder::LastSessionLogined() {
    if (!PlayerPrefs::HasKey(kLastLoginedKey)) PlayerPrefs::SetInt(kLastLoginedKey, 0);
    return PlayerPrefs::GetInt(kLastLoginedKey, 0) > 0;
}

void FBholder::SetLastSessionLogined(bool logined) {
    PlayerPrefs::SetInt(kLastLoginedKey, logined ? 1 : 0);
}

// Asks the network for the live session of the current service, not the stored flag; without a
// service or a network the answer is false.
bool FBholder::IsLogined() {
    FBholder* holder = Instance();
    return holder && holder->sdk && holder->sdk->IsLoggedIn();
}

void FBholder::Awake() {
    if (!GetRuntime().Services().Claim(this)) {
        // Keeps Start from initializing the network for an object that is being destroyed.
        duplicate_ = true;
        GetRuntime().Destroy(&gameObject());
        return;
    }
}

void FBholder::Start() {
    // The network is given after the component is made, so it starts here rather than in Awake.
    if (!duplicate_) Initialize();
}

void FBholder::Initialize() {
    DebugLog("FB Initialize");
    if (!sdk) return;
    // A network that is already up needs no Init, so the steps its callback would take run at
    // once.
    if (sdk->IsInitialized()) {
        sdk->ActivateApp();
        RestoreLastSession();
        return;
    }
    Ref<FBholder> self(this);
    sdk->Init(
        [self] {
            if (!self || !self->sdk) return;
            if (self->sdk->IsInitialized()) {
                self->DebugLog("Facebook SDK is initialized");
                self->sdk->ActivateApp();
                self->RestoreLastSession();
            } else {
                self->DebugLog("Failed to Initialize Facebook SDK");
            }
        },
        // Everything that runs on game time stands still while the network's screens cover the game.
        [](bool isGameShown) { Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); });
}

// A player logged in when the program last ran is logged in again: the name and picture load and
// every badge hears of it. A session the network no longer holds clears the stored flag.
void FBholder::RestoreLastSession() {
    // Read without storing the default: a fresh store keeps no flag until a login is tried.
    if (PlayerPrefs::GetInt(kLastLoginedKey, 0) <= 0) return;
    if (!IsLogined()) {
        SetLastSessionLogined(false);
        return;
    }
    DebugLog("Facebook user logged in from the last session");
    LoadAllFBData();
    // Does not wait for the queries just started, so listeners should take the name from
    // LoadTextEvent and the picture from LoadPhotoEvent.
    LoginEvent()(true, "");
}

// ---------------------------------------------------------------- login

void FBholder::FBlogin() {
    DebugLog("Try facebook login");
    if (!sdk) return;
    if (!sdk->IsNetworkReachable()) {
        DebugLog("Error. Check internet connection!");
        return;
    }
    Ref<FBholder> self(this);
    sdk->LogInWithReadPermissions(permissions, [self](const SocialLoginResult& result) {
        if (self) self->AuthCallback(result);
    });
}

// The live session decides whether the login worked; the result only supplies the cancelled flag
// and the error text.
void FBholder::AuthCallback(const SocialLoginResult& result) {
    if (IsLogined()) {
        // The attempts below skip their query while playerID or playerPhoto is set, so without
        // this a second account would keep the first one's name and picture.
        playerID.clear();
        playerFirstName.clear();
        playerLastName.clear();
        playerPhoto.reset();
        // The access token is a secret and never written anywhere.
        DebugLog("Facebook user logged in");
        SetLastSessionLogined(true);
        LoadAllFBData();
    } else {
        DebugLog("facebook is not logged in, loginTryCount : ", loginTryCount);
        if (!result.error.empty()) DebugLog(result.error);
        // A player who cancelled is not asked again.
        if (result.cancelled) {
            DebugLog("Login cancelled");
        } else if (loginTryCount > 0) {
            // Counted down before the new login, which may answer during the call. Starting from
            // 2, the first two failures each lead to another try, and the third restores the full
            // count for the next login by hand.
            --loginTryCount;
            FBlogin();
        } else {
            loginTryCount = kLoginTryCount;
        }
    }
    LoginEvent()(IsLogined(), result.error);
}

// ---------------------------------------------------------------- player data

void FBholder::LoadAllFBData() {
    TweenSeq seq;
    Ref<FBholder> self(this);
    seq.Add([self](std::function<void()> done) {
        // If the component is gone, done is not called and the remaining steps do not run.
        if (self) self->GetPlayerTextInfo(done);
    });
    seq.Add([self](std::function<void()> done) {
        if (self) self->GetPlayerPhoto(done);
    });
    seq.Add([](std::function<void()> done) { done(); });
    seq.Start();
}

void FBholder::GetPlayerTextInfo(std::function<void()> done) {
    TweenSeq seq;
    Ref<FBholder> self(this);
    // Each attempt is its own step. With three attempts and success on the second, the third finds
    // playerID set and passes straight on.
    for (int i = 0; i < getPlayerInfoTryCount; ++i) {
        seq.Add([self](std::function<void()> next) {
            if (self) self->TextInfoAttempt(next);
        });
    }
    // Runs whether or not an attempt succeeded, so LoadTextEvent is raised once per load and the
    // photo step gets its turn.
    seq.Add([self, done](std::function<void()> next) {
        if (self) LoadTextEvent()(IsLogined(), self->playerFirstName, self->playerLastName);
        if (done) done();
        next();
    });
    seq.Start();
}

// Here done must be callable, while GetPlayerTextInfo accepts an empty one.
void FBholder::TextInfoAttempt(std::function<void()> done) {
    // playerID marks success, so an answer that lacks the id leads to another query even if it
    // brought a name.
    if (!playerID.empty() || !sdk) {
        done();
        return;
    }
    DebugLog("Try to get player text info...");
    Ref<FBholder> self(this);
    sdk->GraphGet(kTextQuery, [self, done](const SocialGraphResult& answer) {
        if (!self) return;
        if (answer.error.empty()) {
            // A key missing from the answer leaves the field as it was.
            auto take = [&](const char* key, std::string& into) {
                auto it = answer.result.find(key);
                if (it != answer.result.end()) into = it->second;
            };
            take("first_name", self->playerFirstName);
            take("last_name", self->playerLastName);
            take("id", self->playerID);
            self->DebugLog("Player text info received. PlayerName: ", self->playerFirstName, " ",
                           self->playerLastName, " ; playerID: ", self->playerID);
        } else {
            self->DebugLog(answer.error);
        }
        // Called after an error too, since that is what starts the next attempt.
        done();
    });
}

void FBholder::GetPlayerPhoto(std::function<void()> done) {
    // Without an id there is nobody to fetch a picture for: the step ends at once and
    // LoadPhotoEvent is not raised.
    if (playerID.empty()) {
        if (done) done();
        return;
    }
    TweenSeq seq;
    Ref<FBholder> self(this);
    for (int i = 0; i < getPlayerInfoTryCount; ++i) {
        seq.Add([self](std::function<void()> next) {
            if (self) self->PhotoAttempt(next);
        });
    }
    seq.Add([self, done](std::function<void()> next) {
        if (self) LoadPhotoEvent()(IsLogined(), self->playerPhoto);
        if (done) done();
        next();
    });
    seq.Start();
}

void FBholder::PhotoAttempt(std::function<void()> done) {
    if (playerPhoto || !sdk) {
        done();
        return;
    }
    DebugLog("Try to get player photo...");
    Ref<FBholder> self(this);
    sdk->GraphGet(kPhotoQuery, [self, done](const SocialGraphResult& answer) {
        if (!self) return;
        // The picture itself decides, not the error text; without one, playerPhoto stays empty and
        // the next attempt asks again.
        if (answer.picture) {
            self->DebugLog("Player photo received..");
            // The whole picture, pivot in the middle.
            auto photo = std::make_shared<Sprite>(*answer.picture);
            // Set on a copy, so the sprite held by the answer keeps its own pivot.
            photo->pivot = {0.5f, 0.5f};
            self->playerPhoto = std::move(photo);
        } else {
            self->DebugLog("NO player photo, new query: ....");
        }
        done();
    });
}

// ---------------------------------------------------------------- logout, app link

void FBholder::FBlogOut(std::function<void()> done) {
    if (sdk) sdk->LogOut();
    // Cleared at once rather than after the wait, so a program closed in between does not restore
    // the session next time.
    SetLastSessionLogined(false);
    StartRoutine(WaitForLogout(std::move(done)));
}

// Looks once per frame until the network has ended the session, so LogoutEvent and done come only
// when IsLogined is already false.
Routine FBholder::WaitForLogout(std::function<void()> done) {
    while (IsLogined()) co_await NextFrame{};
    DebugLog("IsLogined: ", IsLogined() ? "True" : "False");
    LogoutEvent()();
    if (done) done();
}

// The link is only written to the debug log; nothing is stored or opened.
void FBholder::GetAppLink() {
    if (!sdk) return;
    Ref<FBholder> self(this);
    // A desktop game asks for the app link, not the deferred one of a fresh phone install.
    sdk->GetAppLink([self](const std::string& raw) {
        if (self) self->DebugLog(raw.empty() ? std::string("Null Response\n") : raw);
    });
}

}  // namespace qv
