#pragma once

#include <map>

#include "framework/SingleObject.h"
#include "platform/assets/Sprite.h"
#include "platform/net/Http.h"

namespace velmor {

class Image;

/// The client of the web servers. Answers come in a later frame, except for cached pictures and empty uploads.
class WWWResouceMannager : public SingleObject<WWWResouceMannager> {
public:
    /// Null when the load failed.
    using SpriteCallback = Callback<void(SpritePtr sprite)>;
    /// The reply's text, or the error's.
    using TextCallback = Callback<void(bool ok, const std::string& text)>;
    /// No data after a failure.
    using BytesCallback = Callback<void(bool ok, const Bytes& data)>;

    /// Loads of one address share a request, and the sprite is kept until `RemoveCache`.
    void LoadSprite(const std::string& url, SpriteCallback callback);
    void SetIcon(const std::string& url, const Ref<Image>& image);
    void RemoveCache(const std::string& url) { allLoaedSprite.erase(url); }

    void UpLoadPic(const std::string& url, ByteView data, TextCallback callback);
    /// `fileName` names the form's file field.
    void UpLoadFile(const std::string& url, ByteView data, const std::string& fileName, TextCallback callback);
    void PostServerForm(const std::string& url, std::optional<HttpForm> form, TextCallback callback);
    /// The whole text is URL-encoded.
    void PostRequest(const std::string& url, const std::string& data, TextCallback callback);
    /// Downloads of one address share a request.
    void RequestWebServer(const std::string& url, BytesCallback callback);

    /// Any successful status counts as true.
    void CheckGoodsIsPurch(const std::string& palyerId, const std::string& goodsId, const std::string& appid,
                           Callback<void(bool)> callback);
    void AddGoodsPurch(const std::string& palyerId, const std::string& goodsId, const std::string& appid,
                       Callback<void(bool)> callback);

private:
    void OnSpriteLoaded(const std::string& url, const HttpResponse& response);

    std::map<std::string, SpritePtr> allLoaedSprite;
    std::map<std::string, std::vector<SpriteCallback>> loadingList;
    std::map<std::string, std::vector<BytesCallback>> requestRespones;
};

}  // namespace velmor
