#pragma once

#include "framework/SingleObject.h"
#include "framework/storage/ByteBuffer.h"

namespace velmor {

struct CanSaveEventItem {
    static CanSaveEventItem Read(ByteBuffer& buffer);
    void SaveData(ByteBuffer& buffer) const;

    int id = 0;
    std::string type;
    std::string data;
};

/// The open account's queue of things that one screen decides and a later one carries out, even after a restart.
/// Removing an event may change the order of the others. Where neither the save file nor its backup copy holds a
/// queue that reads whole, the events before the file's damage are kept.
class CanSaveEventManager : public SingleObject<CanSaveEventManager> {
public:
    void AddEvent(const std::string& type, const std::string& data, bool isSave = true);
    void RemoveEvent(int id, bool isSave = true);
    void RemoveEvents(const std::string& type, bool isSave = true);

    std::optional<CanSaveEventItem> GetEvent(const std::string& type, bool isRemove, bool isSave = true);
    std::vector<CanSaveEventItem> GetEvents(const std::string& type, bool isRemove, bool isSave = true);
    bool CheckHaveEvent(const std::string& type) const;

    /// Stores the queue in the next frame, or before the account closes if that comes first.
    void SaveEventData();
    void ReadEventData();

private:
    void OnCreate() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnDestroy() override;
    void WritePendingSave();
    void StorePendingSave();

    int _nowEventId = 0;
    std::vector<CanSaveEventItem> _saveEventList;
    bool _savePending = false;
};

}  // namespace velmor
