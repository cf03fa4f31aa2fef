/*
 * Runs the reporting client against a web server inside the test and checks the requests it sends,
 * the errors it raises and the answers it passes on. The fixture scripts the server's replies;
 * requests are asynchronous, so the tests step the game until a callback, an error or a number of
 * requests has arrived. A successful login takes two requests, Register and a Login event, and the
 * request counts in the tests build on that.
 */
#include "app/player/PDM.h"
#include "app/player/PlayerData.h"
#include "app/services/AnalyseDefine.h"
#include "app/services/AnalyseManager.h"
#include "framework/AppConst.h"
#include "support/SceneTest.h"
#include "support/WebServer.h"

namespace velmor {
namespace {

using testing::ElementsAre;

// Success without an "A" member: enough for a report, but no data for a query.
constexpr const char* Ok = R"({"SC":1})";

class BackendTest : public SceneTest {
protected:
    BackendTest() {
        PDM::ChangeAccount("Guest");
        // AnalyseDefine::Init() goes by this port, while Login() below hands the server's address
        // over directly.
        AppConst::WebServerPort = server.port;
        server.Reply("/api/UserData/Register", R"({"SC":1,"A":{"UserId":"u7","InviteCode":"c"}})");
        for (const char* path : {"UserEvent/", "UserData/SetValue", "UserData/SetValues"}) Reply(path, Ok);
        backend.OnRequestFail.Add([this](const AnalyseError& error) { errors.push_back(error.Message); });
    }

    // A later reply for the same path replaces the earlier one, which lets a test change the
    // server's mind halfway.
    void Reply(const std::string& path, const std::string& body, int status = 200) {
        server.Reply("/api/" + path, body, status);
    }

    /// Runs an operation until it calls back.
    template <class Result = bool>
    Result Await(const auto& start) {
        // The outer optional tells whether the callback came, since the answer itself may be false
        // or empty. If it never comes, value() throws and ends the test.
        std::optional<Result> result;
        start([&](const Result& answer) { result.emplace(answer); });
        StepUntil([&] { return result.has_value(); });
        return result.value();
    }
    bool Login() {
        return Await([&](auto done) { backend.Login(server.Url(), "app", "device", done); });
    }

    // Waits for at least count requests but returns all that arrived, so a surplus one fails an
    // ElementsAre() check.
    std::vector<std::string> AwaitRequests(std::size_t count) {
        EXPECT_TRUE(StepUntil([&] { return server.Requests().size() >= count; }));
        std::vector<std::string> lines;
        for (const auto& request : server.Requests()) lines.push_back(request.path + " " + request.body);
        return lines;
    }

    WebServer server;
    AnalyseManager& backend = AnalyseManager::I();
    std::vector<std::string> errors;
};

TEST_F(BackendTest, TheLoginSequenceAndTheReportsOnTheWire) {
    Reply("UserData/GetValues", R"({"SC":1,"A":{"Inviter":"friend"}})");
    AppConst::Channel = GameChannel::Google;
    AnalyseDefine::Init("device");
    ASSERT_TRUE(StepUntil([] { return PlayerData::r().FromPeople == "friend"; }));
    AnalyseDefine::SendRounderFinish(3, "Reef", 4, 2, 10);
    // Each report is awaited before the next is sent, which fixes their order: four requests for
    // the login, then the fifth, sixth and seventh.
    AwaitRequests(5);
    AnalyseDefine::SetInviter("pal", {});
    AwaitRequests(6);
    AnalyseDefine::SetUserWealth();

    // Begins with the space that AwaitRequests() puts between path and body.
    const std::string from = R"( {"AppId":"korvel_bingo2022","UserId":"u7",)";
    EXPECT_THAT(
        AwaitRequests(7),
        ElementsAre(
            R"(/api/UserData/Register {"AppId":"korvel_bingo2022","UniqueId":"device","ResponeKeys":["UserId","InviteCode"]})",
            "/api/UserEvent/" + from + R"("Key":"Login","Datas":null})",
            "/api/UserData/SetValue" + from + R"("Key":"Channel","Value":"Google"})",
            "/api/UserData/GetValues" + from + R"("Keys":["Inviter"]})",
            "/api/UserEvent/" + from +
                R"("Key":"RounderFinish","Datas":"{\"PlayLevel\":3,\"LevelName\":\"Reef\",)"
                R"(\"CardCount\":4,\"BingoCount\":2,\"BetCount\":10}"})",
            "/api/UserEvent/" + from + R"("Key":"SetInviter","Datas":"{\"A\":\"pal\"}"})",
            testing::StartsWith("/api/UserData/SetValues" + from +
                                R"("Values":"{\"DiamonCount\":50,\"CoinCount\":2000,)")));
    EXPECT_EQ(server.Requests()[0].get_header_value("Content-Type"), "application/json;charset=utf-8");
}

TEST_F(BackendTest, WithNoServerItTriesThreeTimesAndThenRefusesEverything) {
    const LoopbackPort nobody;
    AppConst::WebServerPort = nobody.port;
    AnalyseDefine::Init("device");
    for (std::size_t failures = 1; failures <= 3; ++failures) {
        ASSERT_TRUE(StepUntil([&] { return errors.size() == failures; }));
        // Passes the pause before the next attempt.
        Wait(1.1f);
    }
    // A fourth attempt would fall into this time and add another "Login error!" to the list. The
    // report after it is refused with "no login!".
    Wait(5);
    AnalyseDefine::UserEnvet("WatchVideo");
    EXPECT_THAT(errors, ElementsAre("Login error!", "Login error!", "Login error!", "no login!"));
}

TEST_F(BackendTest, ALoginAnsweredWithSomethingElseThanJsonIsTriedAgain) {
    Reply("UserData/Register", "<html>");
    AnalyseDefine::Init("device");
    ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
    // Set during the pause, so the second attempt meets it. The id has the wrong type: the login
    // counts, but no id is taken from it.
    Reply("UserData/Register", R"({"SC":1,"A":{"UserId":7}})");
    Wait(1.1f);
    ASSERT_TRUE(StepUntil([&] { return backend.IsLogin(); }));
    EXPECT_FALSE(backend.UserId()) << "a number is no id";
}

TEST_F(BackendTest, EachKindOfBadReplyIsReportedAndFails) {
    ASSERT_TRUE(Login());
    // HTTP status, body and the expected message. A status other than 200 fails even with a body
    // that reports success, and an unreadable body gives an empty message, not silence.
    const std::tuple<int, const char*, const char*> cases[] = {
        {200, R"({"SC":0,"EC":7})", "Error Code:7"},
        {200, R"({"SC":2,"EM":"busy"})", "busy"},
        {200, "", ""},
        {200, "<html>", ""},
        {200, "[1]", ""},
        {500, Ok, "HTTP status 500"},
        {201, Ok, ""},
    };
    for (const auto& [status, body, message] : cases) {
        Reply("UserData/SetValue", body, status);
        EXPECT_FALSE(Await([&](auto done) { backend.SetValue("k", 1, done); })) << body;
        // Emptying the list each time shows that one bad reply raises exactly one error.
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(message)) << body;
    }
    EXPECT_TRUE(backend.IsLogin());

    // Registration still succeeds here, but the login needs its event accepted too; when that
    // fails, the host is cleared again.
    Reply("UserEvent/", "", 500);
    EXPECT_FALSE(Login());
    EXPECT_EQ(backend.Host(), "");
}

TEST_F(BackendTest, ThereIsOneHeartbeatAndItAnswersAFailureWithALoginEvent) {
    ASSERT_TRUE(Login());
    ASSERT_TRUE(Login());
    // Changed only after both logins, which would fail with this reply.
    Reply("UserEvent/", R"({"SC":0})");
    Wait(60.1f);
    // Two errors: the refused heartbeat and the refused Login event that answers it.
    ASSERT_TRUE(StepUntil([&] { return errors.size() >= 2; }));
    const auto requests = AwaitRequests(6);
    // The logins made four requests, so the heartbeat is the fifth and its Login event the sixth.
    // A second heartbeat timer would add requests of its own.
    ASSERT_EQ(requests.size(), 6u);
    EXPECT_THAT(requests[4], testing::EndsWith(R"("Key":"HeartBeat","Datas":""})"));
    EXPECT_THAT(requests[5], testing::EndsWith(R"("Key":"Login","Datas":""})"));
}

TEST_F(BackendTest, InviteesAreReportedOnlyOnceTheyAreCleared) {
    const auto invitees = [&] {
        return Await<AnalyseManager::UserIds>([](auto done) { AnalyseDefine::GetInviteUsers(done); });
    };
    ASSERT_TRUE(Login());
    Reply("UserData/GetValue", Ok);
    EXPECT_FALSE(invitees());
    // Two requests from the login and the query; without a list, nothing is sent to clear it.
    EXPECT_EQ(server.Requests().size(), 3u);

    Reply("UserData/GetValue", R"({"SC":1,"A":{"InviteUsers":"[\"a\",\"b\"]"}})");
    EXPECT_THAT(invitees().value(), ElementsAre("a", "b"));
    EXPECT_THAT(server.Requests().back().body, testing::EndsWith(R"("Key":"InviteUsers","Value":""})"));
    // The list can still be read, but emptying it on the server fails. It is withheld, as the next
    // call would find the same invitees and report them again.
    Reply("UserData/SetValue", "", 500);
    EXPECT_FALSE(invitees());
}

}  // namespace
}  // namespace velmor
