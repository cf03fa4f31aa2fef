/*
 * Damages records inside a saved game and checks what the next start of the app makes of them. The
 * fixture plays one session that leaves equal records in the save file and in its copy, then
 * quits. The tests rewrite one or both files between Quit() and the next StartInLobby(), while no
 * session runs, and then look at the player, the quests or the level tables. A record that still
 * reads in the copy comes back without a word to the player. One that reads in neither begins
 * anew, its text stays under a key ending in ".damaged", and the ErrorTip dialog appears.
 */
#include "app/player/GameTaskMananger.h"
#include "app/player/PDM.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "bingo/engine/BingoPuzzleManager.h"
#include "bingo/engine/BingoRewardCtrl.h"
#include "framework/storage/AccountDataManager.h"
#include "framework/storage/SaveFile.h"
#include "platform/device/SafeFile.h"
#include "shared/tables/TableDataMannager.h"
#include "support/AppTest.h"

namespace velmor {
namespace {

using namespace testing;

/// How a record's text is damaged: bytes that are no JSON, or JSON that is no record of its kind. Without `from`, the
/// whole text is replaced.
struct Damage {
    const char* name;
    // The first occurrence is replaced, and the text must contain it: otherwise find() gives npos
    // and replace() throws std::out_of_range.
    std::string from;
    std::string to;
};
// The added quote ends the name early and a byte stands where the colon belongs, so the text fails
// even for a parser that does not check UTF-8.
const Damage Garbled{"garbled bytes", R"({")", "{\"\xff\"\xfe"};  // in the first member's name
// Still valid JSON, so parsing alone does not notice it; the failure comes when an array is read
// into a text member.
const Damage Mistyped{"a value of another type", R"("Name":"Velma")", R"("Name":["Velma"])"};
const Damage Emptied{"no text", "", ""};
const Damage Unrelated{"an object with none of its members", "", R"({"Colour":"red"})"};
const Damage Nulled{"null", "", "null"};
// Valid JSON with a well-typed value. A reader that leaves absent members at their defaults would
// accept it and silently lose the player's name.
const Damage Renamed{"one byte flipped in a member's name", R"("Name":"Velma")", R"("Nbme":"Velma")"};

/// A player with a name, a picture and a registration time of her own, saved in the file and in its copy.
class StoredRecords : public AppTest {
protected:
    void SetUp() override {
        StartInLobby();
        PlayerData& player = PlayerData::w();
        player.Name = "Velma";
        player.HeadPic = "07";
        player.RegTime = DateTime(2029, 12, 24, 8, 30);
        // A new player has 2000 coins, so the tests expect 2321 where the wealth record survived.
        PDM::ChangeCoin(321);
        PlayerGOD::w().LastIntoLevel = 2;
        // One round makes the counts 1, which tells restored quests from quests begun anew at 0.
        GameTaskMananger::I().UpdateByTaskType(QuestType::PlayAnyRound, 1);
        Wait(2);  // the write, and the copy a second later
        file = AccountDataManager::gameDataFile();
        copy = AccountDataManager::dataFileCopy();
        Quit();
        // A precondition for all tests here: were the copy different, a record taken from it would
        // not match what was saved. A failed assertion in SetUp() skips the test's body.
        for (const char* key : {"datakey_1", "datakey_3", "datakey_4"}) ASSERT_EQ(TextIn(file, key), TextIn(copy, key));
    }

    /// Damages the record in one of the files, which stays whole, and gives the text that the record now has there.
    static std::string Damaged(const std::string& path, const std::string& key, const Damage& damage) {
        SaveFile content = *SaveFile::ReadDataCache(SafeFile::Read(path));
        // A reference into content, so that the change below is part of what SaveDataCache()
        // writes. A missing key or an entry that holds bytes instead of text throws.
        std::string& text = std::get<std::string>(content.entries.at(key).data);
        if (damage.from.empty()) {
            text = damage.to;
        } else {
            text.replace(text.find(damage.from), damage.from.size(), damage.to);
        }
        SafeFile::Replace(path, content.SaveDataCache());
        return text;
    }

    // Reads from disk, so it sees a session's changes only after they were written; hence the
    // Wait(2) or Quit() before it.
    static std::string TextIn(const std::string& path, const std::string& key) {
        return std::get<std::string>(SaveFile::ReadDataCache(SafeFile::Read(path))->entries.at(key).data);
    }

    /// What the file keeps under keys ending in ".damaged".
    static std::set<std::string> KeptIn(const std::string& path) {
        const SaveFile content = *SaveFile::ReadDataCache(SafeFile::Read(path));
        // A set, so equal texts kept from both files count once. Kept entries must be text: bytes,
        // as in the gift queue's test, would throw here.
        std::set<std::string> texts;
        for (const auto& [key, item] : content.entries) {
            if (key.ends_with(".damaged")) texts.insert(std::get<std::string>(item.data));
        }
        return texts;
    }

    /// The progress of the quests that count rounds.
    static std::vector<int> RoundsCounted() {
        std::vector<int> counts;
        for (const auto& row : *TableDataMannager::I().GetTableRowDatas<GameTaskConfig>()) {
            if (row->taskType == QuestType::PlayAnyRound)
                counts.push_back(Require(GameTaskMananger::I().GetQuestSaveItemById(row->id)).Count);
        }
        return counts;
    }

    std::string file;
    std::string copy;
};

/// Quests whose text inside the wealth record is garbled, while the record around it reads.
const Damage GarbledQuests{"garbled quests", R"("TaskInfo":"{)", R"("TaskInfo":"{{)"};

TEST_F(StoredRecords, WhatTheGameSavesItselfIsNeverTakenForDamage) {
    StartInLobby();
    // An empty text is therefore a legitimate value, and a start must not treat it like the damage
    // in Emptied.
    PDM::SaveCollectRecord(std::vector<DateTime>());  // stored as no text at all
    Wait(2);
    Quit();
    StartInLobby();
    EXPECT_FALSE(TryFind("ErrorTip"));
    EXPECT_THAT(PDM::GetCollectRecord(), IsEmpty());
    EXPECT_THAT(RoundsCounted(), Each(1));
    // Gives a text that was wrongly set aside the time to reach the file, where KeptIn() would
    // find it.
    Wait(2);
    Quit();
    EXPECT_THAT(KeptIn(file), IsEmpty());
}

TEST_F(StoredRecords, ARecordDamagedInTheFileIsTakenFromTheCopy) {
    const std::string good = TextIn(file, "datakey_1");
    // The rounds share one saved game. Each must leave the file healed, since the next one
    // searches it for the original text again.
    for (const Damage& damage : {Garbled, Mistyped, Emptied, Unrelated, Nulled, Renamed}) {
        SCOPED_TRACE(damage.name);
        const std::string damaged = Damaged(file, "datakey_1", damage);
        StartInLobby();
        EXPECT_EQ(PlayerData::r().Name, "Velma");
        EXPECT_EQ(PlayerData::r().HeadPic, "07");
        EXPECT_EQ(PlayerData::r().RegTime, DateTime(2029, 12, 24, 8, 30));
        EXPECT_FALSE(TryFind("ErrorTip"));
        Wait(2);
        // Contains() and not equality, as texts kept in earlier rounds may still be there.
        EXPECT_THAT(KeptIn(file), Contains(damaged));
        Quit();
        // Compared after Quit(), byte for byte: the restored record is written back to the file
        // and not merely used in memory.
        EXPECT_EQ(TextIn(file, "datakey_1"), good);
        EXPECT_EQ(TextIn(copy, "datakey_1"), good) << "the copy is refreshed once it has been used";
    }
}

TEST_F(StoredRecords, LevelTablesEmptiedInTheFileAreTakenFromTheCopy) {
    StartInLobby();
    const PuzzleDeatilPtr puzzle = BingoPuzzleManager::I().GetPuzzleDetail(1);
    // Values that differ from those of an untouched level, so that finding them after the restart
    // proves that the table was restored.
    puzzle->GetCount = 2;
    puzzle->SetIsUsed({0, 1});
    PDM::SetLevelData(SampleDataKey::puzzleDetailData, 1, puzzle);
    // Leaves an entry under key 1 whose index is 4, which the second session looks up.
    BingoRewardCtrl().GetCardBingoCount(1, 4, false, true);
    Wait(2);
    Quit();
    const std::vector<std::string> tables{SampleDataKey::puzzleDetailData, BingoRewardCtrl::SAVEKEY};
    for (const std::string& key : tables) Damaged(file, key, Emptied);

    StartInLobby();
    EXPECT_EQ(BingoPuzzleManager::I().GetPuzzleDetail(1)->GetCount, 2);
    const auto schedules = PDM::GetCacheLevelData<BingoRewardCtrl::CardBingoCountData>(BingoRewardCtrl::SAVEKEY);
    ASSERT_TRUE(schedules->contains(1));
    EXPECT_EQ(schedules->at(1).index, 4);
    EXPECT_FALSE(TryFind("ErrorTip"));
    Wait(2);
    // GetString() gives an optional, so an empty text that was kept differs from no entry at all.
    for (const std::string& key : tables) EXPECT_EQ(AccountDataManager::GetString(key + ".damaged"), "") << key;
    Quit();
    for (const std::string& key : tables) EXPECT_EQ(TextIn(file, key), TextIn(copy, key)) << key;
}

TEST_F(StoredRecords, ARecordWhoseKeyIsDamagedInTheFileIsTakenFromTheCopy) {
    SaveFile content = *SaveFile::ReadDataCache(SafeFile::Read(file));
    // Taking the node out of the map lets its key change while the record itself stays as it was.
    // The file then reads without fault but has no "datakey_1", which must not be mistaken for a
    // new player.
    auto entry = content.entries.extract("datakey_1");
    entry.key() = "datakey_0";  // one byte flipped
    content.entries.insert(std::move(entry));
    SafeFile::Replace(file, content.SaveDataCache());
    StartInLobby();
    EXPECT_EQ(PlayerData::r().Name, "Velma");
    EXPECT_EQ(PlayerData::r().RegTime, DateTime(2029, 12, 24, 8, 30));
}

TEST_F(StoredRecords, QuestsDamagedInsideTheRecordAreTakenFromTheCopy) {
    const std::string damaged = Damaged(file, "datakey_3", GarbledQuests);
    StartInLobby();
    EXPECT_EQ(PlayerGD::r().CoinCount, 2321);
    EXPECT_THAT(RoundsCounted(), Each(1));
    EXPECT_FALSE(TryFind("ErrorTip"));
    Wait(2);
    // The quests are kept under a key of their own: the text begins with the doubled brace, so it
    // is the inner text and not the whole wealth record.
    EXPECT_THAT(AccountDataManager::GetString("TaskInfo.damaged"), Optional(StartsWith("{{")));
    Quit();
    EXPECT_THAT(TextIn(file, "datakey_3"), Not(HasSubstr(GarbledQuests.to)));
}

TEST_F(StoredRecords, QuestsWithAMemberNameDamagedInsideTheRecordAreTakenFromTheCopy) {
    // The quests are JSON stored as a string inside JSON, hence the backslashes before the quotes.
    // The first quest with a count of 1 is changed; if its misspelt member were merely ignored,
    // that count would not come back as 1.
    Damaged(file, "datakey_3", {"a quest's member name with one byte flipped", R"(\"Count\":1,)", R"(\"Cnunt\":1,)"});
    StartInLobby();
    EXPECT_THAT(RoundsCounted(), Each(1));
    EXPECT_FALSE(TryFind("ErrorTip"));
}

TEST_F(StoredRecords, QuestsDamagedInBothFilesBeginAnewAndThePlayerIsTold) {
    Damaged(file, "datakey_3", GarbledQuests);
    Damaged(copy, "datakey_3", GarbledQuests);
    StartInLobby();
    // The coins are in the same record as the quests, so losing the quests must not reset the
    // wealth around them.
    EXPECT_EQ(PlayerGD::r().CoinCount, 2321);
    EXPECT_THAT(RoundsCounted(), Each(0));
    EXPECT_THAT(TextOf("ErrorTip/Content/TipInfo"), HasSubstr("Part of your saved game could not be read"));
}

TEST_F(StoredRecords, ARecordDamagedInBothFilesBeginsAnewAndThePlayerIsToldOnce) {
    // The two texts of "datakey_1" are damaged differently, so both have to be kept. Those of
    // "datakey_4" are damaged alike and give one text, which makes three in the set.
    const std::set<std::string> damaged{Damaged(file, "datakey_1", Garbled), Damaged(copy, "datakey_1", Mistyped),
                                        Damaged(file, "datakey_4", Garbled)};
    Damaged(copy, "datakey_4", Garbled);
    StartInLobby();
    EXPECT_THAT(TextOf("ErrorTip/Content/TipInfo"),
                AllOf(HasSubstr("Part of your saved game could not be read"),
                      EndsWith("What could not be read is kept inside your saved game.")));
    Tap("ErrorTip/Content/Buttons/OK");
    // Time for a second dialog to show itself and for the kept texts to be written.
    Wait(2);
    EXPECT_FALSE(TryFind("ErrorTip")) << "one dialog for both records";
    EXPECT_NE(PlayerData::r().Name, "Velma");
    EXPECT_EQ(PlayerGD::r().CoinCount, 2321);
    EXPECT_EQ(KeptIn(file), damaged);
    Quit();

    // The records begun anew read normally, so the next start is silent, and it neither drops nor
    // adds kept texts.
    StartInLobby();
    EXPECT_FALSE(TryFind("ErrorTip"));
    EXPECT_EQ(KeptIn(file), damaged);
}

TEST_F(StoredRecords, AGiftQueueDamagedInBothFilesIsToldWithTheRest) {
    const Bytes damaged{1, 0, 0, 0, 9, 0, 0, 0};  // nine events, none there
    for (const std::string& path : {file, copy}) {
        SaveFile content = *SaveFile::ReadDataCache(SafeFile::Read(path));
        // The queue is stored as bytes, not text, so Damaged() cannot be used on it. The entry is
        // created if the session left none.
        content.entries["CanSaveEventManager_DataKey"].data = damaged;
        SafeFile::Replace(path, content.SaveDataCache());
    }
    StartInLobby();
    EXPECT_THAT(TextOf("ErrorTip/Content/TipInfo"), HasSubstr("Part of your saved game could not be read"));
    EXPECT_EQ(AccountDataManager::GetBytes("CanSaveEventManager_DataKey.damaged"), damaged);
}

TEST_F(StoredRecords, DamagedRecordsAndSettingsAreEachSaidToBeKeptWhereTheyAre) {
    Damaged(file, "datakey_4", Garbled);
    Damaged(copy, "datakey_4", Garbled);
    // The text breaks off before the member's value. Settings lie outside the saved game, so the
    // dialog has to name two places.
    SafeFile::Replace(DeviceInfo::Current().persistentDataPath + "/preferences.json", "{\"datakey_100\": ");
    StartInLobby();
    EXPECT_THAT(TextOf("ErrorTip/Content/TipInfo"),
                AllOf(HasSubstr("settings could not be read"),
                      EndsWith("kept inside your saved game and in the game's data folder.")));
    Show("damaged-record-and-settings");
}

}  // namespace
}  // namespace velmor
