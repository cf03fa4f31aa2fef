#pragma once

#include "framework/storage/GameDataBaseManger.h"
#include "shared/time/DateTime.h"

namespace velmor {

/// A table row with a time stamp. Derived rows write their own fields behind it.
class RecordBase : public IGameDataBase {
public:
    void ReadLine(ByteBuffer& buffer) override;
    void WriteLine(ByteBuffer& buffer) const override;

    /// Deletes the rows that are more than `aleryDay` days old from the table of type index 1.
    template <class T>
    static void DeleteData(const std::string& databaseName, int aleryDay) {
        const DateTime now = DateTime::Now();
        GameDataBaseManger::DeleteData<T>(
            databaseName, [&](const T& row) { return (now - row.time).TotalDays() > aleryDay; }, true, 1);
    }

    /// Free for the row's owner, and not stored.
    int index = 0;
    DateTime time = DateTime::Now();
};

}  // namespace velmor
