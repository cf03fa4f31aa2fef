#include "platform/device/SafeFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/host/CHandle.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using File = CHandle<std::FILE, std::fclose>;

Callback<void(SafeFile::Step, const fs::path&)> beforeStep;
const RestartHook forgetObserver([] { beforeStep = nullptr; });

void Check(bool succeeded, const char* what, const fs::path& file) {
    if (!succeeded) throw fs::filesystem_error(what, file, std::error_code(errno, std::generic_category()));
}

void WriteDurably(const fs::path& file, ByteView content) {
    beforeStep(SafeFile::Step::Open, file);
    const File out(std::fopen(file.c_str(), "wbe"));
    Check(out != nullptr, "cannot create", file);

    beforeStep(SafeFile::Step::Write, file);
    const bool written = content.empty() || std::fwrite(content.data(), content.size(), 1, out.get()) == 1;
    Check(written && std::fflush(out.get()) == 0, "cannot write", file);

    beforeStep(SafeFile::Step::Sync, file);
    Check(fsync(fileno(out.get())) == 0, "cannot sync", file);
}

/// Makes a rename last. Not every file system can, and the file is whole either way.
void SyncFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

/// Why what the status describes cannot be read as a file of at most `largest` bytes, or 0 when it can.
int WhyNoFile(const struct stat& status, std::uintmax_t largest) {
    if (!S_ISREG(status.st_mode)) return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    return static_cast<std::uintmax_t>(status.st_size) > largest ? EFBIG : 0;
}

}  // namespace

Bytes SafeFile::Read(const fs::path& file, std::uintmax_t largest) {
    beforeStep(Step::Read, file);
    // Without waiting, in case a pipe stands at the path; what is open is then looked at, not the path again.
    const int handle = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (handle < 0) {
        // What this process may not open may yet be a whole file; but a folder, a pipe, a device or a file too large
        // is none, whoever may read it, and says so where it can be looked at.
        const int problem = errno;
        const bool forbidden = IsForbidden(std::error_code(problem, std::generic_category()));
        const int noFile = forbidden && stat(file.c_str(), &status) == 0 ? WhyNoFile(status, largest) : 0;
        errno = noFile ? noFile : problem;
        Check(false, noFile ? "cannot read as a file" : "cannot open", file);
    }
    int problem = fstat(handle, &status) == 0 ? 0 : errno;
    if (!problem) problem = WhyNoFile(status, largest);
    if (problem) {
        close(handle);
        errno = problem;
        Check(false, "cannot read as a file", file);
    }
    const File in(fdopen(handle, "rb"));
    if (!in) close(handle);
    Check(in != nullptr, "cannot open", file);
    Bytes content(static_cast<std::size_t>(status.st_size));
    Check(content.empty() || std::fread(content.data(), content.size(), 1, in.get()) == 1, "cannot read", file);
    return content;
}

void SafeFile::Replace(const fs::path& file, ByteView content) {
    const fs::path folder = fs::absolute(file).parent_path();
    beforeStep(Step::CreateFolder, folder);
    fs::create_directories(folder);

    const fs::path draft = file.string() + ".tmp";
    try {
        WriteDurably(draft, content);
        beforeStep(Step::Rename, file);
        fs::rename(draft, file);
    } catch (...) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    SyncFolder(folder);
}

void SafeFile::Replace(const fs::path& file, std::string_view text) {
    Replace(file, ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

fs::path SafeFile::SetAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.{}.damaged", file.string(), number);
    beforeStep(Step::Rename, file);
    fs::rename(file, aside);
    return aside;
}

void SafeFile::Observe(Callback<void(Step, const fs::path&)> observer) {
    beforeStep = std::move(observer);
}

}  // namespace velmor
