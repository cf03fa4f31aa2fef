#pragma once

#include <functional>
#include <map>
#include <memory>

#include "framework/storage/ByteBuffer.h"
#include "framework/storage/StoredValue.h"
#include "shared/core/Errors.h"

namespace velmor {

/// A row of a table of binary records.
class IGameDataBase {
public:
    virtual ~IGameDataBase() = default;
    virtual void ReadLine(ByteBuffer& buffer) = 0;
    virtual void WriteLine(ByteBuffer& buffer) const = 0;
};

/// Keeps tables of rows in the account store, one entry a table, and in memory once they have been read.
/// A `Table` is shared with that cache; it is null when the table is missing or was stored empty. A table that cannot
/// be read is taken from the backup copy, or else is missing; its damaged bytes are kept.
class GameDataBaseManger {
public:
    template <class T>
    using Table = std::shared_ptr<std::vector<T>>;
    template <class T>
    using Filter = std::function<bool(const T&)>;

    static std::string DBKey(const std::string& databaeName, int index);

    template <std::derived_from<IGameDataBase> T>
    static Table<T> ReadData(const std::string& databaeName, int typeIndex) {
        const std::string key = DBKey(databaeName, typeIndex);
        if (const Table<T> cached = Cached<T>(key)) return cached;
        std::vector<T> rows;
        StoredValue::ReadBytes(key, [&rows](const Bytes& bytes) { rows = ReadRows<T>(bytes); });
        if (rows.empty()) return nullptr;
        return Cache(key, std::move(rows));
    }

    /// A copy of the rows that pass.
    template <class T>
    static Table<T> ReadData(const std::string& databaeName, const Filter<T>& filter, int typeIndex) {
        const Table<T> table = ReadData<T>(databaeName, typeIndex);
        if (!table || !filter) return table;
        auto passed = std::make_shared<std::vector<T>>(*table);
        std::erase_if(*passed, std::not_fn(filter));
        return passed;
    }

    /// Without `dataBase`, stores the cached table.
    template <class T>
    static void SaveData(const std::string& databaeName, const Table<T>& dataBase, int typeIndex) {
        const std::string key = DBKey(databaeName, typeIndex);
        const Table<T> cached = Cached<T>(key);
        if (cached && dataBase) *cached = *dataBase;  // reads come from the cache
        const Table<T> rows = dataBase ? dataBase : cached;
        Store(key, rows ? Serialise(*rows) : Bytes());
    }

    template <class T>
    static void InsertData(const std::string& databaeName, T line, bool isSave, int typeIndex) {
        Table<T> table = ReadData<T>(databaeName, typeIndex);
        if (!table) table = Cache<T>(DBKey(databaeName, typeIndex), {});
        table->push_back(std::move(line));
        if (isSave) SaveData<T>(databaeName, nullptr, typeIndex);
    }

    /// Without `needClearn`, removes every row.
    template <class T>
    static void DeleteData(const std::string& databaeName, const Filter<T>& needClearn, bool isSave, int typeIndex) {
        const Table<T> table = ReadData<T>(databaeName, typeIndex);
        if (!table || table->empty()) return;
        std::erase_if(*table, [&](const T& row) { return !needClearn || needClearn(row); });
        if (isSave) SaveData<T>(databaeName, nullptr, typeIndex);
    }

    static void CleranDB(const std::string& databaeName, int typeIndex);
    static void SaveAll(bool isClearn);

private:
    struct CachedTable {
        const std::type_info* rowType;
        std::shared_ptr<void> rows;
        std::function<Bytes()> serialise;
    };

    static std::map<std::string, CachedTable>& allDataBaseCahe();
    static void Store(const std::string& key, Bytes bytes);

    /// Throws where the bytes prove damaged.
    template <class T>
    static std::vector<T> ReadRows(const Bytes& bytes) {
        std::vector<T> rows;
        for (ByteBuffer buffer(bytes); buffer.readPos() < buffer.dataLength();) rows.emplace_back().ReadLine(buffer);
        return rows;
    }

    template <class T>
    static Table<T> Cached(const std::string& key) {
        const auto found = allDataBaseCahe().find(key);
        if (found == allDataBaseCahe().end() || *found->second.rowType != typeid(T)) return nullptr;
        return std::static_pointer_cast<std::vector<T>>(found->second.rows);
    }

    template <class T>
    static Table<T> Cache(const std::string& key, std::vector<T> rows) {
        const auto table = std::make_shared<std::vector<T>>(std::move(rows));
        allDataBaseCahe()[key] = {&typeid(T), table, [table] { return Serialise(*table); }};
        return table;
    }

    template <class T>
    static Bytes Serialise(const std::vector<T>& rows) {
        ByteBuffer buffer;
        for (const T& row : rows) row.WriteLine(buffer);
        return buffer.ToBytes();
    }
};

}  // namespace velmor
