/*
 * Keeps one instance per record type, reads it from the account store on first access and queues
 * its saves in `PendingSaves` unless they are immediate. `isRead`, not the pointer, tells whether
 * the contents are current; clearing it makes the next access go through `Create` again. Saves
 * wait under the record's key, so a read can first run the one still waiting.
 */
#include "app/player/PlayerDataBase.h"

#include "app/player/BGCD.h"
#include "app/player/PendingSaves.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "app/player/StoredJson.h"
#include "framework/storage/AccountDataManager.h"
#include "shared/core/RestartHooks.h"

namespace velmor {

template <class T>
const T& PlayerDataBase<T>::r() {
    return Instance();
}

template <class T>
T& PlayerDataBase<T>::w() {
    T& record = Instance();
    // Requested before the caller has changed anything, which works because the JSON is made only
    // when the save runs.
    Save(false);
    return record;
}

template <class T>
T& PlayerDataBase<T>::Instance() {
    return TheSlot().isRead ? *TheSlot().instance : T::Create();
}

template <class T>
void PlayerDataBase<T>::Save(bool immediately) {
    if (TheSlot().isRead) static_cast<PlayerDataBase&>(*TheSlot().instance).InnerSave(immediately);
}

template <class T>
void PlayerDataBase<T>::Clearn(bool immediately) {
    // Must come before `Set(nullptr)`: once `isRead` is false, `Save` does nothing.
    Save(immediately);
    Set(nullptr);
}

template <class T>
void PlayerDataBase<T>::Set(std::shared_ptr<T> instance) {
    if (instance) {
        Fill(*instance);
    } else {
        TheSlot().isRead = false;
    }
}

template <class T>
T& PlayerDataBase<T>::Init(const std::string& key) {
    // A save that still waits holds what the instance had; it would be overwritten before it is stored.
    PendingSaves::Run(key);
    return Fill(StoredJson::Read<T>(key));
}

template <class T>
T& PlayerDataBase<T>::Fill(T contents) {
    Slot& slot = TheSlot();
    // An existing object is assigned to, not replaced, since references and waiting saves point at
    // it.
    if (slot.instance) {
        *slot.instance = std::move(contents);
    } else {
        slot.instance = std::make_shared<T>(std::move(contents));
    }
    slot.isRead = true;
    return *slot.instance;
}

template <class T>
void PlayerDataBase<T>::Save(const std::string& key, bool immediately) {
    if (!TheSlot().isRead) return;
    const auto store = [key, immediately, record = TheSlot().instance] {
        AccountDataManager::SetString(key, JsonHelper::ToJson(*record), immediately);
    };
    if (immediately) {
        PendingSaves::Cancel(key);  // or it might land in another account's store
        store();
    } else {
        PendingSaves::Request(key, store);
    }
}

template <class T>
typename PlayerDataBase<T>::Slot& PlayerDataBase<T>::TheSlot() {
    static Slot slot;
    static const RestartHook forget([] { slot.isRead = false; });
    return slot;
}

// The templates are defined here, so a new record type needs its own line to link.
template class PlayerDataBase<PlayerData>;
template class PlayerDataBase<PlayerGD>;
template class PlayerDataBase<PlayerGOD>;
template class PlayerDataBase<BGCD>;

}  // namespace velmor
