/*
 * Plays the part of a social network inside the game: a login request becomes a dialog, the
 * session is kept in PlayerPrefs, and profile queries are answered from the player's name. Init
 * restores a saved session; LogInWithReadPermissions opens one dialog at a time and queues its
 * callers in waiting_, and Finish gives them the outcome. Init, query and link answers go through
 * Later and run from Update, while login outcomes are called straight from Finish.
 */
#include "presentation/services/local_social_provider.h"

#include <cstdio>

#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "presentation/services/avatar_picture.h"
#include "presentation/services/local_login_dialog.h"

namespace qv {

namespace {

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

// Cuts the tidied name at its first space. "Ada" has none, so find gives npos, first takes the
// whole name and last becomes empty. Name is not read again after tidying, so it may be the same
// string as first or last.
void LocalSocialProvider::SplitName(const std::string& name, std::string& first, std::string& last) {
    const std::string tidy = TidyDisplayName(name);
    const auto space = tidy.find(' ');
    first = tidy.substr(0, space);
    last = space == std::string::npos ? std::string() : tidy.substr(space + 1);
}

// Names that tidy to the same text share an identity, and a changed name gets another one. The
// hash is padded to 16 hex digits, which with the terminator fill the 17 characters of hex.
std::string LocalSocialProvider::IdentityOf(const std::string& name) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx",
                  static_cast<unsigned long long>(NameHash(TidyDisplayName(name))));
    return std::string("local-") + hex;
}

void LocalSocialProvider::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) {
    initialized_ = true;
    // The session of the last run goes on, as a network's saved login does.
    const std::string saved = PlayerPrefs::GetString(settings.nameKey, "");
    // Both the session flag and a name are needed: after a logout the name is still saved but the
    // flag is 0, so the player starts logged out.
    if (PlayerPrefs::GetInt(settings.sessionKey, 0) > 0 && !saved.empty()) {
        loggedIn_ = true;
        name_ = saved;
    }
    onHideUnity_ = std::move(onHideUnity);
    if (onInitComplete) Later(std::move(onInitComplete));
}

// The permissions are ignored. A call made while the dialog is open only joins the queue, and an
// empty done still opens the dialog.
void LocalSocialProvider::LogInWithReadPermissions(const std::vector<std::string>&,
                                                   std::function<void(const SocialLoginResult&)> done) {
    if (done) waiting_.push_back(std::move(done));
    if (dialog_) return;
    // LogOut leaves name_ in place, so it is offered again; the saved name serves a run that began
    // logged out.
    const std::string suggested = name_.empty() ? PlayerPrefs::GetString(settings.nameKey, "") : name_;
    LocalLoginDialog& dialog = LocalLoginDialog::Open(GetRuntime(), suggested, settings.dialogSortingOrder);
    Ref<LocalSocialProvider> self(this);
    dialog.onFinished = [self](const std::string& name, bool cancelled) {
        if (self) self->Finish(name, cancelled);
    };
    dialog_ = Ref<LocalLoginDialog>(&dialog);
    if (onHideUnity_) onHideUnity_(false);
}

// A cancelled dialog leaves loggedIn_ and name_ as they were, so a player who was already logged
// in stays so.
void LocalSocialProvider::Finish(const std::string& name, bool cancelled) {
    // Cleared before the callers are told, so one that asks to log in again from its callback gets
    // a new dialog.
    dialog_ = Ref<LocalLoginDialog>();
    if (onHideUnity_) onHideUnity_(true);
    SocialLoginResult result;
    result.cancelled = cancelled;
    if (!cancelled) {
        loggedIn_ = true;
        name_ = name;
        PrefsBatch batch;
        PlayerPrefs::SetString(settings.nameKey, name_);
        PlayerPrefs::SetInt(settings.sessionKey, 1);
        result.accessToken = IdentityOf(name_) + "-session";
    }
    // The list is moved out first because a callback may log in again and push into waiting_,
    // which would upset a loop running over it.
    auto callers = std::move(waiting_);
    waiting_.clear();
    for (auto& done : callers) done(result);
}

// The name stays in memory and in the prefs as the next login's suggestion; the zero flag keeps
// Init from restoring the session.
void LocalSocialProvider::LogOut() {
    loggedIn_ = false;
    PlayerPrefs::SetInt(settings.sessionKey, 0);
}

// The answer is worked out at once from the present login state and only its delivery waits, so a
// LogOut before the next Update does not change it.
void LocalSocialProvider::GraphGet(const std::string& query,
                                   std::function<void(const SocialGraphResult&)> done) {
    SocialGraphResult answer;
    if (!loggedIn_) {
        answer.error = "not logged in";
    } else if (StartsWith(query, "/me/picture")) {
        // Tested before "/me", since a picture query starts with "/me" as well and would otherwise
        // get the name answer.
        answer.picture = PaintAvatarPicture(name_);
    } else if (StartsWith(query, "/me")) {
        SplitName(name_, answer.result["first_name"], answer.result["last_name"]);
        answer.result["id"] = IdentityOf(name_);
    } else {
        answer.error = "unknown query " + query;
    }
    if (done) Later([done, answer] { done(answer); });
}

void LocalSocialProvider::FetchDeferredAppLink(std::function<void(const std::string&)> done) {
    if (done) Later([done] { done(""); });
}

void LocalSocialProvider::GetAppLink(std::function<void(const std::string&)> done) {
    if (done) Later([done] { done("{\"url\":\"qvbubbles://open\"}"); });
}

void LocalSocialProvider::Later(std::function<void()> answer) {
    answers_.push_back(std::move(answer));
}

void LocalSocialProvider::Update() {
    // Most frames ask nothing (and a moved-from list would make itself a new block).
    if (answers_.empty()) return;
    // Only what was asked before this frame: an answer that asks again is answered next frame.
    auto now = std::move(answers_);
    answers_.clear();
    for (auto& answer : now) answer();
}

void LocalSocialProvider::OnDestroy() {
    if (LocalLoginDialog* d = dialog_.Get()) {
        // Unhooked before the dialog is destroyed, so that its going cannot call Finish on this
        // component.
        d->onFinished = nullptr;
        if (!GetRuntime().TearingDown()) GetRuntime().Destroy(&d->gameObject());
    }
    if (dialog_ && onHideUnity_) onHideUnity_(true);
}

}  // namespace qv
