// Any bytes as an account's save file. Reading never throws, what a file writes back reads the same, and an account
// opened on the file gives every entry through every getter and saves it unchanged.

#include <cstdlib>
#include <filesystem>

#include "framework/storage/AccountDataManager.h"
#include "framework/storage/SaveFile.h"
#include "fuzz/FuzzCheck.h"
#include "platform/device/SafeFile.h"
#include "platform/scene/Scene.h"
#include "shared/core/Errors.h"
#include "shared/core/Guard.h"
#include "shared/core/RestartHooks.h"

using namespace velmor;

namespace {

namespace fs = std::filesystem;

/// The player's data goes to a folder of its own while the program runs.
class DataFolder {
public:
    // mkdtemp writes the final name over the X's in the pattern, so the path is taken only
    // afterwards. The variable must be set before the account's data directory is asked for, hence
    // the static folder at the top of OpenAsAccount.
    DataFolder() {
        std::string pattern = (fs::temp_directory_path() / "velmor-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        _path = pattern;
        setenv("XDG_DATA_HOME", _path.c_str(), 1);
    }
    ~DataFolder() { fs::remove_all(_path); }

private:
    fs::path _path;
};

// Two writes are compared, not a write and the input, so the input may be laid out otherwise than
// the writer does it as long as its content survives.
void ExpectRoundTrip(const SaveFile& content) {
    const Bytes written = content.SaveDataCache();
    FuzzExpect(SaveFile::CheckFileIsRight(written), "a written save file has a wrong length field");
    const std::optional<SaveFile> again = SaveFile::ReadDataCache(written);
    FuzzExpect(again.has_value(), "a written save file does not read");
    FuzzExpect(again->version == content.version, "the version changed on the way back");
    FuzzExpect(again->SaveDataCache() == written, "a save file reads back other than it was written");
}

// Only a wrong kind of entry is forgiven; another exception leaves the entry function and fails
// the input.
template <class Get>
void ReadAs(Get get) {
    try {
        get();
    } catch (const InvalidCastError&) {
        // an entry of another kind
    }
}

void ReadEveryEntry(const SaveFile& content) {
    for (const auto& entry : content.entries) {
        const std::string& key = entry.first;
        FuzzExpect(AccountDataManager::HasKey(key), "an entry of the file is missing");
        ReadAs([&] { AccountDataManager::GetLong(key); });
        ReadAs([&] { AccountDataManager::GetInt(key); });
        ReadAs([&] { AccountDataManager::GetDouble(key); });
        ReadAs([&] { AccountDataManager::GetFloat(key); });
        // Text, bytes and the time check run outside ReadAs, so they must cope with an entry of
        // whatever kind without throwing.
        AccountDataManager::GetString(key);
        AccountDataManager::GetBytes(key);
        AccountDataManager::CheckIsOutTime(key, 60, false);
    }
}

void ExpectNoFault() {
    const std::vector<std::string> faults = Faults::Take();
    FuzzExpect(faults.empty(), faults.empty() ? "" : "a fault in the account store: " + faults.front());
}

void OpenAsAccount(ByteView file, const SaveFile& content) {
    static const DataFolder folder;
    {
        Scene scene;
        const std::string path = AccountDataManager::AccountDataDir() + "Fuzz/gameData.gb";
        // The file must be in place before Init opens the account, and Close must come before the
        // file is read back, since what it saved is compared.
        SafeFile::Replace(path, file);
        AccountDataManager::Init("Fuzz");
        FuzzExpect(AccountDataManager::isInit(), "a readable save file did not open");
        FuzzExpect(AccountDataManager::version() == content.version, "the account has another version than its file");
        ReadEveryEntry(content);
        AccountDataManager::Close();
        ExpectNoFault();  // such as a disk that is full, which would look like a write that was never counted
        std::optional<SaveFile> saved = SaveFile::ReadDataCache(SafeFile::Read(path));
        FuzzExpect(saved.has_value(), "the account saved a file that does not read");
        // Added as unsigned, since a version of INT64_MAX would overflow as signed; here it wraps
        // round to INT64_MIN.
        const auto next = static_cast<std::int64_t>(static_cast<std::uint64_t>(content.version) + 1);
        FuzzExpect(saved->version == next, "closing did not count one write");
        // With the counted write undone, a difference in the bytes points to the entries.
        saved->version = content.version;
        FuzzExpect(saved->SaveDataCache() == content.SaveDataCache(), "opening and closing changed the entries");
        AccountDataManager::Clearn();
    }
    // The scene has ended with the block above, so the second check also covers its teardown and
    // the hooks.
    RestartHooks::RunAll();
    ExpectNoFault();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView file = FuzzInput(data, size);
    // There is no try here: an exception from reading is itself a failure, while an unreadable
    // file is just an empty result.
    const std::optional<SaveFile> content = SaveFile::ReadDataCache(file);
    if (!content) return 0;
    ExpectRoundTrip(*content);
    OpenAsAccount(file, *content);
    return 0;
}
