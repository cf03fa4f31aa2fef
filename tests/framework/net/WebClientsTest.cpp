/*
 * Points the HTTP clients at a local web server, then checks both the answers given to callbacks
 * and the requests the server recorded. Each callback writes one line into a shared list, and the
 * tests step the scene until enough lines are there. Counting the requests shows which calls were
 * joined, served from the cache or refused before they reached the network.
 */
#include "framework/AppConst.h"
#include "framework/net/HttpNetWorkMananger.h"
#include "framework/net/WWWResouceMannager.h"
#include "platform/widgets/Image.h"
#include "support/SceneTest.h"
#include "support/WebServer.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class WebClientsTest : public SceneTest {
protected:
    WWWResouceMannager::TextCallback Note() {
        return [this](bool ok, const std::string& text) { answers.push_back(fmt::format("{} {}", ok, text)); };
    }
    void AwaitAnswers(std::size_t count) {
        ASSERT_TRUE(StepUntil([&] { return answers.size() >= count; }));
    }

    WebServer server;
    WWWResouceMannager& www = WWWResouceMannager::I();
    std::vector<std::string> answers;
    // The width of 3 is what a successful picture load writes into the answers.
    const Bytes png = Bitmap(3, 2, {255, 0, 0, 255}).EncodePng();
};

TEST_F(WebClientsTest, PictureLoadsShareARequestAndOnlySuccessesAreCached) {
    const auto note = [&](SpritePtr sprite) {
        answers.push_back(sprite ? std::to_string(sprite->texture->Width()) : "none");
    };
    const Ref<Image> icon = Build(R"(<Node><Image sprite="Kit/window"/></Node>)")->Get<Image>();
    server.Reply("/head", "no picture");
    // Both loads share one request. Its failure also clears the sprite the icon started with, and
    // is not cached, so the next load asks the server again.
    www.SetIcon(server.Url("/head"), icon);
    www.LoadSprite(server.Url("/head"), note);
    AwaitAnswers(1);
    EXPECT_FALSE(icon->GetSprite());

    server.Reply("/head", {png.begin(), png.end()});
    www.SetIcon(server.Url("/head"), icon);
    // The image goes while its picture is under way. Neither this nor the callback that throws may
    // keep the last caller from its answer.
    icon->Destroy();
    www.LoadSprite(server.Url("/head"), [](SpritePtr) { throw std::runtime_error("careless caller"); });
    www.LoadSprite(server.Url("/head"), note);
    AwaitAnswers(2);
    // Comes from the cache and answers at once: the third line is there without another wait, and
    // the server still counts two requests.
    www.LoadSprite(server.Url("/head"), note);
    EXPECT_THAT(answers, ElementsAre("none", "3", "3"));
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(Faults::Take().size(), 1u);
}

TEST_F(WebClientsTest, DownloadsShareARequestAndAnErrorPageIsNoData) {
    const auto note = [&](bool ok, const Bytes& data) { Note()(ok, {data.begin(), data.end()}); };
    server.Reply("/file", "data");
    server.Reply("/broken", "error page", 500);
    for (int i = 0; i < 2; ++i) www.RequestWebServer(server.Url("/file"), note);
    AwaitAnswers(2);
    // The status 500 makes this a failure, and the text of the error page is withheld from the
    // callback.
    www.RequestWebServer(server.Url("/broken"), note);
    AwaitAnswers(3);
    EXPECT_THAT(answers, ElementsAre("true data", "true data", "false "));
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(WebClientsTest, PostsReachTheServerInTheirWireForms) {
    server.Reply("/up", "thanks");
    // An empty picture is refused without a request, so the first request the server records is
    // the upload on the next line.
    www.UpLoadPic(server.Url("/up"), {}, Note());
    www.UpLoadPic(server.Url("/up"), png, Note());
    AwaitAnswers(2);
    www.UpLoadFile(server.Url("/up"), Bytes{1, 0, 2}, "Level3", Note());
    AwaitAnswers(3);
    // The body is escaped as a whole, "=" and "&" included, and é becomes its two UTF-8 bytes C3
    // A9. Unlike a failed download, a failed post passes the status on as text.
    www.PostRequest(server.Url("/missing"), "a=é&b", Note());
    AwaitAnswers(4);
    EXPECT_THAT(answers, ElementsAre("false ", "true thanks", "true thanks", "false HTTP status 404"));

    const auto requests = server.Requests();
    const auto picture = requests.at(0).get_file_value("Pic");
    EXPECT_EQ(picture.filename + " " + picture.content_type, "Pic.png image/png");
    EXPECT_EQ(BytesOf(picture.content), png);
    const auto file = requests.at(1).get_file_value("Level3");
    EXPECT_EQ(file.filename + " " + file.content_type, "Level3.dat application/octet-stream");
    EXPECT_EQ(BytesOf(file.content), (Bytes{1, 0, 2}));
    EXPECT_EQ(requests.at(1).get_file_value("GameName").content, AppConst::AppName);
    EXPECT_EQ(requests.at(2).body, "a%3D%C3%A9%26b");
    EXPECT_EQ(requests.at(2).get_header_value("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(WebClientsTest, PurchaseIdsCannotChangeTheCommand) {
    AppConst::PurchaseServerPort = server.port;
    server.Reply("/cmd/", "");
    // Unescaped, the "&" would add a second cmd to the query, and the "#" would cut off everything
    // behind it, appId included.
    www.CheckGoodsIsPurch("me&cmd=addpurch", "coins#1", "app", [&](bool ok) { Note()(ok, ""); });
    AwaitAnswers(1);
    EXPECT_THAT(answers, ElementsAre("true "));
    EXPECT_EQ(server.Requests().at(0).target,
              "/cmd/?cmd=checkpurch&uniqueId=me%26cmd%3Daddpurch&goodsId=coins%231&appId=app");
}

TEST_F(WebClientsTest, NumberedMessagesGoToTheCallbacksOfTheReplysId) {
    const auto note = [&](std::string who) -> HttpResqustCallBack {
        return [=, this](int id, int code, const std::string& text) {
            answers.push_back(fmt::format("{} {} {} {}", who, id, code, text));
        };
    };
    auto& client = HttpNetWorkMananger::I();
    client.Init(server.Url("/msg"));
    // Kept in a variable because removal has to be given the same callback that was added.
    const HttpResqustCallBack removed = note("removed");
    for (const auto& callback : {note("older"), removed, note("newer")}) client.AddStringEvent(8, callback);
    client.RemoveStringEvent(8, removed);

    // The replies contain zero bytes, so their length of 7 is given explicitly; a plain literal
    // would end at the first one. They hold a two-byte id, one byte that callbacks see as the
    // code, a two-byte length and the text.
    server.Reply("/declined", {"\x08\0\x02\x02\0no", 7});
    client.SendStringMessage(7, "", note("declined"), server.Url("/declined"));
    server.Reply("/msg", {"\x08\0\x01\x02\0hi", 7});
    // Waits until the first request is recorded, so that the message sent next is certain to be
    // the second.
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 1; }));
    client.SendStringMessage(7, "{\"a\":1}", note("own"));
    AwaitAnswers(3);
    // Four bytes are less than the five-byte header, so the sender's own callback gets its own id
    // 7, code 0 and no text.
    server.Reply("/msg", "four");
    client.SendStringMessage(7, "", note("own"));
    AwaitAnswers(4);
    // The reply names id 8 although 7 was sent: the callbacks registered for 8 hear it, newest
    // first, and then the sender's own. The declined reply calls nobody.
    EXPECT_THAT(answers, ElementsAre("newer 8 1 hi", "older 8 1 hi", "own 8 1 hi", "own 7 0 "));
    EXPECT_EQ(server.Requests().at(1).body, "msgId=7&json=%7B%22a%22%3A1%7D");
    EXPECT_TRUE(server.Requests().at(1).has_param("tt"));
}

}  // namespace
}  // namespace velmor
