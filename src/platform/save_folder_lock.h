#pragma once
// One copy of the game per save folder. Each copy serves reads from its own memory and writes
// every change back, so a second copy on the same folder would undo the first one's progress with
// its stale values. The lock is held from start to exit; the system drops it when the process
// ends in any way, so a crash never leaves the folder locked.

#include <memory>
#include <string>

namespace qv {

struct SaveFolderLockResult;
SaveFolderLockResult LockSaveFolder(const std::string& folder);

class SaveFolderLock {
public:
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

private:
    friend SaveFolderLockResult LockSaveFolder(const std::string& folder);
    explicit SaveFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

struct SaveFolderLockResult {
    std::unique_ptr<SaveFolderLock> lock;  // set when this program now holds the folder
    bool heldElsewhere = false;            // another program holds it: do not start
    std::string reason;                    // why there is no lock, for the message
};

// Creates the folder when missing and takes its lock without waiting. A folder that cannot be
// made or opened gives no lock and is not held elsewhere: the store then reports why it cannot
// save there.
SaveFolderLockResult LockSaveFolder(const std::string& folder);

// The one line a second copy prints before it exits.
std::string FolderInUseMessage(const std::string& folder);

}  // namespace qv
