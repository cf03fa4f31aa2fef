/*
 * Sends requests to local addresses and files and steps the scene until the answer arrives. A
 * request is answered during a later frame, not inside Send, and failures come the same way as
 * successes.
 */
#include "platform/net/Http.h"

#include "platform/device/DeviceInfo.h"
#include "platform/device/SafeFile.h"
#include "support/Loopback.h"
#include "support/SceneTest.h"

namespace velmor {
namespace {

class HttpTest : public SceneTest {
protected:
    HttpResponse Get(const std::string& url) {
        std::optional<HttpResponse> answer;
        Http::Send(HttpRequest::Get(url), [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer) << "answered inside the call: " << url;
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); })) << url;
        // Throws if the wait ended without an answer, so a test does not go on with an empty one.
        return answer.value();
    }
};

TEST_F(HttpTest, BadAddressesFailThroughTheCallback) {
    const LoopbackPort nobody;
    for (const std::string& url : {std::string(), std::string("no scheme"), std::string("http://"), nobody.Url(),
                                   std::string("gopher://127.0.0.1/"), std::string("file:///no/such/file")}) {
        const HttpResponse response = Get(url);
        EXPECT_FALSE(response.Succeeded()) << url;
        EXPECT_EQ(response.status, 0) << url;
    }
}

TEST_F(HttpTest, ReadsLocalFiles) {
    // The blank, # and % have a meaning in addresses, yet the path is given as it is and must name
    // the same file.
    const std::string file = DeviceInfo::Current().persistentDataPath + "/my pictures #1/100%.jpg";
    SafeFile::Replace(file, "pixels");
    EXPECT_EQ(Get("file://" + file).Text(), "pixels");
}

TEST_F(HttpTest, ASilentServerHoldsUpNeitherFramesNorQuitting) {
    TcpPeer silent;
    bool answered = false;
    const auto start = std::chrono::steady_clock::now();
    Http::Send(HttpRequest::Get(silent.Url()), [&](const HttpResponse&) { answered = true; });
    Step(100);
    silent.Accept();
    // Ends the scene with the request still open: the callback must not run, and the 3 s limit
    // covers the frames and this step.
    scene.reset();
    EXPECT_FALSE(answered);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

}  // namespace
}  // namespace velmor
