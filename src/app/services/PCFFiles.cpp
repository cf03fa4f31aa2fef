/*
 * Implements the part of PCF that deals with files: writing them under content hashes, sweeping
 * stale ones, reading a version number and handling screen captures. Times of last use come from
 * the preferences, not the file system, and are keyed by the bare file name with its extension.
 * Whoever records a use must therefore build exactly the name that the sweep will find in the
 * folder.
 */
#include <filesystem>
#include <fstream>

#include "app/defines/ProjectDefine.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGOD.h"
#include "app/services/PCF.h"
#include "framework/Util.h"
#include "framework/net/WWWResouceMannager.h"
#include "platform/device/Preferences.h"
#include "platform/device/SafeFile.h"
#include "platform/render/SoftwareRenderer.h"
#include "shared/io/ByteReader.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t CaptureNameLength = 15;

/// Such a file may be the only copy of the photo.
bool IsOwnPhoto(const fs::path& file) {
    // Players' pictures are recorded as prefix plus MD5, so the file's stem is put into that form
    // before comparing.
    const std::string path = ProjectDefine::CustomHeadPic + file.stem().string();
    return PlayerData::r().HeadPic == path || std::ranges::count(PlayerGOD::r().UploadHeadPics, path) > 0;
}

std::string CaptureFile(const std::string& name) {
    return ProjectDefine::CapturePath() + name + ".jpg";
}

// The parameters are taken by value, because the coroutine resumes after its caller has returned
// and references would dangle. The callback runs once the file is written.
Routine Capture(std::string name, Callback<void(const std::string&)> callback) {
    co_await WaitNextFrame{};  // so that this frame's changes are laid out
    SafeFile::Replace(CaptureFile(name), SoftwareRenderer::CaptureScreen().EncodeJpg());
    callback(name);
}

}  // namespace

std::string PCF::WritFileDiskBuyMD5(ByteView bytes, const std::string& folder, const std::string& extension) {
    if (bytes.empty() || folder.empty()) return "";
    const std::string md5 = Util::MD5Bytes(bytes);
    // Equal content gives an equal name, so a second write replaces the file with the same bytes.
    // No use is recorded here; that is left to SetFileLastAccessTime.
    SafeFile::Replace(folder + md5 + extension, bytes);
    return md5;
}

void PCF::DeleteTimeOutFile(const std::string& folder, TimeSpan interval) {
    const DateTime now = DateTime::Now();
    std::error_code ignored;  // a cache that cannot be swept only stays larger
    // With an error code, a missing folder gives an empty range instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        const fs::path& file = entry.path();
        // A file with no recorded use has the smallest date, so it counts as stale for any
        // ordinary interval.
        const bool isStale = now - GetFileLastAccessTime(file.filename()) > interval;
        if (isStale && entry.is_regular_file(ignored) && !IsOwnPhoto(file)) fs::remove(file, ignored);
    }
}

DateTime PCF::GetFileLastAccessTime(const std::string& fileName) {
    const std::int64_t ticks = StringHelper::ToLong(Preferences::GetString(fileName), 0);
    // Stored text may hold any number, so ticks outside DateTime's range are treated as no record.
    return ticks >= 0 && ticks <= DateTime::MaxTicks ? DateTime(ticks) : DateTime();
}

void PCF::SetFileLastAccessTime(const std::string& fileName, DateTime time) {
    if (!fileName.empty()) Preferences::SetString(fileName, std::to_string(time.Ticks()));
}

std::int64_t PCF::GetFileVersion(const std::string& path) {
    Bytes head(sizeof(std::int64_t));
    // The read also fails when the file holds fewer than eight bytes, so a short file gives -1
    // just as a missing one does.
    if (!std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(head.data()), SizeOf(head))) return -1;
    return ByteReader(head).ReadLong();
}

void PCF::CaptureScreen(const Ref<Component>& host, Callback<void(const std::string&)> callback) {
    if (!host) return;
    const std::string name = Util::Md5String(std::to_string(DateTime::Now().Ticks())).substr(0, CaptureNameLength);
    host->StartRoutine(Capture(name, std::move(callback)));
}

void PCF::LoadCaptureScreenImage(const std::string& name, SpriteCallback callback) {
    WWWResouceMannager::I().LoadSprite(Util::GetFilePathToWWWPath(CaptureFile(name)), std::move(callback));
}

void PCF::DeleteCaptureScreenImage(const std::string& name) {
    // A file that is already gone is not an error.
    fs::remove(CaptureFile(name));
}

}  // namespace velmor
