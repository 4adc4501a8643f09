#pragma once
// The leaderboard panel: the player among the made-up opponents, one row per entry with rank,
// name and score, prize boxes for the first ten and the player's row in red. Rebuilt (with new
// opponents) every time the panel starts.

#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"
#include "platform/template.h"

namespace qv {

class GameObject;
class ScoreManager;
class ScrollRect;
class Timer;
class UIImage;
class UIText;

class RowUI final : public Component {
public:
    Ref<UIText> rank;
    Ref<UIText> name;
    Ref<UIText> score;
};

// The prize box of one row and the prize panel it opens.
class CkeckPrize final : public Component {
public:
    Ref<UIImage> NormalBox;
    SpritePtr FirstPrize, SecondPrize, ThirdPrize, DefaultPrize;
    Ref<GameObject> Panel1, Panel2, Panel3, Panel4;

    void OpenPanel();
};

class ScoreUI final : public Component {
public:
    static inline const std::string savePrefix = "qvbubbles_";
    static const Color kOpponentColor;
    static const Color kPlayerColor;

    // Makes one row (with RowUI and, on its prize box, CkeckPrize) under the given parent.
    Template rowUI;
    Ref<GameObject> rowsParent;
    // The list's scroll view, which opens with the player's row in the middle.
    Ref<ScrollRect> scroll;
    std::shared_ptr<ScoreManager> scoreManager;
    SpritePtr FirstPrize, SecondPrize, ThirdPrize, DefaultPrize;
    Ref<GameObject> Panel1, Panel2, Panel3, Panel4;
    std::vector<std::string> Imena;
    Ref<Timer> Time;
    int LastLevel = 0;
    int PrviVrednost = 0;

    // What the row template shows now; each row is made with the look prepared for it.
    SpritePtr NormalBox;
    bool normalBoxActive = true;
    Color TextColor = kOpponentColor;

    static int GetLevelStars(int level);
    // A whole score shows without a fraction.
    static std::string ScoreText(float score);

    void OpenPanel();
    void OpenPanel2();
    const std::vector<Ref<RowUI>>& Rows() const { return rows_; }
    RowUI* PlayerRow() const { return playerRow_.Get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void PrepareRow(int rank, const std::string& entryName);
    void CreateRow(int rank, const std::string& entryName, float entryScore);

    void ShowPlayerRow();

    std::vector<Ref<RowUI>> rows_;
    Ref<RowUI> playerRow_;
};

}  // namespace qv
