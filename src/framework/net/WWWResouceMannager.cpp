/*
 * Fetches pictures and files from web servers, uploads forms and sends purchase commands, each
 * over `Http::Send` with an answer by callback. Pictures and downloads keep a list of waiting
 * callbacks for each address: the first caller starts the request, later ones only join the list,
 * and `AnswerAll` empties it when the reply is there. Decoded sprites also go into a cache, which
 * `LoadSprite` asks first. Form and text posts share `Post`, and are neither merged nor cached.
 */
#include "framework/net/WWWResouceMannager.h"

#include "framework/AppConst.h"
#include "framework/LogFailure.h"
#include "platform/device/DeviceInfo.h"
#include "platform/widgets/Image.h"
#include "shared/objects/FunHelper.h"

namespace velmor {
namespace {

/// Ends the wait for `url` first, so that a callback may ask for it again.
template <class Waiting, class... Answer>
void AnswerAll(Waiting& waiting, const std::string& url, const Answer&... answer) {
    // `url` must not refer to the map's own key, because it is still used after the entry has been
    // erased.
    const auto callbacks = std::move(waiting[url]);
    waiting.erase(url);
    for (const auto& callback : callbacks) {
        // Each callback runs in its own `LogFailure`, to keep the failure of one from the others.
        // The prefix names LoadSprite for downloads too, since `RequestWebServer` also answers
        // through here.
        LogFailure([&] { callback(answer...); }, fmt::format("Execute LoadSprite Error url:{0} ----->>>: ", url));
    }
}

void Post(const HttpRequest& request, std::string logPrefix, WWWResouceMannager::TextCallback callback) {
    // Prefix and callback are captured by copy, as the reply comes after `Post` has returned.
    Http::Send(request, [logPrefix, callback](const HttpResponse& response) {
        if (!response.Succeeded()) return callback(false, response.error);
        CLoger::Log(logPrefix + response.Text());
        callback(true, response.Text());
    });
}

void SendPurchaseCommand(std::string_view command, const std::string& playerId, const std::string& goodsId,
                         const std::string& appId, Callback<void(bool)> callback) {
    // The ids are encoded so that they cannot split the query: "a&b" travels as "a%26b". `command`
    // goes in as it is and must therefore be a plain word.
    const std::string url =
        fmt::format("http://{}:{}/cmd/?cmd={}&uniqueId={}&goodsId={}&appId={}", AppConst::PurchaseServerIp,
                    AppConst::PurchaseServerPort, command, Http::PercentEncode(playerId), Http::PercentEncode(goodsId),
                    Http::PercentEncode(appId));
    Http::Send(HttpRequest::Get(url),
               [callback](const HttpResponse& response) { FunHelper::SafeInvoke(callback, response.Succeeded()); });
}

}  // namespace

void WWWResouceMannager::LoadSprite(const std::string& url, SpriteCallback callback) {
    if (allLoaedSprite.contains(url)) return callback(allLoaedSprite[url]);
    // Has to be asked before the next line, where `operator[]` creates the entry. An existing
    // entry means that a request is on its way and will answer this callback too.
    const bool inFlight = loadingList.contains(url);
    loadingList[url].push_back(std::move(callback));
    if (inFlight) return;
    CLoger::LogWarning("request : " + url);
    Http::Send(HttpRequest::Get(url),
               {this, [this, url](const HttpResponse& response) { OnSpriteLoaded(url, response); }});
}

// A failed request and a reply that does not decode both answer with a null sprite. Neither is
// cached, so the next `LoadSprite` for the address asks the server again.
void WWWResouceMannager::OnSpriteLoaded(const std::string& url, const HttpResponse& response) {
    SpritePtr sprite;
    if (const TexturePtr texture = response.Succeeded() ? Texture::Decode(response.body) : nullptr) {
        // Cached before the answers go out, so a callback that asks for the same address again is
        // served from the cache.
        sprite = allLoaedSprite[url] = Sprite::From(texture);
    } else {
        CLoger::LogWarning(fmt::format("LoadSprite error,code:{0} request error : {1}", response.status,
                                       response.Succeeded() ? "the reply is no picture" : response.error));
    }
    AnswerAll(loadingList, url, sprite);
}

void WWWResouceMannager::SetIcon(const std::string& url, const Ref<Image>& image) {
    if (url.empty() || !image) return;
    LoadSprite(url, {image, [image](SpritePtr sprite) { image->SetSprite(std::move(sprite)); }});
}

void WWWResouceMannager::UpLoadPic(const std::string& url, ByteView data, TextCallback callback) {
    // Nothing is sent for empty data; the caller hears of a failure with empty text before this
    // returns.
    if (data.empty()) return callback(false, "");
    HttpForm form;
    form.AddFile("Pic", data);
    PostServerForm(url, std::move(form), std::move(callback));
}

void WWWResouceMannager::UpLoadFile(const std::string& url, ByteView data, const std::string& fileName,
                                    TextCallback callback) {
    if (data.empty()) return callback(false, "");
    HttpForm form;
    form.AddFile(fileName, data);
    form.AddField("GameName", DeviceInfo::Current().productName);
    PostServerForm(url, std::move(form), std::move(callback));
}

void WWWResouceMannager::PostServerForm(const std::string& url, std::optional<HttpForm> form, TextCallback callback) {
    if (!form) return callback(false, "");
    CLoger::LogWarning("RequstServerHaveForm ---> " + url);
    Post(HttpRequest::PostMultipart(url, std::move(*form)), "RequstServerHaveForm <--- ", std::move(callback));
}

void WWWResouceMannager::PostRequest(const std::string& url, const std::string& data, TextCallback callback) {
    CLoger::LogWarning("PostRequestServer ---> url:" + url + "    data:" + data);
    // The separators are encoded along with the rest: "a=1&b=2" is sent as "a%3D1%26b%3D2", one
    // single value to a form parser.
    Post(HttpRequest::Post(url, Http::PercentEncode(data), HttpRequest::UrlEncodedType), "PostRequestServer <--- ",
         std::move(callback));
}

void WWWResouceMannager::RequestWebServer(const std::string& url, BytesCallback callback) {
    // The same joining as in `LoadSprite`, but without a cache: a call that comes after the answer
    // downloads the file again.
    const bool inFlight = requestRespones.contains(url);
    requestRespones[url].push_back(std::move(callback));
    if (inFlight) return;
    CLoger::LogWarning("start DownloadFile ---> " + url);
    const auto answer = [this, url](const HttpResponse& response) {
        // The body is passed on only after a success, so an error page from the server does not
        // reach the callbacks as data.
        AnswerAll(requestRespones, url, response.Succeeded(), response.Succeeded() ? response.body : Bytes());
    };
    Http::Send(HttpRequest::Get(url), {this, answer});
}

// Differs from `AddGoodsPurch` only in the command. The reply's body is not looked at, so the
// server has to express its verdict in the status.
void WWWResouceMannager::CheckGoodsIsPurch(const std::string& palyerId, const std::string& goodsId,
                                           const std::string& appid, Callback<void(bool)> callback) {
    SendPurchaseCommand("checkpurch", palyerId, goodsId, appid, std::move(callback));
}

void WWWResouceMannager::AddGoodsPurch(const std::string& palyerId, const std::string& goodsId,
                                       const std::string& appid, Callback<void(bool)> callback) {
    SendPurchaseCommand("addpurch", palyerId, goodsId, appid, std::move(callback));
}

}  // namespace velmor
