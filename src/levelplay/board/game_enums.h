#pragma once
// The board's enumerations and the fixed drawing layers of level play.

namespace qv {

enum class GameMode : int { Play = 0, Edit = 1 };
enum class GameState : int { Shooting = 0, DisableTouch = 1 };
enum class GameResult : int { None = 0, Win = 1, PreLoose = 2, Loose = 3 };

const char* ToString(GameResult r);

// Render layers of the board: a higher number draws on top.
struct SortingOrder {
    static constexpr int Base = 1;
    static constexpr int Under = 4;
    static constexpr int BombAnim = 7;
    static constexpr int Main = 10;
    static constexpr int MainOver = 11;
    static constexpr int Over = 13;
    static constexpr int TargetSelector = 17;
    static constexpr int ShootBall = 36;
    static constexpr int MainToFront = 37;
    static constexpr int OverToFront = 38;
    static constexpr int Booster = 39;
    static constexpr int BombExplode = 41;
    static constexpr int MainExplode = 43;
    static constexpr int ProtectorExplode = 44;
    static constexpr int BoosterExplode = 45;
    static constexpr int ShootLine = 46;
};

}  // namespace qv
