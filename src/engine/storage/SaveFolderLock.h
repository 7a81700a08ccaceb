#pragma once
/// Keeps a save folder to one running copy of the game: an exclusive advisory lock on a file in the folder,
/// held for the lock's lifetime. The lock goes with the process, so a crash never leaves the folder locked.
#include <string>

namespace Engine {

class SaveFolderLock {
public:
    /// Tries to take the folder; check ok() and, when it failed, error() for a line to show.
    explicit SaveFolderLock(const std::string& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    /// False when another copy holds the folder (or the lock could not be taken for another reason).
    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }

    static constexpr const char* kFileName = "varrolin.lock";

private:
    int m_fd = -1;
    std::string m_error;
};

}  // namespace Engine
