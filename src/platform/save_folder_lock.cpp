#include "platform/save_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace qv {

SaveFolderLock::~SaveFolderLock() {
    ::close(fd_);
}

SaveFolderLockResult LockSaveFolder(const std::string& folder) {
    SaveFolderLockResult result;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The folder itself carries the lock: it needs no file of its own, so it works in a folder
    // that cannot be written as well.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        result.reason = "cannot open the folder " + folder + ": " + std::strerror(errno);
        return result;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        result.heldElsewhere = error == EWOULDBLOCK;
        result.reason = result.heldElsewhere ? "another program holds it"
                                             : std::string("cannot lock it: ") + std::strerror(error);
        return result;
    }
    result.lock.reset(new SaveFolderLock(fd));
    return result;
}

std::string FolderInUseMessage(const std::string& folder) {
    return "the game is already running on the save folder " + folder +
           " (close it first, or pass another --data-dir)";
}

}  // namespace qv
