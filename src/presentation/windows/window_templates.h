#pragma once
// The game's windows built in code: a dimmer over the
// whole screen (it takes the pointer, so nothing beneath can be pressed), a rounded panel with a
// title, texts and clear buttons. Each function returns a template whose name is the description
// the window is found by.

#include <memory>
#include <string>

#include "platform/math.h"
#include "platform/template.h"

namespace qv {

class Button;
class GameObject;
class GuiFader_v2;
class RectTransform;
class UIImage;
class UIText;
struct LevelWindowContext;

namespace WindowDescriptions {
inline constexpr const char* kMessage = "message";
inline constexpr const char* kMission = "mission";
inline constexpr const char* kVictory = "victory";
inline constexpr const char* kFailed = "failed";
inline constexpr const char* kAlmost = "almost";
inline constexpr const char* kShopLife = "ShopLife";
inline constexpr const char* kLifeShop = "lifeshop";
}  // namespace WindowDescriptions

struct AlmostOfferSettings {
    int coins = 200;
    int moves = 5;
    // Offer a rewarded video beside the coins.
    bool withVideo = true;
    std::string adName = "RV_5_Moves";
};

Template MessageWindowTemplate();
Template MissionWindowTemplate(std::shared_ptr<LevelWindowContext> context);
Template VictoryWindowTemplate(std::shared_ptr<LevelWindowContext> context);
Template LossWindowTemplate(std::shared_ptr<LevelWindowContext> context);
Template AlmostWindowTemplate(std::shared_ptr<LevelWindowContext> context, AlmostOfferSettings settings = {});
Template ShopLifeWindowTemplate(std::shared_ptr<LevelWindowContext> context);
// Lives for coins or a video; messages (the scene's window controller) says why a purchase failed.
Template LifeShopWindowTemplate(std::shared_ptr<LevelWindowContext> context, class IMessageBox* messages);

// --- the pieces every window is made of ---
namespace WindowParts {

struct Frame {
    GameObject* root = nullptr;
    RectTransform* dim = nullptr;
    RectTransform* panel = nullptr;
    GuiFader_v2* fader = nullptr;
    UIText* title = nullptr;
};

// The root (filling the screen) under parent, its dimmer and a panel of this size with a title.
Frame BuildFrame(GameObject* parent, const std::string& name, Vector2 panelSize, const std::string& title);
// The same without the fader, standing from its first frame (fader stays null): for a window over a
// paused game, whose clock every window animation runs on.
Frame BuildStandingFrame(GameObject* parent, const std::string& name, Vector2 panelSize,
                         const std::string& title);
UIText* AddText(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                Vector2 position, Vector2 size, bool bold = false, Color color = Color::White());
// A picture button with a bold label; sprite "button", "button_blue" or "button_red".
Button* AddButton(GameObject& parent, const std::string& name, const std::string& label,
                  const std::string& sprite, Vector2 position, Vector2 size = {200, 72});
UIImage* AddImage(GameObject& parent, const std::string& name, const std::string& sprite, Vector2 position,
                  Vector2 size, Color color = Color::White());

}  // namespace WindowParts

}  // namespace qv
