/*
 * Queues typed events in memory and stores them in the account as the last id given out, a count
 * and the events. A change that asks to be saved only marks the queue as pending; StorePendingSave
 * then writes it in the next frame, or earlier when the account closes, focus is lost or the
 * manager is destroyed. Opening an account replaces the queue with what that account has stored.
 */
#include "framework/storage/CanSaveEventManager.h"

#include "framework/SchudleManger.h"
#include "framework/storage/AccountDataManager.h"
#include "framework/storage/StoredValue.h"
#include "shared/collections/CollectionsHelper.h"
#include "shared/core/Errors.h"

namespace velmor {
namespace {

constexpr const char* SaveDataKey = "CanSaveEventManager_DataKey";

// The lambda refers to the caller's string, so it must be used up before that string goes.
auto OfType(const std::string& type) {
    return [&type](const CanSaveEventItem& event) { return event.type == type; };
}

struct Queue {
    int lastId = 0;
    std::vector<CanSaveEventItem> events;
};

/// Fills `queue` as far as the bytes go, and throws where they prove damaged. Even an empty queue is stored with its
/// last id and count, so no bytes at all are damage.
void ReadQueue(const Bytes& bytes, Queue& queue) {
    // One queue is passed through several attempts, so what an earlier one read has to go first,
    // or its events would appear twice.
    queue = {};
    ByteBuffer buffer(bytes);
    queue.lastId = buffer.ReadInt();
    // An event joins the queue only once it is read whole, so when the third of five breaks off,
    // the first two stay.
    for (int left = buffer.ReadInt(); left > 0; --left) queue.events.push_back(CanSaveEventItem::Read(buffer));
    if (buffer.readPos() != buffer.dataLength()) Throw<std::length_error>("bytes are left behind the last event");
    const auto isAbove = [&](const CanSaveEventItem& event) { return event.id > queue.lastId; };
    if (std::ranges::any_of(queue.events, isAbove)) Throw<std::out_of_range>("an event's id was never given out");
}

/// The last id given out, which no damage may lower, for ids are never reused.
int LastIdOf(const Queue& queue) {
    // With a stored last id of 5 and an event of id 7, this gives 7, and the next event added gets
    // 8.
    int last = queue.lastId;
    for (const CanSaveEventItem& event : queue.events) last = std::max(last, event.id);
    return last;
}

}  // namespace

CanSaveEventItem CanSaveEventItem::Read(ByteBuffer& buffer) {
    const int id = buffer.ReadInt();
    std::string type = buffer.ReadWholeString();
    return {id, std::move(type), buffer.ReadWholeString()};
}

void CanSaveEventItem::SaveData(ByteBuffer& buffer) const {
    buffer.WriteInt(id);
    buffer.WriteString(type);
    buffer.WriteString(data);
}

void CanSaveEventManager::OnCreate() {
    AccountDataManager::Closing().Add({this, &CanSaveEventManager::StorePendingSave});
    AccountDataManager::Opened().Add({this, &CanSaveEventManager::ReadEventData});
    ReadEventData();
}

void CanSaveEventManager::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) WritePendingSave();
}

void CanSaveEventManager::OnDestroy() {
    SingleObject::OnDestroy();
    WritePendingSave();
}

void CanSaveEventManager::WritePendingSave() {
    if (!_savePending) return;
    StorePendingSave();  // there may be no next frame
    AccountDataManager::SaveData(true);
}

void CanSaveEventManager::AddEvent(const std::string& type, const std::string& data, bool isSave) {
    _saveEventList.push_back({++_nowEventId, type, data});
    if (isSave) SaveEventData();
}

void CanSaveEventManager::RemoveEvent(int id, bool isSave) {
    CollectionsHelper::RemoveBy(_saveEventList, [id](int, const CanSaveEventItem& event) { return event.id == id; });
    if (isSave) SaveEventData();
}

void CanSaveEventManager::RemoveEvents(const std::string& type, bool isSave) {
    CollectionsHelper::RemoveBy(_saveEventList, [&](int, const CanSaveEventItem& event) { return event.type == type; });
    if (isSave) SaveEventData();
}

std::optional<CanSaveEventItem> CanSaveEventManager::GetEvent(const std::string& type, bool isRemove, bool isSave) {
    const auto found = std::ranges::find_if(_saveEventList, OfType(type));
    if (found == _saveEventList.end()) return std::nullopt;
    // A copy, because RemoveEvent takes out the element that `found` points to.
    const CanSaveEventItem event = *found;
    if (isRemove) RemoveEvent(event.id, isSave);
    return event;
}

std::vector<CanSaveEventItem> CanSaveEventManager::GetEvents(const std::string& type, bool isRemove, bool isSave) {
    std::vector<CanSaveEventItem> events;
    std::ranges::copy_if(_saveEventList, std::back_inserter(events), OfType(type));
    if (isRemove && !events.empty()) RemoveEvents(type, isSave);
    return events;
}

bool CanSaveEventManager::CheckHaveEvent(const std::string& type) const {
    return std::ranges::any_of(_saveEventList, OfType(type));
}

void CanSaveEventManager::SaveEventData() {
    _savePending = true;
    SchudleManger::I().NextFrameCallOnce(InstanceId(), {this, &CanSaveEventManager::StorePendingSave});
}

void CanSaveEventManager::StorePendingSave() {
    // Once a closing account or a lost focus has stored the queue, the cleared flag makes the call
    // still scheduled for the next frame do nothing instead of writing it again.
    if (!std::exchange(_savePending, false)) return;
    ByteBuffer buffer;
    buffer.WriteInt(_nowEventId);
    buffer.WriteInt(SizeOf(_saveEventList));
    for (const CanSaveEventItem& event : _saveEventList) event.SaveData(buffer);
    AccountDataManager::SetBytes(SaveDataKey, buffer.ToBytes());
}

void CanSaveEventManager::ReadEventData() {
    // Taken before ReadBytes, which deletes the key when neither the file's version nor the copy's
    // can be read.
    const Bytes stored = AccountDataManager::GetBytes(SaveDataKey).value_or(Bytes());
    Queue queue;
    const bool whole = StoredValue::ReadBytes(SaveDataKey, [&queue](const Bytes& bytes) { ReadQueue(bytes, queue); });
    if (!whole) {
        // No version could be read whole, so the events that the file holds before its damage are kept.
        try {
            ReadQueue(stored, queue);
        } catch (const std::exception&) {  // the damage is known and kept already
        }
    }
    _nowEventId = LastIdOf(queue);
    _saveEventList = std::move(queue.events);
    // The key is gone by now, so the salvaged queue is stored anew, even without events, to keep
    // its last id. At 0 there is no id to keep.
    if (!whole && _nowEventId > 0) SaveEventData();
}

}  // namespace velmor
