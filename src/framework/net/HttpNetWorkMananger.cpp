/*
 * Posts a numbered message as a form and turns the answer into callbacks. The body of a reply is
 * binary: an id, a code and a text, read in that order by `OnResponse`. `Deliver` then runs the
 * callbacks registered for an id, followed by the one that came with the request. A failed request
 * takes the same way out, but under its own id, as there is no reply to read one from.
 */
#include "framework/net/HttpNetWorkMananger.h"

#include "framework/CLoger.h"
#include "framework/LogFailure.h"
#include "framework/storage/ByteBuffer.h"
#include "platform/net/Http.h"
#include "shared/time/DateTime.h"

namespace velmor {
namespace {

constexpr int Failure = 0;
constexpr int Success = 1;
constexpr std::size_t ShortestReply = 5;

}  // namespace

void HttpNetWorkMananger::RemoveStringEvent(int id, const HttpResqustCallBack& callback) {
    // Every equal copy goes, so a callback added twice is removed by one call. The lookup creates
    // an empty list for an unknown id, which the next line takes away again.
    std::erase(_stringEvents[id], callback);
    if (callback == nullptr || _stringEvents[id].empty()) _stringEvents.erase(id);
}

void HttpNetWorkMananger::SendStringMessage(int id, const std::string& msg, HttpResqustCallBack callBack,
                                            const std::string& specilUrl) {
    HttpForm form;
    form.AddField("msgId", std::to_string(id));
    form.AddField("json", msg);
    // The time keeps caches from answering.
    const std::string url = fmt::format("{0}?tt={1}", specilUrl.empty() ? _url : specilUrl, DateTime::Now().Ticks());
    CLoger::LogWarning(fmt::format("http request: url({0}) id({1}) success ----->>> {2}", url, id, msg));
    Http::Send(HttpRequest::PostUrlEncoded(url, form),
               {this, [this, id, callBack](const HttpResponse& response) { OnResponse(id, response, callBack); }});
}

void HttpNetWorkMananger::OnResponse(int requestId, const HttpResponse& response, const HttpResqustCallBack& callBack) {
    if (!response.Succeeded() || response.body.size() < ShortestReply) {
        CLoger::Log(fmt::format("request id({0}) fail, error({1})", requestId,
                                response.Succeeded() ? "the respone body too less" : response.error));
        return Deliver(requestId, Failure, response.error, callBack);
    }
    ByteBuffer reply(response.body);
    const int id = reply.ReadShort();
    const int code = reply.ReadByte();
    const std::string text = reply.ReadString();
    CLoger::Log(fmt::format("http respone: id({0}) code({1}) <<<<<------ {2}", id, code, text));
    if (code == Success) Deliver(id, code, text, callBack);
}

void HttpNetWorkMananger::Deliver(int id, int code, const std::string& text, const HttpResqustCallBack& callBack) {
    if (const auto found = _stringEvents.find(id); found != _stringEvents.end()) {
        // The loop runs over a copy, so a callback may add or remove callbacks of this id. One
        // that is removed meanwhile still gets its turn.
        for (const auto& callback : std::vector<HttpResqustCallBack>(found->second.rbegin(), found->second.rend())) {
            LogFailure([&] { callback(id, code, text); });
        }
    }
    // Runs even when nothing is registered for the id.
    callBack(id, code, text);
}

}  // namespace velmor
