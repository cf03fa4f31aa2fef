#pragma once

#include <optional>
#include <string>

#include "shared/core/Bytes.h"
#include "shared/core/Event.h"

namespace velmor {

class DateTime;

/// The key/value store of the open account. A change reaches the save file 15 frames later, or at once when
/// `immediately` is set; a backup copy follows a second after that and stands in for a damaged file, or for a value
/// that its reader finds damaged. So where the copy differed from the file, it keeps its own version until that value
/// is used.
/// While no account is open, setting only logs and getting gives the default.
class AccountDataManager {
public:
    /// Whether the id can name a folder inside `AccountDataDir`.
    static bool IsValidAccountId(const std::string& id);

    /// Ignored while an account is open. The store stays closed for an invalid id. Whatever stands at the file's path
    /// that cannot be read as a save (a damaged or huge file, a folder, a device) is moved aside, under a name ending
    /// in ".damaged", and the copy takes its place. What can be neither read nor moved, and a file that this process
    /// may not open, which may well be whole, are left as they are: the copy is read if it can be, and nothing is
    /// written in their place.
    static void Init(const std::string& useId);
    static void SaveData(bool immediately);
    static void Close();
    /// Closes the store and deletes every account.
    static void Clearn();

    static bool isInit();
    /// Of the account last opened, also after it is closed.
    static std::string nowUserId();
    static std::int64_t version();
    /// Whether an account has begun anew since the last call because its file and its copy could not be read. Both
    /// are kept beside it, under names ending in ".damaged".
    static bool TakeStartedAfresh();
    /// Whether the account has been opened since the last call with a file that may not be opened, or empty because
    /// neither its file nor its copy could be read and one of them could not be moved aside either. Nothing is written
    /// while it stays open, so as never to take the place of a game that may yet be read.
    static bool TakeCannotOpen();
    static bool CannotOpen();

    /// For whatever caches the account's data: the last chance to store it, and the moment to read it anew.
    static Event<>& Closing();
    static Event<>& Opened();
    /// After each write of the file that fails, with the number of writes that have failed since the last one that
    /// succeeded. The entries stay in memory, and the write is tried again every few seconds, as well as at every
    /// later save, until one goes through; the file keeps the last write that succeeded.
    static Event<int>& WriteFailed();

    /// A key, text or block of more than 65535 bytes throws. Setting a value of another kind changes the entry's kind.
    static void SetLong(const std::string& key, std::int64_t value, bool immediately = false);
    static void SetInt(const std::string& key, std::int64_t value, bool immediately = false);
    static void SetDouble(const std::string& key, double value, bool immediately = false);
    static void SetFloat(const std::string& key, float value, bool immediately = false);
    static void SetString(const std::string& key, std::string value, bool immediately = false);
    static void SetBytes(const std::string& key, Bytes value, bool immediately = false);

    /// An entry of another kind throws `InvalidCastError`.
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static double GetDouble(const std::string& key, double defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    /// An entry of another kind gives none.
    static std::optional<std::string> GetString(const std::string& key, std::optional<std::string> defaultValue = {});
    static std::optional<Bytes> GetBytes(const std::string& key, std::optional<Bytes> defaultValue = {});
    /// The value that the backup copy held under the key when the account was opened, where it differed from the
    /// file's: for a reader that cannot understand the file's value. The copy is kept until every such value is used.
    static std::optional<std::string> GetBackupString(const std::string& key);
    static std::optional<Bytes> GetBackupBytes(const std::string& key);
    /// Whether the copy held a value under the key, apart from the file's, that nothing has read or replaced since.
    static bool HasUnusedBackup(const std::string& key);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key, bool immediately = false);
    static void DeleteAll(bool immediately = false);

    static void SetKeyTime(const std::string& key, const DateTime& time, bool immediately = false);
    /// Whether the entry is missing, or its time is more than `outTime` seconds ago.
    static bool CheckIsOutTime(const std::string& key, double outTime, bool isOutTimeDelete, bool immediately = false);

    static std::string AccountDataDir();
    static std::string gameDataFile();
    static std::string dataFileCopy();
};

}  // namespace velmor
