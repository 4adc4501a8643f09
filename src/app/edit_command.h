#pragma once
// `qvbubbles edit [FILE]`: the level editor in a window. FILE is a level list (default: the
// shipped content/levels.json) or a single level file; one level of it is edited at a time.

#include <string>
#include <vector>

namespace qv {

class EditorSession;
class Runtime;

// The editor scene and the game's scenes for test-plays, with the way back from them; the
// session must outlive the runtime. Loads nothing yet.
void RegisterEditorScenes(Runtime& rt, EditorSession& session);

// Exit status: 0 after the window closed, 1 when no window could be opened, 2 for bad arguments
// or a file that does not load (one line on standard error).
int RunEditCommand(const std::vector<std::string>& args);

}  // namespace qv
