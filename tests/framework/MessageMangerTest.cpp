/*
 * Sends messages through the static queue and checks which handlers hear them, in what order and
 * in which frame. A Listener registers its handler table when built and appends to a trace owned
 * by the test. Sending merely queues, so the trace stays empty until a frame is stepped.
 */
#include "framework/MessageManger.h"

#include <thread>

#include "framework/AppConfigs.h"
#include "support/FrameworkTest.h"
#include "support/LogRecorder.h"

namespace velmor {
namespace {

enum class Signal { Zero, One };
DESCRIBE_ENUM(Signal, "Signal", Zero, One)

struct Listener : Object {
    Listener(std::string name, std::string& trace) : name(std::move(name)), trace(trace) {
        MessageManger::I().AddEvent(this);
    }
    static HandlerTable<Listener> Handlers() {
        return {{&Listener::OnNumber, LocalMsgHanderAttribute(1, 2)},
                {&Listener::OnSignal, LocalMsgHanderAttribute(Signal::One)}};
    }
    // The text is written before then() runs, so a handler that throws or changes the
    // registrations has already left its mark.
    void OnNumber(int, std::string text) { trace += name + text, then(); }
    void OnSignal() { trace += name + "~"; }

    std::string name;
    std::string& trace;
    Action then;
};

class MessageMangerTest : public FrameworkTest {
protected:
    std::string Delivered(Any id, Any payload = "") {
        MessageManger::SendMessage(std::move(id), std::move(payload));
        Step();
        // Taking the trace and emptying it makes each result show one delivery alone.
        return std::exchange(trace, "");
    }

    std::string trace;
};

TEST_F(MessageMangerTest, AnIdIsItsTypeAndValueAndTheNewestHandlerHearsFirst) {
    Listener a("a", trace), b("b", trace);
    // The registrations are now a, b, a, heard from the newest back as "aba". RemoveEvent drops a
    // single one, the oldest: what is left is b, a, heard as "ab".
    MessageManger::I().AddEvent(&a);
    EXPECT_EQ(Delivered(1), "aba");
    MessageManger::I().RemoveEvent(&a);
    EXPECT_EQ(Delivered(2), "ab");
    EXPECT_EQ(Delivered(Signal::One), "a~b~");
    EXPECT_EQ(Delivered(Signal::Zero), "");
}

TEST_F(MessageMangerTest, ABacklogFromAnyThreadComesTenAFrame) {
    std::jthread([] {
        // The letters run from a to y, 25 messages, hence frames of 10, 10 and 5. They are all
        // queued before the listener exists, and it still gets them.
        for (char letter = 'a'; letter < 'z'; ++letter) MessageManger::SendMessage(1, std::string(1, letter));
    }).join();
    Listener late("", trace);
    for (const char* expected : {"abcdefghij", "klmnopqrst", "uvwxy"}) {
        Step();
        EXPECT_EQ(std::exchange(trace, ""), expected);
    }
}

TEST_F(MessageMangerTest, HandlersMayComeAndGoDuringADelivery) {
    Listener a("a", trace), b("b", trace), c("c", trace), d("d", trace);
    std::optional<Listener> e;
    d.then = [&] {
        // Delivery runs d, c, b, a. Removing b takes effect at once, though its turn was still to
        // come, while e, added in the same moment, first hears the next message.
        for (Listener* gone : {&b, &d}) MessageManger::I().RemoveEvent(gone);
        e.emplace("e", trace);
    };
    EXPECT_EQ(Delivered(1), "dca");
    EXPECT_EQ(Delivered(1), "eca");
    e.reset();
    EXPECT_EQ(Delivered(1), "ca");
}

TEST_F(MessageMangerTest, AFailingHandlerIsAWarningAndStopsNoOther) {
    LogRecorder log;
    AppConfigs::logLevel = LogLevel::Warning;
    Listener a("a", trace), b("b", trace);
    b.then = [] { throw std::runtime_error("oops"); };
    EXPECT_EQ(Delivered(Any(2), "!"), "b!a!");
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::ContainsRegex(
                               "SafaExecuteMessage  id:.*_2 key:2 message:! \n\r err --> .*oops")));
    // A number does not fit the handlers' string parameter, so both fail before their bodies run.
    // With the earlier throw that makes three faults.
    EXPECT_EQ(Delivered(1, 5), "");
    EXPECT_EQ(Faults::Take().size(), 3u);
}

TEST_F(MessageMangerTest, RegisteringMethodsWithoutTheirObjectIsReported) {
    MessageManger::I().AddEvent<Listener>();
    EXPECT_THAT(Faults::Take(), testing::Contains(testing::HasSubstr("Listener")));
}

}  // namespace
}  // namespace velmor
