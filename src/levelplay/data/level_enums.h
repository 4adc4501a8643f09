#pragma once
// Enumerations that travel with the level data.

namespace qv {

// How a bubble takes part in same-colour groups.
enum class Match : int {
    ById = 0,           // matches bubbles with the same id
    NotMatch = 1,       // never matches
    BlockAnyMatch = 2,  // a shot settling next to it matches nothing but this bubble
};

// Kept for the data format; a level's kind follows from its mission, nothing reads this.
enum class LevelType : int { LoopTopRowLevel = 0, TimeLevel = 1, AnchorLevel = 2, FishLevel = 3 };

// Which colours the launcher draws new bubbles from on a level (its GetShootBubbleMode).
enum class NewBubbleColours : int {
    FromBoardAtStart = 0,  // the colours on the board when the level started
    FromCurrentBoard = 1,  // the colours on the board when the bubble is made
};

// Construction-tool setting stored with the level list.
enum class EditorMode : int { None = 0, TestLevel = 1, EditLevel = 2 };

const char* ToString(Match m);

}  // namespace qv
