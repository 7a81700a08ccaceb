/*
 * Keeps one process-wide folder path and replaces files in a fixed order: write, sync, close,
 * rename. WriteFileAtomically uses the path it is given and does not consult g_path.
 */
#include "engine/storage/SaveFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/Log.h"

namespace Engine::SaveFolder {
namespace {
std::string g_path;
}

void Set(std::string path) {
    g_path = std::move(path);
}
const std::string& Path() {
    return g_path;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Cannot write {}", temp);
        return false;
    }
    std::size_t done = 0;
    bool ok = true;
    // write may take fewer bytes than asked: if 60 of 100 go out, the next pass sends the
    // remaining 40.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ok = false;
            break;
        }
        done += std::size_t(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // close stands on the left so that it runs even when ok is already false.
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("Cannot save {}: the earlier file is kept", path);
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace Engine::SaveFolder
