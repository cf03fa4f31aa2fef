#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/core/Bytes.h"
#include "shared/core/Callback.h"

namespace velmor {

/// Named texts and files to post.
struct HttpForm {
    struct Field {
        std::string name;
        std::string content;
        /// Both are empty for a text.
        std::string fileName;
        std::string contentType;
    };

    void AddField(std::string name, std::string text);
    /// The file is called after the field: "name.png" for a PNG picture, otherwise "name.dat".
    void AddFile(const std::string& name, ByteView data);

    std::vector<Field> fields;
};

struct HttpRequest {
    /// Also reads "file://" addresses.
    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string contentType);
    static HttpRequest PostMultipart(std::string url, HttpForm form);
    static HttpRequest PostUrlEncoded(std::string url, const HttpForm& form);

    static constexpr const char* UrlEncodedType = "application/x-www-form-urlencoded";

    std::string url;
    std::optional<std::string> body;
    std::string contentType;
    std::optional<HttpForm> multipart;
};

struct HttpResponse {
    bool Succeeded() const { return error.empty(); }
    std::string Text() const { return {body.begin(), body.end()}; }

    /// 0 when no server answered.
    int status = 0;
    Bytes body;
    /// Set for network failures and for statuses from 400 up.
    std::string error;
};

/// Web requests that never hold up a frame. They have no time-out, and end unanswered with the scene.
class Http {
public:
    /// `onDone` runs on the main thread, in a later frame; a bad address fails that way too.
    static void Send(const HttpRequest& request, Callback<void(const HttpResponse&)> onDone);

    /// Escapes every byte but letters, digits and "-._~".
    static std::string PercentEncode(std::string_view text);
};

}  // namespace velmor
