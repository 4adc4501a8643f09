#include "shooting/boosters/booster_setup.h"

#include <utility>

#include "levelplay/board/board_services.h"
#include "levelplay/board/game_enums.h"
#include "levelplay/data/game_objects_set.h"
#include "levelplay/objects/score_label.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/sprite_renderer.h"
#include "platform/text_renderer.h"
#include "shooting/boosters/booster.h"
#include "shooting/boosters/booster_at_level.h"
#include "shooting/boosters/booster_ball.h"
#include "shooting/boosters/lesson_gifts.h"
#include "shooting/character/charge_gauge_fill.h"
#include "shooting/character/game_character.h"
#include "shooting/launcher/bubbles_shooter.h"

namespace qv {

namespace {

// Where the character stands beside the launcher, and its gauge inside its frame.
constexpr Vector3 kCharacterOffset{1.35f, -0.15f, 0.0f};
constexpr float kCharacterSize = 0.9f;
constexpr float kGaugeWidth = 0.16f;
constexpr float kGaugeHeight = 0.7f;
constexpr Vector3 kGaugeOffset{0.55f, 0.0f, 0.0f};
constexpr Vector3 kHandOffset{-0.35f, 0.25f, 0.0f};
constexpr Vector3 kLabelOffset{-0.08f, -0.6f, 0.0f};
constexpr float kLabelHeight = 0.18f;
const Color kGaugeTrack{0.05f, 0.07f, 0.16f, 0.75f};
const Color kCaptionColor = Color::Hex(0xFFD27A);

// Keeps the scene's subscriptions on the program-wide boosters and drops them with the scene.
class BoosterSceneLink final : public Component {
public:
    struct Link {
        Booster* booster;
        int id;  // kept apart: the booster may already be gone, so it is never asked
        EventToken activate;
        EventToken deactivate;
    };
    std::vector<Link> links;

protected:
    void OnDestroy() override {
        for (const Link& l : links) {
            if (Booster::Find(l.id) != l.booster) continue;
            l.booster->ActivateEvent.Remove(l.activate);
            l.booster->DeActivateEvent.Remove(l.deactivate);
        }
        links.clear();
        // A booster loaded when the level is left is not spent by the next level's first shot.
        Booster::ForgetActive();
        Booster::CreateWindow() = nullptr;
    }
};

Booster* FindByName(const std::vector<Booster*>& boosters, const std::string& name,
                    const std::string& behaviour) {
    for (Booster* b : boosters)
        if (b->Kind().name == name) return b;
    for (Booster* b : boosters)
        if (b->Kind().ballTemplate == behaviour) return b;
    return nullptr;
}

std::vector<int> ShootableIds(const GameObjectsSet* catalog) {
    std::vector<int> ids;
    if (!catalog) return ids;
    for (const MainObjectKind& k : catalog->mainObjects)
        if (k.CanUseAsShootBubbles()) ids.push_back(k.id);
    return ids;
}

SpriteRenderer* AddPicture(GameObject& g, const std::string& picture, Vector2 size, int order) {
    auto* sr = g.AddComponent<SpriteRenderer>();
    sr->sprite = LookupSprite(picture);
    sr->size = size;
    sr->sortingOrder = order;
    return sr;
}

GameCharacter* MakeCharacter(Runtime& rt, BubblesShooter& shooter, const CharacterSettings& s,
                             const GameObjectsSet* catalog, IWinController* winController) {
    GameObject& g = rt.CreateObject(s.name, &shooter.gameObject());
    g.SetLocalPosition(kCharacterOffset);
    AddPicture(g, s.picture, {kCharacterSize, kCharacterSize}, SortingOrder::ShootBall);

    GameObject& empty = rt.CreateObject("ballEmptyPosition", &g);
    empty.SetLocalPosition(kGaugeOffset + Vector3{0.0f, -kGaugeHeight, 0.0f});
    GameObject& full = rt.CreateObject("ballFullPosition", &g);
    full.SetLocalPosition(kGaugeOffset);
    GameObject& mask = rt.CreateObject("ballMask", &g);
    mask.SetLocalPosition(empty.LocalPosition());
    GameObject& hand = rt.CreateObject("ballEmptyTransform", &g);
    hand.SetLocalPosition(kHandOffset);
    // The gauge: a dark track the height of a full charge, and a fill rising from its bottom as
    // far as the mask has slid, so no charge shows an empty gauge.
    GameObject& track = rt.CreateObject("ChargeGauge", &g);
    track.SetLocalPosition(kGaugeOffset);
    AddPicture(track, "character_gauge", {kGaugeWidth, kGaugeHeight}, SortingOrder::ShootBall)->color =
        kGaugeTrack;
    GameObject& fillObject = rt.CreateObject("ChargeGaugeFill", &g);
    fillObject.SetLocalPosition(kGaugeOffset);
    auto* gauge = g.AddComponent<ChargeGaugeFill>();
    gauge->mask = &mask;
    gauge->emptyPosition = &empty;
    gauge->fullPosition = &full;
    gauge->fill =
        AddPicture(fillObject, "character_gauge", {kGaugeWidth, kGaugeHeight}, SortingOrder::ShootBall + 1);
    gauge->width = kGaugeWidth;
    gauge->height = kGaugeHeight;
    gauge->bottom = kGaugeOffset.y - kGaugeHeight * 0.5f;
    GameObject& labelObject = rt.CreateObject("ChargeLabel", &g);
    labelObject.SetLocalPosition(kLabelOffset);
    auto* label = labelObject.AddComponent<TextRenderer>();
    label->text = s.ballName;
    label->fontSize = kLabelHeight;
    label->bold = true;
    label->shadow = true;
    label->sortingOrder = SortingOrder::ShootBall + 1;

    auto* c = g.AddComponent<GameCharacter>();
    c->guiImage = s.picture;
    c->ballMask = &mask;
    c->ballEmptyTransform = &hand;
    c->ballEmptyPosition = &empty;
    c->ballFullPosition = &full;
    c->availableLevel = s.availableLevel;
    c->winController = winController;
    auto ball = std::make_shared<CharacterBall>();
    ball->forceBallIDs = s.forceBallIDs.empty() ? ShootableIds(catalog) : s.forceBallIDs;
    ball->FullForce = s.FullForce;
    ball->ballTemplate = BoosterBall::MakeTemplate(s.ballBehaviour, s.ballPicture, s.ballRadius);
    c->characterBall = std::move(ball);

    Ref<BubblesShooter> launcher(&shooter);
    const std::string ballName = s.ballName;
    c->CharacterBallActivateEvent.Add([launcher, ballName](GameCharacter* who, CharacterBall* b,
                                                           GameObject* tBall) {
        if (!launcher || !who || !b) return;
        // The special ball arrives with its name, so the player knows what the next shot does.
        if (!ballName.empty())
            ScoreLabel::CreateCaption(
                ballName + "!", launcher->gameObject().Position() + Vector3{0.0f, 0.9f, 0.0f}, kCaptionColor);
        // The character ball takes the slot of a loaded booster ball: that booster is handed back
        // unspent, or the character's shot would spend it.
        if (Booster* active = Booster::ActiveBooster()) active->DeActivateBooster();
        launcher->CharacterBallActivateEventHandler(
            {b->ballTemplate, tBall, who->ballFlyDelay, who->ballFlyTime, who->flyEase});
    });
    return c;
}

}  // namespace

BoostersAndCharacter InstallBoostersAndCharacter(Runtime& rt, BubblesShooter* shooter,
                                                 const BoostersSetupConfig& config) {
    BoostersAndCharacter out;
    if (!shooter) return out;
    GameObjectsSet* catalog = config.catalog;
    std::vector<Booster*> boosters = catalog ? Booster::FromCatalog(*catalog) : std::vector<Booster*>{};

    auto* link = shooter->gameObject().AddComponent<BoosterSceneLink>();
    Ref<BubblesShooter> launcher(shooter);
    for (Booster* b : boosters) {
        const EventToken a = b->ActivateEvent.Add([launcher](Booster* active) {
            if (launcher && active) launcher->BoosterActivateEventHandler(active->ballTemplate);
        });
        const EventToken d = b->DeActivateEvent.Add([launcher] {
            if (launcher) launcher->BoosterDeActivateEventHandler();
        });
        link->links.push_back({b, b->ID(), a, d});
    }
    shooter->ShootEvent.Add([launcher] {
        // A booster shot where its area holds nothing collects nothing: it goes back unspent.
        if (launcher && !launcher->ShotTakesEffect()) {
            if (Booster* active = Booster::ActiveBooster()) active->DeActivateBooster();
            return;
        }
        Booster::ApplyToGridBS();
    });
    shooter->DeActivateActiveBooster = [] {
        if (Booster* active = Booster::ActiveBooster()) active->DeActivateBooster();
    };
    if (IPopups* popups = config.popups)
        Booster::CreateWindow() = [popups](const Template& window) { popups->CreateWindow(window); };

    auto* gifts = shooter->gameObject().AddComponent<BoosterAtLevel>();
    gifts->Rainbow = FindByName(boosters, "Rainbow", "RainbowBallFunc");
    gifts->Line = FindByName(boosters, "Line", "BoosterFuncLineburst");
    gifts->Armagedon = FindByName(boosters, "Armageddon", "BoosterFuncArmageddon");
    // The later boosters each arrive free on a lesson level of their own.
    shooter->gameObject().AddComponent<LessonGifts>()->boosters = boosters;

    for (const CharacterSettings& s : config.characters)
        out.characters.push_back(MakeCharacter(rt, *shooter, s, catalog, config.winController));
    // One character stands by the launcher: the first this level offers. The mission window may
    // swap it for another one the level offers.
    bool standing = false;
    for (GameCharacter* c : out.characters) {
        const bool stands = !standing && c->Available();
        c->Activate(stands);
        standing |= stands;
    }
    return out;
}

bool ActivateBoosterById(int id) {
    Booster* b = Booster::Find(id);
    if (!b) return false;
    b->BoosterActivateOrShop(Template{});
    return b->IsActive();
}

}  // namespace qv
