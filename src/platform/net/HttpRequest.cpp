/*
 * Puts together the contents of requests without sending anything. Forms collect texts and files,
 * and the factories fill in just the members that their kind of request needs; `PostUrlEncoded`
 * flattens a form into a string and goes on as a plain `Post`.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "platform/net/Http.h"

namespace velmor {
namespace {

bool IsPng(ByteView data) {
    constexpr std::array<std::uint8_t, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The size is checked first, because `first` needs that many bytes.
    return data.size() >= Signature.size() && std::ranges::equal(data.first(Signature.size()), Signature);
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

void HttpForm::AddField(std::string name, std::string text) {
    fields.push_back({std::move(name), std::move(text)});
}

void HttpForm::AddFile(const std::string& name, ByteView data) {
    // The bytes decide, not the name: PNG data under "photo" is sent as "photo.png".
    const bool png = IsPng(data);
    fields.push_back({name, std::string(data.begin(), data.end()), name + (png ? ".png" : ".dat"),
                      png ? "image/png" : "application/octet-stream"});
}

HttpRequest HttpRequest::Get(std::string url) {
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    return {.url = std::move(url), .body = std::move(body), .contentType = std::move(contentType)};
}

HttpRequest HttpRequest::PostMultipart(std::string url, HttpForm form) {
    return {.url = std::move(url), .multipart = std::move(form)};
}

HttpRequest HttpRequest::PostUrlEncoded(std::string url, const HttpForm& form) {
    std::string body;
    // Fields a = "1 2" and b = "x&y" give "a=1%202&b=x%26y". File names and content types are left
    // out.
    for (const HttpForm::Field& field : form.fields) {
        if (!body.empty()) body += '&';
        body += Http::PercentEncode(field.name) + '=' + Http::PercentEncode(field.content);
    }
    return Post(std::move(url), std::move(body), UrlEncodedType);
}

std::string Http::PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // The cast keeps bytes from 0x80 up positive where `char` is signed: "é" in UTF-8 becomes
        // "%C3%A9".
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace velmor
