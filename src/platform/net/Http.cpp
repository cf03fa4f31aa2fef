/*
 * Runs web requests through curl's multi interface, moved along from the scene's `readingInput`.
 * `Http::Send` hands a request to the scene's `Transfers`, which wraps it in a `Transfer` that
 * sets up an easy handle and joins the shared multi handle. `Update` pumps curl, marks what has
 * ended, and then answers the transfers that are due. A request that fails during set-up takes the
 * same path, so its callback does not run inside `Send` either.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>

#include "platform/host/CHandle.h"
#include "platform/scene/Scene.h"
#include "shared/core/Guard.h"

namespace velmor {
namespace {

/// Callers write "file://" before a plain path, in which blanks, "#" and "%" mean themselves.
std::string EscapeFilePath(const std::string& url) {
    constexpr std::string_view Scheme = "file://";
    if (!url.starts_with(Scheme)) return url;
    std::string escaped(Scheme);
    // Slashes stay, so the path keeps its parts: "/a b#1" becomes "/a%20b%231". Unescaped, curl
    // would take "#1" for a fragment and drop it.
    for (const char c : url.substr(Scheme.size())) escaped += c == '/' ? "/" : Http::PercentEncode({&c, 1});
    return escaped;
}

/// One request from its start until it has been answered.
class Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, Callback<void(const HttpResponse&)> onDone)
        : _multi(multi), _onDone(std::move(onDone)) {
        // Left to itself, curl would guess a scheme and look up anything as a host.
        if (request.url.find("://") == std::string::npos || request.url.find('\0') != std::string::npos) {
            // The handle has not joined `_multi` yet; the failure just waits in `_response` for a
            // later frame.
            Finish(CURLE_URL_MALFORMAT);
            return;
        }
        Configure(EscapeFilePath(request.url));
        if (request.body) SetBody(*request.body, request.contentType);
        if (request.multipart) SetForm(*request.multipart);
        // A header without a value takes out curl's own "Expect: 100-continue", which can hold a
        // larger body back until the server agrees.
        AddHeader("Expect:");
        // Comes after the last `AddHeader`, because the first one creates the list. Curl keeps the
        // pointer, not a copy.
        Set(CURLOPT_HTTPHEADER, _headers.get());
        if (curl_multi_add_handle(_multi, _easy.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    // A handle has to leave the multi handle before it is cleaned up. Curl accepts this for one
    // that never joined.
    ~Transfer() { curl_multi_remove_handle(_multi, _easy.get()); }

    bool Uses(const CURL* easy) const { return _easy.get() == easy; }
    // A request that fails at once in frame 7 is answered in frame 8 at the earliest.
    bool IsDue() const { return _finished && Time().frame > _startFrame; }
    void Answer() const { _onDone(_response); }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        // To curl, a 404 is a success, so the status is checked as well. The body received stays
        // readable in both cases.
        if (result != CURLE_OK) {
            _response.error = curl_easy_strerror(result);
        } else if (status >= 400) {
            _response.error = fmt::format("HTTP status {}", status);
        }
        _finished = true;
    }

private:
    // `curl_easy_setopt` is variadic and converts nothing, so callers must pass the exact type
    // that an option expects, such as `1L` rather than `1`.
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    void Configure(const std::string& url) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https,file");
        // Narrower than the line above: a server cannot redirect a request to a local file.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 16L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // quitting does not wait for a name lookup
        const char* unproxied = std::getenv("no_proxy");
        // This option replaces curl's own reading of `no_proxy`, so the variable's value is
        // appended to the local addresses.
        Set(CURLOPT_NOPROXY, fmt::format("localhost,127.0.0.1,::1,{}", unproxied ? unproxied : "").c_str());
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, &_response.body);
    }

    void SetBody(const std::string& body, const std::string& contentType) {
        // Must precede the copying: curl then copies this many bytes, where it would otherwise
        // stop at the first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, body.data());
        AddHeader("Content-Type: " + contentType);
    }

    void SetForm(const HttpForm& form) {
        _form.reset(curl_mime_init(_easy.get()));
        for (const HttpForm::Field& field : form.fields) {
            curl_mimepart* part = curl_mime_addpart(_form.get());
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.content.data(), field.content.size());
            // Without a file name the part goes out as a plain text field.
            if (field.fileName.empty()) continue;
            curl_mime_filename(part, field.fileName.c_str());
            curl_mime_type(part, field.contentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, _form.get());
    }

    // The old list is released, not freed, since appending extends it and returns its head.
    void AddHeader(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

    // Curl passes an element size of 1, so the count is in bytes. Returning any other number would
    // abort the transfer.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
        Bytes& body = *static_cast<Bytes*>(target);
        body.insert(body.end(), data, data + size);
        return size;
    }

    CURLM* _multi;
    Callback<void(const HttpResponse&)> _onDone;
    HttpResponse _response;
    // `_easy` points into the response, the headers and the form, so it is declared after them and
    // destroyed before them.
    CHandle<curl_slist, curl_slist_free_all> _headers;
    CHandle<curl_mime, curl_mime_free> _form;
    CHandle<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
    int _startFrame = Time().frame;
    bool _finished = false;
};

/// Moves the scene's transfers along at the start of each frame.
class Transfers : public Object {
public:
    Transfers() {
        // Runs once per process, before the first handle is made.
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi.reset(curl_multi_init());
        Scene::Current().readingInput.Add({this, &Transfers::Update});
    }

    void Start(const HttpRequest& request, Callback<void(const HttpResponse&)> onDone) {
        _transfers.push_back(std::make_shared<Transfer>(_multi.get(), request, std::move(onDone)));
    }

private:
    void Update() {
        if (_transfers.empty()) return;
        Pump();
        // An answer may start further requests.
        for (const auto& transfer : std::vector(_transfers)) {
            if (!transfer->IsDue()) continue;
            // Leaves the list before answering, so that it cannot be answered twice, whatever the
            // callback does. The copied list keeps it alive meanwhile.
            std::erase(_transfers, transfer);
            Guarded([&] { transfer->Answer(); });
        }
    }

    void Pump() {
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            for (const auto& transfer : _transfers) {
                if (transfer->Uses(message->easy_handle)) transfer->Finish(message->data.result);
            }
        }
    }

    // Declared before the transfers, which still take their handles out of it when they are
    // destroyed.
    CHandle<CURLM, curl_multi_cleanup> _multi;
    std::vector<std::shared_ptr<Transfer>> _transfers;
};

}  // namespace

void Http::Send(const HttpRequest& request, Callback<void(const HttpResponse&)> onDone) {
    Scene::Current().Service<Transfers>().Start(request, std::move(onDone));
}

}  // namespace velmor
