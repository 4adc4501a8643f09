/*
 * Builds the login button and the player badge and keeps them in step with FBholder. Each builder
 * creates the UI elements and adds a view component holding Refs to the parts it redraws. The
 * views' common base subscribes to the login, text, photo and logout events, and each of these
 * leads to Refresh, which reads the current state from FBholder and not from the event's
 * arguments. Taps go the other way, into FBlogin or FBlogOut.
 */
#include "presentation/services/login_widgets.h"

#include <string>

#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/services/fb_holder.h"
#include "presentation/windows/window_templates.h"

namespace qv {

namespace {

// Chooses at the moment of the tap, so one handler serves both captions of the button. Without a
// holder the tap does nothing.
void LoginOrLogout() {
    FBholder* holder = FBholder::Instance();
    if (!holder) return;
    if (FBholder::IsLogined()) {
        holder->FBlogOut();
    } else {
        holder->FBlogin();
    }
}

// Unsubscribes from the class-wide login events when its object goes.
class LoginEventsWatcher : public Component {
protected:
    // The events belong to the class and not to this widget, so each handler tests its Ref before
    // calling Refresh. The tokens are kept because OnDestroy needs them to take out exactly these
    // handlers.
    void Subscribe() {
        Ref<LoginEventsWatcher> self(this);
        loginToken_ = FBholder::LoginEvent().Add([self](bool, const std::string&) {
            if (self) self->Refresh();
        });
        textToken_ = FBholder::LoadTextEvent().Add([self](bool, const std::string&, const std::string&) {
            if (self) self->Refresh();
        });
        photoToken_ = FBholder::LoadPhotoEvent().Add([self](bool, SpritePtr) {
            if (self) self->Refresh();
        });
        logoutToken_ = FBholder::LogoutEvent().Add([self] {
            if (self) self->Refresh();
        });
    }
    void Start() override {
        Subscribe();
        // Events raised before the subscription have been missed, so the first drawing takes what
        // FBholder already knows.
        Refresh();
    }
    void OnDestroy() override {
        FBholder::LoginEvent().Remove(loginToken_);
        FBholder::LoadTextEvent().Remove(textToken_);
        FBholder::LoadPhotoEvent().Remove(photoToken_);
        FBholder::LogoutEvent().Remove(logoutToken_);
    }
    virtual void Refresh() = 0;

private:
    EventToken loginToken_ = 0, textToken_ = 0, photoToken_ = 0, logoutToken_ = 0;
};

class LoginButtonView final : public LoginEventsWatcher {
public:
    Ref<UIText> label;

protected:
    void Refresh() override {
        if (UIText* t = label.Get()) t->text = FBholder::IsLogined() ? "Log out" : "Log in";
    }
};

const Color kFrameGold = Color::Hex(0xffd84a);

class PlayerBadgeView final : public LoginEventsWatcher {
public:
    Ref<UIImage> frame;
    Ref<UIImage> picture;
    Ref<UIText> name;

protected:
    // The name has three states: "Log in" when logged out, "..." when logged in but the first name
    // has not come yet, then the first name itself. The holder is read only where logined is true,
    // which already implies that it exists.
    void Refresh() override {
        FBholder* holder = FBholder::Instance();
        const bool logined = holder && FBholder::IsLogined();
        if (UIText* t = name.Get()) {
            std::string shown = logined ? holder->playerFirstName : std::string();
            t->text = logined ? (shown.empty() ? "..." : shown) : "Log in";
        }
        // Logged out (or before the photo has come): the game's own player picture.
        SpritePtr photo = logined ? holder->playerPhoto : nullptr;
        if (UIImage* p = picture.Get()) p->sprite = photo ? photo : LookupSprite("avatar_default");
        // The gold frame is the square photo's; the round stand-in goes without. Clear rather than
        // off: the frame is also what takes the tap.
        if (UIImage* f = frame.Get()) f->color = photo ? kFrameGold : Color{0.0f, 0.0f, 0.0f, 0.0f};
    }
};

}  // namespace

// Returns nullptr without a parent. The caption given here stands until the view's first Refresh;
// if the button has no "Label" child it still works, but its caption no longer follows the login.
Button* AddLoginButton(const LoginButtonContext& context) {
    if (!context.parent) return nullptr;
    GameObject& parent = *context.parent;
    Button* button = WindowParts::AddButton(parent, "LoginButton", "Log in", "button_blue", {}, context.size);
    RectTransform* rect = button->gameObject().GetComponent<RectTransform>();
    rect->Anchor(context.anchor, context.size, context.position);
    auto* view = button->gameObject().AddComponent<LoginButtonView>();
    if (GameObject* label = button->gameObject().FindChild("Label"))
        view->label = Ref<UIText>(label->GetComponent<UIText>());
    button->onClick.Add(LoginOrLogout);
    return button;
}

// Returns the badge's root object, or nullptr without a parent. The ring, the button and the view
// sit on the root itself, while the picture and the name are its children.
GameObject* AddPlayerBadge(const PlayerBadgeContext& context) {
    if (!context.parent) return nullptr;
    Runtime& rt = context.parent->GetRuntime();
    const float d = context.diameter;
    RectTransform& badge = CreateUIElement(rt, "PlayerBadge", *context.parent, {d, d});
    // The context measures inwards from the corner, so both offsets change sign: {40, 200} becomes
    // {-40, -200}, left of and below the top-right corner.
    badge.Anchor({1.0f, 1.0f}, {d, d}, {-context.fromTopRight.x, -context.fromTopRight.y});
    GameObject& root = badge.gameObject();

    UIImage* ring = root.AddComponent<UIImage>();
    ring->color = kFrameGold;
    // Eight units smaller than the badge, which leaves a rim of 4 on each side for the frame: 56
    // inside 64.
    UIImage* picture = WindowParts::AddImage(root, "Avatar", "", {}, {d - 8.0f, d - 8.0f});
    // Lets the tap through to the ring behind, which shares its object with the button.
    picture->raycastTarget = false;
    // The name ends at the badge's right edge and stays in the strip beside the road: a long one
    // shrinks, then ends in an ellipsis.
    const float kNameWidth = context.nameWidth;
    // With a diameter of 64 and a width of 84, x is 32 - 42 = -10, so the text spans -52 to 32 and
    // its right edge meets the badge's. Its centre is at y = -48, so its 30 units of height begin
    // just below the picture.
    UIText* name =
        WindowParts::AddText(root, "Name", "", 22.0f, {d * 0.5f - kNameWidth * 0.5f, -d * 0.5f - 16.0f},
                             {kNameWidth, 30.0f}, true);
    name->wrap = false;
    name->minFontSize = 13.0f;
    name->alignment = TextAnchor::MiddleRight;

    // Tapping the badge while logged out opens the login; logged in, it does nothing.
    Button* button = root.AddComponent<Button>();
    button->onClick.Add([] {
        if (FBholder* holder = FBholder::Instance(); holder && !FBholder::IsLogined()) holder->FBlogin();
    });
    auto* view = root.AddComponent<PlayerBadgeView>();
    view->frame = Ref<UIImage>(ring);
    view->picture = Ref<UIImage>(picture);
    view->name = Ref<UIText>(name);
    return &root;
}

}  // namespace qv
