/*
 * Runs the TCP and UDP clients against peers on the loopback interface, including connections that
 * are split, damaged, refused or dropped. The TCP tests connect through the fixture, play the
 * server by hand and step the scene until the expected lines stand in a shared log. Packets are
 * built with the client's own packer, which a separate test checks byte by byte. Waiting always
 * goes through scene steps, since callbacks are delivered there and a plain sleep would not bring
 * them.
 */
#include "framework/AppConfigs.h"
#include "framework/AppConst.h"
#include "framework/CLoger.h"
#include "framework/net/HeartBet.h"
#include "framework/net/MsgPackerBase.h"
#include "framework/net/NetworkManager.h"
#include "framework/net/ServerTime.h"
#include "framework/net/UdpNetWorkManager.h"
#include "support/Loopback.h"
#include "support/SceneTest.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

// Puts a two-byte length in front of the packet, so byte n of a packet is byte 2 + n of its frame.
// The tests that damage frames rely on this offset.
Bytes Framed(const Bytes& packet) {
    ByteBuffer frame;
    frame.WriteBytes(packet);
    return frame.ToBytes();
}

Bytes TextFrame(int code, const std::string& text, int serial = 0, std::int64_t time = 0) {
    return Framed(MsgPackerBase().Pack(MsgBase(code, serial, time, BytesOf(text))));
}

/// Takes texts of code 20 and bytes of code 21.
struct Listener : Object {
    Listener(std::string name, Log& log) : name(std::move(name)), log(log) { NetworkManager::AddEvent(this); }

    static HandlerTable<Listener> Handlers() {
        return {{&Listener::OnText, NetMsgHandlerAttribute(20)}, {&Listener::OnBytes, NetMsgHandlerAttribute(21)}};
    }
    void OnText(int, const std::string& text) {
        log.push_back(name + text);
        // Runs after the line is logged, and stays empty in most tests, so calling an empty Action
        // has to be harmless.
        then();
    }
    void OnBytes(int, const Bytes& bytes) { log.push_back(fmt::format("{} bytes", bytes.size())); }

    std::string name;
    Log& log;
    Action then;
};

class GameServerClientTest : public SceneTest {
protected:
    // Members are built before this body runs, so the peer already has its port. The port must be
    // set before the first connect.
    GameServerClientTest() { AppConst::ServerPort = server.port; }

    bool AwaitConnect(const Action& meanwhile = {}) {
        std::optional<bool> outcome;
        NetworkManager::I().SendConnect([&](bool ok) { outcome = ok; }, true);
        // Runs while the connect is still pending, which lets a test abort it. The outcome arrives
        // during the steps below.
        meanwhile();
        StepUntil([&] { return outcome.has_value(); });
        return outcome.value();
    }
    void Connect() {
        ASSERT_TRUE(AwaitConnect());
        server.Accept();
    }
    MsgBase Receive() { return MsgPackerBase().UnPack(server.ReceiveFrame()); }
    void AwaitLog(std::size_t lines) {
        ASSERT_TRUE(StepUntil([&] { return log.size() >= lines; }));
    }
    NetworkManager::ReplyCallback NoteReply() {
        return [this](int code, const std::string& text) { log.push_back(fmt::format("reply {} {}", code, text)); };
    }

    TcpPeer server;
    Log log;
    Listener listener{"", log};
};

TEST(MsgPackerTest, PacksTheHeaderAndGzipsOnlyLongBodies) {
    const MsgPackerBase packer;
    // The code keeps its low 16 bits, so 65541 is written as 5. The serial -1 becomes 255, 255,
    // the time fills eight bytes with the lowest first, and the body length 3 ends a header of 16
    // bytes.
    EXPECT_EQ(packer.Pack(MsgBase(65536 + 5, -1, 0x0102, BytesOf("abc"))),
              (Bytes{5, 0, 0, 0, 255, 255, 2, 1, 0, 0, 0, 0, 0, 0, 3, 0, 'a', 'b', 'c'}));
    Bytes plain = packer.Pack(MsgBase(1, 0, 0, Bytes(1024, 'x')));
    EXPECT_EQ(plain.size(), 1040u);
    // Sets every bit of the flag byte except the top one, which alone marks a gzipped body; the
    // plain body must still be read as it is.
    plain[3] = 0x7F;
    EXPECT_EQ(packer.UnPack(plain).Data, Bytes(1024, 'x'));
    const Bytes zipped = packer.Pack(MsgBase(1, 0, 0, Bytes(1025, 'x')));
    // The top bit is set from 1025 bytes on, and the body then starts with the gzip signature 1F
    // 8B.
    EXPECT_EQ((Bytes{zipped[3], zipped[16], zipped[17]}), (Bytes{0x80, 0x1F, 0x8B}));
}

TEST_F(GameServerClientTest, FramesMayBeSplitAndJoinedAtAnyByte) {
    Connect();
    Bytes stream = TextFrame(20, "one");
    // 70,000 characters exceed what a two-byte length can express, so this frame works because the
    // body is gzipped. That also keeps the stream short enough to try each split.
    std::ranges::copy(TextFrame(20, std::string(70'000, 'z')), std::back_inserter(stream));
    for (std::size_t split = 0; split < stream.size(); ++split) {
        server.Send(ByteView(stream).first(split));
        // Gives the client time to read the first piece by itself; otherwise both pieces could
        // arrive as one and the split would go untested.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server.Send(ByteView(stream).subspan(split));
        AwaitLog(2);
        ASSERT_TRUE(std::exchange(log, {}) == (Log{"one", std::string(70'000, 'z')})) << split;
    }
}

TEST_F(GameServerClientTest, TenPacketsAFrameReachTheNewestHandlerFirstAndNoRemovedOne) {
    Listener removed("removed ", log), newest("newest ", log);
    // The order is newest, removed, unnamed. The removal happens during the first packet, before
    // the removed listener's turn, so ten packets give 20 lines and the remaining five give 10
    // more.
    newest.then = [&] { NetworkManager::RemoveEvent(&removed); };
    NetworkManager::I();
    for (int i = 0; i < 15; ++i)
        NetworkManager::AddMessage(105, MsgPackerBase().Pack(MsgBase(20, 0, 0, BytesOf(std::to_string(i)))));
    Step();
    ASSERT_EQ(log.size(), 20u);
    EXPECT_THAT(std::span(log).first(4), ElementsAre("newest 0", "0", "newest 1", "1"));
    Step();
    EXPECT_EQ(log.size(), 30u);
}

TEST_F(GameServerClientTest, ARequestIsAnsweredOnceByItsReplyATimeOutOrARefusal) {
    // Without a connection the request is answered at once with an error under its own code, 3.
    NetworkManager::I().SendStringMessage(3, "", NoteReply(), 5);
    Connect();
    NetworkManager::I().SendStringMessage(3, "first", NoteReply(), 5);
    NetworkManager::I().SendStringMessage(4, "second", NoteReply(), 5);
    const MsgBase first = Receive(), second = Receive();
    EXPECT_EQ(first.Data, BytesOf("first"));
    // Carries the serial of the first request but holds bytes, and reaches the listener alone. The
    // text that follows with the same serial is what answers the request.
    server.Send(Framed(MsgPackerBase().Pack(MsgBase(21, 1, first.MsgId, 0, {1, 2}))));
    server.Send(TextFrame(20, "fine", first.MsgId));
    AwaitLog(4);
    Wait(5.2f);
    // The limit of 5 seconds has passed and the request was answered by its time-out, so this text
    // goes to the listener and calls no reply callback again.
    server.Send(TextFrame(20, "late", second.MsgId));
    AwaitLog(6);
    EXPECT_THAT(log, ElementsAre(R"(reply 3 {"SC":0,"EC":10000,"EM":"dont connect!"})", "2 bytes", "fine",
                                 "reply 20 fine", R"(reply 4 {"SC":0,"EC":0,"EM":null})", "late"));
}

TEST_F(GameServerClientTest, GarbageCostsOnlyItsOwnPacket) {
    Connect();
    Bytes badGzip = TextFrame(20, "not gzip");
    // Byte 3 of the packet is the flag byte: the plain text now claims to be gzipped. Below, byte
    // 14 is the low byte of the body length, which claims 200 for a body of two.
    badGzip[2 + 3] = 0x80;
    Bytes shortBody = TextFrame(20, "ab");
    shortBody[2 + 14] = 200;
    // The sound packet comes last. TCP keeps the order, so its arrival shows that the four bad
    // ones have been dealt with and the connection survived them.
    for (const Bytes& frame : {Framed({}), Framed({1, 2, 3}), badGzip, shortBody, TextFrame(20, "sound")})
        server.Send(frame);
    AwaitLog(1);
    EXPECT_THAT(log, ElementsAre("sound"));
}

TEST_F(GameServerClientTest, EveryEndOfAConnectionIsReportedAndLeavesNothingToTheNext) {
    AppConfigs::logLevel = LogLevel::Warning;
    std::mutex mutex;
    std::string lines;
    // Log lines may come from a thread other than the test's, hence the lock here and in the check
    // below.
    const LogSink::Listener collect = [&](const std::string& text, const std::string&, LogType) {
        const std::lock_guard lock(mutex);
        lines += text;
    };
    LogSink::AddListener(collect);
    const std::pair<Action, const char*> endings[] = {
        {[&] { server.HangUp(); }, "disconect server"},
        {[&] { server.Vanish(); }, "receive exception"},
        {[] { NetworkManager::Close(false); }, "receive exception"},
    };
    for (const auto& [end, report] : endings) {
        Connect();
        // Announces 50 bytes and sends one. If this remainder outlived its connection, it would
        // swallow the start of the next one's stream.
        server.Send(Bytes{50, 0, 1});
        end();
        EXPECT_TRUE(StepUntil([&] {
            const std::lock_guard lock(mutex);
            return std::exchange(lines, "").find(report) != std::string::npos;
        })) << report;
        EXPECT_FALSE(NetworkManager::Connected());
    }
    LogSink::RemoveListener(collect);

    Connect();
    NetworkManager::Close(true);
    Connect();
    server.Send(TextFrame(20, "still there"));
    AwaitLog(1);
}

TEST_F(GameServerClientTest, ARefusedOrAbortedConnectFailsAndDoesNotBlockTheNext) {
    const LoopbackPort nobody;
    AppConst::ServerPort = nobody.port;
    EXPECT_FALSE(AwaitConnect());

    // With its queue full, a server leaves a connect pending.
    const TcpPeer busy(0);
    AppConst::ServerPort = busy.port;
    // This connection takes the single place in the queue, so the connect after the close stays
    // pending until it is aborted.
    EXPECT_TRUE(AwaitConnect());
    NetworkManager::Close(true);
    EXPECT_FALSE(AwaitConnect([] { NetworkManager::Close(true); }));

    AppConst::ServerPort = server.port;
    Connect();
}

TEST_F(GameServerClientTest, TheHeartbeatRunsUntilTheServerIsSilentTooLong) {
    AppConfigs::OpenHeartBet = true;
    HeartBet::I().heartBetInterval = 10;
    Connect();
    server.Send(TextFrame(106, "", 0, 1000));
    ASSERT_TRUE(StepUntil([] { return ServerTime::LongTime() == 1000; }));

    // Moves the clock on by 8000 from the server's last stamp; the beats must go on. Draining
    // first makes sure that the three beats counted were not sent earlier.
    ServerTime::I().UpdateSeverTime(9000);
    while (server.HasData(0)) Receive();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Receive().Code, 5);
    ServerTime::I().OutInit(1);
    // The peer neither hangs up nor vanishes here, so the client must have ended the connection
    // itself.
    EXPECT_TRUE(StepUntil([] { return !NetworkManager::Connected(); }));
}

TEST_F(GameServerClientTest, TheHeartbeatNeedsItsSwitchAndNeverDelaysQuitting) {
    Connect();
    EXPECT_FALSE(server.HasData(30));
    AppConfigs::OpenHeartBet = true;
    // The switch was off when the connection was made, so the heartbeat has to be started by hand.
    HeartBet::I().Start();
    EXPECT_EQ(Receive().Code, 5);
    const auto start = std::chrono::steady_clock::now();
    scene.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

using UdpClientTest = SceneTest;

TEST_F(UdpClientTest, TalksToItsServerAndNobodyElse) {
    UdpPeer server, stranger;
    Log log;
    auto& udp = UdpNetWorkManager::I();
    udp.Init("127.0.0.1", server.port, 0);
    // The first callback for an id stays: the second one, added below for 7, must not show up in
    // the log.
    udp.AddStringEvent(7, [&](const std::string& text) { log.push_back(text); });
    udp.AddStringEvent(7, [&](const std::string&) { log.push_back("second callback"); });

    udp.networkEnable = false;
    udp.SendMessage(7, "lost");
    udp.InitNetworkState();
    udp.SendMessage(7, "hi");
    udp.SendMessage(8, Bytes{9});
    // Receiving "hi" first shows that the message sent while disabled was dropped and not kept for
    // later. The layout is a two-byte id, 1 for text or 2 for bytes, a two-byte length and the
    // body.
    EXPECT_EQ(server.Receive(), (Bytes{7, 0, 1, 2, 0, 'h', 'i'}));
    EXPECT_EQ(server.Receive(), (Bytes{8, 0, 2, 1, 0, 9}));

    // The client's port is known from the datagrams received above. This one is well formed and
    // differs from a valid reply by its sender alone, while the cuts below end inside the
    // five-byte header.
    stranger.Send(server.senderPort, {7, 0, 1, 2, 0, 'n', 'o'});
    for (const Bytes& cut : {Bytes{7}, Bytes{7, 0}, Bytes{7, 0, 1, 2}}) server.Send(server.senderPort, cut);
    server.Send(server.senderPort, {7, 0, 1, 2, 0, 'o', 'k'});
    ASSERT_TRUE(StepUntil([&] { return !log.empty(); }));
    EXPECT_THAT(log, ElementsAre("ok"));
}

}  // namespace
}  // namespace velmor
