/*
 * Runs a cpp-httplib server on its own thread: a test sets replies by path, lets its client ask,
 * then reads back what arrived. Handlers run on the server's threads while the test calls in from
 * its own, so one mutex guards the replies and the requests.
 */
#pragma once

#include <httplib.h>

#include "support/Loopback.h"

namespace velmor {

/// An HTTP server on loopback that gives set replies and keeps every request. Other paths get status 404.
class WebServer {
public:
    WebServer() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(_mutex);
            _requests.push_back(request);
            const auto reply = _replies.find(request.path);
            response.status = reply == _replies.end() ? 404 : reply->second.first;
            if (reply != _replies.end()) response.set_content(reply->second.second, "application/octet-stream");
        };
        _server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
        port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // `stop()` does nothing to a server that is not running yet, so a test that ended at once
        // could otherwise wait in `join()` for good.
        Eventually([this] { return _server.is_running(); });
    }

    ~WebServer() {
        _server.stop();
        _thread.join();
    }

    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    void Reply(const std::string& path, const std::string& body, int status = 200) {
        const std::lock_guard lock(_mutex);
        _replies[path] = {status, body};
    }

    // Returns a copy, so the test can walk through it while more requests come in.
    std::vector<httplib::Request> Requests() const {
        const std::lock_guard lock(_mutex);
        return _requests;
    }

    int port = 0;

private:
    httplib::Server _server;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::map<std::string, std::pair<int, std::string>> _replies;
    std::vector<httplib::Request> _requests;
};

}  // namespace velmor
