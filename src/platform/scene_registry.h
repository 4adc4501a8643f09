#pragma once
// Scenes by build index and name. A scene is a function that assembles its objects in code.

#include <functional>
#include <string>
#include <vector>

namespace qv {

class Runtime;

// Work a scene can have done before it is built (its pictures painted ahead), in pieces: a
// background load runs one piece a frame while the loading window shows its bar, so a scene
// change never stops the screen for long.
using ScenePreparation = std::function<std::vector<std::function<void()>>(Runtime&)>;

struct SceneDef {
    int buildIndex = -1;
    std::string name;
    std::function<void(Runtime&)> build;
    ScenePreparation prepare;
};

class SceneRegistry {
public:
    void Register(int buildIndex, std::string name, std::function<void(Runtime&)> build);
    // Work done ahead when the scene is loaded in the background (nothing for an unknown index).
    void SetPreparation(int buildIndex, ScenePreparation prepare);
    const SceneDef* ByIndex(int buildIndex) const;
    const SceneDef* ByName(const std::string& name) const;
    int Count() const { return static_cast<int>(defs_.size()); }

private:
    std::vector<SceneDef> defs_;
};

// Progress of a background scene load. Scenes are assembled in code, so building them is quick;
// what takes time is their preparation, one piece a frame. Progress rises to 0.9 as the pieces
// are done and stands there until activation is allowed; the scene replaces the running one at
// the end of the first frame in which it is prepared and allowSceneActivation is true.
struct AsyncSceneLoad {
    int buildIndex = -1;
    float progress = 0.0f;  // up to 0.9 while preparing or held back, 1 when done
    bool allowSceneActivation = true;
    bool isDone = false;
};

}  // namespace qv
