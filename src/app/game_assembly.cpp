#include "app/game_assembly.h"

#include <algorithm>

#include "levelplay/board/game_events.h"
#include "levelplay/data/game_construct_set.h"
#include "levelplay/data/level_loader.h"
#include "platform/content_dir.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "progression/profile/match_player.h"
#include "progression/profile/profile_keys.h"
#include "scenes/game_scenes.h"

namespace qv {

namespace {

// The level to open: the one asked for, else the one after the highest passed level.
int StartLevelIndex(int askedNumber, int levelCount) {
    if (askedNumber > 0) return std::min(askedNumber, levelCount) - 1;
    int top = std::clamp(PlayerPrefs::GetInt(ProfileKeys::kTopPassedLevel, -1), -1, levelCount - 2);
    return top + 1;
}

}  // namespace

LoadResult<std::shared_ptr<GameConstructSet>> LoadShippedLevels() {
    using Result = LoadResult<std::shared_ptr<GameConstructSet>>;
    std::string content = DefaultContentDir();
    if (content.empty())
        return Result::Fail("no content folder with catalog.json found (set QVBUBBLES_CONTENT_DIR)");
    auto catalog = LoadCatalogFile(content + "/catalog.json");
    if (!catalog) return Result::Fail(catalog.error());
    auto list = LoadLevelListFile(content + "/levels.json", catalog.value());
    if (!list) return Result::Fail(list.error());
    return Result::Ok(list.value());
}

GameAssembly::GameAssembly(Runtime& rt, std::shared_ptr<GameConstructSet> levels,
                           const GameAssemblyOptions& options) {
    // Outside services: advertising, social login, analytics (before any scene, which use them).
    services_ = std::make_unique<SessionServices>(rt, options.services, options.dataDir);

    GameConstructSet::SetInstance(levels);
    MatchPlayer::CurrentLevel() = StartLevelIndex(options.level, levels->LevelCount());
    GameScenesOptions sceneOptions;
    sceneOptions.showMissionWindow = !options.scriptedLevel || options.uiScript;
    // A chosen level or a scripted run opens the level itself; otherwise the title screen.
    sceneOptions.firstScene = options.level > 0 || (options.scriptedLevel && !options.uiScript)
                                  ? SceneIndex::Level
                                  : SceneIndex::Start;
    auto hook = symbolsHook_;
    sceneOptions.onSymbolsChanged = [hook](bool on) {
        if (*hook) (*hook)(on);
    };
    sceneOptions.sounds = options.sounds;
    RegisterGameScenes(rt, std::move(levels), sceneOptions);
}

}  // namespace qv
