/*
 * Checks how stored values recover when their bytes cannot be read. The fixture gives the save
 * file and its backup copy different values and restarts the app, so that the next read meets the
 * damage. The tests then compare what the managers read, the bytes set aside under keys ending in
 * ".damaged", and the answer of StoredValue::TakeStartedAfresh. A sound copy replaces a damaged
 * value; with both damaged, what can still be read is kept, or the value begins empty.
 */
#include "framework/AppConfigs.h"
#include "framework/storage/AccountDataManager.h"
#include "framework/storage/CanSaveEventManager.h"
#include "framework/storage/RecordBase.h"
#include "framework/storage/StoredValue.h"
#include "framework/storage/ThingChecker.h"
#include "shared/core/RestartHooks.h"
#include "shared/core/WallClock.h"
#include "shared/text/StringHelper.h"
#include "support/LogRecorder.h"
#include "support/SceneTest.h"

namespace velmor {
namespace {

using namespace testing;
using Store = AccountDataManager;

constexpr const char* QueueKey = "CanSaveEventManager_DataKey";
constexpr const char* TableKey = "GameDataBase_Scores_1";

// The spaces only part the fields for the reader, so they are taken out before the digits become
// bytes.
Bytes Hex(const std::string& digits) {
    return StringHelper::HexToBytes(StringHelper::Replace(digits, " ", ""));
}

/// Two events of type "g", (1, "1") and (2, "2"), and the last id 2.
const std::string SoundQueue = "02000000 02000000 01000000 0100 67 0100 31 02000000 0100 67 0100 32";

// One way to spoil SoundQueue. Its numbers are little-endian: four bytes for the last id, four for
// the count, then for an event a four-byte id and two texts, each behind a two-byte length. So
// "0100 67" is a text of length 1, "g".
struct Damage {
    const char* name;
    std::string queue;
};
// The order matters: the test of damage in both places takes entries 0 and 1 by index.
const Damage Damages[] = {
    {"cut inside the last text", "02000000 02000000 01000000 0100 67 0100 31 02000000 0100 67 0100"},
    {"a count above its events", "02000000 03000000 01000000 0100 67 0100 31 02000000 0100 67 0100 32"},
    {"bytes behind the last event", "02000000 02000000 01000000 0100 67 0100 31 02000000 0100 67 0100 32 00"},
    {"an id that was never given out", "01000000 02000000 01000000 0100 67 0100 31 02000000 0100 67 0100 32"},
    {"no bytes at all", ""},  // a queue, even an empty one, is stored with its last id and count
};

/// Two rows of 2029 and 2030, the second cut inside its digits.
Bytes Rows(bool cut) {
    ByteBuffer buffer;
    for (const int year : {2029, 2030}) {
        RecordBase row;
        row.time = DateTime(year, 1, 1);
        row.WriteLine(buffer);
    }
    Bytes bytes = buffer.ToBytes();
    if (cut) bytes.pop_back();
    return bytes;
}

/// An account whose save file holds a damaged value, and whose backup copy holds a sound one or a damaged one too.
/// Damage is expected input: it costs a warning and never a fault.
class DamagedValuesTest : public SceneTest {
protected:
    DamagedValuesTest() {
        WallClock::Set(DateTime(2030, 7, 20).Ticks());
        Store::Init("A");
    }

    // Runs after the test's body while `log` still lives, so a test that recorded no such warning
    // fails even if its values came out right.
    ~DamagedValuesTest() override { EXPECT_THAT(log.lines, Contains(HasSubstr("could not be read"))); }

    /// Stores `inCopy` in the file and its copy, then `inFile` in the file alone, and starts the app again.
    template <class T>
    void StoreApart(const std::string& key, const T& inFile, const T& inCopy) {
        Set(key, inCopy);
        Wait(1.1f);  // the copy follows
        // No wait may follow this write: the copy would catch up and the two would no longer
        // differ.
        Set(key, inFile);
        scene.reset();
        RestartHooks::RunAll();
        // The level is set before the store opens again, so that the warnings about reading it
        // reach `log`.
        AppConfigs::logLevel = LogLevel::Warning;
        scene.emplace();
        Store::Init("A");
    }

    static void Set(const std::string& key, const Bytes& value) { Store::SetBytes(key, value, true); }
    static void Set(const std::string& key, const std::string& value) { Store::SetString(key, value, true); }

    static std::vector<int> EventIds() {
        std::vector<int> ids;
        for (const CanSaveEventItem& event : CanSaveEventManager::I().GetEvents("g", false)) ids.push_back(event.id);
        std::ranges::sort(ids);
        return ids;
    }

    LogRecorder log;
};

TEST_F(DamagedValuesTest, AQueueDamagedInTheFileIsTakenFromTheCopy) {
    for (const Damage& damage : Damages) {
        SCOPED_TRACE(damage.name);
        StoreApart(QueueKey, Hex(damage.queue), Hex(SoundQueue));
        EXPECT_THAT(EventIds(), ElementsAre(1, 2));
        // The damaged bytes are set aside unchanged, and the main key holds the sound ones again.
        EXPECT_EQ(Store::GetBytes(std::string(QueueKey) + ".damaged"), Hex(damage.queue));
        EXPECT_EQ(Store::GetBytes(QueueKey), Hex(SoundQueue));
        EXPECT_FALSE(StoredValue::TakeStartedAfresh());
        // Removed so that the next round cannot find the bytes set aside by this one.
        Store::DeleteKey(std::string(QueueKey) + ".damaged");
    }
}

TEST_F(DamagedValuesTest, AQueueDamagedInBothKeepsTheEventsBeforeTheFilesDamageAndNeverReusesAnId) {
    // In the file the second event lost its text, so event 1 is all that can be read before the
    // damage. The copy's count of 3 is above its two events.
    StoreApart(QueueKey, Hex(Damages[0].queue), Hex(Damages[1].queue));
    EXPECT_THAT(EventIds(), ElementsAre(1));
    EXPECT_TRUE(StoredValue::TakeStartedAfresh());
    EXPECT_EQ(Store::GetBytes(std::string(QueueKey) + ".damaged"), Hex(Damages[0].queue));
    EXPECT_EQ(Store::GetBytes(std::string(QueueKey) + ".2.damaged"), Hex(Damages[1].queue));
    // Event 2 is lost, but the last id 2 still counts: the new event gets id 3, and the queue is
    // stored as last id 3 with the two events 1 and 3.
    CanSaveEventManager::I().AddEvent("g", "3");
    Step(2);
    EXPECT_EQ(Store::GetBytes(QueueKey), Hex("03000000 02000000 01000000 0100 67 0100 31 03000000 0100 67 0100 33"));
}

TEST_F(DamagedValuesTest, DoneThingsAndTablesDamagedInTheFileAreTakenFromTheCopy) {
    // The type is named because the two literals are arrays of different lengths, from which no
    // common T can be deduced.
    StoreApart<std::string>("ThingChecker", R"({"x":)", R"({"x":""})");
    EXPECT_TRUE(ThingChecker::ThingIsDo("x"));
    EXPECT_EQ(Store::GetString("ThingChecker.damaged"), R"({"x":)");

    StoreApart(TableKey, Rows(true), Rows(false));
    const auto table = GameDataBaseManger::ReadData<RecordBase>("Scores", 1);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->back().time, DateTime(2030, 1, 1));
    EXPECT_EQ(Store::GetBytes(std::string(TableKey) + ".damaged"), Rows(true));
    EXPECT_FALSE(StoredValue::TakeStartedAfresh());
}

TEST_F(DamagedValuesTest, DoneThingsAndTablesDamagedInBothBeginAnewAndKeepBothVersions) {
    // The copy is well-formed JSON but a list where an object is expected, and that counts as
    // damage too.
    StoreApart<std::string>("ThingChecker", R"({"x":)", R"(["x"])");
    EXPECT_FALSE(ThingChecker::ThingIsDo("x"));
    EXPECT_EQ(Store::GetString("ThingChecker.2.damaged"), R"(["x"])");
    EXPECT_TRUE(StoredValue::TakeStartedAfresh());

    // Cut by five bytes where the file's value lacks one, so that the two versions set aside can
    // be told apart.
    Bytes otherCut = Rows(false);
    otherCut.resize(otherCut.size() - 5);
    StoreApart(TableKey, Rows(true), otherCut);
    EXPECT_FALSE(GameDataBaseManger::ReadData<RecordBase>("Scores", 1));
    EXPECT_FALSE(Store::HasKey(TableKey));
    EXPECT_EQ(Store::GetBytes(std::string(TableKey) + ".damaged"), Rows(true));
    EXPECT_EQ(Store::GetBytes(std::string(TableKey) + ".2.damaged"), otherCut);
    EXPECT_TRUE(StoredValue::TakeStartedAfresh());
}

}  // namespace
}  // namespace velmor
