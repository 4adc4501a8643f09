#pragma once
// Scenes by build index and name. A scene is a function that assembles its objects in code.

#include <functional>
#include <string>
#include <vector>

namespace qv {

class Runtime;

struct SceneDef {
    int buildIndex = -1;
    std::string name;
    std::function<void(Runtime&)> build;
};

class SceneRegistry {
public:
    void Register(int buildIndex, std::string name, std::function<void(Runtime&)> build);
    const SceneDef* ByIndex(int buildIndex) const;
    const SceneDef* ByName(const std::string& name) const;
    int Count() const { return static_cast<int>(defs_.size()); }

private:
    std::vector<SceneDef> defs_;
};

// Progress of a background scene load. Scenes are assembled in code, so loading itself is quick:
// progress stands at 0.9 until activation is allowed, and the scene replaces the running one at
// the end of the first frame in which allowSceneActivation is true.
struct AsyncSceneLoad {
    int buildIndex = -1;
    float progress = 0.0f;  // 0.9 while activation is held back, 1 when done
    bool allowSceneActivation = true;
    bool isDone = false;
};

}  // namespace qv
