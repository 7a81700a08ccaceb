#include "engine/storage/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace Engine {

SaveFolderLock::SaveFolderLock(const std::string& folder) {
    const std::string file = folder + "/" + kFileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A read-only folder without a lock file still plays: its saves fail and are reported, and no copy
        // can write to it, so there is nothing to guard.
        if (errno == EACCES || errno == EROFS || errno == ENOENT) return;
        m_error = fmt::format("Cannot open {}: {}", file, std::strerror(errno));
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        m_error = errno == EWOULDBLOCK
                      ? fmt::format(
                            "Another copy of Varrolin is already using the save folder {}. Close it first, "
                            "or start this one with --save-dir and another folder.",
                            folder)
                      : fmt::format("Cannot lock {}: {}", file, std::strerror(errno));
        ::close(fd);
        return;
    }
    m_fd = fd;
}

SaveFolderLock::~SaveFolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace Engine
