/*
 * Loads, takes, uploads and caches head pictures. A photo is known by its MD5 text, which gives
 * its file name in the cache, its download address and, with a prefix, the path stored for a
 * player. Both ways of taking a photo go through TakePhoto and end in Cache, one with the server's
 * name for it and the other with a hash computed here. Results come through callbacks, which may
 * run after the call has returned.
 */
#include <filesystem>

#include "app/defines/ProjectDefine.h"
#include "app/player/PlayerData.h"
#include "app/services/PCF.h"
#include "app/services/SDKManager.h"
#include "framework/Util.h"
#include "framework/net/WWWResouceMannager.h"
#include "framework/res/ResourceManager.h"
#include "platform/device/SafeFile.h"
#include "shared/core/Guard.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

constexpr int HeadPhotoRequest = 2;

std::string CacheFile(const std::string& md5) {
    return ProjectDefine::HeadPicLocalCacheDir() + md5 + ".jpg";
}

void MarkUsed(const std::string& md5) {
    // The key has to match the file's name in the cache folder, extension included, because
    // DeleteTimeOutFile looks it up that way.
    PCF::SetFileLastAccessTime(md5 + ".jpg", DateTime::Now());
}

/// Returns the picture's path.
std::string Cache(const std::string& md5, ByteView jpg) {
    SafeFile::Replace(CacheFile(md5), jpg);
    MarkUsed(md5);
    // This is the form that LoadHeadPic takes apart again.
    return ProjectDefine::CustomHeadPic + md5;
}

Bytes JpgOf(const Sprite& sprite) {
    return Require(sprite.texture).Pixels().EncodeJpg();
}

void LoadPhoto(const std::string& md5, const PCF::SpriteCallback& callback) {
    WWWResouceMannager& web = WWWResouceMannager::I();
    if (std::filesystem::exists(CacheFile(md5))) {
        web.LoadSprite(Util::GetFilePathToWWWPath(CacheFile(md5)), [=](SpritePtr sprite) {
            callback(sprite);
            // Recording each cache hit makes the sweep count from the last showing, not from the
            // download.
            MarkUsed(md5);
        });
    } else {
        web.LoadSprite(ProjectDefine::DownloadHeadPicUrl() + md5 + ".jpg", [=](SpritePtr sprite) {
            if (!sprite) return;
            // The sprite is encoded afresh but keeps the requested name, so a cached file's own
            // hash need not equal its name.
            Cache(md5, JpgOf(*sprite));
            callback(sprite);
        });
    }
}

void TakePhoto(const PCF::SpriteCallback& onPhoto) {
    const std::string file = ProjectDefine::GameTempTextureDir() + ProjectDefine::GameTempTextureName;
    SDKManager::I().TakePhoto(HeadPhotoRequest, file, [=] {
        const std::string url = Util::GetFilePathToWWWPath(file);
        WWWResouceMannager::I().RemoveCache(url);  // every photo arrives in the same file
        WWWResouceMannager::I().LoadSprite(url, onPhoto);
    });
}

void Upload(const Bytes& jpg, const PCF::HeadPicCallback& callback) {
    WWWResouceMannager::I().UpLoadPic(ProjectDefine::UploadHeadPicUrl(), jpg, [=](bool ok, const std::string& md5) {
        // The server's text is about to become part of a file name, so it must pass IsPictureName
        // before Cache sees it.
        if (!ok || !PCF::IsPictureName(md5)) return callback(false, "");
        callback(true, Cache(md5, jpg));
    });
}

}  // namespace

void PCF::LoadHeadPic(SpriteCallback callback, std::string path) {
    if (path.empty()) path = PlayerData::r().HeadPic;
    // A usable path has a prefix and at least one more character; a player without a picture also
    // ends here.
    if (path.size() < 2) return callback(nullptr);

    const std::string name = path.substr(1);
    if (path.starts_with(ProjectDefine::LocalHeadPic)) {
        // "012" loads built-in picture 12, while "0x" answers null.
        const std::optional<int> index = StringHelper::TryParse<int>(name);
        callback(index ? LoadLocalHeadPic(*index) : nullptr);
    } else if (path.starts_with(ProjectDefine::CustomHeadPic)) {
        if (!IsPictureName(name)) return callback(nullptr);
        LoadPhoto(name, callback);
    }
}

SpritePtr PCF::LoadLocalHeadPic(int index) {
    return ResourceManager::I().LoadAsset<Sprite>(ProjectDefine::SysHeadPicPath, std::to_string(index));
}

int PCF::GetHeadPicLocalIndex(std::string_view path) {
    if (path.size() < 2 || !path.starts_with(ProjectDefine::LocalHeadPic)) return -1;
    return StringHelper::ToInt(path.substr(1), 0);
}

void PCF::CoustomHeadPic(HeadPicCallback callback, Action uploadStart) {
    TakePhoto([=](SpritePtr photo) {
        if (!photo) return callback(false, "");
        // This runs only once a photo exists, so a cancelled choice never announces an upload.
        Guarded(uploadStart);
        Upload(JpgOf(*photo), callback);
    });
}

void PCF::LocalCoustomHeadPic(HeadPicCallback callback) {
    TakePhoto([=](SpritePtr photo) {
        if (!photo) return;
        const Bytes jpg = JpgOf(*photo);
        // With no server to name the photo, the hash of the encoded bytes does, so the same bytes
        // always land in the same file.
        callback(true, Cache(Util::MD5Bytes(jpg), jpg));
    });
}

bool PCF::IsPictureName(std::string_view md5) {
    // Upper-case digits are refused too, which leaves one spelling for each hash.
    return md5.size() == 32 && md5.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace velmor
