#pragma once

#include <map>

#include "framework/SingleObject.h"

namespace velmor {

struct HttpResponse;

/// `code` is 1 with the reply's text, or 0 with the error's.
using HttpResqustCallBack = Callback<void(int id, int code, const std::string& data)>;

/// Exchanges numbered messages with a server by form posts.
class HttpNetWorkMananger : public SingleObject<HttpNetWorkMananger> {
public:
    void Init(const std::string& url) { _url = url; }

    void AddStringEvent(int id, HttpResqustCallBack callback) { _stringEvents[id].push_back(std::move(callback)); }
    /// Without a callback, removes all of that id.
    void RemoveStringEvent(int id, const HttpResqustCallBack& callback = {});

    /// The callbacks of the reply's id run first, newest first. A reply with another code than 1 calls nobody.
    void SendStringMessage(int id, const std::string& msg, HttpResqustCallBack callBack = {},
                           const std::string& specilUrl = "");

private:
    void OnResponse(int requestId, const HttpResponse& response, const HttpResqustCallBack& callBack);
    void Deliver(int id, int code, const std::string& text, const HttpResqustCallBack& callBack);

    std::string _url;
    std::map<int, std::vector<HttpResqustCallBack>> _stringEvents;
};

}  // namespace velmor
