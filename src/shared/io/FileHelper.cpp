/*
 * Works on paths and folders through `std::filesystem`, and on whole byte blocks through streams.
 * `CopyDirectory` compares both folders in the form that `ComparablePath` gives them before it
 * changes anything on disk.
 */
#include "shared/io/FileHelper.h"

#include <algorithm>
#include <fstream>

#include "shared/core/Errors.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

/// Ends in a separator, so that "Guest" is no prefix of "Guest2".
std::string ComparablePath(const fs::path& folder) {
    // Links and ".." are resolved and case is dropped, so without links "/Data/x/../Guest" gives
    // "/data/guest/". Folders that differ only in case therefore count as the same one.
    return StringHelper::ToLower((fs::weakly_canonical(fs::absolute(folder)) / "").string());
}

}  // namespace

std::string FileHelper::GetCommonPath(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

int FileHelper::GetFileType(const fs::path& path) {
    std::error_code unreadable;
    const fs::file_status status = fs::status(path, unreadable);
    if (fs::is_directory(status)) return 2;
    // Whatever exists and is no folder counts as a file; an undetermined status gives -1.
    return fs::exists(status) ? 1 : -1;
}

void FileHelper::GetAllFiles(std::vector<std::string>& files, const fs::path& dir) {
    std::vector<fs::path> subfolders;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        entry.is_directory() ? subfolders.push_back(entry.path()) : files.push_back(entry.path());
    }
    for (const fs::path& subfolder : subfolders) GetAllFiles(files, subfolder);
}

void FileHelper::CleanDirectory(const fs::path& dir) {
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
}

void FileHelper::CopyDirectory(const fs::path& srcDir, const fs::path& tgtDir) {
    // This comes before the look at the source, so a target inside it is refused even when the
    // source does not exist.
    if (ComparablePath(tgtDir).starts_with(ComparablePath(srcDir)))
        Throw<std::invalid_argument>("父目录不能拷贝到子目录");
    if (!fs::is_directory(srcDir)) return;
    fs::create_directories(tgtDir);
    fs::copy(srcDir, tgtDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void FileHelper::AppendBytes(const fs::path& path, ByteView datas) {
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file.write(reinterpret_cast<const char*>(datas.data()), std::ssize(datas));
    // The stream only records failures, so one test after the close covers opening, writing and
    // the last flush.
    file.close();
    if (!file) throw fs::filesystem_error("cannot append", path, {errno, std::generic_category()});
}

Bytes FileHelper::ReadToEnd(std::istream& stream) {
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

}  // namespace velmor
