#pragma once
// The program-wide shell a scene asks for: the scene loader and the back key, on one object that
// survives scene changes. Safe to call from every scene: copies made after the first destroy
// themselves.

#include "platform/template.h"

namespace qv {

class Runtime;
class SceneLoader;

struct ShellSettings {
    // Empty: the standard loading window.
    Template loadingWindow;
    bool backButton = true;
    bool backDefaultBehavior = false;
};

// The scene loader in charge afterwards (the earlier one when the shell already exists).
SceneLoader* InstallShell(Runtime& rt, ShellSettings settings = {});

}  // namespace qv
