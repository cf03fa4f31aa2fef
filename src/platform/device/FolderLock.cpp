#include "platform/device/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>

#include "shared/core/LogSink.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

/// The lock file's descriptors, by folder. A hold belongs to the open file, not to the process, so each is opened
/// once; and it is let go only when every descriptor of that open file is closed, so closing a copy that a forked
/// process took over leaves its holder's hold in place.
std::map<fs::path, int> held;
const RestartHook forgetHolds([] {
    for (const auto& [folder, handle] : held) close(handle);
    held.clear();
});

}  // namespace

bool FolderLock::TryHold(const fs::path& folder) {
    const fs::path name = fs::canonical(folder);
    if (held.contains(name)) return true;
    const fs::path file = name / ".lock";
    // Read-only, so that a lock file left by another user still serves; its content means nothing.
    const int handle = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (handle < 0) throw fs::filesystem_error("cannot open", file, std::error_code(errno, std::generic_category()));
    if (flock(handle, LOCK_EX | LOCK_NB) == 0) {
        held.emplace(name, handle);
        return true;
    }
    const int problem = errno;
    close(handle);
    if (problem == EWOULDBLOCK) return false;
    LogSink::Write(LogType::Warning, "the folder " + name.string() + " cannot be kept for this process alone: " +
                                         std::generic_category().message(problem));
    return true;
}

}  // namespace velmor
